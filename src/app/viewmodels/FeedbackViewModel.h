#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "core/Date.h"
#include "model/Feedback.h"
#include "support/feedback/FeedbackImagePreparation.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class QMimeData;

namespace vistrel {

class Clock;
class FeedbackModel;
class ClockTimer;
class TaskHandle;

// The feedback sheet: the draft as the form edits it, its screenshots, the sending and its
// outcome, and what the preview "Ce qui sera envoyé" lists, which is what the report carries.
// The preview's date moves with the model's clock, a projection at each new minute.
class FeedbackViewModel final : public ViewModel {
    Q_OBJECT
public:
    // One screenshot as the form shows it; the JPEG itself stays in the model.
    struct Image {
        QUuid id;
        QByteArray thumbnail;
        qsizetype jpegBytes = 0;

        friend bool operator==(const Image&, const Image&) = default;
    };

    struct State {
        AppLanguage language = AppLanguage::french;
        FeedbackKind kind = FeedbackKind::bug;
        QString message;
        // User-perceived characters of the trimmed message, which the counter shows.
        qsizetype messageLength = 0;
        bool isMessageValid = false;
        QString email;
        bool isEmailValid = true;
        bool includesLastError = false;
        // The last error text shown anywhere, exactly as shown; the form offers to attach it.
        std::optional<QString> lastShownError;
        std::vector<Image> images;
        int imagesInPreparation = 0;
        // A French key.
        std::optional<QString> imageMessage;
        std::optional<FeedbackSendResult> result;
        bool isSending = false;
        bool canSend = false;
        // The preview's present, to the minute.
        Date now;

        friend bool operator==(const State&, const State&) = default;
    };

    // What a row of the preview holds: words shown as they are, a key to word, the date and
    // time (worded by the screen in its locale, with its time zone), or the captures' summary
    // (their number and bytes, worded by the screen).
    enum class PreviewValue { verbatim, key, dateTime, captures };
    struct PreviewRow {
        // A French key.
        QString label;
        PreviewValue kind = PreviewValue::verbatim;
        QString text;

        friend bool operator==(const PreviewRow&, const PreviewRow&) = default;
    };

    explicit FeedbackViewModel(FeedbackModel& model, QObject* parent = nullptr);
    ~FeedbackViewModel() override;

    static State project(const FeedbackModel& model);
    const State& state() const { return m_binding.state(); }

    // The preview's rows, in order, for `state`: the error row only while the last error is
    // attached and there is one, the captures row only with captures.
    static std::vector<PreviewRow> previewRows(const State& state);
    // A zone's offset from UTC as the preview writes it: "UTC+2", "UTC+5:30", "UTC-0:30",
    // "UTC+0". The sign is the offset's own, so a zone half an hour behind is never "UTC+0:30".
    static QString utcOffsetText(int offsetSeconds);
    // The French text that says how the last sending went; none with no result.
    static std::optional<QString> resultMessage(const std::optional<FeedbackSendResult>& result);
    // The captures' summary key for `count` images: "1 image JPEG, %1" or "%1 images JPEG, %2".
    static QString capturesSummaryKey(qsizetype count);

    // The screens' timed effects run on the model's clock.
    const std::shared_ptr<Clock>& clock() const { return m_clock; }

    void setKind(FeedbackKind kind);
    void setMessage(const QString& message);
    void setEmail(const QString& email);
    void setIncludesLastError(bool includes);
    void chooseImages();
    void pasteImage();
    // What a drop hands to the model: its first four sources, in order. Items past the fourth
    // are never read: the model takes three at most, and one more is enough for it to say so.
    static std::vector<FeedbackImageSource> droppedSources(const QMimeData& dropped);
    // A drop onto the captures: its sources go to the model, which takes what the free places
    // allow and says when it refuses some. Returns the task that adds them.
    std::shared_ptr<TaskHandle> addDroppedImages(const QMimeData& dropped);
    void removeImage(const QUuid& id);
    // Refused quietly while a sending runs or screenshots are being prepared.
    void send();
    // Closes the sheet; refused while the report is in flight. True when it closed.
    bool dismiss();

    static constexpr int droppedSourcesTaken = 4;

private:
    void scheduleMinute();

    FeedbackModel& m_model;
    std::shared_ptr<Clock> m_clock;
    ViewModelBinding<State> m_binding;
    std::unique_ptr<ClockTimer> m_minute;
};

} // namespace vistrel
