#pragma once

#include "app/AppModelFixture.h"
#include "app/viewmodels/ShellViewModel.h"
#include "app/viewmodels/StatusViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "ui/shell/AppController.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/WindowRegistry.h"

#include <memory>

namespace vistrel::testing {

// The shell around a model on fake services, joined as the application joins it: the shell's
// view models, the sections' view-model factory, the window registry, the quit flow with its
// message-box alerts, and the controller.
struct ShellFixture {
    ModelServices services;
    std::unique_ptr<AppModel> model = services.makeModel();
    ShellViewModel shell{*model};
    StatusViewModel status{*model};
    ViewModelFactory viewModels{*model};
    WindowRegistry windows;
    MessageBoxQuitPrompts prompts;
    QuitFlow quit{shell, prompts};
    AppController controller{*model, windows, quit};
};

} // namespace vistrel::testing
