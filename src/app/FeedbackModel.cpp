/*
 * Holds the state behind a feedback form and runs its two long operations, preparing screenshots
 * and sending the report. An edit copies the draft, changes the copy and publishes it whole
 * through one setter. The sending flag and the count of batches in preparation keep the operations
 * apart: a send does not start while images are being prepared, and field edits and new images are
 * refused while one runs. Both operations suspend, so before touching the model again they check
 * through a QPointer that it still exists, and an image batch also compares the draft's id with
 * the one it began with.
 */
#include "app/FeedbackModel.h"

#include "app/AppVersion.h"
#include "app/OpenFilePicker.h"
#include "app/PublishedSetter.h"
#include "app/SettingsStore.h"
#include "core/Clock.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "support/feedback/MachineInformation.h"

#include <QMimeData>
#include <QPointer>

namespace vistrel {

namespace {

const QString feedbackEmailKey = QStringLiteral("feedbackEmail");

// Adds the files the user picks to the draft the dialog was opened for; the answer is dropped
// when that draft was sent or replaced meanwhile.
QCoro::Task<void> addChosenFeedbackImages(QPointer<FeedbackModel> model,
                                          std::shared_ptr<OpenFilePicker> picker,
                                          OpenFilePicker::Request request, QUuid draftId) {
    auto choosing = picker->chooseOpenFiles(std::move(request));
    const QStringList paths = co_await choosing;
    // The null test comes first because the last operand dereferences the model, which may have
    // been destroyed while the dialog was open. Returning on an empty choice also leaves the
    // current image message in place, which addFeedbackImages would clear.
    if (!model || paths.isEmpty() || model->feedbackDraft().id != draftId)
        co_return;
    std::vector<FeedbackImageSource> sources;
    for (const QString& path : paths)
        sources.push_back(FeedbackImageFileSource{path});
    auto adding = model->addFeedbackImages(std::move(sources));
    co_await adding;
}

} // namespace

FeedbackModel::FeedbackModel(const AppServices& services, AppLanguage language, QObject* parent)
    : QObject(parent)
    , m_preferences(services.preferences)
    , m_clock(services.clock)
    , m_workers(services.workers)
    , m_openFilePicker(services.openFilePicker)
    , m_clipboardContent(services.clipboardContent)
    , m_feedbackService(services.makerSite, services.feedbackTimeouts)
    , m_language(language) {}

FeedbackModel::~FeedbackModel() = default;

#define VISTREL_FEEDBACK_SETTER(name, Name, ...)                                                   \
    VISTREL_PUBLISHED_SETTER_OF(FeedbackModel, name, Name, __VA_ARGS__)

VISTREL_FEEDBACK_SETTER(lastShownErrorMessage, LastShownErrorMessage, std::optional<QString>)
VISTREL_FEEDBACK_SETTER(showsFeedback, ShowsFeedback, bool)
VISTREL_FEEDBACK_SETTER(isSendingFeedback, IsSendingFeedback, bool)
VISTREL_FEEDBACK_SETTER(feedbackImagesInPreparation, FeedbackImagesInPreparation, int)
VISTREL_FEEDBACK_SETTER(feedbackImageMessage, FeedbackImageMessage, std::optional<QString>)
VISTREL_FEEDBACK_SETTER(feedbackDraft, FeedbackDraft, FeedbackDraft)
VISTREL_FEEDBACK_SETTER(feedbackResult, FeedbackResult, std::optional<FeedbackSendResult>)
VISTREL_FEEDBACK_SETTER(language, Language, AppLanguage)

#undef VISTREL_FEEDBACK_SETTER

void FeedbackModel::rewordLastShownError(std::optional<QString> text) {
    // Goes straight to the setter: rememberShownError would take the translated text for a new
    // error and untick the attachment.
    setLastShownErrorMessage(std::move(text));
}

void FeedbackModel::rememberShownError(const std::optional<QString>& text) {
    // A cleared or blank error text does not erase the one remembered, so the form can still offer
    // an error that is no longer on screen.
    if (!text || unicode::trimmedWhitespaceAndNewlines(*text).isEmpty())
        return;
    // The draft and the last error stay as they are while a report is in flight; the text
    // is taken up when the sending ends.
    if (m_isSendingFeedback) {
        // Only the latest text is held: a second error during the same send replaces the first.
        m_errorShownWhileSending = text;
        return;
    }
    // The same error shown again returns before the untick below, so a ticked box survives a
    // repeat.
    if (m_lastShownErrorMessage == text)
        return;
    setLastShownErrorMessage(text);
    // A new error is attached only when the user ticks the box again.
    if (m_feedbackDraft.includesLastError) {
        FeedbackDraft draft = m_feedbackDraft;
        draft.includesLastError = false;
        setFeedbackDraft(std::move(draft));
    }
}

void FeedbackModel::presentFeedback() {
    setFeedbackResult(std::nullopt);
    setFeedbackImageMessage(std::nullopt);
    FeedbackDraft draft = m_feedbackDraft;
    // Once the flag is set, an emptied field stays empty: a user who deletes the offered address,
    // closes the form and opens it again with the same draft does not get the address back.
    if (!draft.hasLoadedEmail) {
        // A typed address is never overwritten, and the stored one is offered once per draft.
        if (draft.email.isEmpty()) {
            const auto stored = m_preferences->value(feedbackEmailKey);
            // A stored value of another type gives a null pointer here and counts as no address.
            const QString* text = stored ? std::get_if<QString>(&*stored) : nullptr;
            draft.email = text ? *text : QString();
        }
        draft.hasLoadedEmail = true;
    }
    if (!m_lastShownErrorMessage)
        draft.includesLastError = false;
    // The draft is complete before the form is announced as shown, so whoever reacts to the
    // opening finds the address already filled in.
    setFeedbackDraft(std::move(draft));
    setShowsFeedback(true);
}

void FeedbackModel::dismissFeedback() {
    if (m_isSendingFeedback)
        return;
    setShowsFeedback(false);
    // Any other outcome survives the closing; presentFeedback clears it when the form is next
    // opened.
    if (m_feedbackResult && m_feedbackResult->kind == FeedbackSendResult::Kind::accepted)
        setFeedbackResult(std::nullopt);
}

void FeedbackModel::resetFeedbackDraft() {
    setFeedbackDraft(FeedbackDraft{});
    setFeedbackResult(std::nullopt);
    setLastShownErrorMessage(std::nullopt);
    // Without this, a send still running would hand the held error to rememberShownError when it
    // ends and so bring back an error from before the reset.
    m_errorShownWhileSending.reset();
    setFeedbackImageMessage(std::nullopt);
}

std::optional<FeedbackReport> FeedbackModel::makeFeedbackReport(const QDateTime& sentAt) const {
    const FeedbackDraft& draft = m_feedbackDraft;
    if (!draft.isMessageValid() || !draft.isEmailValid())
        return std::nullopt;
    FeedbackReport report;
    report.type = draft.kind;
    report.message = sanitizeReportText(unicode::trimmedWhitespaceAndNewlines(draft.message));
    const QString email = unicode::trimmedWhitespaceAndNewlines(draft.email);
    // A blank address leaves the field unset, not empty; sendFeedback relies on that to choose
    // between storing and removing the remembered address.
    if (!email.isEmpty())
        report.email = email;
    report.app.version = appVersion();
    report.app.build = appBuild();
    report.app.language = languageCode(m_language);
    report.mac.model = currentMacModel();
    report.mac.architecture = buildArchitecture();
    report.mac.macOS = currentMacOSVersion();
    if (draft.includesLastError && m_lastShownErrorMessage)
        report.lastError = attachedErrorText(*m_lastShownErrorMessage);
    report.sentAt = feedbackSentAtText(sentAt);
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
    for (const FeedbackImage& image : draft.images)
        report.images << QString::fromLatin1(image.jpeg.toBase64());
    // The number follows the content: a report of text alone goes out as 1, one with a single
    // screenshot or more as 2.
    report.schema = report.images.isEmpty() ? 1 : 2;
    return report;
}

QCoro::Task<void> FeedbackModel::sendFeedback() {
    if (m_isSendingFeedback || m_feedbackImagesInPreparation >= 1)
        co_return;
    std::optional<FeedbackReport> report = makeFeedbackReport(m_clock->now().toDateTime());
    if (!report)
        co_return;
    // Nothing suspends between the guard above and this line, so a second call made while the
    // request runs finds the flag set and returns.
    setIsSendingFeedback(true);
    setFeedbackResult(std::nullopt);
    // Taken before the report is moved into the request. The address remembered later is thus the
    // one actually sent.
    const std::optional<QString> sentEmail = report->email;
    // A copy: the model may go while the request runs.
    const FeedbackService service = m_feedbackService;
    QPointer<FeedbackModel> self(this);
    const FeedbackSendResult result = co_await service.send(std::move(*report));
    if (!self)
        co_return;
    // Must come before the held error is taken up: with the flag still set, rememberShownError
    // would only put the text back in the holding field.
    setIsSendingFeedback(false);
    if (m_errorShownWhileSending) {
        const std::optional<QString> shown = std::exchange(m_errorShownWhileSending, std::nullopt);
        rememberShownError(shown);
    }
    setFeedbackResult(result);
    // A report that was not accepted keeps its draft, images and address for another attempt.
    if (result.kind != FeedbackSendResult::Kind::accepted)
        co_return;
    // An accepted report without an address also forgets the stored one, so it is not offered
    // again.
    if (sentEmail)
        m_preferences->setValue(feedbackEmailKey, *sentEmail);
    else
        m_preferences->remove(feedbackEmailKey);
    setFeedbackDraft(FeedbackDraft{});
    setFeedbackImageMessage(std::nullopt);
}

QCoro::Task<void> FeedbackModel::addFeedbackImages(std::vector<FeedbackImageSource> sources) {
    const QUuid draftId = m_feedbackDraft.id;
    setFeedbackImageMessage(std::nullopt);
    // With a limit of three, a draft holding two images and four new sources gives one free place:
    // the message is shown, the first source is kept and the other three are dropped.
    const qsizetype freePlaces = maximumFeedbackImages - qsizetype(m_feedbackDraft.images.size());
    if (freePlaces < qsizetype(sources.size()))
        setFeedbackImageMessage(Fr::text("3 captures au plus."));
    if (freePlaces <= 0 || m_isSendingFeedback)
        co_return;
    sources.resize(std::min<std::size_t>(sources.size(), std::size_t(freePlaces)));
    // A count and not a flag, because batches can overlap; sending stays blocked until the last
    // one has finished.
    setFeedbackImagesInPreparation(m_feedbackImagesInPreparation + 1);
    QPointer<FeedbackModel> self(this);
    for (FeedbackImageSource& source : sources) {
        std::optional<FeedbackImage> prepared;
        std::optional<FeedbackImageFailure> failure;
        // The source moves into the closure, so the worker does not depend on this coroutine's
        // vector.
        auto prepare = [source = std::move(source)] { return prepareFeedbackImageSource(source); };
        try {
            auto preparing = m_workers->run(std::move(prepare));
            prepared = co_await preparing;
        } catch (FeedbackImageFailure reason) {
            failure = reason;
        } catch (...) {
            // A codec's own failure (memory, say) refuses this source like any unusable one.
            failure = FeedbackImageFailure::notAnImage;
        }
        // Outside the try block, so it runs after success and failure alike. The count is not
        // lowered here because it went with the model.
        if (!self)
            co_return;
        if (failure) {
            setFeedbackImageMessage(*failure == FeedbackImageFailure::tooLarge
                                        ? Fr::text("Cette image est trop grande.")
                                        : Fr::text("Ce fichier n’est pas une image PNG, JPEG ou "
                                                   "HEIC."));
            // One bad source does not end the batch. Its message stays when later sources succeed,
            // and a later failure replaces it.
            continue;
        }
        // The draft may have been replaced, sent or filled by another batch meanwhile.
        if (m_feedbackDraft.id != draftId || m_isSendingFeedback ||
            qsizetype(m_feedbackDraft.images.size()) >= maximumFeedbackImages)
            break;
        // Copied afresh after the wait: a copy made earlier would overwrite text typed while the
        // image was being prepared.
        FeedbackDraft draft = m_feedbackDraft;
        draft.images.push_back(std::move(*prepared));
        setFeedbackDraft(std::move(draft));
    }
    setFeedbackImagesInPreparation(m_feedbackImagesInPreparation - 1);
}

std::shared_ptr<TaskHandle> FeedbackModel::chooseFeedbackImages() {
    if (!m_openFilePicker)
        return nullptr;
    OpenFilePicker::Request request;
    // Patterns alone, so the filter needs no text of its own in any language. Both cases:
    // the desktop's own dialog matches them exactly, and phones and cameras write capitals.
    request.nameFilters = {QStringLiteral("*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.heic *.HEIC "
                                          "*.heif *.HEIF")};
    request.allowsSeveral = true;
    // The draft's id is taken now, before the dialog opens, so the answer can be matched with the
    // draft that was current at the request.
    auto body = [model = QPointer<FeedbackModel>(this), picker = m_openFilePicker,
                 request = std::move(request), draftId = m_feedbackDraft.id](std::stop_token) {
        return addChosenFeedbackImages(model, picker, request, draftId);
    };
    return TaskHandle::start(std::move(body));
}

std::shared_ptr<TaskHandle> FeedbackModel::pasteFeedbackImage() {
    // An unset clipboard function is treated like an empty clipboard and ends in the same message.
    const QMimeData* content = m_clipboardContent ? m_clipboardContent() : nullptr;
    std::vector<FeedbackImageSource> sources =
        content ? pastedFeedbackImageSources(*content) : std::vector<FeedbackImageSource>();
    if (sources.empty()) {
        setFeedbackImageMessage(Fr::text("Le presse-papiers ne contient pas d’image."));
        return nullptr;
    }
    return addingFeedbackImages(std::move(sources));
}

std::shared_ptr<TaskHandle>
FeedbackModel::addingFeedbackImages(std::vector<FeedbackImageSource> sources) {
    auto body = [this, sources = std::move(sources)](std::stop_token) {
        return addFeedbackImages(sources);
    };
    return TaskHandle::start(std::move(body));
}

void FeedbackModel::removeFeedbackImage(const QUuid& id) {
    FeedbackDraft draft = m_feedbackDraft;
    std::erase_if(draft.images, [&id](const FeedbackImage& image) { return image.id == id; });
    const bool noImageLeft = draft.images.empty();
    setFeedbackDraft(std::move(draft));
    setFeedbackImageMessage(std::nullopt);
    // The refusal concerned the images, so it is withdrawn once the last one is gone; while one
    // remains, or for any other outcome, the result stays.
    if (noImageLeft && m_feedbackResult &&
        m_feedbackResult->kind == FeedbackSendResult::Kind::imagesRefused)
        setFeedbackResult(std::nullopt);
}

template <class Value>
void FeedbackModel::setFeedbackDraftField(Value FeedbackDraft::*field, Value value) {
    // An equal value returns before the draft is copied, so a form writing back what it has just
    // read causes no further change.
    if (m_isSendingFeedback || m_feedbackDraft.*field == value)
        return;
    FeedbackDraft draft = m_feedbackDraft;
    draft.*field = std::move(value);
    setFeedbackDraft(std::move(draft));
}

void FeedbackModel::setFeedbackKind(FeedbackKind kind) {
    setFeedbackDraftField(&FeedbackDraft::kind, kind);
}

void FeedbackModel::setFeedbackMessage(const QString& message) {
    setFeedbackDraftField(&FeedbackDraft::message, message);
}

void FeedbackModel::setFeedbackEmail(const QString& email) {
    setFeedbackDraftField(&FeedbackDraft::email, email);
}

void FeedbackModel::setFeedbackIncludesLastError(bool includes) {
    setFeedbackDraftField(&FeedbackDraft::includesLastError, includes);
}

void FeedbackModel::startSendingFeedback() {
    // The guard of sendFeedback is repeated here to protect the handle: a refused call would
    // otherwise replace the running send's task with one that ends at once, and the quit would
    // wait for the wrong one.
    if (m_isSendingFeedback || m_feedbackImagesInPreparation >= 1)
        return;
    auto body = [this](std::stop_token) { return sendFeedback(); };
    m_feedbackSendTask = TaskHandle::start(std::move(body));
}

} // namespace vistrel
