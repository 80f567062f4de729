/*
 * Connects the feedback form to FeedbackModel. Input goes straight to the model through the
 * setters, and comes back through its signals, which the binding watches to project a new State.
 * From that State previewRows() lists what the report will carry, and small static functions
 * supply the fixed French texts. A timer on the model's clock also marks the state stale at each
 * new minute, so the preview's time moves without any input. Dropped images are added by a
 * separate task.
 */
#include "app/viewmodels/FeedbackViewModel.h"

#include "app/AppVersion.h"
#include "app/FeedbackModel.h"
#include "core/Clock.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "core/Unicode.h"
#include "support/feedback/FeedbackImagePreparation.h"
#include "support/feedback/MachineInformation.h"

#include <QMimeData>
#include <QPointer>

#include <cmath>
#include <cstdlib>

namespace vistrel {

namespace {

constexpr double secondsPerMinute = 60;

// Rounds down, also before the reference date: 125.5 gives 120, and -30 gives -60, where cutting
// off the decimals would give 0, a later minute.
Date startOfMinute(Date date) {
    return Date{std::floor(date.secondsSinceReferenceDate / secondsPerMinute) * secondsPerMinute};
}

// What the report says of this computer; the files behind it do not change while it runs.
struct MachineTexts {
    QString model;
    QString system;
};

// Built on the first call and kept for the rest of the run, so listing the preview again does not
// query the system again.
const MachineTexts& machineTexts() {
    static const MachineTexts texts{currentMacModel() + QStringLiteral(" · ") + buildArchitecture(),
                                    currentMacOSVersion()};
    return texts;
}

} // namespace

FeedbackViewModel::FeedbackViewModel(FeedbackModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_clock(model.clock())
    , m_binding(*this, [&model] { return project(model); }) {
    // These signals cover what project() reads from the model. A new State field that depends on
    // another signal needs it added here, or the form keeps showing the old value.
    m_binding.watch(&model, &FeedbackModel::languageChanged, &FeedbackModel::feedbackDraftChanged,
                    &FeedbackModel::lastShownErrorMessageChanged,
                    &FeedbackModel::feedbackImagesInPreparationChanged,
                    &FeedbackModel::feedbackImageMessageChanged,
                    &FeedbackModel::feedbackResultChanged,
                    &FeedbackModel::isSendingFeedbackChanged);
    m_binding.readsClock(m_clock);
    scheduleMinute();
}

FeedbackViewModel::~FeedbackViewModel() = default;

void FeedbackViewModel::scheduleMinute() {
    // A model without a clock gets no timer, and project() then leaves the preview's time at its
    // default.
    if (!m_clock)
        return;
    const Date now = m_clock->now();
    // At 125 seconds the minute began at 120 and the next begins at 180, which leaves 55. Exactly
    // on 120 the result is a full 60, never zero, so the timer does not fire again at once.
    const double left = startOfMinute(now).addingSeconds(secondsPerMinute).secondsSince(now);
    m_minute = m_clock->schedule(left, [this] {
        m_binding.markStale();
        // Each firing measures the wait anew from the clock, so small delays do not add up over
        // time.
        scheduleMinute();
    });
}

FeedbackViewModel::State FeedbackViewModel::project(const FeedbackModel& model) {
    State state;
    const FeedbackDraft& draft = model.feedbackDraft();
    state.language = model.language();
    state.kind = draft.kind;
    state.message = draft.message;
    // Only the count uses the trimmed text: "  ok " counts as 2, while state.message keeps the
    // spaces, so the form gets back what was typed.
    state.messageLength =
        unicode::graphemeCount(unicode::trimmedWhitespaceAndNewlines(draft.message));
    // The same rule as the draft's, from the count already made: a pasted text of megabytes
    // is counted once a turn, not once for the counter and again for the button.
    state.isMessageValid =
        state.messageLength > 0 && state.messageLength <= maximumFeedbackMessageLength;
    state.email = draft.email;
    state.isEmailValid = draft.isEmailValid();
    state.includesLastError = draft.includesLastError;
    state.lastShownError = model.lastShownErrorMessage();
    state.images.reserve(draft.images.size());
    for (const FeedbackImage& image : draft.images)
        state.images.push_back({image.id, image.thumbnail, image.jpeg.size()});
    state.imagesInPreparation = model.feedbackImagesInPreparation();
    state.imageMessage = model.feedbackImageMessage();
    state.result = model.feedbackResult();
    state.isSending = model.isSendingFeedback();
    // Images still in preparation hold the sending back, since the report would otherwise leave
    // without them.
    state.canSend = state.isMessageValid && state.isEmailValid && !state.isSending &&
                    state.imagesInPreparation == 0;
    // With the seconds dropped, two projections within the same minute carry the same time and can
    // compare equal.
    if (model.clock())
        state.now = startOfMinute(model.clock()->now());
    return state;
}

std::vector<FeedbackViewModel::PreviewRow> FeedbackViewModel::previewRows(const State& state) {
    using Kind = PreviewValue;
    std::vector<PreviewRow> rows{
        {Fr::text("Version"), Kind::verbatim,
         appVersion() + QStringLiteral(" · build ") + appBuild() + QStringLiteral(" · RTM")},
        {Fr::text("Ordinateur"), Kind::verbatim, machineTexts().model},
        {Fr::text("Système"), Kind::verbatim, machineTexts().system},
        {Fr::text("Langue"), Kind::verbatim, nativeName(state.language)},
        {Fr::text("Date et heure"), Kind::dateTime, {}},
    };
    // An address made of spaces alone counts as none, and the preview then announces an anonymous
    // message.
    const QString email = unicode::trimmedWhitespaceAndNewlines(state.email);
    if (email.isEmpty())
        rows.push_back({Fr::text("E-mail"), Kind::key, Fr::text("Aucun : avis anonyme")});
    else
        rows.push_back({Fr::text("E-mail"), Kind::verbatim, email});
    // Both conditions are needed: the option can be ticked while no error has been shown, and
    // there is then nothing to list.
    if (state.includesLastError && state.lastShownError)
        rows.push_back({Fr::text("Dernier message d’erreur"), Kind::verbatim,
                        attachedErrorText(*state.lastShownError)});
    if (!state.images.empty())
        rows.push_back({Fr::text("Captures"), Kind::captures, {}});
    return rows;
}

QString FeedbackViewModel::utcOffsetText(int offsetSeconds) {
    // Sign, hours and minutes apart: a zone between an hour and none behind UTC has no
    // whole hours, and only the sign says on which side it lies.
    const QChar sign = offsetSeconds < 0 ? u'-' : u'+';
    const int magnitude = std::abs(offsetSeconds);
    const int hours = magnitude / 3600;
    // For -12600 the magnitude gives 3 hours and leaves 1800 seconds, thus 30 minutes, and the
    // text reads "UTC-3:30". Seconds short of a whole minute are dropped.
    const int minutes = (magnitude % 3600) / 60;
    QString text = QStringLiteral("UTC") + sign + QString::number(hours);
    // Whole hours get no minutes part, and a single digit is padded: 5 minutes are written ":05".
    if (minutes > 0)
        text += u':' + QStringLiteral("%1").arg(minutes, 2, 10, QChar(u'0'));
    return text;
}

std::optional<QString>
FeedbackViewModel::resultMessage(const std::optional<FeedbackSendResult>& result) {
    // No result means that there is nothing to say yet, which is different from a failed sending.
    if (!result)
        return std::nullopt;
    using Kind = FeedbackSendResult::Kind;
    switch (result->kind) {
    case Kind::accepted:
        return Fr::text("Merci, votre avis a bien été envoyé.");
    case Kind::invalid:
        return Fr::text("L’avis n’a pas pu être envoyé : son contenu a été refusé.");
    case Kind::tooLarge:
        return Fr::text("Le message est trop long.");
    case Kind::rateLimited:
        return Fr::text("Trop d’avis envoyés récemment. Réessayez plus tard.");
    case Kind::unavailable:
        return Fr::text("L’avis n’a pas pu être envoyé. Votre message est conservé : vérifiez "
                        "votre connexion ou réessayez plus tard.");
    case Kind::imagesRefused:
        return Fr::text("Les captures ne sont pas acceptées pour le moment. Retirez-les pour "
                        "envoyer l’avis.");
    case Kind::noAddress:
        return Fr::text("L’avis n’a pas pu être envoyé : cette version n’a pas d’adresse de mise "
                        "à jour.");
    }
    return std::nullopt;
}

QString FeedbackViewModel::capturesSummaryKey(qsizetype count) {
    // The placeholders shift between the two forms: %1 is the size for one image, but the number
    // of images otherwise, with the size in %2. The caller must fill them accordingly. Zero takes
    // the plural form, though previewRows() lists no captures row then.
    return count == 1 ? Fr::text("1 image JPEG, %1") : Fr::text("%1 images JPEG, %2");
}

void FeedbackViewModel::setKind(FeedbackKind kind) {
    m_model.setFeedbackKind(kind);
}

void FeedbackViewModel::setMessage(const QString& message) {
    m_model.setFeedbackMessage(message);
}

void FeedbackViewModel::setEmail(const QString& email) {
    m_model.setFeedbackEmail(email);
}

void FeedbackViewModel::setIncludesLastError(bool includes) {
    m_model.setFeedbackIncludesLastError(includes);
}

void FeedbackViewModel::chooseImages() {
    m_model.chooseFeedbackImages();
}

void FeedbackViewModel::pasteImage() {
    m_model.pasteFeedbackImage();
}

std::vector<FeedbackImageSource> FeedbackViewModel::droppedSources(const QMimeData& dropped) {
    std::vector<FeedbackImageSource> sources = droppedFeedbackImageSources(dropped);
    // The cut comes after the sources are listed and before any of them is handed to the model.
    // Six dropped files become the first four; three stay three.
    if (sources.size() > std::size_t(droppedSourcesTaken))
        sources.resize(std::size_t(droppedSourcesTaken));
    return sources;
}

std::shared_ptr<TaskHandle> FeedbackViewModel::addDroppedImages(const QMimeData& dropped) {
    // The task holds a guarded pointer to the model and nothing of this view model, so it can
    // outlive the sheet. The pointer turns null if the model is destroyed first.
    QPointer<FeedbackModel> model(&m_model);
    return TaskHandle::start(
        [model, sources = droppedSources(dropped)](std::stop_token) -> QCoro::Task<void> {
            if (!model)
                co_return;
            auto adding = model->addFeedbackImages(sources);
            co_await adding;
        });
}

void FeedbackViewModel::removeImage(const QUuid& id) {
    m_model.removeFeedbackImage(id);
}

void FeedbackViewModel::send() {
    // Asks the model directly, not the held state, so the answer is the one of this very moment.
    if (m_model.isSendingFeedback() || m_model.feedbackImagesInPreparation() > 0)
        return;
    m_model.startSendingFeedback();
}

bool FeedbackViewModel::dismiss() {
    m_model.dismissFeedback();
    // Read after the call, because the answer is deduced from it: a report still being sent means
    // that the sheet stays open.
    return !m_model.isSendingFeedback();
}

} // namespace vistrel
