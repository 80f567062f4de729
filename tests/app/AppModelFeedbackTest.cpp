/*
 * Takes the feedback sheet of an AppModel from opening to sending: the draft and its stored
 * address, the error that can be attached, the screenshots, and the request that reaches the
 * server. Input enters the draft through editDraft, image sources, the open panel or the
 * clipboard; makeFeedbackReport turns it into a report or refuses it. The sending tests read the
 * request back from a MakerSiteServer. Preparing images and sending are asynchronous: tests wait
 * on the task before checking the end state, and hold off waiting to look at the state in between.
 */
#include "AppModelFixture.h"
#include "AppTestSupport.h"
#include "FakeFileDialogs.h"
#include "support/MakerSiteServer.h"
#include "support/PngBytes.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::MakerSiteServer;
using testing::ModelServices;
using Kind = FeedbackSendResult::Kind;

// No value means that the key is absent, which is not the same as a stored empty text. A value of
// another type makes std::get throw, so the test fails rather than reading it as no address.
std::optional<QString> storedEmail(const ModelServices& fakes) {
    const auto value = fakes.settings->value(QStringLiteral("feedbackEmail"));
    if (!value)
        return std::nullopt;
    return std::get<QString>(*value);
}

// The colour is what lets a test recognise an image later, once it has been turned into a JPEG in
// the draft.
FeedbackImageSource dataSource(QColor colour) {
    return FeedbackImageDataSource{testing::pngBytes(colour)};
}

// Changes a copy and writes it back whole. The id is copied along, so to the model this is still
// the same draft, unlike after resetFeedbackDraft.
void editDraft(AppModel& model, const std::function<void(FeedbackDraft&)>& edit) {
    FeedbackDraft draft = model.feedback().feedbackDraft();
    edit(draft);
    AppModelTestAccess(model).setFeedbackDraft(std::move(draft));
}

TEST(AppModelFeedbackTest, OpeningOffersTheStoredAddressOncePerDraft) {
    ModelServices fakes;
    fakes.settings->setValue(QStringLiteral("feedbackEmail"), QStringLiteral("ada@example.org"));
    auto model = fakes.makeModel();

    // Ticked while no error is remembered, so that presentFeedback has a tick to take away.
    editDraft(*model, [](FeedbackDraft& d) { d.includesLastError = true; });
    model->feedback().presentFeedback();
    EXPECT_TRUE(model->feedback().showsFeedback());
    EXPECT_EQ(model->feedback().feedbackDraft().email, QStringLiteral("ada@example.org"));
    EXPECT_FALSE(model->feedback().feedbackDraft().includesLastError) << "no error to attach";

    // Cleared by the user: reopening does not fill it again for this draft.
    editDraft(*model, [](FeedbackDraft& d) { d.email.clear(); });
    model->feedback().dismissFeedback();
    model->feedback().presentFeedback();
    EXPECT_EQ(model->feedback().feedbackDraft().email, QString());

    // A typed address is never overwritten, even in a new draft.
    model->feedback().resetFeedbackDraft();
    editDraft(*model, [](FeedbackDraft& d) { d.email = QStringLiteral("typed@example.org"); });
    model->feedback().presentFeedback();
    EXPECT_EQ(model->feedback().feedbackDraft().email, QStringLiteral("typed@example.org"));
}

TEST(AppModelFeedbackTest, ANewErrorIsRememberedAndUnticksItsAttachment) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("Connexion refusée."));
    EXPECT_EQ(model->feedback().lastShownErrorMessage(), QStringLiteral("Connexion refusée."));

    editDraft(*model, [](FeedbackDraft& d) { d.includesLastError = true; });
    // Opening removes the tick when no error is remembered; here there is one, so the tick has to
    // survive.
    model->feedback().presentFeedback();
    EXPECT_TRUE(model->feedback().feedbackDraft().includesLastError)
        << "an error is there to attach";

    // The same text again, or a blank one, changes nothing.
    model->rememberShownError(QStringLiteral("Connexion refusée."));
    model->rememberShownError(QStringLiteral(" \n "));
    model->rememberShownError(std::nullopt);
    EXPECT_TRUE(model->feedback().feedbackDraft().includesLastError);
    EXPECT_EQ(model->feedback().lastShownErrorMessage(), QStringLiteral("Connexion refusée."));

    // Connection errors land in the same remembered text as other errors. The tick was given for
    // the earlier text, so it falls when the text changes; otherwise the user would send an error
    // they had not chosen to attach.
    AppModelTestAccess(*model).setConnectionErrorMessage(QStringLiteral("Délai dépassé."));
    EXPECT_EQ(model->feedback().lastShownErrorMessage(), QStringLiteral("Délai dépassé."));
    EXPECT_FALSE(model->feedback().feedbackDraft().includesLastError);
}

