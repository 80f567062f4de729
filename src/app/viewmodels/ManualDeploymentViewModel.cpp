/*
 * Turns the state of the application model and the manual deployment model into one comparable
 * value for the two-pane screen, and passes the screen's gestures back to those models. Data flows
 * one way: a watched signal leads to project(), which builds a new State from both models; nothing
 * here edits that State by hand. Commands call the models, whose own signals then bring the result
 * back to the screen. Many commands first test the interaction lock on the live models, because
 * the last State may be behind them. Work that waits, such as the open dialog or an export, runs
 * as a coroutine and checks afterwards what may have changed.
 */
#include "app/viewmodels/ManualDeploymentViewModel.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/OpenFilePicker.h"
#include "app/SettingsFeatureModel.h"
#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "model/ErrorChain.h"
#include "model/ManualDeploymentError.h"
#include "model/ManualTransferError.h"

#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace vistrel {

namespace {

// The kinds of error the message list of this screen takes in. The constructor hands the set to
// the errors view model.
constexpr ErrorSources manualSources =
    ErrorSource::application | ErrorSource::manual | ErrorSource::connection;

// The titles stay keys and are not translated here. With a local protocol the right-hand pane gets
// "Dossier local cible" and "folder.target"; with any other protocol, "Serveur distant" and
// "network". The left-hand pane changes its title only, never its symbol.
ManualDeploymentViewModel::PathColumn pathColumn(ManualPaneSide side, const SyncProfile& profile,
                                                 const QString& directory) {
    const bool localTarget = profile.connectionProtocol == RemoteProtocol::local;
    ManualDeploymentViewModel::PathColumn column;
    if (side == ManualPaneSide::local) {
        column.title = localTarget ? Fr::text("Dossier local source") : Fr::text("Dossier local");
        column.symbol = QStringLiteral("folder.fill");
    } else {
        column.title = localTarget ? Fr::text("Dossier local cible") : Fr::text("Serveur distant");
        column.symbol = localTarget ? QStringLiteral("folder.target") : QStringLiteral("network");
    }
    column.fullPath = manualScreen::fullPath(directory, side, profile);
    return column;
}

// Gathers one side's values from paired getters, so both panes follow the same rules. The order
// matters: awaitsOperation reads isLoading and isUnavailable, and the column reads the directory,
// so those fields must be filled first.
ManualDeploymentViewModel::Pane paneOf(ManualPaneSide side, const AppModel& model,
                                       const ManualDeploymentModel& manual) {
    ManualDeploymentViewModel::Pane pane;
    pane.side = side;
    const bool local = side == ManualPaneSide::local;
    pane.directory = local ? manual.localDirectory() : manual.remoteDirectory();
    pane.isLoading = local ? manual.isLoadingLocal() : manual.isLoadingRemote();
    // Only the remote side can be unavailable. The test is on the connection state alone, so it
    // also holds for a profile whose target is a local folder.
    pane.isUnavailable = !local && model.connectionState().kind() != ConnectionState::Kind::trusted;
    const std::vector<FileSnapshot>& entries =
        local ? manual.localEntries() : manual.remoteEntries();
    pane.entryCount = int(entries.size());
    pane.isEmpty = entries.empty();
    // Tells "empty" from "not known yet". During an analysis, a trusted remote pane that was never
    // listed has entryCount 0 and awaitsOperation true; once its listing starts, isLoading turns
    // this false. A side already listed stays false whatever the phase.
    pane.awaitsOperation = !manual.listedSides().contains(side) && model.phase().isBusy() &&
                           !pane.isLoading && !pane.isUnavailable;
    pane.excludedCount = local ? manual.localExcludedCount() : manual.remoteExcludedCount();
    pane.revealsExcluded = manual.revealedExcludedSides().contains(side);
    pane.skipped = local ? manual.localSkippedEntries() : manual.remoteSkippedEntries();
    pane.column = pathColumn(side, model.profile(), pane.directory);
    return pane;
}

} // namespace

