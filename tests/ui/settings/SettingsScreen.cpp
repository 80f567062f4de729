/*
 * Builds a whole settings window for tests on fake services, with a model, view models and a view
 * in French. The services are prepared before the model is made, and the window is shown and
 * settled before a test touches it.
 */
#include "ui/settings/SettingsScreen.h"

#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/settings/SettingsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace vistrel::testing {

SettingsScreen::SettingsScreen(std::vector<SyncProfile> profiles, QSize size,
                               const std::function<void(ModelServices&)>& prepare) {
    preparePictures();
    if (prepare)
        prepare(fakes);
    // Set after the prepare step, so these pickers replace any that it installed.
    fakes.services.saveFilePicker = savePicker;
    fakes.services.openFilePicker = openPicker;
    fakes.services.folderChooser = chooser;
    if (profiles.empty()) {
        model = fakes.makeModel();
        testing::waitFor(model->loadConfiguration(false));
    } else {
        model = fakes.makeLoadedModel(std::move(profiles));
    }
    testing::waitFor(model->relocateAppFiles(place.path()));
    viewModels = std::make_unique<ViewModelFactory>(*model);
    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("settingsWindow"));
    setEnvironmentLanguage(window.get(), AppLanguage::french);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    reopen();
    window->resize(size);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();
}

SettingsScreen::~SettingsScreen() {
    // Opens the gates first so that a picker still held can finish, then removes the widgets while
    // the model they use still exists.
    openPicker->gate.open();
    savePicker->gate.open();
    chooser->gate.open();
    window.reset();
}

void SettingsScreen::reopen() {
    // Deleting the old view also takes it out of the window's layout, leaving room for the new
    // one.
    delete view;
    view = new SettingsView(*viewModels, window.get());
    window->layout()->addWidget(view);
    view->show();
    settle();
}

void SettingsScreen::settle() {
    // Handling one event can post others, so a single pass could leave updates waiting.
    for (int turn = 0; turn < 4; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

void SettingsScreen::click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    settle();
}

void SettingsScreen::resize(int width) {
    window->resize(width, window->height());
    settle();
}

} // namespace vistrel::testing