TEST(AppModelFeedbackTest, TheReportFollowsTheDraftAndItsRules) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setAppLanguage(AppLanguage::dutch);
    const QDateTime sentAt(QDate(2026, 12, 16), QTime(21, 3, 6), Qt::UTC);

    // A refused draft gives no report at all, so callers must check the optional before using it.
    EXPECT_FALSE(model->feedback().makeFeedbackReport(sentAt)) << "an empty message";
    editDraft(*model, [](FeedbackDraft& d) {
        d.kind = FeedbackKind::question;
        // White space at both ends goes first, then each control character left becomes its
        // visible symbol: U+0000 turns into U+2400, U+001B into U+241B and U+007F into U+2421. The
        // form feed is a control character too, but it stands among the white space at the end and
        // is trimmed instead of replaced.
        d.message = QStringLiteral("  Pourquoi\u0000 ça\u001B ?\u007F\f \n");
        d.email = QStringLiteral(" ada@example.org ");
        d.includesLastError = true;
    });
    std::optional<FeedbackReport> report = model->feedback().makeFeedbackReport(sentAt);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->schema, 1);
    EXPECT_EQ(report->type, FeedbackKind::question);
    EXPECT_EQ(report->message, QStringLiteral("Pourquoi\u2400 ça\u241B ?\u2421"));
    EXPECT_EQ(report->email, QStringLiteral("ada@example.org"));
    EXPECT_EQ(report->app.language, QStringLiteral("nl"));
    EXPECT_EQ(report->app.channel, QStringLiteral("RTM"));
    EXPECT_EQ(report->mac.architecture, QSysInfo::buildCpuArchitecture());
    EXPECT_EQ(report->lastError, std::nullopt) << "ticked, but no error remembered";

    // 1,500 letters are cut to 1,000, so the control character at the end falls away with the rest
    // and leaves no symbol behind.
    AppModelTestAccess(*model).setErrorMessage(QString(1500, u'e') + QStringLiteral("\u0007"));
    // Setting a new error has just removed the tick, so it must be set again before each report
    // that should carry the error.
    editDraft(*model, [](FeedbackDraft& d) { d.includesLastError = true; });
    report = model->feedback().makeFeedbackReport(sentAt);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->lastError, QString(1000, u'e'));
    // The cut counts what a person reads as one character: a surrogate pair at the 1,000th
    // place is kept whole, never left half, which no JSON encoder could write.
    const QString thumb = QString::fromUcs4(U"\U0001F44D\U0001F3FD");
    // The thumb with its skin tone is two code points, or four UTF-16 units. 999 letters and the
    // thumb count as 1,000 characters but make a QString of 1,003 units, so a limit on size()
    // would fail here. The two characters after the thumb are past the cut.
    AppModelTestAccess(*model).setErrorMessage(QString(999, u'e') + thumb +
                                               QStringLiteral("\u0007x"));
    editDraft(*model, [](FeedbackDraft& d) { d.includesLastError = true; });
    report = model->feedback().makeFeedbackReport(sentAt);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->lastError, QString(999, u'e') + thumb);

    editDraft(*model, [](FeedbackDraft& d) { d.email = QStringLiteral("ada@example"); });
    EXPECT_FALSE(model->feedback().makeFeedbackReport(sentAt)) << "an invalid address";
}