// The part after the last slash: for "docs/a.txt" the slash is at 4 and sliced(5) gives "a.txt". A
// path without a slash is returned whole, and one ending in a slash gives an empty name.
QString ManualDeploymentViewModel::ExportTicket::name() const {
    const qsizetype slash = m_path.lastIndexOf(u'/');
    return slash < 0 ? m_path : m_path.sliced(slash + 1);
}

// Members are built in the order the header declares them, so m_manual is bound before the tables
// that take it, and the binding, whose projection reads both models, comes last. The errors and
// table objects are children of this one, which frees them.
ManualDeploymentViewModel::ManualDeploymentViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_manual(model.manualDeployment())
    , m_clock(model.clock())
    , m_errors(new DeploymentErrorsViewModel(model, manualSources, this))
    , m_localTable(new ManualFileTableModel(model, m_manual, ManualPaneSide::local, this))
    , m_remoteTable(new ManualFileTableModel(model, m_manual, ManualPaneSide::remote, this))
    , m_binding(*this, [this] { return project(m_model, m_manual); }) {
    // These lists must cover what project() reads. A field added there needs its change signal
    // here too, or the screen could go on showing the old value.
    m_binding.watch(&model, &AppModel::profilesChanged, &AppModel::selectedProfileIDChanged,
                    &AppModel::profileChanged, &AppModel::connectionStateChanged,
                    &AppModel::phaseChanged, &AppModel::appLanguageChanged);
    m_binding.watch(&model.settings(), &SettingsFeatureModel::appTextSizeChanged,
                    &SettingsFeatureModel::manualTransferSettingsChanged);
    // Some of these, such as isBusyChanged and comparingEditingIDChanged, match no value that
    // project() or paneOf() reads by name. The lock is worked out from the whole manual model
    // through lockInputs(), so they belong here as well.
    m_binding.watch(&m_manual, &ManualDeploymentModel::localEntriesChanged,
                    &ManualDeploymentModel::remoteEntriesChanged,
                    &ManualDeploymentModel::localExcludedCountChanged,
                    &ManualDeploymentModel::remoteExcludedCountChanged,
                    &ManualDeploymentModel::listedSidesChanged,
                    &ManualDeploymentModel::localSkippedEntriesChanged,
                    &ManualDeploymentModel::remoteSkippedEntriesChanged,
                    &ManualDeploymentModel::revealedExcludedSidesChanged,
                    &ManualDeploymentModel::localDirectoryChanged,
                    &ManualDeploymentModel::remoteDirectoryChanged,
                    &ManualDeploymentModel::isLoadingLocalChanged,
                    &ManualDeploymentModel::isLoadingRemoteChanged,
                    &ManualDeploymentModel::isBusyChanged,
                    &ManualDeploymentModel::isOpeningFileChanged,
                    &ManualDeploymentModel::pendingTransferChanged,
                    &ManualDeploymentModel::pendingDeletionChanged,
                    &ManualDeploymentModel::isInspectingDeletionChanged,
                    &ManualDeploymentModel::executableOpeningRequestChanged,
                    &ManualDeploymentModel::comparingEditingIDChanged);
}

// Stops no work itself; ending the listings is left to disappear(). A dialog still open in
// chooseApplication() then finds its guarded pointer null and does nothing.
ManualDeploymentViewModel::~ManualDeploymentViewModel() = default;

