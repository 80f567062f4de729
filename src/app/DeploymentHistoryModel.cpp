#include "app/DeploymentHistoryModel.h"

#include "app/AppLog.h"
#include "app/PublishedSetter.h"
#include "core/AtomicFile.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/WorkerPool.h"
#include "model/ErrorMessages.h"
#include "model/MessageFormat.h"

#include <QFileInfo>
#include <QPointer>
#include <qcoro/qcorosignal.h>

#include <cerrno>
#include <cstring>
#include <utility>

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

DeploymentHistoryModel::DeploymentHistoryModel(Context context, QObject* parent)
    : QObject(parent)
    , m_context(std::move(context)) {}

DeploymentHistoryModel::~DeploymentHistoryModel() = default;

VISTREL_PUBLISHED_SETTER_OF(DeploymentHistoryModel, history, History, std::vector<DeploymentRecord>)
VISTREL_PUBLISHED_SETTER_OF(DeploymentHistoryModel, isClearingHistory, IsClearingHistory, bool)

void DeploymentHistoryModel::setHistoryClearError(std::optional<QString> value) {
    m_historyClearErrorWords.reset();
    if (m_historyClearError != value) {
        m_historyClearError = std::move(value);
        Q_EMIT historyClearErrorChanged();
    }
    m_context.rememberShownError(m_historyClearError);
}

// Worded now, and kept to be worded again when the language changes.
void DeploymentHistoryModel::setHistoryClearError(WordedText words) {
    setHistoryClearError(std::optional<QString>(words.in(m_context.language())));
    m_historyClearErrorWords = std::move(words);
}

void DeploymentHistoryModel::rewordMessages(std::optional<QString>& lastShown) {
    using Set = void (DeploymentHistoryModel::*)(WordedText);
    rewordPublishedMessage(*this, Set(&DeploymentHistoryModel::setHistoryClearError),
                           m_historyClearErrorWords, m_historyClearError, m_context.language(),
                           lastShown);
}

QCoro::Task<std::optional<std::vector<DeploymentRecord>>> DeploymentHistoryModel::readHistory() {
    QPointer<DeploymentHistoryModel> self(this);
    auto store = m_context.store;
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
    HistoryRead result = co_await m_context.workers->run(std::move(read));
    if (!self || result.stopped)
        co_return std::nullopt;
    reportHistorySetAside(result.reading);
    if (result.failure) {
        // The file stays as it is for the user to mend; nothing is written over it.
        qCWarning(appLog) << "history not read in" << result.failure->folder << ":"
                          << result.failure->technicalReason();
        m_context.showError(historyFailureMessage(
            QT_TRANSLATE_NOOP("Fr", "L’historique des déploiements du dossier « %@ » n’a pas pu "
                                    "être lu : %@. Le fichier est laissé tel quel ; l’historique "
                                    "affiché reste vide tant qu’il ne peut pas être lu."),
            *result.failure));
    }
    co_return std::move(result.reading.records);
}

void DeploymentHistoryModel::reportHistorySetAside(const HistoryStore::Reading& reading) {
    if (!reading.damagedFileSetAsideAs)
        return;
    if (reading.setAsideForSize) {
        m_context.showStartFileMessage(WordedText::key(
            Fr::text("L’historique des déploiements était trop volumineux pour être lu en entier : "
                     "il a été mis de côté sous « %@ ». Les opérations lues au début du fichier "
                     "restent affichées."),
            {*reading.damagedFileSetAsideAs}));
        return;
    }
    m_context.showStartFileMessage(WordedText::key(
        Fr::text("L’historique des déploiements était endommagé : il a été mis de côté sous "
                 "« %@ ». Les opérations qui ont pu être lues restent affichées."),
        {*reading.damagedFileSetAsideAs}));
}

QCoro::Task<bool> DeploymentHistoryModel::loadHistory() {
    QPointer<DeploymentHistoryModel> self(this);
    std::optional<std::vector<DeploymentRecord>> records = co_await readHistory();
    if (!self || !records)
        co_return false;
    setHistory(std::move(*records));
    co_return true;
}

void DeploymentHistoryModel::stopReading() {
    m_historyReadStop.request_stop();
}

void DeploymentHistoryModel::forgetHistory() {
    setHistory({});
    setHistoryClearError(std::nullopt);
}

QCoro::Task<void> DeploymentHistoryModel::recordRun(DeploymentRecord record) {
    QPointer<DeploymentHistoryModel> self(this);
    const std::shared_ptr<HistoryStore> store = m_context.store;
    if (!store)
        co_return;
    // Moved along: the record holds a row per file.
    auto append = [store, record = std::move(record)]() mutable -> HistoryAppend {
        try {
            return {store->append(std::move(record)), {}, {}};
        } catch (const std::exception& error) {
            // The store hands the record back; a deployment is not failed by its record.
            return {std::nullopt, std::move(record), describeFailure(error, *store)};
        }
    };
    HistoryAppend appended = co_await m_context.workers->run(std::move(append));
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
        m_context.showError(historyFailureMessage(
            QT_TRANSLATE_NOOP("Fr", "Cette opération n’a pas pu être ajoutée à l’historique "
                                    "des déploiements du dossier « %@ » : %@. Elle reste "
                                    "affichée jusqu’à la fermeture de Vistrel."),
            appended.failure));
    }
}

bool DeploymentHistoryModel::canClearHistory() const {
    return !m_history.empty() && !m_context.isBusy() && !m_context.isTerminating() &&
           !m_isClearingHistory;
}

QCoro::Task<void> DeploymentHistoryModel::clearHistory(bool confirmed) {
    if (!confirmed || !canClearHistory())
        co_return;
    QPointer<DeploymentHistoryModel> self(this);
    setIsClearingHistory(true);
    setHistoryClearError(std::nullopt);
    auto store = m_context.store;
    auto empty = [store]() -> bool {
        try {
            store->write({});
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const bool cleared = co_await m_context.workers->run(std::move(empty));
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

QCoro::Task<void> DeploymentHistoryModel::waitForHistoryClearing() {
    // The change is awaited, not polled. The flag is read again after each change, and the
    // connection is made before this coroutine yields, so no change is missed in between.
    while (m_isClearingHistory) {
        auto changed = qCoro(this, &DeploymentHistoryModel::isClearingHistoryChanged);
        co_await std::move(changed);
    }
}

} // namespace vistrel