TEST(AppModelFeedbackTest, ScreenshotsArePreparedInOrderThreeAtMost) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    const std::vector<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::black, Qt::yellow};
    std::vector<FeedbackImageSource> five;
    for (const QColor& colour : colours)
        five.push_back(dataSource(colour));
    // The work has begun by the time the call returns, and the count is 1 for five sources: they
    // are prepared one after another, which also keeps their order.
    auto adding = model->feedback().addFeedbackImages(five);
    EXPECT_EQ(model->feedback().feedbackImagesInPreparation(), 1);
    testing::waitFor(std::move(adding));
    EXPECT_EQ(model->feedback().feedbackImagesInPreparation(), 0);
    EXPECT_EQ(model->feedback().feedbackImageMessage(), QStringLiteral("3 captures au plus."));
    ASSERT_EQ(model->feedback().feedbackDraft().images.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        QImage image;
        image.loadFromData(model->feedback().feedbackDraft().images[i].jpeg, "jpeg");
        // The grey levels tell the three apart: qGray gives 87 for red, 127 for green and 39 for
        // blue, so a swapped order fails. One level is compared rather than three channels, as
        // JPEG is lossy.
        EXPECT_EQ(qGray(image.pixel(5, 5)), qGray(colours[i].rgb())) << i;
    }

    // A full draft takes nothing more and says so.
    testing::waitFor(model->feedback().addFeedbackImages({dataSource(Qt::gray)}));
    EXPECT_EQ(model->feedback().feedbackDraft().images.size(), 3u);
    EXPECT_EQ(model->feedback().feedbackImageMessage(), QStringLiteral("3 captures au plus."));

    // Removing clears the message; an images refusal goes with the last image only.
    AppModelTestAccess(*model).setFeedbackResult(
        FeedbackSendResult{FeedbackSendResult::Kind::imagesRefused, {}});
    model->feedback().removeFeedbackImage(model->feedback().feedbackDraft().images[0].id);
    EXPECT_EQ(model->feedback().feedbackImageMessage(), std::nullopt);
    // Two images are left, so the refusal still concerns something in the draft.
    EXPECT_TRUE(model->feedback().feedbackResult());
    // The list closes up after each removal, so index 0 names the next image each time. These two
    // calls take the draft from two images to none, and the refusal goes with the last.
    model->feedback().removeFeedbackImage(model->feedback().feedbackDraft().images[0].id);
    model->feedback().removeFeedbackImage(model->feedback().feedbackDraft().images[0].id);
    EXPECT_TRUE(model->feedback().feedbackDraft().images.empty());
    EXPECT_FALSE(model->feedback().feedbackResult());
}

TEST(AppModelFeedbackTest, AFailedSourceIsNamedAndTheOthersGoOn) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    // The good image sits between two bad ones, so a failure must not end the loop. The third
    // source is one byte over the limit and is no image either, yet the message speaks of its
    // size: that reason comes first.
    testing::waitFor(model->feedback().addFeedbackImages(
        {FeedbackImageDataSource{QByteArray("not an image")}, dataSource(Qt::red),
         FeedbackImageDataSource{QByteArray(maximumFeedbackSourceBytes + 1, 'x')}}));
    EXPECT_EQ(model->feedback().feedbackDraft().images.size(), 1u);
    // There is one message for the whole batch, and the last failure has it: the first source
    // failed as well, but its text has been replaced.
    EXPECT_EQ(model->feedback().feedbackImageMessage(),
              QStringLiteral("Cette image est trop grande."));
    testing::waitFor(model->feedback().addFeedbackImages({FeedbackImageUnreadable{}}));
    EXPECT_EQ(model->feedback().feedbackImageMessage(),
              QStringLiteral("Ce fichier n’est pas une image PNG, JPEG ou HEIC."));
}

TEST(AppModelFeedbackTest, AnImageFinishedForADraftThatWentIsDropped) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    // The task is kept without being waited for, so that the reset below falls in the middle of
    // the preparation.
    auto adding = model->feedback().addFeedbackImages({dataSource(Qt::red), dataSource(Qt::green)});
    // The configuration reset replaces the draft while the first image is being prepared.
    model->feedback().resetFeedbackDraft();
    testing::waitFor(std::move(adding));
    // Neither image may reach the new draft: not the one in work at the reset, nor the one still
    // to come.
    EXPECT_TRUE(model->feedback().feedbackDraft().images.empty());
    // The count must return to zero even for dropped images, since a sending is turned away while
    // an image is in preparation.
    EXPECT_EQ(model->feedback().feedbackImagesInPreparation(), 0);
}

