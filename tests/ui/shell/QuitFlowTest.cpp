#include "ui/shell/QuitFlow.h"

#include "app/AppModelFixture.h"
#include "app/HeldTransport.h"
#include "app/LocalAnalysis.h"
#include "app/viewmodels/ShellViewModel.h"
#include "support/Gate.h"
#include "support/PoolRefusesJobs.h"
#include "support/WaitFor.h"
#include "ui/shell/AppController.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/WindowRegistry.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <qcoro/qcorosignal.h>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Answers as told; while `open` is closed, each alert stays up until the test opens it.
struct ScriptedPrompts final : QuitPrompts {
    bool stopAnswer = true;
    bool discardUnsentAnswer = true;
    SaveAnswer saveAnswer = SaveAnswer::save;
    std::function<void()> whileAsking;
    testing::Gate open;
    int asked = 0;

    QCoro::Task<bool> confirmStop(AppLanguage) override { return ask(stopAnswer); }
    QCoro::Task<bool> confirmDiscardUnsent(int, AppLanguage) override {
        return ask(discardUnsentAnswer);
    }
    QCoro::Task<SaveAnswer> confirmSave(AppLanguage) override { return ask(saveAnswer); }

    template <class T>
    QCoro::Task<T> ask(T answer) {
        ++asked;
        if (whileAsking)
            whileAsking();
        auto passing = open.pass();
        co_await passing;
        co_return answer;
    }
};

// Opens when the test says so; the manual deployment's end of editing waits on it.
class Gate final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

class QuitFlowTest : public ::testing::Test {
protected:
    testing::ModelServices services;
    std::unique_ptr<AppModel> model = services.makeModel();
    ScriptedPrompts prompts;
    ShellViewModel shell{*model};
    QuitFlow flow{shell, prompts};
    int quits = 0;
    int shown = 0;

    QuitFlowTest() {
        flow.setQuitApplication([this] { ++quits; });
        flow.setShowMainWindow([this] { ++shown; });
    }

    bool settled() {
        return testing::waitUntil([&] {
            return flow.state() == QuitFlow::State::running ||
                   flow.state() == QuitFlow::State::quitting;
        });
    }
};

