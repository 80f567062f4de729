// The commands of the main window's shell: where the user is, the sheets and alerts it closes,
// the quit, and the error banners it dismisses.
#include "app/AppModel.h"
#include "app/FeedbackModel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"

#include <QPointer>

namespace vistrel {

void AppModel::selectSection(Section section) {
    if (m_selectedSection == section)
        return;
    m_selectedSection = section;
    Q_EMIT selectedSectionChanged();
}

void AppModel::selectProfilePage(ProfilePage page) {
    if (m_selectedProfilePage != page) {
        m_selectedProfilePage = page;
        Q_EMIT selectedProfilePageChanged();
    }
    m_rules->noteRulePageShown(page);
}

void AppModel::selectSettingsPage(SettingsPage page) {
    if (m_selectedSettingsPage == page)
        return;
    m_selectedSettingsPage = page;
    Q_EMIT selectedSettingsPageChanged();
}

void AppModel::openSettings(SettingsPage page) {
    // The page first, so the section opens on it.
    selectSettingsPage(page);
    selectSection(Section::settings);
}

void AppModel::dismissVanishedLibraryPrompt() {
    setVanishedLibraryPrompt(std::nullopt);
}

void AppModel::closeTransferConfirmation() {
    setShowTransferConfirmation(false);
}

void AppModel::beginQuitting() {
    setIsTerminating(true);
}

void AppModel::cancelQuitting() {
    setIsTerminating(false);
}

QCoro::Task<void> AppModel::finishBeforeExit() {
    QPointer<AppModel> self(this);
    setIsTerminating(true);
    m_periodicCheckTask.reset();
    // A history read still under way ends at its next record: the workers close below.
    m_historyReadStop.request_stop();
    if (isBusy())
        stopOperation();
    // The sync's waits and passes end at their next step; a pass that applied a change has
    // asked for its save by then.
    const std::vector<std::shared_ptr<TaskHandle>> background =
        m_cloudSync->cancelBackgroundTasks();
    // Kept by the task: the pool closes after the model may be gone.
    const std::shared_ptr<WorkerPool> workers = m_services.workers;
    // Closed first: a listing still running on one ends at once.
    if (const std::shared_ptr<DestinationTransportFactory> transports =
            m_services.transportFactory) {
        auto closing = transports->sessions().closeAll();
        co_await closing;
    }
    auto operations = waitForRunningOperations();
    co_await operations;
    for (const std::shared_ptr<TaskHandle>& task : background)
        co_await waitFor(task);
    if (self) {
        co_await waitFor(m_feedback->feedbackSendTask());
        if (self)
            co_await waitForHistoryClearing();
        if (self)
            co_await waitForConfigurationSaves();
        if (self)
            co_await waitFor(m_archives->backupTask());
        if (self)
            co_await waitForConfigurationReset();
    }
    if (workers)
        co_await workers->close();
}

void AppModel::dismissError(const QString& text, ErrorSources sources) {
    if (sources.testFlag(ErrorSource::application) && isSameMessage(m_errorMessage, text))
        setErrorMessage(std::nullopt);
    if (sources.testFlag(ErrorSource::connection) && isSameMessage(m_connectionErrorMessage, text))
        setConnectionErrorMessage(std::nullopt);
    if (sources.testFlag(ErrorSource::manual) && m_manualDeployment)
        m_manualDeployment->dismissError(text);
    if (sources.testFlag(ErrorSource::appFiles))
        dismissAppFilesError(text);
    if (sources.testFlag(ErrorSource::backup))
        m_archives->dismissBackupError(text);
    // A status line that repeats the error goes with it, whoever raised it.
    if (isSameMessage(m_statusDetail, text))
        setStatusDetail(QString());
}

void AppModel::reportShortcutFailure(const std::optional<QString>& failure) {
    if (failure)
        setShortcutError(WordedText::key(*failure));
    else
        setShortcutError(std::nullopt);
}

void AppModel::showStatusDetail(WordedText text) {
    setStatusDetail(std::move(text));
}

void AppModel::resetProgress() {
    setAutoDeploymentReport(std::nullopt);
    setProgress(TransferProgress{});
    setAnalysisProgress(AnalysisProgress{});
    setShowsAnalysisProgress(false);
    setShowTransferConfirmation(false);
}

ElapsedTimes AppModel::elapsedTimes() const {
    return updateElapsedTimes(m_showsAnalysisProgress, m_analysisProgress, m_progress,
                              m_services.clock->now());
}

} // namespace vistrel