TEST(AppModelFeedbackTest, TheOpenPanelAndTheClipboardFeedTheDraft) {
    QTemporaryDir folder;
    // The QFile closes when the lambda returns, which writes its content out, so the path handed
    // back names a complete file. The folder removes its files when the test ends.
    const auto fileOf = [&folder](const QString& name, QColor colour) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testing::pngBytes(colour));
        return file.fileName();
    };
    const QString red = fileOf(QStringLiteral("red.png"), Qt::red);
    const QString blue = fileOf(QStringLiteral("blue.png"), Qt::blue);
    ModelServices fakes;
    // The test keeps its own share of the picker to set the next answer and read the requests.
    // With no answer set, the picker behaves as if the user had cancelled.
    auto picker = std::make_shared<testing::FakeOpenFilePicker>();
    fakes.services.openFilePicker = picker;
    QMimeData clipboard;
    // The model gets the address of a local object, so the test can change the clipboard between
    // two pastes. The clipboard is declared before the model and therefore outlives it.
    fakes.services.clipboardContent = [&clipboard] { return &clipboard; };
    auto model = fakes.makeModel();
    // at() throws for an image that is not there, where an index operator would read past the end.
    const auto grey = [&model](qsizetype index) {
        QImage image;
        image.loadFromData(model->feedback().feedbackDraft().images.at(std::size_t(index)).jpeg,
                           "jpeg");
        return qGray(image.pixel(5, 5));
    };

    // Cancelled: nothing is added or said.
    testing::waitFor(waitFor(model->feedback().chooseFeedbackImages()));
    EXPECT_TRUE(model->feedback().feedbackDraft().images.empty());
    EXPECT_EQ(model->feedback().feedbackImageMessage(), std::nullopt);
    ASSERT_EQ(picker->requests.size(), 1u);
    const OpenFilePicker::Request asked = picker->requests.front();
    EXPECT_TRUE(asked.allowsSeveral);
    ASSERT_EQ(asked.nameFilters.size(), 1);
    // contains() is case-sensitive here, so the filter must spell out upper-case patterns beside
    // the lower-case ones.
    for (const char* pattern : {"*.png", "*.JPG", "*.jpeg", "*.heic", "*.HEIF"})
        EXPECT_TRUE(asked.nameFilters.at(0).contains(QString::fromLatin1(pattern))) << pattern;
    EXPECT_FALSE(asked.nameFilters.at(0).contains(QStringLiteral("tif")));
    picker->answer = {blue, red};
    testing::waitFor(waitFor(model->feedback().chooseFeedbackImages()));
    ASSERT_EQ(model->feedback().feedbackDraft().images.size(), 2u);
    EXPECT_EQ(grey(0), qGray(QColor(Qt::blue).rgb())) << "the panel's order";
    EXPECT_EQ(grey(1), qGray(QColor(Qt::red).rgb()));
    model->feedback().resetFeedbackDraft();
    // Files chosen for a draft that was replaced while the dialog was open are not added to
    // the new one.
    picker->whileOpen = [&model] { model->feedback().resetFeedbackDraft(); };
    // The picker still answers with blue and red, so files do come back; what keeps them out is
    // that the draft they were chosen for is gone.
    testing::waitFor(waitFor(model->feedback().chooseFeedbackImages()));
    EXPECT_TRUE(model->feedback().feedbackDraft().images.empty());
    EXPECT_EQ(model->feedback().feedbackImagesInPreparation(), 0);
    picker->whileOpen = nullptr;

    // Text alone is no image.
    clipboard.setText(QStringLiteral("hello"));
    // A false return means that there is no task to wait for; the message is set at once.
    EXPECT_FALSE(model->feedback().pasteFeedbackImage());
    EXPECT_EQ(model->feedback().feedbackImageMessage(),
              QStringLiteral("Le presse-papiers ne contient pas d’image."));
    // A copied screenshot: its PNG data.
    clipboard.setData(QStringLiteral("image/png"), testing::pngBytes(Qt::green));
    // The text from before is still on the clipboard beside the PNG data, and must not hide it.
    testing::waitFor(waitFor(model->feedback().pasteFeedbackImage()));
    ASSERT_EQ(model->feedback().feedbackDraft().images.size(), 1u);
    EXPECT_EQ(grey(0), qGray(QColor(Qt::green).rgb()));
    // A paste that works also clears the message left by the failed one.
    EXPECT_EQ(model->feedback().feedbackImageMessage(), std::nullopt);
    // A copied file goes before any data; a remote address is no file.
    clipboard.setUrls(
        {QUrl(QStringLiteral("https://example.org/x.png")), QUrl::fromLocalFile(red)});
    testing::waitFor(waitFor(model->feedback().pasteFeedbackImage()));
    // One image more, not two or three: the remote address is skipped, and the green PNG data
    // still on the clipboard is not read once a local file is found.
    ASSERT_EQ(model->feedback().feedbackDraft().images.size(), 2u);
    EXPECT_EQ(grey(1), qGray(QColor(Qt::red).rgb()));

    // Without a shell, no dialog to choose from and nothing to paste.
    ModelServices bare;
    auto lone = bare.makeModel();
    EXPECT_FALSE(lone->feedback().chooseFeedbackImages());
    EXPECT_FALSE(lone->feedback().pasteFeedbackImage());
    EXPECT_EQ(lone->feedback().feedbackImageMessage(),
              QStringLiteral("Le presse-papiers ne contient pas d’image."));
}