TEST_F(QuitFlowTest, AsksOnlyWhatIsAtStakeAndQuitsOnlyWhenNothingIsLost) {
    using Answer = QuitPrompts::SaveAnswer;
    struct Case {
        const char* name;
        bool busy;
        bool unsaved;
        bool saveRunning;
        bool loadFailed;
        bool stopAnswer;
        Answer saveAnswer;
        int asked;
        bool quits;
    };
    const Case cases[] = {
        {"idle, nothing unsaved", false, false, false, false, true, Answer::save, 0, true},
        {"busy, stop refused", true, false, false, false, false, Answer::save, 1, false},
        {"busy, stop accepted", true, false, false, false, true, Answer::save, 1, true},
        {"unsaved, cancelled", false, true, false, false, true, Answer::cancel, 1, false},
        {"unsaved, left unsaved", false, true, false, false, true, Answer::discard, 1, true},
        {"unsaved, saved", false, true, false, false, true, Answer::save, 1, true},
        // The save cannot run: the application stays open with the changes.
        {"unsaved, save impossible", false, true, false, true, true, Answer::save, 1, false},
        // An automatic save under way is awaited, not asked about.
        {"unsaved, save running", false, true, true, false, true, Answer::cancel, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ModelServices caseServices;
        const auto caseModel = caseServices.makeModel();
        ScriptedPrompts casePrompts;
        casePrompts.stopAnswer = c.stopAnswer;
        casePrompts.saveAnswer = c.saveAnswer;
        ShellViewModel caseShell(*caseModel);
        QuitFlow caseFlow(caseShell, casePrompts);
        int caseQuits = 0;
        int caseShown = 0;
        caseFlow.setQuitApplication([&] { ++caseQuits; });
        caseFlow.setShowMainWindow([&] { ++caseShown; });
        if (c.busy)
            AppModelTestAccess(*caseModel).setPhase(AppPhase::Kind::transferring);
        AppModelTestAccess(*caseModel).setConfigurationNeedsSaving(c.unsaved);
        AppModelTestAccess(*caseModel).setConfigurationLoadFailed(c.loadFailed);
        if (c.saveRunning) {
            caseModel->configurationDidChange();
            ASSERT_TRUE(caseModel->isSavingChanges());
            ASSERT_TRUE(caseModel->hasUnsavedChanges());
        }

        caseFlow.requestQuit();
        ASSERT_TRUE(testing::waitUntil([&] {
            return caseFlow.state() == QuitFlow::State::running ||
                   caseFlow.state() == QuitFlow::State::quitting;
        }));
        EXPECT_EQ(casePrompts.asked, c.asked);
        EXPECT_EQ(caseQuits, c.quits ? 1 : 0);
        EXPECT_EQ(caseShown, c.quits ? 0 : 1);
        EXPECT_EQ(caseModel->isTerminating(), c.quits);
        // The application quits only once nothing of the model can run on a worker any more;
        // a quit called off leaves the workers taking jobs.
        EXPECT_EQ(testing::poolRefusesJobs(*caseServices.services.workers), c.quits);
        if (c.busy) {
            EXPECT_EQ(caseModel->phase().kind(),
                      c.stopAnswer ? AppPhase::Kind::stopping : AppPhase::Kind::transferring);
        }
    }
}

// The alert is awaited, not run in a loop of its own: the application goes on while it is
// open, and a second request (the tray, a signal) meanwhile is turned away.
TEST_F(QuitFlowTest, TurnsAwayRequestsWhileAskingAndWhileWaiting) {
    AppModelTestAccess(*model).setConfigurationNeedsSaving(true);
    prompts.saveAnswer = QuitPrompts::SaveAnswer::discard;
    prompts.whileAsking = [this] { flow.requestQuit(); };
    prompts.open.close();
    Gate gate;
    int ends = 0;
    flow.setEndEditingSessions([&](RemoteEditingQuitDigests) -> QCoro::Task<void> {
        ++ends;
        co_await qCoro(&gate, &Gate::opened);
    });
    flow.requestQuit();
    EXPECT_EQ(prompts.asked, 1);
    EXPECT_EQ(flow.state(), QuitFlow::State::confirming);
    bool handled = false;
    QMetaObject::invokeMethod(
        model.get(), [&] { handled = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(testing::waitUntil([&] { return handled; }));
    EXPECT_EQ(flow.state(), QuitFlow::State::confirming) << "the alert is still open";
    flow.requestQuit();
    prompts.open.open();
    ASSERT_TRUE(testing::waitUntil([&] { return ends == 1; }));
    flow.requestQuit();
    Q_EMIT gate.opened();
    ASSERT_TRUE(settled());
    EXPECT_EQ(prompts.asked, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(quits, 1);
}

// The real alerts: window-modal over the main window and answered once a button is pressed,
// while the caller's event loop runs; an alert that goes with its window answers as cancelled.
TEST(QuitPromptsTest, AnAlertIsOpenedOverItsWindowAndAwaited) {
    QWidget window;
    window.show();
    MessageBoxQuitPrompts prompts([&] { return &window; });
    const auto openAlert = [&] {
        QMessageBox* alert = nullptr;
        EXPECT_TRUE(testing::waitUntil([&] {
            alert = window.findChild<QMessageBox*>(QStringLiteral("quitPrompt"));
            return alert && alert->isVisible();
        }));
        return alert;
    };
    const auto press = [](QMessageBox* alert, const char* label) {
        for (QAbstractButton* button : alert->buttons()) {
            if (button->text() == QString::fromUtf8(label))
                return button->click();
        }
        ADD_FAILURE() << "no button " << label;
    };

    QCoro::Task<bool> stopping = prompts.confirmStop(AppLanguage::french);
    QMessageBox* alert = openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(stopping.isReady()) << "the call returned while the alert is open";
    press(alert, "Arrêter et quitter");
    EXPECT_TRUE(testing::waitFor(std::move(stopping)));

    QCoro::Task<QuitPrompts::SaveAnswer> saving = prompts.confirmSave(AppLanguage::french);
    alert = openAlert();
    ASSERT_NE(alert, nullptr);
    press(alert, "Quitter sans enregistrer");
    EXPECT_EQ(testing::waitFor(std::move(saving)), QuitPrompts::SaveAnswer::discard);
    EXPECT_TRUE(testing::waitUntil([&] { return !window.findChild<QMessageBox*>(); }))
        << "an answered alert is deleted";

    QCoro::Task<bool> discarding = prompts.confirmDiscardUnsent(2, AppLanguage::french);
    alert = openAlert();
    ASSERT_NE(alert, nullptr);
    delete alert;
    EXPECT_FALSE(testing::waitFor(std::move(discarding)));
}

// Work started while the editing copies end would be cut off by the quit unconfirmed.
TEST_F(QuitFlowTest, NothingStartsWhileTheEditingCopiesEnd) {
    QTemporaryDir source;
    QTemporaryDir target;
    testing::openTrustedProfile(*model, testing::localTargetProfile(source.path(), target.path()));
    ASSERT_TRUE(model->canAnalyze());
    Gate gate;
    bool ending = false;
    flow.setEndEditingSessions([&](RemoteEditingQuitDigests) -> QCoro::Task<void> {
        ending = true;
        co_await qCoro(&gate, &Gate::opened);
    });
    flow.requestQuit();
    ASSERT_TRUE(testing::waitUntil([&] { return ending; }));
    // The global shortcut and the menu item both come down to this call.
    model->analyzeOrTransfer();
    model->startAnalysis(true);
    EXPECT_EQ(model->phase().kind(), AppPhase::Kind::ready);
    EXPECT_TRUE(model->isTerminating());
    EXPECT_EQ(quits, 0);
    Q_EMIT gate.opened();
    ASSERT_TRUE(settled());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(model->phase().kind(), AppPhase::Kind::ready);
}

// Closing the main window while nothing keeps the application running: a transfer held at
// its gate goes on, the application with it, and it quits once the transfer has ended, with no
// alert to stop it; the window opened again before calls the quit off.
class CloseWhenIdleTest : public ::testing::Test {
protected:
    std::shared_ptr<testing::HeldTransport::Gates> gates =
        std::make_shared<testing::HeldTransport::Gates>();
    testing::LocalAnalysis analysis{[gates = gates](std::unique_ptr<DestinationTransport> made) {
        return std::make_unique<testing::HeldTransport>(std::move(made), gates);
    }};
    AppModel& model = *analysis.model;
    ScriptedPrompts prompts;
    ShellViewModel shell{model};
    QuitFlow flow{shell, prompts};
    WindowRegistry windows;
    AppController controller{model, windows, flow};
    int quits = 0;

    CloseWhenIdleTest() {
        flow.setQuitApplication([this] { ++quits; });
        windows.registerWindow(QStringLiteral("main"), [this] { return new MainWindow(shell); });
        AppModelTestAccess(model).setKeepRunningWhenWindowClosed(false);
        testing::writeBytes(analysis.source() + QStringLiteral("/index.html"), "<p>1</p>");
    }
    ~CloseWhenIdleTest() override { delete windows.window(QStringLiteral("main")); }

    // The analysis goes on into its transfer, which waits at its gate.
    void startHeldTransfer() {
        gates->transfer.close();
        model.startAnalysis(true);
        ASSERT_TRUE(testing::waitUntil(
            [&] { return model.phase().kind() == AppPhase::Kind::transferring; }));
    }
    void closeMainWindow() {
        controller.showMainWindow();
        QWidget* window = windows.window(QStringLiteral("main"));
        ASSERT_NE(window, nullptr);
        window->close();
        // The close reaches the controller on the next turn.
        bool turned = false;
        QMetaObject::invokeMethod(
            &controller, [&] { turned = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(testing::waitUntil([&] { return turned; }));
    }
};

TEST_F(CloseWhenIdleTest, TheApplicationQuitsOnceTheTransferHasEnded) {
    startHeldTransfer();
    closeMainWindow();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(flow.state(), QuitFlow::State::running) << "nothing asked, nothing stopped";
    EXPECT_EQ(prompts.asked, 0);
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::transferring);

    gates->transfer.open();
    ASSERT_TRUE(testing::waitUntil([&] { return quits == 1; }));
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::completed);
    EXPECT_EQ(prompts.asked, 0) << "the transfer had ended: no stop to confirm";
    EXPECT_TRUE(QFile::exists(analysis.target() + QStringLiteral("/index.html")));
}

TEST_F(CloseWhenIdleTest, OpeningTheWindowAgainCallsTheQuitOff) {
    startHeldTransfer();
    closeMainWindow();
    controller.showMainWindow();
    gates->transfer.open();
    analysis.settle();
    // The turn in which the end of the run is told to whoever waits on it.
    bool turned = false;
    QMetaObject::invokeMethod(
        &controller, [&] { turned = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(testing::waitUntil([&] { return turned; }));
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::completed);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(flow.state(), QuitFlow::State::running);
    EXPECT_TRUE(windows.window(QStringLiteral("main"))->isVisible());

    // Closed again with nothing running, it quits with no wait for work.
    closeMainWindow();
    EXPECT_TRUE(testing::waitUntil([&] { return quits == 1; }));
    EXPECT_EQ(prompts.asked, 0);
}

} // namespace
} // namespace vistrel

#include "QuitFlowTest.moc"
#include "support/WaitUntil.h"
