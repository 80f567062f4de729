#pragma once

#include "app/AppModel.h"
#include "app/AppModelTestAccess.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/ShellViewModel.h"
#include "app/viewmodels/StatusViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/TaskHandle.h"
#include "support/FakeClock.h"
#include "support/PictureLanguage.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/shell/AppController.h"
#include "ui/shell/AppMenus.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/RootPrompts.h"
#include "ui/shell/RootView.h"
#include "ui/shell/WindowRegistry.h"

#include <QMenuBar>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// The main window as the program puts it together (src/main.cpp) over a model of the test's
// own: the shell's two view models, the sections' factory, the window registry, the quit flow
// with its alerts, the controller, and the window with its menus, root view and prompts. Shown
// at the size of the screen scripts/with-xvfb makes.
struct ProgramWindow {
    explicit ProgramWindow(AppModel& model)
        : model(model) {
        // The window follows its model's language: the pictures set it there, as a person's
        // choice does (support/PictureLanguage.h).
        AppModel* followed = &model;
        followPictureLanguage({followed, [followed] { return followed->appLanguage(); },
                               [followed](AppLanguage language) {
                                   AppModelTestAccess(*followed).setAppLanguage(language);
                               }});
        windows.registerWindow(QStringLiteral("main"), [this] {
            auto* window = new MainWindow(shell);
            new AppMenus(shell, controller, *window->menuBar());
            auto* root = new RootView(shell, controller, viewModels);
            root->setPrompts(new RootPrompts(viewModels, root));
            window->setCentralWidget(root);
            return window;
        });
    }

    void show() {
        controller.showMainWindow();
        QWidget& shown = window();
        shown.resize(size);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        // The window takes its size when the window manager answers.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == size; }, 10'000));
        QCoreApplication::processEvents();
    }

    QWidget& window() const { return *windows.window(QStringLiteral("main")); }
    RootView& root() const { return *window().findChild<RootView*>(); }
    RootPrompts& prompts() const { return *root().prompts(); }
    DeploymentView& deployment() const {
        auto* view = qobject_cast<DeploymentView*>(root().sectionPage());
        EXPECT_NE(view, nullptr) << "the deployment section is shown";
        return *view;
    }

    static constexpr QSize size{1440, 900};

    AppModel& model;
    ShellViewModel shell{model};
    StatusViewModel status{model};
    const ViewModelFactory viewModels{model};
    WindowRegistry windows;
    MessageBoxQuitPrompts quitPrompts{[this] { return windows.window(QStringLiteral("main")); }};
    QuitFlow quit{shell, quitPrompts};
    AppController controller{model, windows, quit};
};

// Runs the event loop until the model's operation (a housekeeping run too), and any it
// chained, has ended.
inline void settleOperation(AppModel& model) {
    std::shared_ptr<TaskHandle> waited;
    while (model.phase().isBusy() || model.remoteHousekeeping()) {
        const std::shared_ptr<TaskHandle> running = model.operationTask();
        ASSERT_TRUE(running && running != waited) << "busy with no operation running";
        vistrel::testing::waitFor(running->wait());
        waited = running;
    }
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// Pictures `window` as `state` (the standard variants) once, the first time `holds` is true
// when the model sends `signal`: in the turn after, once the model's step that sent it has set
// everything it sets, and with the model's clock moved on by the tenth of a second the screen
// waits before it redraws what changes with every file. `then` runs after the pictures (the
// test lets a held operation go on).
template <class Signal>
void pictureWhen(AppModel& model, Signal signal, FakeClock& clock, QWidget& window,
                 const QString& state, std::function<bool()> holds,
                 std::function<void()> then = {}) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&model, signal, &window, [=, &clock, &window] {
        if (!*connection || !holds())
            return;
        QObject::disconnect(*connection);
        *connection = {};
        QMetaObject::invokeMethod(
            &window,
            [=, &clock, &window] {
                clock.advance(DeploymentViewModel::progressRedrawInterval);
                pictureStandardVariants(window, state);
                if (then)
                    then();
            },
            Qt::QueuedConnection);
    });
}

} // namespace vistrel::testing
