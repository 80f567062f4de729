/*
 * Checks the tray icon's ring, its tooltip summary and the panel that opens from it, with a fake
 * tray in place of the desktop's. The functions that compute the ring, the summary and the panel's
 * place take plain values, so tables of cases call them directly. The panel and tray item tests
 * share the shell fixture: they change the model through AppModelTestAccess, turn the event loop
 * so that the change reaches the widgets, then read labels by object name. Skipping that turn
 * would read the state before the change. Expected texts are French unless a test names another
 * language.
 */
#include "ui/shell/StatusItem.h"

#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/StatusPanel.h"
#include "ui/shell/TrayIcon.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using K = AppPhase::Kind;
using I = StatusIndicator::Kind;

// Counts what the icon was told; `available` plays a desktop with or without a tray.
class FakeTrayIcon final : public TrayIcon {
public:
    explicit FakeTrayIcon(bool available)
        : m_available(available) {}

    bool isAvailable() const override { return m_available; }
    // Only the number of calls is kept, not the picture: the tests ask how often the icon is
    // redrawn, and read what it shows from StatusItem::shownIndicator().
    void setIcon(const QIcon&) override { ++icons; }
    void setToolTip(const QString& text) override { toolTip = text; }
    // The menu is dropped here, so tests reach it through StatusItem::menu() instead.
    void setContextMenu(QMenu*) override {}
    void show() override { shown = true; }
    // A panel that starts after the application.
    void appear() {
        // Set before the signal, so that a slot asking isAvailable() during the emission already
        // gets true.
        m_available = true;
        Q_EMIT availabilityChanged();
    }

    int icons = 0;
    QString toolTip;
    bool shown = false;

private:
    bool m_available;
};

// Progress with only the two file counts set. A total of 0 stands for a transfer whose size is not
// known yet.
TransferProgress transfer(int total, int completed) {
    TransferProgress progress;
    progress.totalFiles = total;
    progress.completedFiles = completed;
    return progress;
}

