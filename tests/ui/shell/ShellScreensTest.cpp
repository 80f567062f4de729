// Pictures of the main window's sections and the tray panel on a real X server
// (scripts/with-xvfb), 1440 × 900, in the light and dark looks, through the picture harness
// (support/ScreenPictures.h: with their widget trees, checked for cut-off texts), and checked
// against the structure a person expects to see. The welcome tour and the about window are
// pictured offscreen by WelcomeAboutScreensTest.
#include "support/EventLoopTurn.h"
#include "support/ScreenPictures.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/DesignSetup.h"
#include "ui/history/HistoryPage.h"
#include "ui/manual/ManualDeploymentView.h"
#include "ui/profiles/ProfileView.h"
#include "ui/settings/SettingsView.h"
#include "ui/shell/AppMenus.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/MainWindowFrame.h"
#include "ui/shell/RootLayout.h"
#include "ui/shell/RootPrompts.h"
#include "ui/shell/RootView.h"
#include "ui/shell/SecondaryWindows.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/StatusPanel.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QSize windowSize(1440, 900);

// The frame the window manager last gave a shown window. QWidget takes a requested size or
// position at once, before the X server has it, so a wait on the widget's geometry right after
// a request passes before the answer, which may still move or resize it; the answer is the
// window's spontaneous move or resize.
class ShellScreensFrameAnswers final : public QObject {
public:
    explicit ShellScreensFrameAnswers(QWidget& window)
        : m_window(*window.windowHandle())
        , m_given(m_window.geometry()) {
        m_window.installEventFilter(this);
    }

    // Turns the event loop until the window manager's last answer is `frame`.
    bool waitFor(const QRect& frame) const {
        return QTest::qWaitFor([&] { return m_given == frame; }, 10'000);
    }
    bool waitFor(const QSize& size) const {
        return QTest::qWaitFor([&] { return m_given.size() == size; }, 10'000);
    }
    const QRect& given() const { return m_given; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->spontaneous()) {
            if (event->type() == QEvent::Move)
                m_given.moveTopLeft(static_cast<QMoveEvent*>(event)->pos());
            else if (event->type() == QEvent::Resize)
                m_given.setSize(static_cast<QResizeEvent*>(event)->size());
        }
        return false;
    }

private:
    QWindow& m_window;
    QRect m_given;
};

class ShellScreensTest : public ::testing::TestWithParam<AppAppearance>,
                         protected testing::ShellFixture {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override { applyAppearance(*qApp, GetParam(), false); }

    // French in the look of the test.
    testing::PictureVariant variant() const { return {GetParam(), {AppLanguage::french}}; }

    // Shows the window at the pictures' size and waits until the window manager has framed it
    // (it maps the window, and the X server exposes it, after placing it) and made it the
    // active one, as a user sees it.
    static void present(QWidget& window) {
        window.resize(windowSize);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_EQ(window.size(), windowSize);
    }

    static void expectDrawn(const QImage& image, const QString& name) {
        EXPECT_EQ(image.size(), windowSize) << name.toStdString();
        EXPECT_GT(testing::distinctColours(image), 20) << name.toStdString() << " looks blank";
    }
};

TEST_P(ShellScreensTest, EachSectionShowsTheSidebarAndItsPage) {
    MainWindow window(shell);
    auto* root = new RootView(shell, controller, viewModels);
    root->setPrompts(new RootPrompts(viewModels, root));
    window.setCentralWidget(root);
    present(window);
    const auto& rows = rootLayout::sectionRows();
    for (const rootLayout::SectionRow& row : rows) {
        model->selectSection(row.section);
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("section-%1").arg(static_cast<int>(row.section) + 1);
        expectDrawn(testing::pictureState(window, name, variant()), name);
        // Then as a user switches the open window: the other look, Italian, the large size.
        for (const testing::PictureVariant& live : testing::liveSwitches(window))
            testing::pictureState(window, name, live);
        testing::applyVariant(window, variant());

        const QListWidget* list = root->findChild<QListWidget*>(QStringLiteral("sections"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 6);
        QStringList titles;
        for (int index = 0; index < list->count(); ++index)
            titles << list->item(index)->text();
        EXPECT_EQ(titles,
                  (QStringList{QStringLiteral("Auto-déploiement"),
                               QStringLiteral("Déploiement manuel"), QStringLiteral("Historique"),
                               QStringLiteral("Profils"), QString(), QStringLiteral("Réglages")}));
        EXPECT_EQ(list->item(4)->flags(), Qt::NoItemFlags) << "the divider";
        EXPECT_NE(list->findChild<QWidget*>(QStringLiteral("divider")), nullptr);
        EXPECT_EQ(list->currentItem()->text(), row.title);
        const auto* version = root->findChild<QLabel*>(QStringLiteral("version"));
        ASSERT_NE(version, nullptr);
        EXPECT_TRUE(version->text().startsWith(QStringLiteral("Version ")))
            << version->text().toStdString();
        EXPECT_TRUE(version->isVisible());
        const QWidget* page = root->sectionPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), rawValue(row.section));
        if (row.section == AppSection::deployment) {
            // The deployment section is a screen of its own (tests/ui/deployment).
            EXPECT_NE(qobject_cast<const DeploymentView*>(page), nullptr);
        } else if (row.section == AppSection::history) {
            EXPECT_NE(qobject_cast<const HistoryPage*>(page), nullptr);
        } else if (row.section == AppSection::profiles) {
            EXPECT_NE(qobject_cast<const ProfileView*>(page), nullptr);
        } else if (row.section == AppSection::manualDeployment) {
            EXPECT_NE(qobject_cast<const ManualDeploymentView*>(page), nullptr);
        } else {
            EXPECT_EQ(row.section, AppSection::settings);
            EXPECT_NE(qobject_cast<const SettingsView*>(page), nullptr);
        }
        // The sidebar starts at its ideal width, the section fills the rest.
        EXPECT_EQ(root->sidebar()->width(), rootLayout::sidebarIdealWidth);
        EXPECT_FALSE(root->topBand()->isVisible());
    }
}

