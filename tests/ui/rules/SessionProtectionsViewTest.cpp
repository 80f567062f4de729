// The session page and the destination browser as a person drives them, on the real model over
// a destination that holds each listing until the test answers it: the suspension behind its
// question, the path locks, the temporary protections, what waits while an operation runs, and
// the browser's folders, keys, refusals and failures.
#include "app/viewmodels/SessionBrowserViewModel.h"
#include "core/Error.h"
#include "support/WaitUntil.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/Card.h"
#include "ui/design/MiddleElidedText.h"
#include "ui/design/Switch.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RulePagesFixture.h"
#include "ui/rules/SessionRemoteBrowser.h"

#include <QPushButton>

#include <cerrno>

namespace vistrel {
namespace {

using testing::customRule;
using testing::listedEntry;

// Drives the session page and its remote browser with real clicks and keys, then checks both what
// the widgets show and what the model holds. SetUp fills a two-level tree that the served
// destination answers from, and only then builds the model. Each test opens the page, and the
// browser tests go through openBrowser, which clicks the add button and waits for the first
// listing. Since work finishes through the event loop, a change made straight on the model or a
// finished listing needs a settle before widgets are read; awaitListing and select include one.
class SessionProtectionsViewTest : public testing::RulePagesFixture {
protected:
    void SetUp() override {
        RulePagesFixture::SetUp();
        served->tree.insert(
            QString(), FolderListing{{listedEntry(QStringLiteral("site"), SnapshotKind::directory),
                                      listedEntry(QStringLiteral("a*b.txt"))},
                                     {}});
        served->tree.insert(
            QStringLiteral("site"),
            FolderListing{{listedEntry(QStringLiteral("site/images"), SnapshotKind::directory),
                           listedEntry(QStringLiteral("site/index.html"))},
                          {}});
        makeModel();
    }
    // Returns null when the click opened no sheet, so callers assert the pointer before using it.
    SessionRemoteBrowser* openBrowser(SessionProtectionsView* page) {
        click(page->addButton());
        SessionRemoteBrowser* browser = page->browser();
        if (browser)
            awaitListing(*browser);
        return browser;
    }
    void awaitListing(SessionRemoteBrowser& browser) {
        // The wait is skipped while the destination holds its answers, because the listing could
        // not end before the test answers it and the wait would block. A missing handle is skipped
        // too. Keeping a shared pointer holds the handle alive for the whole wait.
        if (const std::shared_ptr<TaskHandle> listing = browser.browser().listing();
            listing && !served->holds)
            testing::waitFor(listing->wait());
        // The listing's end is not yet its display: the queued updates must run before rows and
        // texts can be read.
        settle();
    }
    // Reads the display text in row order, so comparing the result checks sorting as well as
    // content. Names come without their folder: "site/images" reads as "images".
    static QStringList shown(const SessionRemoteBrowser& browser) {
        QStringList names;
        const QAbstractItemModel* entries = browser.entries()->model();
        for (int row = 0; row < entries->rowCount(); ++row)
            names << entries->index(row, 0).data().toString();
        return names;
    }
    // Sets the current row without a mouse click, so nothing is opened or toggled on the way.
    static void select(SessionRemoteBrowser& browser, int row) {
        browser.entries()->setCurrentIndex(browser.entries()->model()->index(row, 0));
        settle();
    }
};

TEST_F(SessionProtectionsViewTest, TheSuspensionAsksOnceAndTheRuleSwitchesFollowIt) {
    SessionProtectionsView* page = openSession();
    EXPECT_FALSE(page->locksCard()->isVisible());
    EXPECT_TRUE(page->noTemporaryText()->isVisible());
    RowList* rules = page->suspendableRules();
    ASSERT_EQ(rules->model()->rowCount(), 1) << "only .htaccess, never the logs";
    // The rule rows stay disabled until the suspension itself has been confirmed.
    EXPECT_FALSE(rules->isEnabled());
    EXPECT_EQ(page->suspensionSwitch()->accessibleName(),
              QStringLiteral("Suspendre une protection"));

    click(page->suspensionSwitch());
    // The click only raises the question; the switch must not look on before the answer.
    EXPECT_FALSE(page->suspensionSwitch()->isChecked());
    RuleAlert* alert = page->suspensionAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Autoriser la suspension des protections ?"));
    click(alert->cancelButton());
    EXPECT_FALSE(page->suspensionAlert());
    // Cancelling has to clear the pending request as well as the alert, and leave the suspension
    // off.
    EXPECT_FALSE(model->rules().sessionSuspensionConfirmationPending());
    EXPECT_FALSE(model->rules().sessionSuspensionEnabled());

    // Asking a second time shows that the cancelled question left nothing behind that would block
    // a new one.
    click(page->suspensionSwitch());
    ASSERT_TRUE(page->suspensionAlert());
    click(page->suspensionAlert()->confirmButton());
    EXPECT_TRUE(page->suspensionSwitch()->isChecked());
    EXPECT_TRUE(rules->isEnabled());
    EXPECT_EQ(model->statusDetail(),
              QStringLiteral("Protection modifiée. Relancez l’analyse avant tout transfert."));
    // The toggle in a row suspends that one rule, recorded under its rule ID; confirming the
    // question alone only made the rows usable.
    clickPart(rules, 0, RowDelegate::Part::toggle);
    EXPECT_TRUE(
        model->rules().temporarilySuspendedRuleIDs().contains(QStringLiteral("builtin.htaccess")));
    // Off again: every suspension ends, the rule switches wait.
    click(page->suspensionSwitch());
    EXPECT_TRUE(model->rules().temporarilySuspendedRuleIDs().isEmpty());
    EXPECT_FALSE(rules->isEnabled());
    // A checked row means a suspended rule, so emptying the set must also uncheck the row, not
    // merely disable it.
    EXPECT_EQ(rules->model()->index(0, 0).data(Qt::CheckStateRole), Qt::Unchecked);
}

TEST_F(SessionProtectionsViewTest, LocksShowWhileTheyExistAndGoBackToTheProfile) {
    SessionProtectionsView* page = openSession();
    // Set straight on the model, since the page only shows and removes locks here; each override
    // becomes one row.
    access().setSessionPathProtectionOverrides(
        {{QStringLiteral("www/uploads"), true, false}, {QStringLiteral("www/a.txt"), false, true}});
    settle();
    ASSERT_TRUE(page->locksCard()->isVisible());
    ASSERT_EQ(page->locks()->model()->rowCount(), 2);
    clickPart(page->locks(), 0, RowDelegate::Part::remove);
    ASSERT_EQ(model->rules().sessionPathProtectionOverrides().size(), 1u);
    // Removing the first lock moved the second up to row 0, so the same row number now hits the
    // other entry. The Delete key must do what the row's remove part does.
    keyOnRow(page->locks(), 0, Qt::Key_Delete);
    EXPECT_TRUE(model->rules().sessionPathProtectionOverrides().empty());
    // With the last override gone the whole card hides, as it was before any lock existed.
    EXPECT_FALSE(page->locksCard()->isVisible());
}

TEST_F(SessionProtectionsViewTest, EveryControlWaitsWhileAnOperationRuns) {
    SessionProtectionsView* page = openSession();
    // A lock, a temporary rule and a confirmed suspension come first, so that each control below
    // is on screen and would be usable when idle. Without the suspension, for instance, the rule
    // rows would be disabled anyway and the check would prove nothing.
    access().setSessionPathProtectionOverrides({{QStringLiteral("a"), false, true}});
    // The call hands back a refusal when it has one, so a false result means the rule was added.
    ASSERT_FALSE(model->rules().addSessionProtectionRule(QStringLiteral("b"), false));
    model->rules().requestSessionSuspension(true);
    // Confirming answers the pending request, so it has to follow the request made just before.
    model->rules().confirmSessionSuspension();
    settle();
    for (const auto phase : {AppPhase::Kind::testingConnection, AppPhase::Kind::analyzing,
                             AppPhase::Kind::transferring, AppPhase::Kind::stopping}) {
        // Names the phase by its number in a failure message, as the same checks run for four
        // phases.
        SCOPED_TRACE(int(phase));
        access().setPhase(phase);
        settle();
        const std::vector<QWidget*> controls{page->suspensionSwitch(), page->suspendableRules(),
                                             page->addButton(), page->temporaryProtections(),
                                             page->locks()};
        for (QWidget* control : controls) {
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
            // Waiting means disabled but still in place: a control that vanished during an
            // operation would fail here.
            EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        }
    }
    // Without a saved profile nothing may change, and nothing looks as if it would.
    access().setPhase(AppPhase::Kind::ready);
    // The phase went back to ready first, so the empty profile list alone accounts for the
    // disabled controls below.
    access().setProfiles({});
    settle();
    EXPECT_FALSE(page->suspensionSwitch()->isEnabled());
    EXPECT_FALSE(page->addButton()->isEnabled());
    EXPECT_FALSE(page->temporaryProtections()->isEnabled());
}

TEST_F(SessionProtectionsViewTest, TheBrowserListsFoldersFirstAndGoesInAndUp) {
    // Replaces the root listing from SetUp. The entries are deliberately out of order and include
    // a symbolic link, which must not appear among the rows.
    served->tree.insert(
        QString(), FolderListing{{listedEntry(QStringLiteral("img10.png")),
                                  listedEntry(QStringLiteral("zeta"), SnapshotKind::directory),
                                  listedEntry(QStringLiteral("link"), SnapshotKind::symbolicLink),
                                  listedEntry(QStringLiteral("img2.png")),
                                  listedEntry(QStringLiteral("site"), SnapshotKind::directory)},
                                 {}});
    SessionProtectionsView* page = openSession();
    SessionRemoteBrowser* browser = openBrowser(page);
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->windowModality(), Qt::WindowModal);
    EXPECT_EQ(browser->width(), SessionRemoteBrowser::sheetWidth);
    // Folders come first, then files with numbers compared by value: img2 before img10, where a
    // plain character comparison would put img10 first because "1" sorts before "2".
    EXPECT_EQ(shown(*browser),
              (QStringList{QStringLiteral("site"), QStringLiteral("zeta"),
                           QStringLiteral("img2.png"), QStringLiteral("img10.png")}));
    EXPECT_EQ(browser->location()->fullText(), QStringLiteral("/"));
    EXPECT_FALSE(browser->parentButton()->isEnabled());
    // Nothing is selected after a fresh listing, so there is nothing to protect yet.
    EXPECT_FALSE(browser->protectButton()->isEnabled());