// Each case gives the phase, the progress and the ring already on show, then the ring wanted next.
// The last two cases differ only in the ring on show: a stop draws no ring of its own but keeps
// one that is there.
TEST(StatusIndicatorTest, TheRingFollowsTheWorkAndItsPercentage) {
    AnalysisProgress analysis;
    // Shared by every case, and different from the transfers' shares where both could apply: in
    // "transfer after analysis" the analysis would give 13, so the expected 50 can only come from
    // 1 file of 2.
    analysis.fraction = 0.125;
    const std::optional<StatusIndicator> none;
    // Its 40 is deliberately not the share of the progress passed with it. "stop keeps the ring"
    // expects 50, so the kind is kept while the percentage is worked out again from 1 of 2.
    const StatusIndicator shownTransfer{I::transfer, 40};
    struct Case {
        const char* name;
        K phase;
        bool showsAnalysis;
        TransferProgress progress;
        std::optional<StatusIndicator> shown;
        std::optional<StatusIndicator> wanted;
    } const cases[] = {
        {"at rest", K::ready, false, {}, none, none},
        {"connection test", K::testingConnection, false, {}, none, none},
        {"total unknown", K::transferring, false, transfer(0, 0), none,
         StatusIndicator{I::transfer, std::nullopt}},
        {"an eighth", K::transferring, false, transfer(8, 1), none,
         StatusIndicator{I::transfer, 13}},
        {"done", K::transferring, false, transfer(8, 8), none, StatusIndicator{I::transfer, 100}},
        {"analysis", K::analyzing, true, {}, none, StatusIndicator{I::analysis, 13}},
        {"transfer after analysis", K::transferring, true, transfer(2, 1), none,
         StatusIndicator{I::transfer, 50}},
        {"stop with nothing shown", K::stopping, false, transfer(2, 1), none, none},
        {"stop keeps the ring", K::stopping, false, transfer(2, 1), shownTransfer,
         StatusIndicator{I::transfer, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wantedIndicator(c.phase, c.showsAnalysis, analysis, c.progress, c.shown),
                  c.wanted)
            << c.name;
    EXPECT_EQ(indicatorPercent(0), 0);
    // Halves round up: 0.125 is 12.5 %, shown as 13.
    EXPECT_EQ(indicatorPercent(0.125), 13);
    // A fraction above 1 is capped, so the ring cannot pass a full turn.
    EXPECT_EQ(indicatorPercent(1.7), 100);
}

// With no files the share is 0 % rather than a division by zero, and the remaining time is a dash.
// The second part covers an analysis, whose summary has another form: no total and no remaining
// time.
TEST(StatusIndicatorTest, TheSummaryBeforeAnyTransferInEachLanguage) {
    struct Case {
        AppLanguage language;
        const char* summary;
    } const cases[] = {
        {AppLanguage::french, "0 % · 0/0 fichiers · Temps restant : -"},
        {AppLanguage::english, "0 % · 0/0 files · Time remaining : -"},
        {AppLanguage::portuguese, "0 % · 0/0 ficheiros · Tempo restante : -"},
        {AppLanguage::spanish, "0 % · 0/0 archivos · Tiempo restante : -"},
        {AppLanguage::italian, "0 % · 0/0 file · Tempo rimanente : -"},
        {AppLanguage::dutch, "0 % · 0/0 bestanden · Resterende tijd : -"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statusSummary(AppPhase(), false, {}, {}, c.language),
                  QString::fromUtf8(c.summary));
    AnalysisProgress analysis;
    // Chosen to tell truncating from rounding: 42.9 % must read 42, where rounding would give 43.
    // The file count is the local and remote files added, 10 + 5 = 15.
    analysis.fraction = 0.429;
    analysis.localFiles = 10;
    analysis.remoteFiles = 5;
    EXPECT_EQ(statusSummary(AppPhase(K::analyzing), true, analysis, {}, AppLanguage::french),
              QStringLiteral("Analyse en cours · 42 % · 15 fichiers"));
}

// The panel is centred on the pointer and kept 6 pixels from it: for a pointer at (700, 10), left
// is 700 - 400 / 2 = 500 and top is 10 + 6 = 16. Near the bottom it opens upwards, 890 - 6 - 300 =
// 584. Sideways it keeps 8 pixels from the edges: at x 1435 the centred left of 1235 becomes 1440
// - 400 - 8 = 1032. When the screen is narrower than the panel, the left margin wins and the right
// side runs over.
TEST(StatusPanelTest, ThePanelOpensBesideThePointerInsideTheScreen) {
    const QRect screen(0, 0, 1440, 900);
    const QSize size(400, 300);
    struct Case {
        const char* name;
        QPoint pointer;
        QRect available;
        QRect expected;
    } const cases[] = {
        {"tray at the top", {700, 10}, screen, {500, 16, 400, 300}},
        {"tray at the bottom", {700, 890}, screen, {500, 584, 400, 300}},
        {"at the right edge", {1435, 10}, screen, {1032, 16, 400, 300}},
        {"narrow screen", {100, 10}, {0, 0, 300, 900}, {8, 16, 400, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusPanel::placement(c.pointer, size, c.available), c.expected) << c.name;
}

// Drives a StatusPanel straight from the model, without a tray item. Most checks use
// isVisibleTo(&panel), because a child of a panel that was never shown is not visible by
// isVisible(), whatever its own state.
class StatusPanelModelTest : public ::testing::Test, protected testing::ShellFixture {
protected:
    QString text(const StatusPanel& panel, const char* name) const {
        const auto* label = panel.findChild<QLabel*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. A missing label is recorded as a failure and reads as empty text, so
        // the test goes on without a null access.
        EXPECT_NE(label, nullptr) << name;
        return label != nullptr ? label->text() : QString();
    }
};

// The transfer's help belongs to "Lancer un transfert" alone: a stop or the combined
// command shown in its place says none.
TEST_F(StatusPanelModelTest, EachButtonSaysItsOwnHelpOrNone) {
    AppModelTestAccess access(*model);
    access.setCombinedTransferEnabled(false);
    QCoreApplication::processEvents();
    StatusPanel panel(status, controller);
    // The same button is followed through all three states: its text, help, colour and enabled
    // state change in place, so nothing may linger from the state before.
    QPushButton* action = panel.actionButton();
    EXPECT_EQ(action->text(), QStringLiteral("Lancer un transfert"));
    EXPECT_FALSE(action->isEnabled());
    // No analysis has finished in this fixture, so the button is disabled and its help gives the
    // reason.
    EXPECT_EQ(action->toolTip(),
              QStringLiteral("Une analyse terminée est nécessaire avant le transfert."));

    access.setPhase(AppPhase::Kind::transferring);
    QCoreApplication::processEvents();
    EXPECT_EQ(action->text(), QStringLiteral("Arrêter"));
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(action->toolTip().isEmpty()) << action->toolTip().toStdString();
    EXPECT_EQ(prominentFill(action), DesignColor::destructiveFill);

    access.setPhase(AppPhase::Kind::ready);
    access.setCombinedTransferEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(action->text(), QStringLiteral("Analyser et transférer"));
    EXPECT_TRUE(action->toolTip().isEmpty()) << action->toolTip().toStdString();
    EXPECT_EQ(prominentFill(action), DesignColor::accentFill);
    EXPECT_FALSE(action->icon().isNull()) << "the combined command shows its symbol";
}

TEST_F(StatusPanelModelTest, WaitingChangesShowTheirRowAndExamineOpensTheDeployment) {
    // Counts how often the main window is built, which shows that Examiner really asked for it.
    int opened = 0;
    windows.registerWindow(QStringLiteral("main"), [&] {
        ++opened;
        return new QWidget;
    });
    AppModelTestAccess access(*model);
    StatusPanel panel(status, controller);
    EXPECT_FALSE(panel.remoteChangesRow()->isVisibleTo(&panel));

    SyncChange conflict;
    conflict.relativePath = QStringLiteral("index.html");
    conflict.action = ChangeAction::modify;
    conflict.isSelected = true;
    conflict.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    access.setChanges({conflict});
    access.setPhase(AppPhase::Kind::awaitingConfirmation);
    // Starts from another section, so that finding the deployment section selected at the end
    // proves that the button moved there.
    model->selectSection(AppSection::history);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.remoteChangesRow()->isVisibleTo(&panel));
    EXPECT_EQ(text(panel, "remoteChangesText"),
              QStringLiteral("Des modifications distantes nécessitent votre choix."));
    EXPECT_EQ(text(panel, "status"), QStringLiteral("Choix nécessaire avant le transfert"));
    EXPECT_EQ(panel.reviewButton()->text(), QStringLiteral("Examiner"));

    // The waiting change stays the same and only the profile's protocol differs, so the row has to
    // choose its sentence from the profile: a local target is a folder, not a server.
    SyncProfile local = model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    access.setProfile(local);
    QCoreApplication::processEvents();
    EXPECT_EQ(
        text(panel, "remoteChangesText"),
        QStringLiteral("Des modifications dans le dossier local cible nécessitent votre choix."));

    // Shown first, as a panel that was never open would pass the check that the click closes it.
    panel.showAt(QPoint(700, 10));
    panel.reviewButton()->click();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(model->selectedSection(), AppSection::deployment);
    // The window was built without a parent by the test's own factory, so the test deletes it.
    delete windows.window(QStringLiteral("main"));
}

// The panel is already open when the text size changes, so the width has to follow live, 60 pixels
// for each step.
TEST_F(StatusPanelModelTest, TheCardIsAsWideAsTheTextSizeAsks) {
    StatusPanel panel(status, controller);
    panel.showAt(QPoint(700, 10));
    const std::pair<AppTextSize, int> sizes[] = {
        {AppTextSize::small, 400}, {AppTextSize::standard, 460}, {AppTextSize::large, 520}};
    for (const auto& [size, width] : sizes) {
        AppModelTestAccess(*model).setAppTextSize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(panel.width(), width) << rawValue(size).toStdString();
        EXPECT_GE(panel.height(), 240);
    }
}

TEST_F(StatusPanelModelTest, TheElapsedTimeOfAnAnalysisMovesEverySecond) {
    AppModelTestAccess access(*model);
    StatusPanel panel(status, controller);
    const auto* estimate = panel.findChild<QLabel*>(QStringLiteral("estimate"));
    ASSERT_NE(estimate, nullptr);
    EXPECT_FALSE(estimate->isVisibleTo(&panel));
    EXPECT_EQ(text(panel, "time"), QStringLiteral("-"));
    EXPECT_EQ(text(panel, "counts"), QStringLiteral("0/0"));

    AnalysisProgress analysis;
    // Taken from the fixture's clock, the one advanced below, so the elapsed time starts at
    // exactly 00:00 and does not depend on the machine's speed.
    analysis.startedAt = services.clock->now();
    analysis.localFiles = 3;
    access.setAnalysisProgress(analysis);
    access.setShowsAnalysisProgress(true);
    access.setPhase(AppPhase::Kind::analyzing);
    QCoreApplication::processEvents();
    EXPECT_TRUE(estimate->isVisibleTo(&panel));
    EXPECT_EQ(estimate->text(), QStringLiteral("Progression estimée par étapes"));
    EXPECT_EQ(text(panel, "status"), QStringLiteral("Analyse en cours"));
    EXPECT_EQ(text(panel, "counts"), QStringLiteral("3"));
    EXPECT_EQ(text(panel, "time"), QStringLiteral("Écoulé : 00:00"));
    const auto* bar = panel.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    ASSERT_NE(bar, nullptr);
    // The expected colour is resolved against the bar's own palette, so the comparison holds in a
    // light or a dark look.
    EXPECT_EQ(bar->palette().color(QPalette::Highlight),
              designColor(DesignColor::brandGreen, bar->palette()))
        << "an analysis in green, a transfer in blue";
    // Two separate seconds, each with its own turn of the event loop, so the label is refreshed on
    // the way to 00:02 as it would be in use.
    services.clock->advance(1);
    QCoreApplication::processEvents();
    services.clock->advance(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(text(panel, "time"), QStringLiteral("Écoulé : 00:02"));

    // The clock stands still here: the label must be written again for the language alone, keeping
    // the same 00:02.
    AppModelTestAccess(*model).setAppLanguage(AppLanguage::italian);
    QCoreApplication::processEvents();
    EXPECT_EQ(text(panel, "time"), QStringLiteral("Trascorso : 00:02"));

    access.setShowsAnalysisProgress(false);
    access.setPhase(AppPhase::Kind::transferring);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->palette().color(QPalette::Highlight),
              designColor(DesignColor::brandBlue, bar->palette()));
    EXPECT_FALSE(estimate->isVisibleTo(&panel));
}

class StatusItemTest : public ::testing::Test, protected testing::ShellFixture {};

// Redrawing the tray icon is worth avoiding when the ring would look the same, so an update that
// leaves kind and percentage unchanged must not set it again.
TEST_F(StatusItemTest, FiftyEqualUpdatesSetTheIconOnce) {
    FakeTrayIcon tray(true);
    StatusItem item(status, controller, tray);
    // Building the item sets the icon once, before any work.
    EXPECT_EQ(tray.icons, 1);
    AppModelTestAccess(*model).setPhase(K::transferring);
    AppModelTestAccess(*model).setProgress(transfer(8, 1));
    QCoreApplication::processEvents();
    // The phase and the progress changed before a single turn of the event loop, and together they
    // cost one new icon.
    EXPECT_EQ(tray.icons, 2);
    for (int update = 0; update < 50; ++update) {
        TransferProgress same = transfer(8, 1);
        same.currentPath = QString::number(update); // a change that moves no percentage
        AppModelTestAccess(*model).setProgress(same);
        // Called in each pass, so that fifty refreshes really run; updates left to the event loop
        // could be folded into one and prove little.
        item.refresh();
    }
    EXPECT_EQ(tray.icons, 2);
    EXPECT_EQ(item.shownIndicator(), (StatusIndicator{I::transfer, 13}));
    // The summary truncates where the ring rounds.
    EXPECT_TRUE(tray.toolTip.endsWith(QStringLiteral("12 % · 1/8 fichiers · Temps restant : -")))
        << tray.toolTip.toStdString();
}

TEST_F(StatusItemTest, WithoutATrayTheApplicationDoesNotKeepRunningUnseen) {
    // The setting is on in both passes, so the tray's presence alone decides whether the menu ends
    // with the quit command.
    AppModelTestAccess(*model).setKeepRunningWhenWindowClosed(true);
    for (const bool available : {false, true}) {
        FakeTrayIcon tray(available);
        StatusItem item(status, controller, tray);
        EXPECT_EQ(controller.trayAvailable(), available);
        EXPECT_EQ(tray.shown, available);
        // The menu is never opened on screen, so the signal is sent by hand to have its entries
        // brought up to date before they are read.
        Q_EMIT item.menu()->aboutToShow();
        const QString last = item.menu()->actions().constLast()->text();
        EXPECT_EQ(last == QStringLiteral("Quitter Vistrel"), available);
    }
}

TEST_F(StatusItemTest, ATrayThatAppearsLaterShowsTheIconAndKeepsTheApplicationRunning) {
    AppModelTestAccess(*model).setKeepRunningWhenWindowClosed(true);
    FakeTrayIcon tray(false);
    StatusItem item(status, controller, tray);
    // Made after the item, so that only the tray's later arrival is counted and not what the item
    // reported while being built.
    QSignalSpy changes(&controller, &AppController::trayAvailabilityChanged);
    tray.appear();
    EXPECT_TRUE(controller.trayAvailable());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(tray.shown);
    Q_EMIT item.menu()->aboutToShow();
    EXPECT_EQ(item.menu()->actions().constLast()->text(), QStringLiteral("Quitter Vistrel"));
}

TEST_F(StatusItemTest, ThePanelClosesOnEscapeAndOnAPressOutside) {
    FakeTrayIcon tray(true);
    StatusItem item(status, controller, tray);
    QWidget elsewhere;
    elsewhere.show();
    // Stands for a press on the icon, with the pointer's position, beside which the panel opens.
    Q_EMIT tray.pressed(QPoint(700, 10));
    ASSERT_TRUE(item.panel()->isVisible());
    EXPECT_TRUE(item.panel()->windowFlags() & Qt::Tool);
    EXPECT_TRUE(item.panel()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(item.panel()->windowFlags() & Qt::FramelessWindowHint);
    QTest::keyClick(item.panel(), Qt::Key_Escape);
    EXPECT_FALSE(item.panel()->isVisible());
    Q_EMIT tray.pressed(QPoint(700, 10));
    ASSERT_TRUE(item.panel()->isVisible());
    // The click lands on another window of the same application, as a press outside the panel.
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    EXPECT_FALSE(item.panel()->isVisible());
    // A second press on the icon closes what the first opened.
    Q_EMIT tray.pressed(QPoint(700, 10));
    Q_EMIT tray.pressed(QPoint(700, 10));
    EXPECT_FALSE(item.panel()->isVisible());
}

} // namespace
} // namespace vistrel