// Gives each sending test a running server, a model connected to it and a draft that is ready to
// go. A test sets the server's answer first, then calls send(), and reads the result from the
// model and the request from the server.
class AppModelFeedbackSendingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(m_server.isRunning());
        // The site has to be in the services before makeModel builds the model from them.
        m_fakes.services.makerSite = m_server.site();
        m_model = m_fakes.makeModel();
        // An empty message gives no report, so without this text there would be nothing to send.
        editDraft(*m_model, [](FeedbackDraft& d) { d.message = QStringLiteral("Bonjour"); });
    }

    // Returns when the sending has ended, so the result and the draft can be checked right after
    // it. Tests that look at the time in between start the sending themselves.
    void send() {
        m_model->feedback().startSendingFeedback();
        testing::waitFor(waitFor(m_model->feedback().feedbackSendTask()));
    }

    // Members are destroyed in reverse order: the model goes first, and the server it talks to
    // goes last.
    MakerSiteServer m_server;
    ModelServices m_fakes;
    std::unique_ptr<AppModel> m_model;
};

TEST_F(AppModelFeedbackSendingTest, AnAcceptedReportEmptiesTheDraftAndRemembersItsAddress) {
    m_model->feedback().presentFeedback();
    // The blanks around the address show that it is the trimmed form that gets stored, as in the
    // report.
    editDraft(*m_model, [](FeedbackDraft& d) { d.email = QStringLiteral(" ada@example.org\n"); });
    const QUuid firstDraft = m_model->feedback().feedbackDraft().id;
    m_server.answer({{QStringLiteral("status"), 201},
                     {QStringLiteral("body"), QStringLiteral(R"({"reference":"R-7"})")}});
    send();
    EXPECT_EQ(m_model->feedback().feedbackResult(),
              FeedbackSendResult::acceptedAs(QStringLiteral("R-7")));
    EXPECT_FALSE(m_model->feedback().isSendingFeedback());
    EXPECT_EQ(storedEmail(m_fakes), QStringLiteral("ada@example.org"));
    EXPECT_NE(m_model->feedback().feedbackDraft().id, firstDraft);
    EXPECT_EQ(m_model->feedback().feedbackDraft().message, QString());
    m_model->feedback().dismissFeedback();
    EXPECT_FALSE(m_model->feedback().showsFeedback());
    EXPECT_FALSE(m_model->feedback().feedbackResult()) << "an accepted result goes with the sheet";

    // An anonymous report forgets the address.
    editDraft(*m_model, [](FeedbackDraft& d) { d.message = QStringLiteral("Encore"); });
    // The draft that replaced the sent one was not presented again, so the stored address was not
    // filled in and this report has none.
    m_server.answer({{QStringLiteral("status"), 201},
                     {QStringLiteral("body"), QStringLiteral(R"({"reference":"R-8"})")}});
    send();
    EXPECT_EQ(storedEmail(m_fakes), std::nullopt);
}