    // Return on a folder opens it, Alt+Up comes back.
    keyOnRow(browser->entries(), 0, Qt::Key_Return);
    awaitListing(*browser);
    EXPECT_EQ(browser->location()->fullText(), QStringLiteral("site"));
    EXPECT_EQ(shown(*browser),
              (QStringList{QStringLiteral("images"), QStringLiteral("index.html")}));
    // The row's open part takes the same way in as the Return key did one level up.
    clickPart(browser->entries(), 0, RowDelegate::Part::open);
    awaitListing(*browser);
    // The served tree has no entry for this folder, so only the location is checked, not the rows.
    EXPECT_EQ(browser->location()->fullText(), QStringLiteral("site/images"));
    QTest::keyClick(browser->entries(), Qt::Key_Up, Qt::AltModifier);
    awaitListing(*browser);
    EXPECT_EQ(browser->location()->fullText(), QStringLiteral("site"));
    click(browser->parentButton());
    awaitListing(*browser);
    EXPECT_EQ(browser->location()->fullText(), QStringLiteral("/"));
    // Root, site, site/images, site, root: five listings. Going up asks the destination again
    // instead of reusing an earlier answer.
    EXPECT_EQ(served->calls.size(), 5u);
}

TEST_F(SessionProtectionsViewTest, ProtectingClosesOnceProtectedElseSaysWhyInTheSheet) {
    SessionProtectionsView* page = openSession();
    SessionRemoteBrowser* browser = openBrowser(page);
    ASSERT_TRUE(browser);
    // A name no rule may hold: the sheet says so and stays open; the main window says nothing.
    select(*browser, 1);
    // The button does not judge the name beforehand; the refusal comes only from the attempt to
    // protect.
    ASSERT_TRUE(browser->protectButton()->isEnabled());
    click(browser->protectButton());
    ASSERT_EQ(page->browser(), browser);
    EXPECT_TRUE(browser->refusalText()->isVisible());
    EXPECT_EQ(browser->refusalText()->text(),
              QStringLiteral("Saisissez un chemin ou un nom sans caractère générique (* ou ?)."));
    EXPECT_FALSE(model->errorMessage());
    EXPECT_TRUE(model->rules().sessionProtectionRules().empty());
    // Busy: the button waits.
    select(*browser, 0);
    // Choosing another row clears the refusal, which was about the previous entry.
    EXPECT_FALSE(browser->refusalText()->isVisible());
    access().setPhase(AppPhase::Kind::analyzing);
    settle();
    EXPECT_FALSE(browser->protectButton()->isEnabled());
    access().setPhase(AppPhase::Kind::ready);
    settle();
    QTest::keyClick(browser->entries(), Qt::Key_Return, Qt::NoModifier);
    awaitListing(*browser);
    click(browser->parentButton());
    awaitListing(*browser);
    // Going into the folder and back replaced the rows twice, so the folder is selected anew
    // before protecting it.
    select(*browser, 0);
    click(browser->protectButton());
    // The sheet is gone from the page at this point, so the local browser pointer must not be used
    // any more.
    EXPECT_FALSE(page->browser());
    ASSERT_EQ(model->rules().sessionProtectionRules().size(), 1u);
    // The rule takes the selected entry's path as its pattern, and its kind follows from the entry
    // being a folder.
    EXPECT_EQ(model->rules().sessionProtectionRules().front().pattern, QStringLiteral("site"));
    EXPECT_EQ(model->rules().sessionProtectionRules().front().kind,
              ProtectionRuleKind::directoryPath);
    EXPECT_TRUE(page->temporaryProtections()->isVisible());
    // "Retirer" takes it out again.
    clickPart(page->temporaryProtections(), 0, RowDelegate::Part::remove);
    EXPECT_TRUE(model->rules().sessionProtectionRules().empty());
}

TEST_F(SessionProtectionsViewTest, ClosingTheSheetStopsItsListing) {
    // Set before the browser opens, so its very first listing is held and openBrowser returns
    // without waiting for it.
    served->holds = true;
    SessionProtectionsView* page = openSession();
    SessionRemoteBrowser* browser = openBrowser(page);
    ASSERT_TRUE(browser);
    // The request may reach the destination a little after the sheet is shown, so the test waits
    // for the call before looking at its index 0 below.
    ASSERT_TRUE(testing::waitUntil([&] { return !served->calls.empty(); }));
    EXPECT_TRUE(browser->loading()->isVisible());
    EXPECT_FALSE(browser->refreshButton()->isEnabled());
    // Taken before the sheet closes, because the browser can no longer be asked for it afterwards.
    const std::shared_ptr<TaskHandle> listing = browser->browser().listing();
    QTest::keyClick(browser, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(page->browser());
    // Closing must ask the running call to stop, not just hide the sheet.
    EXPECT_TRUE(served->calls[0]->stop.stop_requested());
    // The held call still needs an answer to finish; waiting for its task keeps it from running on
    // after the test.
    served->answer(0);
    testing::waitFor(listing->wait());
}

TEST_F(SessionProtectionsViewTest, ServerNamesShowAsTheyComeAndFailuresSayTheirCause) {
    const QString longName = QString(255, u'n');
    // Tags, an entity and percent markers are names that rich text or string formatting would
    // alter. The last name has 255 characters, the usual limit for a file name on Linux.
    served->tree.insert(
        QString(),
        FolderListing{{listedEntry(QStringLiteral("<b>gras &amp; <i>.html")),
                       listedEntry(QStringLiteral("%1 et %2.txt")), listedEntry(longName)},
                      {SkippedEntry{QStringLiteral("a\\x07b"), EntryRefusal::controlCharacter}}});
    SessionProtectionsView* page = openSession();
    SessionRemoteBrowser* browser = openBrowser(page);
    ASSERT_TRUE(browser);
    EXPECT_EQ(shown(*browser).size(), 3);
    EXPECT_TRUE(shown(*browser).contains(QStringLiteral("<b>gras &amp; <i>.html")));
    EXPECT_TRUE(shown(*browser).contains(QStringLiteral("%1 et %2.txt")));
    EXPECT_TRUE(browser->skippedText()->isVisible());
    // The skipped entry is not one of the three rows; it is named in the text, with its control
    // character written out as a visible escape.
    EXPECT_TRUE(browser->skippedText()->text().contains(QStringLiteral("a\\x07b")));

    // A dropped connection: its message above an empty list; "Actualiser" recovers.
    served->failure = std::make_exception_ptr(SystemError(ECONNRESET));
    click(browser->refreshButton());
    awaitListing(*browser);
    EXPECT_TRUE(browser->errorRow()->isVisible());
    EXPECT_FALSE(browser->errorText()->text().isEmpty());
    // The rows of the earlier listing go away with the failure, so no entry from it can still be
    // selected and protected.
    EXPECT_TRUE(shown(*browser).isEmpty());
    EXPECT_FALSE(browser->protectButton()->isEnabled());
    // Clearing the failure lets the next refresh read the unchanged tree, which gives the same
    // three rows.
    served->failure = nullptr;
    click(browser->refreshButton());
    awaitListing(*browser);
    EXPECT_FALSE(browser->errorRow()->isVisible());
    EXPECT_EQ(shown(*browser).size(), 3);

    // Without a trusted connection the sheet says what to do first.
    click(browser->cancelButton());
    access().setConnectionState(ConnectionState::Kind::disconnected);
    // The cancelled sheet is finished with, so the pointer is replaced by the one opened under the
    // new connection state.
    browser = openBrowser(page);
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->errorText()->text(),
              QStringLiteral("Testez la connexion au profil sélectionné avant de parcourir les "
                             "fichiers distants."));
}

TEST_F(SessionProtectionsViewTest, AnotherProfileClosesTheBrowserAndTheQuestion) {
    const SyncProfile other = testing::completeProfile(QStringLiteral("Autre"));
    // The fixture's own profile stays in the list, so the test can leave it and come back.
    access().setProfiles({profile, other});
    SessionProtectionsView* page = openSession();
    ASSERT_TRUE(openBrowser(page));
    model->selectProfile(other.id);
    settle();
    EXPECT_FALSE(page->browser());
    // Back on the first profile, the same switch is tested with the question open instead of the
    // browser.
    model->selectProfile(profile.id);
    settle();
    click(page->suspensionSwitch());
    ASSERT_TRUE(page->suspensionAlert());
    model->selectProfile(other.id);
    settle();
    // A question raised under one profile must not stay open to be answered under another.
    EXPECT_FALSE(page->suspensionAlert());
}

} // namespace
} // namespace vistrel