TEST_P(ShellScreensTest, AtTheSmallestWindowTheSidebarShowsQuitWhole) {
    // With a tray, the application keeps running with its window closed and offers to quit.
    controller.setTrayAvailable(true);
    MainWindow window(shell);
    // With its menus, as the application builds it.
    new AppMenus(shell, controller, *window.menuBar());
    auto* root = new RootView(shell, controller, viewModels);
    root->setPrompts(new RootPrompts(viewModels, root));
    window.setCentralWidget(root);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const ShellScreensFrameAnswers frames(window);
    window.resize(mainWindowFrame::minimumSize);
    ASSERT_TRUE(frames.waitFor(mainWindowFrame::minimumSize)) << "the window manager's answer";
    ASSERT_EQ(window.size(), mainWindowFrame::minimumSize);
    const auto* quit = root->findChild<QPushButton*>(QStringLiteral("quit"));
    ASSERT_NE(quit, nullptr);
    // With a newer version offered, the footer's tallest.
    AppModelTestAccess(*model).setAvailableUpdate(QStringLiteral("99.0"));
    QCoreApplication::processEvents();
    for (const testing::PictureVariant& language : testing::standardVariants(AppTextSize::large)) {
        testing::PictureVariant smallest = language;
        smallest.appearance = GetParam();
        testing::pictureState(window, QStringLiteral("smallest"), smallest);
        ASSERT_TRUE(quit->isVisible());
        EXPECT_EQ(quit->visibleRegion().boundingRect(), quit->rect())
            << smallest.name().toStdString() << ": quit is cut";
        EXPECT_GE(quit->height(), quit->sizeHint().height()) << smallest.name().toStdString();
    }
}

class TrayPanelScreensTest : public ::testing::Test, protected testing::ShellFixture {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }
};