// Static and fed only by its arguments, so the result depends on the two models and not on an
// earlier State.
ManualDeploymentViewModel::State
ManualDeploymentViewModel::project(const AppModel& model, const ManualDeploymentModel& manual) {
    State state;
    const SyncProfile& profile = model.profile();
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.isLocalProfile = profile.connectionProtocol == RemoteProtocol::local;
    state.language = model.appLanguage();
    state.textSize = model.settings().appTextSize();
    const ManualTransferSettings& settings = model.settings().manualTransferSettings();
    state.folderColor = settings.folderColor;
    state.doubleClickTransfers = settings.doubleClickTransfers;
    state.preserveRelativePaths = settings.preserveRelativePaths;
    state.isConnectionTrusted = model.connectionState().kind() == ConnectionState::Kind::trusted;
    // The lock as it was at this projection, good for showing controls as disabled. Commands ask
    // isInteractionLocked() instead.
    state.isInteractionLocked =
        manualScreen::isInteractionLocked(manualScreen::lockInputs(model, manual));
    state.local = paneOf(ManualPaneSide::local, model, manual);
    state.remote = paneOf(ManualPaneSide::remote, model, manual);
    state.profileID = profile.id;
    state.sourcePath = profile.sourcePath;
    state.remoteRoot = profile.remoteRoot;
    // Only the identifiers are kept, and none means no request. Two requests in a row have States
    // that differ by identifier, even if everything else is equal.
    if (const auto& request = manual.executableOpeningRequest())
        state.executableOpeningID = request->id;
    if (const auto& deletion = manual.pendingDeletion())
        state.pendingDeletionID = deletion->id;
    if (const auto& transfer = manual.pendingTransfer())
        state.pendingTransferID = transfer->id;
    return state;
}

// Uses the same rule as the projection, so the two can differ only by the moment they were worked
// out.
bool ManualDeploymentViewModel::isInteractionLocked() const {
    return manualScreen::isInteractionLocked(manualScreen::lockInputs(m_model, m_manual));
}

ManualFileTableModel& ManualDeploymentViewModel::table(ManualPaneSide side) const {
    return side == ManualPaneSide::local ? *m_localTable : *m_remoteTable;
}

// Worked out afresh from the current profile at each call. That lets chooseApplication() compare
// the value before and after its wait.
QString ManualDeploymentViewModel::transferContext() const {
    return ManualDeploymentModel::contextIdentityOf(m_model.profile());
}

// The manual model is tied to the application model and marked visible before its panes are asked
// to load. Both loads pass false, where the user's own reload() passes true.
void ManualDeploymentViewModel::appear() {
    m_manual.bind(&m_model);
    m_manual.setVisible(true);
    m_manual.reloadPane(ManualPaneSide::local, false);
    m_manual.reloadPane(ManualPaneSide::remote, false);
}

// Visibility goes first, then the deletion and the listing loads are cancelled. No call is made
// here for transfers.
void ManualDeploymentViewModel::disappear() {
    m_manual.setVisible(false);
    m_manual.cancelDeletion();
    m_manual.cancelListingLoads();
}

void ManualDeploymentViewModel::createProfileInProfiles() {
    m_model.selectSection(AppSection::profiles);
    m_model.createProfile();
}

void ManualDeploymentViewModel::reload(ManualPaneSide side) {
    m_manual.reloadPane(side, true);
}

// Navigation makes no lock test of its own; the request goes straight to the model.
void ManualDeploymentViewModel::openDirectory(const QString& path, ManualPaneSide side) {
    m_manual.openDirectory(path, side);
}

void ManualDeploymentViewModel::openParent(ManualPaneSide side) {
    m_manual.openParentDirectory(side);
}

// A folder opens whatever the double-click setting says. For another item the setting is read
// live, and when it is off nothing happens; when on, transfer() makes the lock test and gets no
// destination.
void ManualDeploymentViewModel::activateItem(const FileSnapshot& entry, ManualPaneSide side) {
    if (entry.kind == SnapshotKind::directory) {
        openDirectory(entry.relativePath, side);
        return;
    }
    if (m_model.settings().manualTransferSettings().doubleClickTransfers)
        transfer({entry.relativePath}, side);
}

void ManualDeploymentViewModel::toggleExcludedItems(ManualPaneSide side) {
    if (isInteractionLocked())
        return;
    m_manual.toggleExcludedItemsRevealed(side);
}

void ManualDeploymentViewModel::toggleRemoteProtection(const FileSnapshot& entry) {
    if (isInteractionLocked())
        return;
    m_model.rules().toggleRemoteProtection(entry);
}

