// The feedback sheet's view model on a real model: what the preview lists, the counter and the
// send condition, the drop's first four sources, the preview's minute, and the model's side of
// the form's fields.
#include "app/viewmodels/FeedbackViewModel.h"

#include "app/AppModelFixture.h"
#include "app/AppVersion.h"
#include "core/TaskHandle.h"
#include "support/WaitFor.h"
#include "support/feedback/MachineInformation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Row = FeedbackViewModel::PreviewRow;
using PreviewKind = FeedbackViewModel::PreviewValue;

// Runs the event loop three times, so that a queued update, and another that its handling may
// queue, are delivered before a test reads the view model's state.
void settleFeedback() {
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// Makes a capture whose only meaningful property is its size: the bytes are filler, not a
// decodable JPEG, which is enough where sizes are summed.
FeedbackImage image(qsizetype bytes) {
    FeedbackImage made;
    made.jpeg = QByteArray(bytes, 'j');
    made.thumbnail = QByteArray("t");
    return made;
}

// Returns void because a fatal gtest assertion leaves the function it stands in with a bare
// return. A failed write therefore ends this helper and marks the test failed, but the caller goes
// on.
void savePng(const QString& path, QColor colour) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    QImageWriter writer(path, "png");
    ASSERT_TRUE(writer.write(picture)) << path.toStdString();
}

class FeedbackViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { model = fakes.makeModel(); }

    // Changes a copy of the current draft and puts it back whole, so fields the callback leaves
    // alone, the id among them, keep their values. It goes through the test access because the
    // view model's own setters refuse edits while a report is being sent.
    void edit(const std::function<void(FeedbackDraft&)>& change) {
        FeedbackDraft draft = model->feedback().feedbackDraft();
        change(draft);
        AppModelTestAccess(*model).setFeedbackDraft(std::move(draft));
    }

    // Declared before the model so that it is destroyed after it: the model is made from these
    // services.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model;
};

