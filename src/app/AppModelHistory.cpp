#include "app/AppLog.h"
#include "app/AppModel.h"
#include "core/AtomicFile.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentState.h"
#include "model/ErrorMessages.h"
#include "model/MessageFormat.h"

#include <QFileInfo>
#include <QPointer>
#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vistrel {

namespace {
// Where the history could not be read or written, and why: the system's error number, or
// the error itself when it has none.
struct HistoryFailure {
    QString folder;
    int errorNumber = 0;
    std::exception_ptr error;
    QString description;

    // For the log, which is read in the system's words.
    QString technicalReason() const {
        return errorNumber != 0 ? QString::fromLocal8Bit(std::strerror(errorNumber)) : description;
    }
};

// Runs on the worker that met the failure, in the handler that caught `error`: finding the
// default folder touches the disk.
HistoryFailure describeFailure(const std::exception& error, const HistoryStore& store) {
    HistoryFailure failure;
    if (const auto* written = dynamic_cast<const FileWriteError*>(&error)) {
        failure.folder = QFileInfo(written->path()).absolutePath();
        failure.errorNumber = written->errorNumber();
        return failure;
    }
    try {
        failure.folder = store.folder();
    } catch (const std::exception&) {
        failure.folder = QStringLiteral("?");
    }
    if (const auto* system = dynamic_cast<const SystemError*>(&error)) {
        failure.errorNumber = system->errorNumber();
    } else {
        failure.error = std::current_exception();
        failure.description = QString::fromUtf8(error.what());
    }
    return failure;
}

// The reason inside the history's messages, as words within a sentence (no full stop of its
// own: the sentence goes on after it). The system's errors are worded by their number in the
// interface language, not in the words of the system's locale; an error of the program's own
// by its own message; any other by what it says of itself.
QString historyFailureReason(const HistoryFailure& failure, AppLanguage language,
                             const TranslationTables& tables) {
    const auto reason = [&]() -> QString {
        switch (failure.errorNumber) {
        case 0:
            try {
                if (failure.error)
                    std::rethrow_exception(failure.error);
            } catch (const std::exception& error) {
                if (std::optional<QString> own = typedErrorMessage(error, true, language, tables))
                    return *own;
            } catch (...) {
            }
            return localizedText(failure.description, language, tables);
        case EACCES:
        case EPERM:
            return localizedText(Fr::text("accès refusé"), language, tables);
        case ENOSPC:
        case EDQUOT:
            return localizedText(Fr::text("espace disque insuffisant"), language, tables);
        case EROFS:
            return localizedText(Fr::text("disque en lecture seule"), language, tables);
        case ENOENT:
            return localizedText(Fr::text("fichier ou dossier introuvable"), language, tables);
        case EFBIG:
            return localizedText(Fr::text("fichier trop volumineux"), language, tables);
        case EIO:
            return localizedText(Fr::text("erreur de lecture ou d’écriture sur le disque"),
                                 language, tables);
        default:
            return localizedText(Fr::text("erreur du système (code %1)"), language, tables)
                .arg(failure.errorNumber);
        }
    }();
    QString words = reason.trimmed();
    while (words.endsWith(u'.'))
        words.chop(1);
    return words;
}

// A message about the history's folder and the failure's reason, worded in each language.
WordedText historyFailureMessage(const char* key, const HistoryFailure& failure) {
    return WordedText::of([key, failure](AppLanguage language, const TranslationTables& tables) {
        return formatMessage(localizedText(QString::fromUtf8(key), language, tables),
                             {failure.folder, historyFailureReason(failure, language, tables)});
    });
}

bool isMissingFile(const std::exception& error) {
    const auto* system = dynamic_cast<const SystemError*>(&error);
    return system && system->errorNumber() == ENOENT;
}

struct HistoryRead {
    HistoryStore::Reading reading;
    std::optional<HistoryFailure> failure;
    // The application quit while the history was read.
    bool stopped = false;
};

struct HistoryAppend {
    std::optional<HistoryStore::Reading> stored;
    // The record that could not be stored, and why.
    DeploymentRecord unsaved;
    HistoryFailure failure;
};

} // namespace

