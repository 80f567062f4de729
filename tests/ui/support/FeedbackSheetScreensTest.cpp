// Pictures of the feedback sheet in each of its states, through the picture harness (French
// light and dark, Italian, the long-text table; cut-off texts fail).
#include "FeedbackSheetFixture.h"
#include "support/WaitFor.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace vistrel {
namespace {

using testing::pngBytes;

// Walks one open feedback sheet through its states in a single test and has each pictured under a
// name. The states build on each other: text, captures and scroll position stay until a later step
// changes them, so the order of steps matters. Early states come from the form's own widgets and
// the model's image intake, later ones are set straight on the model, so nothing is sent to the
// site.
class FeedbackSheetScreensTest : public testing::FeedbackSheetFixture {
protected:
    void picture(const char* state) {
        settle();
        testing::pictureStandardVariants(*sheet, QString::fromLatin1(state));
    }
};

TEST_F(FeedbackSheetScreensTest, TheFormItsCapturesAndItsMessages) {
    open();
    EXPECT_EQ(sheet->scrollArea()->height(),
              FeedbackSheet::scrollHeightLimit(host.screen()->availableGeometry().height()))
        << "a form taller than the screen allows scrolls";
    picture("empty");

    paste(QStringLiteral("Le transfert vers le serveur s’arrête à 40 %."));
    // Three captures are the most a draft takes.
    for (const QColor colour :
         {QColor(Qt::darkCyan), QColor(Qt::darkMagenta), QColor(Qt::darkYellow)})
        testing::waitFor(model->feedback().addFeedbackImages(
            {FeedbackImageDataSource{pngBytes(colour, QSize(1440, 900))}}));
    ASSERT_TRUE(prepared());
    // A fixed zone keeps the offset shown in the preview's date row from following the machine's.
    sheet->preview()->setTimeZone(QTimeZone("Europe/Paris"));
    sheet->preview()->setExpanded(true);
    settle();
    picture("three-captures-preview");
    sheet->scrollArea()->verticalScrollBar()->setValue(
        sheet->scrollArea()->verticalScrollBar()->maximum());
    picture("three-captures-preview-end");
    sheet->preview()->setExpanded(false);
    sheet->scrollArea()->verticalScrollBar()->setValue(0);

    // 12 characters past the 4,000 allowed, which turns the counter red.
    paste(QString(4012, u'x'));
    sheet->emailField()->setText(QStringLiteral("ada@"));
    // QLineEdit::setText does not emit textEdited, so the signal a person's typing would send is
    // emitted by hand.
    Q_EMIT sheet->emailField()->textEdited(QStringLiteral("ada@"));
    picture("invalid-address-red-counter");

    paste(QStringLiteral("Le transfert échoue."));
    sheet->emailField()->clear();
    Q_EMIT sheet->emailField()->textEdited(QString());
    testing::waitFor(model->feedback().addFeedbackImages({FeedbackImageUnreadable{}}));
    picture("image-message");

    AppModelTestAccess(*model).setIsSendingFeedback(true);
    picture("sending");
    // Cleared before a result is set, so the outcome pictures do not show a sending under way.
    AppModelTestAccess(*model).setIsSendingFeedback(false);

    AppModelTestAccess(*model).setFeedbackResult(
        FeedbackSendResult{FeedbackSendResult::Kind::unavailable, {}});
    picture("failure-unavailable");
    AppModelTestAccess(*model).setFeedbackResult(
        FeedbackSendResult{FeedbackSendResult::Kind::imagesRefused, {}});
    picture("failure-captures-refused");

    AppModelTestAccess(*model).setFeedbackResult(
        FeedbackSendResult::acceptedAs(QStringLiteral("VST-2026-0042")));
    picture("thank-you");
}

} // namespace
} // namespace vistrel
