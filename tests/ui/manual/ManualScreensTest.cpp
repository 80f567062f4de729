// Pictures of the manual screen in each of its states, through the shared harness (French
// light and dark, Italian, the long-text table; cut-off texts fail): at the size of a
// 1440 × 900 window's section and at the narrowest section.
#include "app/AppModelTestAccess.h"
#include "rules/ExclusionRule.h"
#include "support/HelpPictures.h"
#include "support/OddEntriesFolder.h"
#include "ui/manual/ManualScreenFixture.h"

#include <QLabel>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;

class ManualScreensTest : public ManualScreenTest {
protected:
    void writeSite() {
        writeSource(QStringLiteral("index.html"), "<h1>hi</h1>");
        writeSource(QStringLiteral("assets/site.css"), "body{}");
        writeSource(QStringLiteral("cache/page.html"), "cached");
        writeSource(QStringLiteral("photo.jpg"), QByteArray(120'000, 'p'));
    }
    void fillServer() {
        server().addFolder(QStringLiteral("www"));
        server().addFile(QStringLiteral("www/index.html"), "old");
        server().addFile(QStringLiteral("robots.txt"), "User-agent: *");
        server().addFile(QStringLiteral(".htaccess"), "Deny from all");
        server().addFile(QStringLiteral("wp-config.php"), "<?php");
    }
    void picture(const QString& state) {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        pictureScreen(state);
    }
    void pictureWideAndNarrow(const QString& state) {
        picture(state);
        window->resize(585, 860);
        picture(state + QStringLiteral("-narrow"));
        window->resize(1180, 860);
    }
    void exclude(const QString& name) {
        SyncProfile edited = app->profile();
        edited.exclusionRules = {
            ExclusionRule{QStringLiteral("r"), ProtectionRuleKind::directoryName, name, true}};
        AppModelTestAccess(*app).setProfile(edited);
        settleScreen();
    }
};

TEST_F(ManualScreensTest, ServerListedWithLocks) {
    writeSite();
    const SyncProfile profile = serverProfile();
    fillServer();
    show(profile);
    // A session lock on one file beside the profile's own.
    const int robots = rows(Side::remote).rowOf(QStringLiteral("robots.txt"));
    ASSERT_GE(robots, 1);
    app->rules().toggleRemoteProtection(*rows(Side::remote).entryAt(robots));
    settleScreen();
    EXPECT_EQ(rows(Side::remote).index(robots, 0).data(ManualFileTableModel::LockRole).toInt(), 1);
    pictureWideAndNarrow(QStringLiteral("server-listed"));
    // The manual shows the two panes, a protected file and a lock of the session among them.
    pictureForHelp(*window, QStringLiteral("volets"), QSize(1180, 640), [&](AppLanguage language) {
        AppModelTestAccess(*app).setAppLanguage(language);
        settleScreen();
    });
    AppModelTestAccess(*app).setAppLanguage(AppLanguage::french);
    settleScreen();
    // The narrowest section shows the toolbars as glyphs.
    window->resize(585, 860);
    settleScreen();
    EXPECT_FALSE(pane(Side::local)->showsTitles());
    window->resize(1180, 860);
}

TEST_F(ManualScreensTest, LoadingAndEmpty) {
    const SyncProfile profile = serverProfile();
    show(profile);
    EXPECT_EQ(rows(Side::local).entryCount(), 0);
    EXPECT_EQ(rows(Side::remote).entryCount(), 0);
    pictureWideAndNarrow(QStringLiteral("empty"));

    Gate gate;
    gate.close();
    int listings = 0;
    holdListingsAt(gate, listings);
    view->viewModel().reload(Side::remote);
    ASSERT_TRUE(settle([&] { return manual->isLoadingRemote() && listings == 1; }));
    // The pane follows the model on its next turn; then its motion is moved to its end, so
    // the picture shows the loading look itself.
    ASSERT_TRUE(settle([&] { return view->viewModel().state().remote.isLoading; }));
    QCoreApplication::processEvents();
    QVariantAnimation* motion = pane(Side::remote)->loadingAnimation();
    motion->setCurrentTime(motion->duration());
    ASSERT_NEAR(pane(Side::remote)->tableOpacity(), 0.48, 1e-9);
    picture(QStringLiteral("loading"));
    gate.open();
    ASSERT_TRUE(settle([&] { return !manual->isLoadingRemote(); }));
}

// Shown while the connection test runs: the local pane waits for it, the server's pane for the
// connection.
TEST_F(ManualScreensTest, HeldByAnOperation) {
    writeSite();
    SyncProfile profile = serverProfile();
    profile.pinnedHostKeyFingerprint = destination->hostKey;
    fillServer();
    open(profile);
    destination->gate.close();
    app->testConnection(true);
    showScreen(1180, 860, false);
    drain();
    EXPECT_TRUE(view->viewModel().state().local.awaitsOperation);
    pictureWideAndNarrow(QStringLiteral("held-by-operation"));
    destination->gate.open();
    ASSERT_TRUE(settle([&] { return !app->phase().isBusy(); }));
    settleScreen();
}

TEST_F(ManualScreensTest, ServerAndTargetUnavailable) {
    writeSite();
    const SyncProfile profile = serverProfile();
    fillServer();
    show(profile);
    AppModelTestAccess(*app).setConnectionState(ConnectionState::failed(QStringLiteral("refusé")));
    settleScreen();
    EXPECT_TRUE(view->viewModel().state().remote.isUnavailable);
    pictureWideAndNarrow(QStringLiteral("server-unavailable"));
}

TEST_F(ManualScreensTest, LocalTargetUnavailable) {
    writeSite();
    const SyncProfile profile = localProfile();
    show(profile);
    AppModelTestAccess(*app).setConnectionState(ConnectionState::failed(QStringLiteral("absent")));
    settleScreen();
    pictureWideAndNarrow(QStringLiteral("target-unavailable"));
}

TEST_F(ManualScreensTest, ExcludedHiddenAndShown) {
    writeSource(QStringLiteral("cache/page.html"), "cached");
    writeSource(QStringLiteral("cache/other.html"), "cached");
    const SyncProfile profile = serverProfile();
    fillServer();
    show(profile);
    view->viewModel().openDirectory(QStringLiteral("cache"), Side::local);
    settleScreen();
    // Everything in the folder is excluded, and hidden.
    exclude(QStringLiteral("cache"));
    view->viewModel().reload(Side::local);
    settleScreen();
    EXPECT_EQ(view->viewModel().state().local.excludedCount, 2);
    picture(QStringLiteral("only-hidden-excluded"));
    view->viewModel().toggleExcludedItems(Side::local);
    settleScreen();
    EXPECT_TRUE(view->viewModel().state().local.revealsExcluded);
    pictureWideAndNarrow(QStringLiteral("excluded-shown"));
}

// A folder of nine entries the pane can show two of: the footer says how many it leaves out,
// beside the excluded items' button, and its tooltip says why for each.
TEST_F(ManualScreensTest, EntriesThePaneCannotShowAreTold) {
    const OddEntriesFolder odd(source() + QStringLiteral("/odd"));
    ASSERT_TRUE(odd.made());
    const SyncProfile profile = serverProfile();
    fillServer();
    // The server's pane tells those it leaves out for their names the same way.
    server().skippedEntries[QString()] = {{QStringLiteral("a\\b.txt"), EntryRefusal::backslash}};
    show(profile);
    view->viewModel().openDirectory(QStringLiteral("odd"), Side::local);
    settleScreen();
    exclude(QStringLiteral("images"));
    view->viewModel().reload(Side::local);
    settleScreen();
    QLabel* note = pane(Side::local)->skippedNote();
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("7 éléments non affichés"));
    const QString details = note->toolTip();
    for (const SkippedEntry& entry : OddEntriesFolder::skipped())
        EXPECT_TRUE(details.contains(QStringLiteral("« %1 » n’est pas affiché").arg(entry.name)))
            << entry.name.toStdString();
    EXPECT_TRUE(details.contains(QStringLiteral("« etc » n’est pas affiché : c’est un lien "
                                                "symbolique, que Vistrel ne suit pas.")));
    ASSERT_TRUE(pane(Side::remote)->skippedNote()->isVisible());
    EXPECT_EQ(pane(Side::remote)->skippedNote()->text(), QStringLiteral("1 élément non affiché"));
    pictureWideAndNarrow(QStringLiteral("entries-not-shown"));
}

TEST_F(ManualScreensTest, NoProfile) {
    const SyncProfile profile = serverProfile();
    show(profile);
    AppModelTestAccess(*app).setSelectedProfileID(std::nullopt);
    settleScreen();
    pictureWideAndNarrow(QStringLiteral("no-profile"));
}

} // namespace
} // namespace vistrel::testing