void ManualDeploymentViewModel::transfer(const QStringList& paths, ManualPaneSide from,
                                         const std::optional<QString>& destination) {
    if (paths.isEmpty() || isInteractionLocked())
        return;
    m_manual.requestTransfer(paths, from, destination);
}

// Only asks for the deletion. The pending one shows up in State as pendingDeletionID, and the
// sheet closes through cancelPresentedDeletion().
void ManualDeploymentViewModel::remove(const QStringList& paths, ManualPaneSide side) {
    if (paths.isEmpty() || isInteractionLocked())
        return;
    m_manual.requestDeletion(paths, side);
}

void ManualDeploymentViewModel::importItems(const QList<QUrl>& urls, ManualPaneSide side,
                                            const std::optional<QString>& destination) {
    if (urls.isEmpty() || isInteractionLocked())
        return;
    m_manual.importFinderItems(urls, side, destination);
}

// The final false is what separates opening from reveal(), which makes the same local call with
// true and no application. Remote files take their own route.
void ManualDeploymentViewModel::openFile(const QString& path, ManualPaneSide side,
                                         const std::optional<QString>& application) {
    if (isInteractionLocked())
        return;
    if (side == ManualPaneSide::local)
        m_manual.openFile(path, ManualPaneSide::local, application, false);
    else
        m_manual.openRemoteFile(path, application);
}

void ManualDeploymentViewModel::reveal(const QString& path) {
    if (isInteractionLocked())
        return;
    m_manual.openFile(path, ManualPaneSide::local, std::nullopt, true);
}

// Conditions are tested twice, before the dialog and after it, because the user may take any time
// to answer and the profile may change meanwhile. Without a picker the command does nothing.
void ManualDeploymentViewModel::chooseApplication(const QString& path, ManualPaneSide side,
                                                  const QString& context) {
    const std::shared_ptr<OpenFilePicker> picker = m_model.openFilePicker();
    if (!picker || isInteractionLocked() || context != transferContext())
        return;
    OpenFilePicker::Request request;
    request.title = localizedText(Fr::text("Choisir une application"), m_model.appLanguage());
    request.acceptLabel = localizedText(Fr::text("Ouvrir"), m_model.appLanguage());
    // The desktop files of the user's applications first, as the desktop lists them.
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // With no known applications folder the request keeps its default start folder; first() on an
    // empty list would be an error.
    if (!folders.isEmpty())
        request.startFolder = folders.first();
    request.nameFilters = {QStringLiteral("*.desktop")};
    // The view model may be destroyed while the dialog is open, so the coroutine holds a guarded
    // pointer and not a bare `this`. The picker is held by shared pointer and lives through the
    // wait.
    QPointer<ManualDeploymentViewModel> self(this);
    auto body = [self, picker, request, path, side, context](std::stop_token) -> QCoro::Task<void> {
        auto choosing = picker->chooseOpenFiles(request);
        const QStringList chosen = co_await choosing;
        // The pointer is tested first, since the context check goes through it. An empty list
        // means nothing was chosen.
        if (!self || chosen.isEmpty() || self->transferContext() != context)
            co_return;
        // openFile() tests the lock again, so a choice made while other work has started is
        // dropped quietly. Only the first chosen file counts.
        self->openFile(path, side, chosen.first());
    };
    TaskHandle::start(std::move(body));
}

// Only the file name is passed on, "a.txt" for "docs/a.txt". QFileInfo takes it from the text
// alone, so the file need not exist on this machine.
std::vector<FileOpeningApplicationLaunching::Application>
ManualDeploymentViewModel::applicationsForFile(const QString& path) const {
    return m_manual.applicationsForFile(QFileInfo(path).fileName());
}

void ManualDeploymentViewModel::resolveLocalFiles(const QStringList& paths) {
    m_manual.resolveLocalFiles(paths);
}

std::optional<QUrl> ManualDeploymentViewModel::localFileURL(const QString& path) const {
    return m_manual.localFileURL(path);
}