// Kept, the draft would be sent again and reach the maker twice.
TEST_F(AppModelFeedbackSendingTest, AnAcceptanceWithoutAReferenceStillEmptiesTheDraft) {
    m_model->feedback().presentFeedback();
    editDraft(*m_model, [](FeedbackDraft& d) { d.email = QStringLiteral("ada@example.org"); });
    // The body is not JSON and holds no reference. The 201 status alone makes this an acceptance,
    // with an empty reference in the result.
    m_server.answer({{QStringLiteral("status"), 201},
                     {QStringLiteral("body"), QStringLiteral("<html>Merci</html>")}});
    send();
    EXPECT_EQ(m_model->feedback().feedbackResult(), FeedbackSendResult::acceptedAs(QString()));
    EXPECT_EQ(m_model->feedback().feedbackDraft().message, QString());
    EXPECT_EQ(storedEmail(m_fakes), QStringLiteral("ada@example.org"));
    EXPECT_EQ(m_server.requests().size(), 1u);
}

TEST_F(AppModelFeedbackSendingTest, NothingIsSentWhileAScreenshotIsPreparedAndImagesGoAsBase64) {
    auto adding = m_model->feedback().addFeedbackImages({dataSource(Qt::red)});
    // Turned away because an image is still in preparation; sent now, the report would go without
    // it.
    m_model->feedback().startSendingFeedback();
    EXPECT_FALSE(m_model->feedback().isSendingFeedback());
    testing::waitFor(std::move(adding));
    // Checked after the preparation has ended: the early attempt was dropped, not put off until
    // the image was ready.
    EXPECT_EQ(m_server.connectionCount(), 0);

    m_server.answer({{QStringLiteral("status"), 201},
                     {QStringLiteral("body"), QStringLiteral(R"({"reference":"R-3"})")}});
    // Taken before the sending, as an accepted report empties the draft and its images with it.
    const QByteArray jpeg = m_model->feedback().feedbackDraft().images.at(0).jpeg;
    send();
    const QJsonObject sent = QJsonDocument::fromJson(m_server.requests().at(0).body).object();
    // A report with images has schema 2, where the one without images in the earlier test has
    // schema 1.
    EXPECT_EQ(sent.value(QStringLiteral("schema")).toInt(), 2);
    EXPECT_EQ(sent.value(QStringLiteral("images")).toArray(),
              QJsonArray{QString::fromLatin1(jpeg.toBase64())});
}

TEST_F(AppModelFeedbackSendingTest, AFailureKeepsTheDraftAndItsResult) {
    m_model->feedback().presentFeedback();
    m_server.answer({{QStringLiteral("status"), 500}});
    // A full copy, id included: after a failure the user must find the same draft, not a new one
    // with the same text.
    const FeedbackDraft before = m_model->feedback().feedbackDraft();
    send();
    EXPECT_EQ(m_model->feedback().feedbackResult(), (FeedbackSendResult{Kind::unavailable, {}}));
    EXPECT_EQ(m_model->feedback().feedbackDraft(), before);
    m_model->feedback().dismissFeedback();
    EXPECT_FALSE(m_model->feedback().showsFeedback());
    // Unlike an accepted result, a failure outlives the sheet, so the user meets it again on
    // reopening.
    EXPECT_EQ(m_model->feedback().feedbackResult(), (FeedbackSendResult{Kind::unavailable, {}}));
}