// The tray panel in each state of the work, in the standard variants.
TEST_F(TrayPanelScreensTest, ThePanelShowsEachStateOfTheWork) {
    controller.setTrayAvailable(true);
    StatusPanel panel(status, controller);
    panel.showAt(QPoint(1200, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const auto label = [&](const char* name) {
        const auto* found = panel.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? found->text() : QString();
    };
    const auto picture = [&](const char* state) {
        QCoreApplication::processEvents();
        for (const QImage& image :
             testing::pictureStandardVariants(panel, QString::fromLatin1(state))) {
            EXPECT_GT(testing::distinctColours(image), 20) << state << " looks blank";
        }
        EXPECT_EQ(panel.width(), 460) << state;
    };
    AppModelTestAccess access(*model);

    // Nothing done yet, no profile; the application keeps running unseen, so it offers to quit.
    picture("rest");
    EXPECT_EQ(label("profile"), QStringLiteral("Aucun profil enregistré"));
    EXPECT_EQ(label("status"), QStringLiteral("Aucun transfert en cours"));
    EXPECT_EQ(label("counts"), QStringLiteral("0/0"));
    EXPECT_EQ(label("time"), QStringLiteral("-"));
    EXPECT_TRUE(panel.findChild<QPushButton*>(QStringLiteral("quit"))->isVisibleTo(&panel));

    testing::openTrustedProfile(*model,
                                testing::completeProfile(QStringLiteral("Site de production")));
    AnalysisProgress analysis;
    analysis.fraction = 0.42;
    analysis.localFiles = 1280;
    analysis.remoteFiles = 1175;
    analysis.startedAt = services.clock->now();
    access.setAnalysisProgress(analysis);
    access.setShowsAnalysisProgress(true);
    access.setPhase(AppPhase::Kind::analyzing);
    services.clock->advance(83);
    picture("analysis");
    EXPECT_EQ(label("time"), QStringLiteral("Écoulé : 01:23"));
    EXPECT_EQ(label("counts"), QStringLiteral("2455"));
    EXPECT_EQ(panel.actionButton()->text(), QStringLiteral("Arrêter"));

    // The analysis found changes on the server that wait for the user's choice.
    SyncChange conflict;
    conflict.relativePath = QStringLiteral("index.html");
    conflict.action = ChangeAction::modify;
    conflict.isSelected = true;
    conflict.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    analysis.fraction = 1;
    analysis.finishedAt = services.clock->now();
    access.setAnalysisProgress(analysis);
    access.setChanges({conflict});
    access.setPhase(AppPhase::Kind::awaitingConfirmation);
    picture("choice");
    EXPECT_TRUE(panel.remoteChangesRow()->isVisibleTo(&panel));
    EXPECT_EQ(panel.actionButton()->text(), QStringLiteral("Modifications à examiner"));
    testing::pictureStandardVariants(panel, QStringLiteral("choice"), AppTextSize::large);

    TransferProgress transfer;
    transfer.totalFiles = 40;
    transfer.completedFiles = 12;
    transfer.successfulFiles = 12;
    transfer.totalBytes = 48'000'000;
    transfer.transferredBytes = 14'400'000;
    transfer.bytesPerSecond = 280'000;
    transfer.startedAt = services.clock->now();
    access.setChanges({});
    access.setShowsAnalysisProgress(false);
    access.setProgress(transfer);
    access.setPhase(AppPhase::Kind::transferring);
    picture("transfer");
    EXPECT_EQ(label("status"), QStringLiteral("Transfert en cours"));
    EXPECT_EQ(label("counts"), QStringLiteral("12/40"));
    EXPECT_EQ(label("time"), QStringLiteral("02:00"));
    EXPECT_FALSE(panel.remoteChangesRow()->isVisibleTo(&panel));

    transfer.completedFiles = 40;
    transfer.successfulFiles = 40;
    transfer.transferredBytes = transfer.totalBytes;
    transfer.finishedAt = services.clock->now();
    access.setProgress(transfer);
    access.setPhase(AppPhase::Kind::completed);
    picture("completed");
    EXPECT_EQ(label("status"), QStringLiteral("Transfert terminé"));

    // Some files failed; the transfer waits for its own button, and the application quits
    // with its window.
    transfer.successfulFiles = 37;
    transfer.failedFiles = 3;
    SyncChange failedFile = conflict;
    failedFile.remoteConflict.reset();
    access.setChanges({failedFile});
    access.setProgress(transfer);
    access.setPhase(AppPhase::Kind::partialFailure);
    access.setCombinedTransferEnabled(false);
    access.setKeepRunningWhenWindowClosed(false);
    picture("failed");
    EXPECT_EQ(label("status"), QStringLiteral("Transfert avec erreur"));
    EXPECT_EQ(panel.actionButton()->text(), QStringLiteral("Lancer un transfert"));
    EXPECT_TRUE(panel.actionButton()->isEnabled()) << "the failed files are still selected";
    EXPECT_FALSE(panel.findChild<QPushButton*>(QStringLiteral("quit"))->isVisibleTo(&panel));
}

// The keeper on a real window under a window manager: showing the sidebar again in a window
// too narrow for it widens the window, sliding it left rather than past the screen's edge. The
// host is a plain window, whose minimum is the root view's own (the main window also keeps
// its stored frame to 795 points, which leaves the keeper nothing to do on a wide screen).
// Both hosts: a window with a layout, which Qt does not grow by itself, and a QMainWindow,
// which Qt grows to the right as soon as its content's minimum grows.
class WidthKeeperTest : public ::testing::TestWithParam<bool>, protected testing::ShellFixture {};

TEST_P(WidthKeeperTest, ShowingTheSidebarWidensTheWindowInsideTheScreen) {
    installDesign(*qApp);
    auto* root = new RootView(shell, controller, viewModels);
    root->setPrompts(new RootPrompts(viewModels, root));
    QMainWindow mainWindow;
    QWidget plainWindow;
    QWidget& window = GetParam() ? static_cast<QWidget&>(mainWindow) : plainWindow;
    if (GetParam()) {
        mainWindow.setCentralWidget(root);
    } else {
        auto* layout = new QVBoxLayout(&plainWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(root);
    }
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const ShellScreensFrameAnswers frames(window);
    const QRect available = window.screen()->availableGeometry();

    // Collapsed, the window may be as narrow as the section column; put it near the right
    // edge, 20 pixels short of it.
    root->splitter()->setSizes({0, root->splitter()->width()});
    QCoreApplication::processEvents();
    ASSERT_TRUE(root->sidebarCollapsed());
    const QRect narrow(available.right() - 620, 100, 600, 700);
    window.setGeometry(narrow);
    ASSERT_TRUE(frames.waitFor(narrow))
        << frames.given().x() << " " << frames.given().width() << ": the window manager's answer";

    root->showSidebar();
    // The sidebar comes back at its narrowest (210) beside the section column's 560.
    const int needed = rootLayout::sidebarMinimumWidth + rootLayout::detailMinimumWidth;
    // Settled once the window manager has answered the keeper's move and resize (a loaded
    // machine may take a while, and may answer them one at a time).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect shown = window.geometry();
            return window.width() >= needed && shown.width() == root->minimumWidth() &&
                   shown.right() <= available.right() && shown.left() >= available.left();
        },
        10'000));
    const QRect frame = window.geometry();
    EXPECT_TRUE(frames.waitFor(frame)) << "the window manager gave the frame asked for";
    EXPECT_GE(root->width(), root->minimumWidth());
    EXPECT_EQ(frame.width(), root->minimumWidth());
    EXPECT_LE(frame.right(), available.right()) << "slid left to stay on the screen";
    EXPECT_GE(frame.left(), available.left());
    EXPECT_EQ(frame.y(), narrow.y());
    EXPECT_EQ(frame.height(), narrow.height());
    EXPECT_FALSE(root->sidebarCollapsed());

    // Wide enough already: collapsing and showing the sidebar again leaves the frame alone.
    const QRect wide(available.left() + 40, 100, 1100, 700);
    window.setGeometry(wide);
    ASSERT_TRUE(frames.waitFor(wide)) << "the window manager's answer";
    root->splitter()->setSizes({0, root->splitter()->width()});
    QCoreApplication::processEvents();
    ASSERT_TRUE(root->sidebarCollapsed());
    root->showSidebar();
    // The keeper's pass is queued; any frame it asks for is the widget's at once.
    ASSERT_TRUE(testing::runQueuedWorkToTheEnd());
    EXPECT_FALSE(root->sidebarCollapsed());
    EXPECT_EQ(window.geometry(), wide);
    EXPECT_EQ(frames.given(), wide);
}

INSTANTIATE_TEST_SUITE_P(Hosts, WidthKeeperTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "mainWindow" : "plainWindow";
});

INSTANTIATE_TEST_SUITE_P(Looks, ShellScreensTest,
                         ::testing::Values(AppAppearance::light, AppAppearance::dark),
                         [](const auto& info) {
                             return info.param == AppAppearance::dark ? "dark" : "light";
                         });

// On this screen, 900 pixels high, the tour opens whole: its frame, title bar included,
// inside the screen's free area, so that "Commencer" at its end can be reached.
TEST(ShellWindowPlacementTest, TheWelcomeTourOpensWithItsFrameOnTheScreen) {
    testing::ShellFixture f;
    registerSecondaryWindows(f.windows, f.shell, f.controller);
    f.controller.openWindow(QStringLiteral("welcome"));
    QWidget* welcome = f.windows.window(QStringLiteral("welcome"));
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(welcome));
    const QRect available = welcome->screen()->availableGeometry();
    // Framed by the window manager, then kept inside the area.
    const auto placed = [&] {
        const QRect frame = welcome->frameGeometry();
        return frame.height() > welcome->height() && available.contains(frame);
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 10'000))
        << "frame " << welcome->frameGeometry().y() << "+" << welcome->frameGeometry().height()
        << " in " << available.y() << "+" << available.height();
    welcome->close();
}

} // namespace
} // namespace vistrel