ManualDeploymentViewModel::ExportTicket
ManualDeploymentViewModel::exportTicket(const QString& path) const {
    return ExportTicket(path, m_model.profile());
}

// Returns a text only for refusals known at once: a changed profile, or an export that throws
// before its first wait. A later failure still gives none here. The failure slot is shared because
// the coroutine may write to it after this call has returned.
std::optional<QString> ManualDeploymentViewModel::exportItem(const ExportTicket& ticket,
                                                             const QString& file) {
    std::exception_ptr refusal;
    // Compares the whole profile and not just its identifier, so an edit to the same profile also
    // makes the ticket stale.
    if (!(m_model.profile() == ticket.m_profile))
        refusal = std::make_exception_ptr(
            ManualDeploymentError(ManualDeploymentError::Case::staleSelection));
    // What the model refuses before it queues anything comes back before the first wait.
    auto failure = std::make_shared<std::exception_ptr>();
    std::shared_ptr<TaskHandle> task;
    if (!refusal) {
        QPointer<ManualDeploymentModel> manual(&m_manual);
        auto body = [manual, failure, path = ticket.m_path,
                     file](std::stop_token stop) -> QCoro::Task<void> {
            if (!manual)
                co_return;
            try {
                auto exporting = manual->exportRemoteFile(path, file, false, stop);
                co_await exporting;
            } catch (...) {
                // A queued export shows its failure in its queue row.
                *failure = std::current_exception();
            }
        };
        task = TaskHandle::start(std::move(body));
        // The slot is read only once the task has finished, when the coroutine can no longer write
        // to it. A cancellation is not reported as a refusal.
        if (task->isFinished() && *failure && !isCancellation(*failure))
            refusal = *failure;
    }
    if (!refusal)
        return std::nullopt;
    // Reporting must come before reading: errorMessage() then gives the text for this refusal.
    m_manual.reportFailure(refusal, false);
    return m_manual.errorMessage();
}

void ManualDeploymentViewModel::refuseExportPlace(const QString& place) {
    m_manual.reportFailure(std::make_exception_ptr(ManualTransferError::invalidPath(place)), false);
}

void ManualDeploymentViewModel::cancelDeletion() {
    m_manual.cancelDeletion();
}

void ManualDeploymentViewModel::cancelPresentedDeletion(const std::optional<QUuid>& presented) {
    const auto& pending = m_manual.pendingDeletion();
    const std::optional<QUuid> id = pending ? std::optional(pending->id) : std::nullopt;
    // If the sheet showed deletion A and B is now pending, the identifiers differ and B is left
    // alone.
    if (id == presented)
        m_manual.cancelDeletion();
}

void ManualDeploymentViewModel::dismissPendingTransfer(const std::optional<QUuid>& id) {
    m_manual.dismissPendingTransfer(id);
}

void ManualDeploymentViewModel::dismissExecutableOpening(const QUuid& id) {
    m_manual.dismissExecutableOpening(id);
}

// The preferences are dereferenced without a test, here and in the three methods below, so the
// application model must hold them by the time a table asks.
std::vector<manualTable::Column>
ManualDeploymentViewModel::restoredVisibleColumns(ManualPaneSide side) const {
    return manualTable::restoredVisibleColumns(side, *m_model.preferences());
}

void ManualDeploymentViewModel::storeVisibleColumns(ManualPaneSide side,
                                                    const QStringList& identifiers) const {
    manualTable::storeVisibleColumns(side, identifiers, *m_model.preferences());
}

manualTable::SortChoice ManualDeploymentViewModel::restoredSort(ManualPaneSide side) const {
    return manualTable::restoredSort(side, *m_model.preferences());
}

// Columns and sort are not fields of State, so a stored choice does not come back to the screen
// through the projection.
void ManualDeploymentViewModel::storeSort(ManualPaneSide side, const std::optional<QString>& key,
                                          bool ascending) const {
    manualTable::storeSort(side, key, ascending, *m_model.preferences());
}

} // namespace vistrel
