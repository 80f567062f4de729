// The transfer confirmation on the real model, over plans from real analyses to a local target
// folder, opened as the main window opens it: Escape only closes it, Return starts one
// transfer, the deletion notice speaks of the Trash, and a long list of switched-off
// protections scrolls inside its room. Pictured with and without deletions.
#include "ui/deployment/TransferConfirmationView.h"

#include "app/LocalAnalysis.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "support/ScreenPictures.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/shell/RootPrompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LocalAnalysis;

// Builds a disabled rule. The pattern is the same for each one because the tests look only at the
// names the sheet lists.
ProtectionRule switchedOff(const QString& id, const QString& name) {
    ProtectionRule rule;
    rule.id = id;
    rule.name = name;
    rule.pattern = QStringLiteral("x");
    rule.isEnabled = false;
    return rule;
}

class TransferConfirmationViewTest : public ::testing::Test {
protected:
    // gtest runs this once, before the first test of the suite, not before each one.
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        // Separate mode, each transfer confirmed.
        SyncProfile edited = deployment.model->profile();
        // With these two settings a finished analysis stops at awaitingConfirmation instead of
        // going on by itself, and both tests assert that phase before they open the sheet.
        edited.combinedTransferEnabled = false;
        edited.confirmAutoTransfer = true;
        editProfile(edited);
        host.resize(900, 640);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // Replaces the whole profile list with this one profile and makes the same value current, so
    // that the list and the current profile agree.
    void editProfile(const SyncProfile& edited) {
        AppModelTestAccess(*deployment.model).setProfiles({edited});
        AppModelTestAccess(*deployment.model).setProfile(edited);
    }
    void write(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(deployment.source() + u'/' + path).path()));
        testing::writeBytes(deployment.source() + u'/' + path, bytes);
    }
    // One file deployed, then gone from the source, and two new ones: two additions and a
    // deletion await confirmation.
    void planWithADeletion() {
        // The first round has to run to its end: old.html can only count as a deletion once it has
        // been transferred to the target and then removed from the source. startTransfer is called
        // on the model directly, so no sheet is involved yet.
        write(QStringLiteral("old.html"), "old");
        deployment.analyse();
        deployment.model->startTransfer();
        deployment.settle();
        ASSERT_EQ(deployment.model->phase().kind(), AppPhase::Kind::completed);
        ASSERT_TRUE(QFile::remove(deployment.source() + QStringLiteral("/old.html")));
        write(QStringLiteral("index.html"), QByteArray(1'500, 'i'));
        write(QStringLiteral("css/site.css"), QByteArray(2'500, 'c'));
        deployment.analyse();
        ASSERT_EQ(deployment.model->phase().kind(), AppPhase::Kind::awaitingConfirmation);
    }
    // Asks the model for the transfer, then looks the sheet up by name in the prompts, which is
    // how the tests cover the link between the two. Returns null if no such sheet is up, so
    // callers assert on the result. After a close, call it again and use the new pointer.
    TransferConfirmationView* openSheet() {
        // What the action bar's "Lancer le transfert" asks of the model.
        deployment.model->requestTransfer();
        auto* sheet = qobject_cast<TransferConfirmationView*>(
            prompts->sheet(QStringLiteral("transferConfirmation")));
        if (sheet != nullptr) {
            // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns
            // void.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
            QApplication::setActiveWindow(sheet);
            EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
            // The figures follow the view model a turn after it opens.
            QCoreApplication::processEvents();
        }
        return sheet;
    }

    // The order of declaration matters: viewModels is built from the model in deployment, and
    // prompts from viewModels and host. Members are destroyed in reverse, so host goes before the
    // view models and the model.
    LocalAnalysis deployment;
    const ViewModelFactory viewModels{*deployment.model};
    QWidget host;
    RootPrompts* prompts = new RootPrompts(viewModels, &host);
};

// Both keys are tried on the same plan, Escape first: that Return can still transfer everything
// afterwards shows that closing the sheet left the plan whole.
TEST_F(TransferConfirmationViewTest, EscapeOnlyClosesItAndReturnStartsOneTransfer) {
    planWithADeletion();
    // Read after the plan is made, because the setup has already run a transfer of its own. The
    // later checks compare with this figure and not with zero.
    const int transportsBefore = *deployment.transportsBuilt;
    TransferConfirmationView* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->width(), TransferConfirmationView::sheetWidth);
    // The two new files, index.html and css/site.css, give 2, and the removed old.html gives the 1
    // in the last figure.
    EXPECT_EQ(sheet->figure(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(sheet->figure(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(sheet->figure(2)->text(), QStringLiteral("1"));
    // The pending deletion brings the warning triangle; with additions alone the other test
    // expects an arrow.
    EXPECT_EQ(sheet->headerSymbol()->symbol(), Symbol::exclamationmarkTriangleFill);
    ASSERT_TRUE(sheet->deletionNotice()->isVisible());
    EXPECT_TRUE(sheet->deletionNotice()->text().startsWith(
        QStringLiteral("Les fichiers supprimés vont dans la Corbeille ou dans « Versions "
                       "remplacées »")));
    EXPECT_FALSE(sheet->switchedOffRules()->isVisible());
    testing::pictureStandardVariants(*sheet, QStringLiteral("with-deletions"));

    QTest::keyClick(sheet, Qt::Key_Escape);
    // Closing has to show in the model as well as on screen: the flag is down and the prompts no
    // longer hold a sheet, while the phase still awaits confirmation.
    EXPECT_FALSE(deployment.model->showTransferConfirmation());
    EXPECT_EQ(prompts->sheet(QStringLiteral("transferConfirmation")), nullptr);
    EXPECT_EQ(deployment.model->phase().kind(), AppPhase::Kind::awaitingConfirmation);
    // Two additions and one deletion, all still selected.
    EXPECT_EQ(countSelectedPendingChanges(deployment.model->changes()), 3);
    EXPECT_EQ(*deployment.transportsBuilt, transportsBefore) << "nothing was transferred";
    EXPECT_TRUE(QFile::exists(deployment.target() + QStringLiteral("/old.html")));

    sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->startButton()->isDefault());
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_FALSE(deployment.model->showTransferConfirmation());
    // Checked before settle(), while the transfer is under way: the key press itself must have
    // moved the phase on.
    EXPECT_EQ(deployment.model->phase().kind(), AppPhase::Kind::transferring);
    deployment.settle();
    EXPECT_EQ(deployment.model->phase().kind(), AppPhase::Kind::completed);
    EXPECT_EQ(*deployment.transportsBuilt, transportsBefore + 1) << "one transfer";
    EXPECT_EQ(testing::fileBytes(deployment.target() + QStringLiteral("/index.html")),
              QByteArray(1'500, 'i'));
    EXPECT_FALSE(QFile::exists(deployment.target() + QStringLiteral("/old.html")));
    // One entry from the transfer in planWithADeletion and one from this one.
    EXPECT_EQ(deployment.model->deploymentHistory().history().size(), 2u);
}

// Starts from additions alone, then edits the profile under the open sheet: first three disabled
// rules, then 300 more, to cover the order, the height limit and plain text.
TEST_F(TransferConfirmationViewTest, AdditionsAloneShowNoDeletionNoticeAndTheRulesScroll) {
    write(QStringLiteral("index.html"), QByteArray(1'500, 'i'));
    deployment.analyse();
    ASSERT_EQ(deployment.model->phase().kind(), AppPhase::Kind::awaitingConfirmation);
    TransferConfirmationView* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->headerSymbol()->symbol(), Symbol::arrowUpCircleFill);
    EXPECT_FALSE(sheet->deletionNotice()->isVisible());
    testing::pictureStandardVariants(*sheet, QStringLiteral("additions"));

    // Switched off while the sheet is open: it follows the profile.
    SyncProfile edited = deployment.model->profile();
    edited.protectionRules.push_back(
        switchedOff(QStringLiteral("r10"), QStringLiteral("Règle 10")));
    edited.protectionRules.push_back(switchedOff(QStringLiteral("r2"), QStringLiteral("règle 2")));
    edited.protectionRules.push_back(
        switchedOff(QStringLiteral("archives"), QStringLiteral("Archives")));
    editProfile(edited);
    // The sheet catches up with the profile in the event loop, so its widgets are read only after
    // a turn of it.
    QCoreApplication::processEvents();
    ASSERT_TRUE(sheet->switchedOffRules()->isVisible());
    // The rules went in as 10, 2, Archives. The list comes out in alphabetical order whatever the
    // case, with numbers compared by value: "règle 2" stands before "Règle 10", although the
    // character 1 sorts before 2.
    EXPECT_EQ(sheet->switchedOffRules()->text(), QStringLiteral("Archives, règle 2, Règle 10"));
    testing::pictureStandardVariants(*sheet, QStringLiteral("switched-off-rules"));

    // Added to the three rules already in edited. The names carry tags on purpose, to show that
    // they are not read as markup.
    for (int i = 0; i < 300; ++i)
        edited.protectionRules.push_back(switchedOff(QStringLiteral("many%1").arg(i),
                                                     QStringLiteral("<b>Règle n° %1</b>").arg(i)));
    editProfile(edited);
    QCoreApplication::processEvents();
    WrappedPlainText* rules = sheet->switchedOffRules();
    // The height stops at the limit, and a scroll range above zero proves that the text really is
    // longer than the room it gets.
    EXPECT_LE(rules->height(), TransferConfirmationView::switchedOffRulesMaximumHeight);
    EXPECT_GT(rules->verticalScrollBar()->maximum(), 0) << "the rest is a scroll away";
    // The last rule is there in full with its tags as typed, so the text is neither cut short nor
    // interpreted.
    EXPECT_TRUE(rules->text().contains(QStringLiteral("<b>Règle n° 299</b>")));
    // The buttons keep their place below it, in the window.
    EXPECT_LE(sheet->startButton()->mapTo(sheet, QPoint(0, sheet->startButton()->height())).y(),
              sheet->height());
    testing::pictureStandardVariants(*sheet, QStringLiteral("many-switched-off-rules"));

    // "Annuler" is the same as Escape.
    sheet->cancelButton()->click();
    EXPECT_FALSE(deployment.model->showTransferConfirmation());
    EXPECT_EQ(deployment.model->phase().kind(), AppPhase::Kind::awaitingConfirmation);
}

} // namespace
} // namespace vistrel