TEST_F(AppModelFeedbackSendingTest, DuringASendingTheSheetStaysAndErrorsWaitForItsEnd) {
    m_model->feedback().presentFeedback();
    // The delay of 0.3 seconds keeps the request open while the lines below act on the model.
    m_server.answer({{QStringLiteral("status"), 429}, {QStringLiteral("delay"), 0.3}});
    m_model->feedback().startSendingFeedback();
    ASSERT_TRUE(m_model->feedback().isSendingFeedback()) << "set before the first suspension";
    m_model->feedback().startSendingFeedback(); // turned away
    m_model->feedback().dismissFeedback();
    EXPECT_TRUE(m_model->feedback().showsFeedback());
    AppModelTestAccess(*m_model).setErrorMessage(QStringLiteral("Première erreur"));
    AppModelTestAccess(*m_model).setErrorMessage(QStringLiteral("Seconde erreur"));
    // Both errors are held back during the sending. Of the two, the later one is remembered at the
    // end.
    EXPECT_EQ(m_model->feedback().lastShownErrorMessage(), std::nullopt);

    // Notes which error is remembered at the moment the result is announced. The waiting error
    // must be in place by then, so that whoever reacts to the result does not read an outdated
    // one.
    std::optional<QString> lastErrorWhenResultCame;
    QObject::connect(
        &m_model->feedback(), &FeedbackModel::feedbackResultChanged, m_model.get(),
        [&] { lastErrorWhenResultCame = m_model->feedback().lastShownErrorMessage(); });
    testing::waitFor(waitFor(m_model->feedback().feedbackSendTask()));
    EXPECT_EQ(m_model->feedback().feedbackResult(), (FeedbackSendResult{Kind::rateLimited, {}}));
    // Shows that the server did delay its answer, so the checks above ran during a sending and not
    // after it.
    EXPECT_EQ(m_server.faults(), QStringList{QStringLiteral("delayed")});
    EXPECT_EQ(lastErrorWhenResultCame, QStringLiteral("Seconde erreur"));
    // The second start added no request of its own.
    EXPECT_EQ(m_server.requests().size(), 1u);
}

// Only what the user typed, ticked and attached goes out: nothing of the profile, its
// password or its pinned key.
TEST_F(AppModelFeedbackSendingTest, TheBodyHoldsNothingOfTheProfile) {
    // Each value is a text that would be easy to find in the body, so a leak of any of them shows
    // up below.
    SyncProfile profile = testing::completeProfile(QStringLiteral("Site secret"));
    profile.host = QStringLiteral("secret-host.example");
    profile.remoteRoot = QStringLiteral("/secret/root");
    profile.pinnedHostKeyFingerprint = QStringLiteral("SHA256:secretpinnedkeyfingerprint");
    QTemporaryDir source;
    QFile page(source.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>MARKER-IN-SOURCE</p>");
    // Closing writes the content to disk before the profile that uses this folder is opened.
    page.close();
    profile.sourcePath = source.path();
    // The profile is really opened and its password entered, so the model holds all of this while
    // it builds the report.
    testing::openTrustedProfile(*m_model, profile);
    AppModelTestAccess(*m_model).setPasswordInput(QStringLiteral("hunter2-secret-password"));
    testing::waitFor(m_model->feedback().addFeedbackImages({dataSource(Qt::red)}));
    ASSERT_EQ(m_model->feedback().feedbackDraft().images.size(), 1u);
    m_server.answer({{QStringLiteral("status"), 201},
                     {QStringLiteral("body"), QStringLiteral(R"({"reference":"R-9"})")}});
    send();
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const QByteArray body = requests[0].body;
    // The quote after ada makes this match a JSON text that ends there, not the same letters
    // inside a longer word.
    for (const char* secret : {"secret-host", "/secret/root", "secretpinnedkey", "hunter2",
                               "Site secret", "MARKER-IN-SOURCE", "index.html", "ada\""})
        EXPECT_FALSE(body.contains(secret)) << secret << " in " << body.toStdString();
    const QJsonObject sent = QJsonDocument::fromJson(body).object();
    // keys() comes back sorted, so the list is in alphabetical order. The comparison is exact: a
    // new field in the report fails here until it is added on purpose. email and lastError are
    // present as keys although this draft has neither.
    EXPECT_EQ(
        sent.keys(),
        (QStringList{QStringLiteral("app"), QStringLiteral("email"), QStringLiteral("images"),
                     QStringLiteral("lastError"), QStringLiteral("mac"), QStringLiteral("message"),
                     QStringLiteral("schema"), QStringLiteral("sentAt"), QStringLiteral("type")}));
}

} // namespace
} // namespace vistrel