QCoro::Task<std::optional<std::vector<DeploymentRecord>>> AppModel::readHistory() {
    QPointer<AppModel> self(this);
    auto store = m_services.historyStore;
    if (!store)
        co_return std::vector<DeploymentRecord>{};
    auto read = [store, stop = m_historyReadStop.get_token()]() -> HistoryRead {
        try {
            return {store->read(stop), {}};
        } catch (const CancellationError&) {
            return {{}, {}, true};
        } catch (const std::exception& error) {
            if (isMissingFile(error))
                return {};
            return {{}, describeFailure(error, *store)};
        }
    };
    HistoryRead result = co_await m_services.workers->run(std::move(read));
    if (!self || result.stopped)
        co_return std::nullopt;
    reportHistorySetAside(result.reading);
    if (result.failure) {
        // The file stays as it is for the user to mend; nothing is written over it.
        qCWarning(appLog) << "history not read in" << result.failure->folder << ":"
                          << result.failure->technicalReason();
        setErrorMessage(historyFailureMessage(
            QT_TRANSLATE_NOOP("Fr", "L’historique des déploiements du dossier « %@ » n’a pas pu "
                                    "être lu : %@. Le fichier est laissé tel quel ; l’historique "
                                    "affiché reste vide tant qu’il ne peut pas être lu."),
            *result.failure));
    }
    co_return std::move(result.reading.records);
}

void AppModel::reportHistorySetAside(const HistoryStore::Reading& reading) {
    if (!reading.damagedFileSetAsideAs)
        return;
    if (reading.setAsideForSize) {
        showStartFileMessage(WordedText::key(
            Fr::text("L’historique des déploiements était trop volumineux pour être lu en entier : "
                     "il a été mis de côté sous « %@ ». Les opérations lues au début du fichier "
                     "restent affichées."),
            {*reading.damagedFileSetAsideAs}));
        return;
    }
    showStartFileMessage(WordedText::key(
        Fr::text("L’historique des déploiements était endommagé : il a été mis de côté sous "
                 "« %@ ». Les opérations qui ont pu être lues restent affichées."),
        {*reading.damagedFileSetAsideAs}));
}

void AppModel::closeAutoDeploymentReport() {
    // Closed in place, as the transfer's events change it: a copy would hold the report twice.
    if (!m_autoDeploymentReport)
        return;
    // They join the rows of the turn's last events, so the lists take both at once.
    for (const qsizetype row : m_autoDeploymentReport->finishUnconfirmed())
        noteAutoDeploymentReportRow(row);
}

