#pragma once

#include "app/ConnectionFixture.h"
#include "app/FakeFileDialogs.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/profiles/ProfileActionBar.h"
#include "ui/profiles/ProfileView.h"
#include "ui/shell/PlaceholderPage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel::testing {

// The profile editor page in a window of its own, over a model loaded from a library of
// `profiles` (none: a first start), on fake services: a keyring that records its reads, a
// destination that answers tests, and a save dialog the test answers.
struct ProfileViewFixture {
    ModelServices fakes;
    std::shared_ptr<RecordingKeychain> keychain = std::make_shared<RecordingKeychain>();
    std::shared_ptr<FakeDestination> destination = std::make_shared<FakeDestination>();
    std::shared_ptr<FakeSaveFilePicker> picker = std::make_shared<FakeSaveFilePicker>();
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ViewModelFactory> factory;
    QWidget window;
    ProfileView* view = nullptr;

    explicit ProfileViewFixture(std::vector<SyncProfile> profiles = {sftpProfile()},
                                QSize size = QSize(1000, 900)) {
        preparePictures();
        fakes.services.keychain = keychain;
        fakes.services.transportFactory = fakeTransportFactory(destination);
        fakes.services.saveFilePicker = picker;
        model = profiles.empty() ? fakes.makeModel() : fakes.makeLoadedModel(std::move(profiles));
        factory = std::make_unique<ViewModelFactory>(*model);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new ProfileView(
            *factory, [] { return new PlaceholderPage; }, &window);
        layout->addWidget(view);
        setEnvironmentLanguage(&window, AppLanguage::french);
        window.resize(size);
        window.show();
        settle();
    }
    ~ProfileViewFixture() {
        // The window and its alerts go before the model they show.
        delete view;
    }

    AppModelTestAccess access() { return AppModelTestAccess(*model); }
    ProfileEditorViewModel::State state() const { return view->viewModel().state(); }
    // Lets the view models project the model's changes and the page follow them.
    void settle() {
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void settleSaves() {
        testing::waitFor(model->waitForConfigurationSaves());
        settle();
    }
    QStringList names() const {
        QStringList shown;
        for (const SyncProfile& profile : model->profiles())
            shown << profile.name;
        return shown;
    }
};

// The button of an alert that reads `text`.
inline QAbstractButton* buttonReading(QMessageBox* alert, const QString& text) {
    for (QAbstractButton* button : alert->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The toolbar's button as it shows now, with or without its title.
inline ManualActionButton* action(ProfileViewFixture& f, ProfileActionBar::Action which) {
    return f.view->actionBar()->button(which);
}

inline void click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace vistrel::testing