TEST(FeedbackPreviewTest, TheOffsetKeepsItsSignWithinTheFirstHourBehind) {
    // The sign has to come from the seconds, not from the hours: -1800 / 3600 is 0 in integer
    // division, which would lose the minus of "UTC-0:30". Minutes appear only when they are not
    // zero, so 20700 (5 h and 2700 s) gives "UTC+5:45" and 7200 gives "UTC+2". With -59 no full
    // minute is left, yet the sign stays.
    const std::pair<int, const char*> cases[] = {
        {-1800, "UTC-0:30"}, {-12600, "UTC-3:30"}, {19800, "UTC+5:30"}, {0, "UTC+0"},
        {7200, "UTC+2"},     {-3600, "UTC-1"},     {20700, "UTC+5:45"}, {-37800, "UTC-10:30"},
        {50400, "UTC+14"},   {-59, "UTC-0"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(FeedbackViewModel::utcOffsetText(seconds), QString::fromLatin1(expected))
            << seconds;
}

TEST_F(FeedbackViewModelTest, ThePreviewListsWhatTheReportCarries) {
    // The thumb and its skin tone are two code points and four UTF-16 units but one character to a
    // reader. The text thus reaches 1,000 characters at 1,003 units, and a cut at 1,000 units
    // would split the emoji. The control character and the tail lie beyond the cut.
    const QString shownError = QString(999, u'e') + QString::fromUcs4(U"\U0001F44D\U0001F3FD") +
                               QStringLiteral("\u0007 tail");
    struct Case {
        const char* name;
        QString email;
        bool includesLastError;
        std::optional<QString> lastError;
        int images;
        std::vector<QString> extraLabels;
    };
    // The error row needs both the tick and an error that was shown: either one alone adds
    // nothing. Captures add a single row however many there are.
    const Case cases[] = {
        {"anonymous, nothing attached", QString(), false, std::nullopt, 0, {}},
        {"ticked without an error", QStringLiteral(" ada@example.org "), true, std::nullopt, 0, {}},
        {"an error not ticked", QString(), false, shownError, 0, {}},
        {"an error ticked",
         QString(),
         true,
         shownError,
         0,
         {QStringLiteral("Dernier message d’erreur")}},
        {"two captures", QString(), false, std::nullopt, 2, {QStringLiteral("Captures")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is filled by hand, since previewRows is static and works from this value
        // alone.
        FeedbackViewModel::State state;
        state.email = c.email;
        state.includesLastError = c.includesLastError;
        state.lastShownError = c.lastError;
        for (int i = 0; i < c.images; ++i)
            state.images.push_back({QUuid::createUuid(), {}, 1000});
        const std::vector<Row> rows = FeedbackViewModel::previewRows(state);
        std::vector<QString> labels;
        for (const Row& row : rows)
            labels.push_back(row.label);
        // These six rows are there in each case and in this order, which the fixed indices below
        // rely on. Optional rows come after them.
        std::vector<QString> expected{QStringLiteral("Version"),       QStringLiteral("Ordinateur"),
                                      QStringLiteral("Système"),       QStringLiteral("Langue"),
                                      QStringLiteral("Date et heure"), QStringLiteral("E-mail")};
        expected.insert(expected.end(), c.extraLabels.begin(), c.extraLabels.end());
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(rows[0].text, appVersion() + QStringLiteral(" · build ") + appBuild() +
                                    QStringLiteral(" · RTM"));
        // What the report says of this computer: its model and the build's architecture.
        EXPECT_EQ(rows[1].text, currentMacModel() + QStringLiteral(" · ") + buildArchitecture());
        EXPECT_EQ(rows[4].kind, PreviewKind::dateTime);
        // Without an address the row holds a key still to be translated, not a finished text. With
        // one, the blanks around it are trimmed, as the case with a space on both sides shows.
        if (c.email.isEmpty()) {
            EXPECT_EQ(rows[5], (Row{QStringLiteral("E-mail"), PreviewKind::key,
                                    QStringLiteral("Aucun : avis anonyme")}));
        } else {
            EXPECT_EQ(rows[5].text, QStringLiteral("ada@example.org"));
        }
        // The error is row 6, right after the six fixed rows.
        if (c.includesLastError && c.lastError) {
            // Cut at 1,000 user-perceived characters: the skin-toned thumb is whole.
            EXPECT_EQ(rows[6].text,
                      QString(999, u'e') + QString::fromUcs4(U"\U0001F44D\U0001F3FD"));
        }
    }
    // A language is listed under its own name, not under a translation of it.
    FeedbackViewModel::State dutch;
    dutch.language = AppLanguage::dutch;
    EXPECT_EQ(FeedbackViewModel::previewRows(dutch)[3].text, QStringLiteral("Nederlands"));
}

TEST_F(FeedbackViewModelTest, TheCounterAndTheSendButtonFollowTheDraft) {
    FeedbackViewModel viewModel(model->feedback());
    const QString thumb = QString::fromUcs4(U"\U0001F44D\U0001F3FD");
    struct Case {
        const char* name;
        QString message;
        QString email;
        bool sending;
        int preparing;
        // The length expected after trimming, in user-perceived characters rather than UTF-16
        // units.
        qsizetype length;
        bool canSend;
    };
    // Blanks at both ends count neither for the length nor against the limit of 4,000: two spaces,
    // 4,000 letters and two line feeds can still be sent. "cafe" with a combining accent, a space
    // and the thumb makes 4 + 1 + 1 = 6, and 4,000 thumbs pass although they take 16,000 UTF-16
    // units. An address of blanks counts as none, while an incomplete one blocks sending.
    const Case cases[] = {
        {"empty", QString(), QString(), false, 0, 0, false},
        {"blanks only", QStringLiteral(" \n\t "), QString(), false, 0, 0, false},
        {"a message", QStringLiteral("  Bonjour\n"), QString(), false, 0, 7, true},
        {"clusters count once", QStringLiteral("cafe\u0301 ") + thumb, QString(), false, 0, 6,
         true},
        {"4,000 emoji", thumb.repeated(4000), QString(), false, 0, 4000, true},
        {"4,001", QString(4001, u'a'), QString(), false, 0, 4001, false},
        {"blanks around 4,000", QStringLiteral("  ") + QString(4000, u'a') + QStringLiteral("\n\n"),
         QString(), false, 0, 4000, true},
        {"an address of blanks", QStringLiteral("x"), QStringLiteral("   "), false, 0, 1, true},
        {"an invalid address", QStringLiteral("x"), QStringLiteral("ada@"), false, 0, 1, false},
        {"while sending", QStringLiteral("x"), QString(), true, 0, 1, false},
        {"while a capture is prepared", QStringLiteral("x"), QString(), false, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit([&](FeedbackDraft& draft) {
            draft.message = c.message;
            draft.email = c.email;
        });
        // Both flags are set in each round, also to their resting values, so that one case's flag
        // doesn't carry over into the next.
        AppModelTestAccess(*model).setIsSendingFeedback(c.sending);
        AppModelTestAccess(*model).setFeedbackImagesInPreparation(c.preparing);
        settleFeedback();
        EXPECT_EQ(viewModel.state().messageLength, c.length);
        EXPECT_EQ(viewModel.state().canSend, c.canSend);
    }
}

TEST_F(FeedbackViewModelTest, TheFieldsEditTheDraftExceptWhileItIsSent) {
    FeedbackViewModel viewModel(model->feedback());
    // Kept from before the edits, to tell an edited draft from a fresh one with the same contents.
    const QUuid id = model->feedback().feedbackDraft().id;
    // The setters write to the model's draft at once: the checks below read it without a turn of
    // the event loop.
    viewModel.setKind(FeedbackKind::idea);
    viewModel.setMessage(QStringLiteral("Une idée"));
    viewModel.setEmail(QStringLiteral("ada@example.org"));
    viewModel.setIncludesLastError(true);
    const FeedbackDraft& draft = model->feedback().feedbackDraft();
    EXPECT_EQ(draft.kind, FeedbackKind::idea);
    EXPECT_EQ(draft.message, QStringLiteral("Une idée"));
    EXPECT_EQ(draft.email, QStringLiteral("ada@example.org"));
    EXPECT_TRUE(draft.includesLastError);
    EXPECT_EQ(draft.id, id) << "the same draft, edited";

    // From here on the setters are ignored without an error, which keeps the draft equal to the
    // report being sent.
    AppModelTestAccess(*model).setIsSendingFeedback(true);
    viewModel.setMessage(QStringLiteral("changé"));
    viewModel.setKind(FeedbackKind::bug);
    EXPECT_EQ(model->feedback().feedbackDraft().message, QStringLiteral("Une idée"));
    EXPECT_EQ(model->feedback().feedbackDraft().kind, FeedbackKind::idea);
    EXPECT_FALSE(viewModel.dismiss()) << "the sheet stays while the report is in flight";
    AppModelTestAccess(*model).setIsSendingFeedback(false);
}

TEST_F(FeedbackViewModelTest, ADropHandsTheFirstFourSourcesAndTheModelTakesThree) {
    QTemporaryDir folder;
    QList<QUrl> files;
    // Six files exceed both limits: the drop passes on four, and the model keeps three.
    for (int i = 0; i < 6; ++i) {
        const QString path = folder.filePath(QStringLiteral("capture-%1.png").arg(i));
        savePng(path, QColor::fromHsv(i * 50, 200, 200));
        files.append(QUrl::fromLocalFile(path));
    }
    QMimeData dropped;
    dropped.setUrls(files);
    const std::vector<FeedbackImageSource> taken = FeedbackViewModel::droppedSources(dropped);
    ASSERT_EQ(taken.size(), 4u);
    // The sources keep the order of the dropped URLs. std::get throws if a source is of another
    // kind than a file.
    for (std::size_t i = 0; i < taken.size(); ++i)
        EXPECT_EQ(std::get<FeedbackImageFileSource>(taken[i]).path,
                  files[qsizetype(i)].toLocalFile());

    FeedbackViewModel viewModel(model->feedback());
    // The captures are prepared in a task, so the draft is complete only once the handle has been
    // waited for. The fourth source gives the model one more than it takes, and so the reason for
    // its message.
    std::shared_ptr<TaskHandle> adding = viewModel.addDroppedImages(dropped);
    testing::waitFor(adding->wait());
    EXPECT_EQ(model->feedback().feedbackDraft().images.size(), 3u);
    EXPECT_EQ(model->feedback().feedbackImageMessage(), QStringLiteral("3 captures au plus."));
    // The count returns to zero for the refused source too; a leftover would keep canSend false.
    EXPECT_EQ(model->feedback().feedbackImagesInPreparation(), 0);
}

TEST_F(FeedbackViewModelTest, ThePreviewsClockMovesMinuteByMinute) {
    // A multiple of 60, and a whole number small enough for a double to hold exactly, so the
    // comparisons below need no tolerance.
    constexpr double minute = 13333333.0 * 60; // a minute's start
    fakes.clock->setNow(Date{minute + 30});
    FeedbackViewModel viewModel(model->feedback());
    // The clock stands 30 seconds into the minute, but the state holds the minute's start.
    EXPECT_EQ(viewModel.state().now, Date{minute});
    QSignalSpy changes(&viewModel, &ViewModel::changed);
    // 30 + 29 = 59 seconds is still inside the minute; one more second crosses into the next and
    // gives exactly one change.
    fakes.clock->advance(29);
    settleFeedback();
    EXPECT_EQ(changes.count(), 0) << "the same minute";
    fakes.clock->advance(1);
    settleFeedback();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(viewModel.state().now, Date{minute + 60});
    // A second crossing shows that the update repeats rather than firing once.
    fakes.clock->advance(60);
    settleFeedback();
    EXPECT_EQ(viewModel.state().now, Date{minute + 120});
}

TEST_F(FeedbackViewModelTest, ResultsAreWordedAndCapturesSummed) {
    using R = FeedbackSendResult::Kind;
    EXPECT_EQ(FeedbackViewModel::resultMessage(std::nullopt), std::nullopt);
    EXPECT_EQ(FeedbackViewModel::resultMessage(FeedbackSendResult{R::tooLarge, {}}),
              QStringLiteral("Le message est trop long."));
    EXPECT_EQ(FeedbackViewModel::resultMessage(FeedbackSendResult{R::rateLimited, {}}),
              QStringLiteral("Trop d’avis envoyés récemment. Réessayez plus tard."));
    // The singular key spells out its count, so its first placeholder is what follows the count.
    // In the plural key %1 is the count itself, and a caller has to fill in two arguments.
    EXPECT_EQ(FeedbackViewModel::capturesSummaryKey(1), QStringLiteral("1 image JPEG, %1"));
    EXPECT_EQ(FeedbackViewModel::capturesSummaryKey(2), QStringLiteral("%1 images JPEG, %2"));

    // The draft is set before the view model exists, so its first state already holds both
    // captures and no event has to be processed.
    edit([](FeedbackDraft& draft) { draft.images = {image(1200), image(800)}; });
    FeedbackViewModel viewModel(model->feedback());
    ASSERT_EQ(viewModel.state().images.size(), 2u);
    EXPECT_EQ(viewModel.state().images[0].jpegBytes + viewModel.state().images[1].jpegBytes, 2000);
}

TEST(FeedbackServicesTest, TheModelsSendingTakesItsTimeOutsFromItsServices) {
    testing::ModelServices fakes;
    // Set before the model is made, as its sending service takes them over. The three values
    // differ, so that two swapped ones would show.
    fakes.services.feedbackTimeouts = {std::chrono::milliseconds(400),
                                       std::chrono::milliseconds(700),
                                       std::chrono::milliseconds(900)};
    auto model = fakes.makeModel();
    EXPECT_EQ(model->feedback().feedbackService().requestTimeout, std::chrono::milliseconds(400));
    EXPECT_EQ(model->feedback().feedbackService().resourceTimeout, std::chrono::milliseconds(700));
    EXPECT_EQ(model->feedback().feedbackService().imagesTimeout, std::chrono::milliseconds(900));
    // Services left as they come give the defaults: 30 seconds for the resource and 90 for the
    // images.
    testing::ModelServices plain;
    auto product = plain.makeModel();
    EXPECT_EQ(product->feedback().feedbackService().resourceTimeout,
              std::chrono::milliseconds(30000));
    EXPECT_EQ(product->feedback().feedbackService().imagesTimeout,
              std::chrono::milliseconds(90000));
}

} // namespace
} // namespace vistrel
