#pragma once

#include "app/HistoryStore.h"
#include "core/AppLanguage.h"
#include "model/DeploymentRecord.h"
#include "model/WordedText.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

class WorkerPool;

// The history of deployments: the records newest first as the store keeps them, their read and
// what a read that failed or set the file aside tells, the clearing and its failure, and the
// recording of a finished run. Lives on the main thread, owned by the application model, whose
// transfer run hands it each run's record.
//
// As the application model's, its setters are private and a signal goes out only for a new
// value; tests set a state through `AppModelTestAccess`.
class DeploymentHistoryModel final : public QObject {
    Q_OBJECT

public:
    // What the history reads of the other features and hands back to them; the application
    // model fills it in.
    struct Context {
        // An operation holds the phase: the history is not cleared under it.
        std::function<bool()> isBusy;
        std::function<bool()> isTerminating;
        // The interface language the clearing's failure is worded in.
        std::function<AppLanguage()> language;
        // A failed read or recording, shown in the window's error message.
        std::function<void(WordedText)> showError;
        // Where the store set the file aside, as the messages about start files are told.
        std::function<void(WordedText)> showStartFileMessage;
        // Every error text this model shows, for the feedback form to offer the last one.
        std::function<void(const std::optional<QString>&)> rememberShownError;
        std::shared_ptr<HistoryStore> store;
        std::shared_ptr<WorkerPool> workers;
    };

    explicit DeploymentHistoryModel(Context context, QObject* parent = nullptr);
    ~DeploymentHistoryModel() override;

    // Published properties.
    const std::vector<DeploymentRecord>& history() const { return m_history; }
    bool isClearingHistory() const { return m_isClearingHistory; }
    const std::optional<QString>& historyClearError() const { return m_historyClearError; }

    // Newest first; a missing history is empty. One that cannot be read, or was set aside
    // (damaged, or too large to be read whole), is told in the error message. Nothing once the
    // application quits: the read stops there.
    QCoro::Task<std::optional<std::vector<DeploymentRecord>>> readHistory();
    // Reads the history and shows it. False when the quit stopped the read or the model went,
    // and the list stays as it was.
    QCoro::Task<bool> loadHistory();
    // Tells where the store set the history aside, when it moved it.
    void reportHistorySetAside(const HistoryStore::Reading& reading);
    // Stores the record of a finished run and shows the list the store now holds. Never fails:
    // a record that cannot be stored is still shown first until the application quits, with a
    // message that names the folder and the reason.
    QCoro::Task<void> recordRun(DeploymentRecord record);
    bool canClearHistory() const;
    // Empties the history when `confirmed` and `canClearHistory()`; a failure keeps the list
    // and sets `historyClearError`.
    QCoro::Task<void> clearHistory(bool confirmed);
    // Returns once the history is no longer being cleared; never throws.
    QCoro::Task<void> waitForHistoryClearing();
    // The reset emptied the store: the list and the clearing's failure go.
    void forgetHistory();
    // A history read still under way ends at its next record: the quit does not wait for it.
    void stopReading();
    // Words the clearing's failure again in the interface language, when it was set from its
    // words; `lastShown`, the feedback form's last error, follows it when it showed it.
    void rewordMessages(std::optional<QString>& lastShown);

Q_SIGNALS:
    void historyChanged();
    void isClearingHistoryChanged();
    void historyClearErrorChanged();

private:
    // Tests set the state directly through AppModelTestAccess (tests/app/AppModelTestAccess.h).
    friend struct AppModelTestAccess;

    void setHistory(std::vector<DeploymentRecord> value);
    void setIsClearingHistory(bool value);
    // The observer, that the feedback form offers the error, runs on every assignment.
    void setHistoryClearError(std::optional<QString> value);
    void setHistoryClearError(WordedText words);

    Context m_context;
    std::vector<DeploymentRecord> m_history;
    // Stops a history read when the application quits: a long read must not hold the quit.
    std::stop_source m_historyReadStop;
    bool m_isClearingHistory{false};
    std::optional<QString> m_historyClearError;
    std::optional<WordedText> m_historyClearErrorWords;
};

} // namespace vistrel
