#pragma once

// The settings section on the real model, offscreen: a loaded library, an application folder
// the user authorised in a temporary folder, the real archive store and backup service, fake
// file dialogs, and the section in a window of its own as the root view places it.

#include "app/AppModelFixture.h"
#include "app/FakeFileDialogs.h"
#include "app/viewmodels/ViewModelFactory.h"

#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;

namespace vistrel {

class SettingsView;

namespace testing {

struct SettingsScreen {
    // `prepare` changes the services before the model is built (a real fetch, a real
    // notification client).
    explicit SettingsScreen(
        std::vector<SyncProfile> profiles = {completeProfile(QStringLiteral("Site"))},
        QSize size = QSize(1000, 820), const std::function<void(ModelServices&)>& prepare = {});
    ~SettingsScreen();

    // Builds the section anew, as a visit to it does.
    void reopen();
    // Lets the view models project and the layouts follow.
    static void settle();
    static void click(QAbstractButton* button);
    void resize(int width);

    ModelServices fakes;
    std::shared_ptr<FakeSaveFilePicker> savePicker = std::make_shared<FakeSaveFilePicker>();
    std::shared_ptr<FakeOpenFilePicker> openPicker = std::make_shared<FakeOpenFilePicker>();
    std::shared_ptr<FakeFolderChooser> chooser = std::make_shared<FakeFolderChooser>();
    QTemporaryDir place;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ViewModelFactory> viewModels;
    std::unique_ptr<QWidget> window;
    SettingsView* view = nullptr;
};

} // namespace testing
} // namespace vistrel