QCoro::Task<void> AppModel::recordDeployment(DeploymentRecord::Outcome outcome,
                                             SyncProfile deployed) {
    QPointer<AppModel> self(this);
    closeAutoDeploymentReport();
    if (outcome == DeploymentRecord::Outcome::partial) {
        const auto firstFailure = std::find_if(
            m_transferFileResults.begin(), m_transferFileResults.end(), [](const auto& result) {
                return result.status == DeploymentRecord::FileResult::Status::failed &&
                       result.message && !result.message->isEmpty();
            });
        if (firstFailure != m_transferFileResults.end()) {
            const auto words = m_transferFailureWords.constFind(*firstFailure->message);
            if (words != m_transferFailureWords.cend())
                setErrorMessage(*words);
            else
                setErrorMessage(firstFailure->message);
        }
    }

    const bool isLocal = deployed.connectionProtocol == RemoteProtocol::local;
    const Date now = m_services.clock->now();
    // What the notification says is taken now: the history call below lets the model move on.
    const AppLanguage language = m_appLanguage;
    const int successful = m_progress.successfulFiles;
    const int total = m_progress.totalFiles;
    const int failures =
        m_progress.failedFiles + (outcome == DeploymentRecord::Outcome::failed ? 1 : 0);

    DeploymentRecord record;
    record.id = QUuid::createUuid();
    record.date = now;
    record.duration = m_transferStartedAt ? now.secondsSince(*m_transferStartedAt) : 0;
    record.totalFiles = m_progress.totalFiles;
    record.successfulFiles = m_progress.successfulFiles;
    record.failedFiles = m_progress.failedFiles;
    record.transferredBytes = m_progress.transferredBytes;
    record.status = DeploymentRecord::statusText(outcome);
    record.outcome = outcome;
    record.profileName = deployed.name;
    record.sourcePath = deployed.sourcePath;
    record.targetPath = isLocal ? deployed.targetPath : deployed.normalizedRemoteRoot();
    // Moved: the record is their last reader, and at 100,000 files a copy of them came on top
    // of the history's encoding.
    record.fileResults = std::move(m_transferFileResults);
    m_transferFileResults.clear();
    record.analysisDuration = operationDurations(m_analysisProgress);
    if (isLocal)
        record.isLocalDestination = true;

    if (const std::shared_ptr<HistoryStore> store = m_services.historyStore) {
        // Moved along: the record holds a row per file.
        auto append = [store, record = std::move(record)]() mutable -> HistoryAppend {
            try {
                return {store->append(std::move(record)), {}, {}};
            } catch (const std::exception& error) {
                // The store hands the record back; a deployment is not failed by its record.
                return {std::nullopt, std::move(record), describeFailure(error, *store)};
            }
        };
        HistoryAppend appended = co_await m_services.workers->run(std::move(append));
        if (!self)
            co_return;
        if (appended.stored) {
            setHistory(std::move(appended.stored->records));
            reportHistorySetAside(*appended.stored);
        } else {
            qCWarning(appLog) << "run not recorded in" << appended.failure.folder << ":"
                              << appended.failure.technicalReason();
            // Shown until the application quits, first as a stored record would be.
            std::vector<DeploymentRecord> shown = m_history;
            shown.insert(shown.begin(), std::move(appended.unsaved));
            if (shown.size() > HistoryStore::maximumRecords)
                shown.resize(HistoryStore::maximumRecords);
            setHistory(std::move(shown));
            setErrorMessage(historyFailureMessage(
                QT_TRANSLATE_NOOP("Fr", "Cette opération n’a pas pu être ajoutée à l’historique "
                                        "des déploiements du dossier « %@ » : %@. Elle reste "
                                        "affichée jusqu’à la fermeture de Vistrel."),
                appended.failure));
        }
    }

    recordDeploymentOutcome(outcome, deployed);
    if (m_transferNotificationsEnabled) {
        auto posting = postTransferNotification(language, successful, failures, total,
                                                outcome == DeploymentRecord::Outcome::stopped);
        co_await posting;
    }
}

QCoro::Task<void> AppModel::postTransferNotification(AppLanguage language, int successful,
                                                     int failed, int total, bool stopped) {
    auto posting = postNotification(TransferNotificationContent::transferFinished(
        language, successful, failed, total, stopped));
    co_await posting;
}

QCoro::Task<void> AppModel::postNotification(std::optional<TransferNotificationContent> content) {
    // The copy keeps the service alive until the desktop has answered, whatever the model does.
    const std::shared_ptr<TransferNotificationService> service = m_services.notificationService;
    if (!service || !content)
        co_return;
    const bool posted = co_await service->post(std::move(content));
    Q_UNUSED(posted) // a notification that was not shown changes nothing in the model
}

bool AppModel::canClearHistory() const {
    return !m_history.empty() && !m_phase.isBusy() && !m_isTerminating && !m_isClearingHistory;
}

QCoro::Task<void> AppModel::clearHistory(bool confirmed) {
    if (!confirmed || !canClearHistory())
        co_return;
    QPointer<AppModel> self(this);
    setIsClearingHistory(true);
    setHistoryClearError(std::nullopt);
    auto store = m_services.historyStore;
    auto empty = [store]() -> bool {
        try {
            store->write({});
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const bool cleared = co_await m_services.workers->run(std::move(empty));
    if (!self)
        co_return;
    if (cleared) {
        setHistory({});
    } else {
        setHistoryClearError(WordedText::key(
            Fr::text("L’historique n’a pas pu être effacé. Aucune opération n’a été retirée de "
                     "l’affichage. Vérifiez l’accès au stockage, puis réessayez.")));
    }
    setIsClearingHistory(false);
}

QCoro::Task<void> AppModel::waitForHistoryClearing() {
    // The change is awaited, not polled. The flag is read again after each change, and the
    // connection is made before this coroutine yields, so no change is missed in between.
    while (m_isClearingHistory) {
        auto changed = qCoro(this, &AppModel::isClearingHistoryChanged);
        co_await std::move(changed);
    }
}

} // namespace vistrel
