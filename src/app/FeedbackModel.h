#pragma once

#include "app/AppServices.h"
#include "core/AppLanguage.h"
#include "model/Feedback.h"
#include "support/feedback/FeedbackImagePreparation.h"
#include "support/feedback/FeedbackService.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;

namespace vistrel {

class Clock;
class OpenFilePicker;
class SettingsStore;
class TaskHandle;
class WorkerPool;

// The feedback form: the draft, its screenshots, the sending and its outcome, and the last
// error text shown anywhere, which the form offers to attach. Owned by `AppModel`, which feeds
// it every error text it shows (`rememberShownError`) and the interface language, and waits
// for its sending before the program ends.
//
// As the application model's, its setters are private and a signal goes out only for a new
// value.
class FeedbackModel final : public QObject {
    Q_OBJECT

public:
    FeedbackModel(const AppServices& services, AppLanguage language, QObject* parent = nullptr);
    ~FeedbackModel() override;

    // Published properties.
    const std::optional<QString>& lastShownErrorMessage() const { return m_lastShownErrorMessage; }
    bool showsFeedback() const { return m_showsFeedback; }
    bool isSendingFeedback() const { return m_isSendingFeedback; }
    int feedbackImagesInPreparation() const { return m_feedbackImagesInPreparation; }
    const std::optional<QString>& feedbackImageMessage() const { return m_feedbackImageMessage; }
    const FeedbackDraft& feedbackDraft() const { return m_feedbackDraft; }
    const std::optional<FeedbackSendResult>& feedbackResult() const { return m_feedbackResult; }
    // The interface language, which the report names.
    AppLanguage language() const { return m_language; }

    // Plain properties.
    const std::optional<QString>& errorShownWhileSending() const {
        return m_errorShownWhileSending;
    }

    const std::shared_ptr<Clock>& clock() const { return m_clock; }
    const FeedbackService& feedbackService() const { return m_feedbackService; }
    // The sending the quit waits for.
    const std::shared_ptr<TaskHandle>& feedbackSendTask() const { return m_feedbackSendTask; }

    // Every error-text property passes its new text here; the feedback form offers to
    // attach the last one. A new text unticks the draft's attachment of it.
    void rememberShownError(const std::optional<QString>& text);
    // The last error shown, worded again in a new language: the same error, so the draft
    // keeps its attachment.
    void rewordLastShownError(std::optional<QString> text);
    void setLanguage(AppLanguage value);
    // Opens the sheet, offering the remembered reply address once per draft.
    void presentFeedback();
    // Closes the sheet, except during a sending; an accepted result is cleared.
    void dismissFeedback();
    // Forgets the draft and the feedback state (the configuration reset).
    void resetFeedbackDraft();
    // The report of the current draft sent at `sentAt`; nothing when the draft breaks its
    // message or address rule.
    std::optional<FeedbackReport> makeFeedbackReport(const QDateTime& sentAt) const;
    // Sends the draft once, unless a sending runs or screenshots are being prepared; an
    // accepted report empties the draft and remembers its reply address.
    QCoro::Task<void> sendFeedback();
    // Starts `sendFeedback` in the task the quit waits for, unless one runs.
    void startSendingFeedback();
    // Prepares the sources one at a time on the workers and adds them to the draft, three
    // images at most; an image prepared for a draft that has gone or filled meanwhile is
    // dropped with the sources after it.
    QCoro::Task<void> addFeedbackImages(std::vector<FeedbackImageSource> sources);
    // Shows the open panel and adds the chosen files in its order; cancelling adds nothing, and
    // so does an answer given after the draft was replaced. Returns the task that waits for the
    // panel and adds them; none without a panel.
    std::shared_ptr<TaskHandle> chooseFeedbackImages();
    // Adds what the clipboard holds (its files, else its PNG or TIFF data); says so when it
    // holds no image. Returns the task adding them, none when nothing was taken.
    std::shared_ptr<TaskHandle> pasteFeedbackImage();
    void removeFeedbackImage(const QUuid& id);
    // The form's fields, each leaving the rest of the draft as it is; refused while the draft
    // is being sent, as the form's fields are.
    void setFeedbackKind(FeedbackKind kind);
    void setFeedbackMessage(const QString& message);
    void setFeedbackEmail(const QString& email);
    void setFeedbackIncludesLastError(bool includes);

Q_SIGNALS:
    void lastShownErrorMessageChanged();
    void showsFeedbackChanged();
    void isSendingFeedbackChanged();
    void feedbackImagesInPreparationChanged();
    void feedbackImageMessageChanged();
    void feedbackDraftChanged();
    void feedbackResultChanged();
    void languageChanged();

private:
    // Tests set the state directly through AppModelTestAccess (tests/app/AppModelTestAccess.h).
    friend struct AppModelTestAccess;

    void setLastShownErrorMessage(std::optional<QString> value);
    void setShowsFeedback(bool value);
    void setIsSendingFeedback(bool value);
    void setFeedbackImagesInPreparation(int value);
    void setFeedbackImageMessage(std::optional<QString> value);
    void setFeedbackDraft(FeedbackDraft value);
    void setFeedbackResult(std::optional<FeedbackSendResult> value);
    void setErrorShownWhileSending(std::optional<QString> value) {
        m_errorShownWhileSending = std::move(value);
    }

    // Adds the sources in a task of its own, the way the form's buttons do.
    std::shared_ptr<TaskHandle> addingFeedbackImages(std::vector<FeedbackImageSource> sources);
    // One field of the draft, the rest kept; nothing while the draft is being sent.
    template <class Value>
    void setFeedbackDraftField(Value FeedbackDraft::*field, Value value);

    std::shared_ptr<SettingsStore> m_preferences;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<WorkerPool> m_workers;
    std::shared_ptr<OpenFilePicker> m_openFilePicker;
    std::function<const QMimeData*()> m_clipboardContent;
    FeedbackService m_feedbackService;
    std::shared_ptr<TaskHandle> m_feedbackSendTask;

    AppLanguage m_language;
    std::optional<QString> m_lastShownErrorMessage;
    bool m_showsFeedback{false};
    bool m_isSendingFeedback{false};
    int m_feedbackImagesInPreparation{0};
    std::optional<QString> m_feedbackImageMessage;
    FeedbackDraft m_feedbackDraft;
    std::optional<FeedbackSendResult> m_feedbackResult;
    std::optional<QString> m_errorShownWhileSending;
};

} // namespace vistrel
