/*
 * Shows the sync page in a real window over an in-memory cloud and fake services, so that tests
 * can put it in a chosen state without a server. The constructor leaves the window active and
 * settled. A test then forces a state with show() or fetches the open sheet with sheet(), and both
 * run settle() so that the widgets have caught up with the model.
 */
#include "SyncScreenFixture.h"

#include "support/ScreenPictures.h"
#include "ui/design/MotionPreference.h"
#include "ui/sync/CloudSyncActivationSheet.h"
#include "ui/sync/SyncView.h"

#include <QApplication>
#include <QJsonDocument>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

namespace vistrel::testing {

SyncScreen::SyncScreen(bool withAccount, std::vector<SyncProfile> profiles) {
    preparePictures();
    // The switch's knob then stands where the state says when the page is pictured.
    setApplicationReducesMotion(true);
    fakes.services.cloudSyncAllowed = true;
    if (withAccount) {
        fakes.services.cloudTransport = std::make_shared<MemoryCloudTransport>(cloud);
        // The account is written to the settings before the model is loaded, so the model starts
        // with it as after an earlier session. Without an account, neither it nor the transport is
        // set.
        fakes.settings->setValue(
            cloudSyncAccountSettingsKey,
            QJsonDocument(sampleAccount.toJson()).toJson(QJsonDocument::Compact));
    }
    model = fakes.makeLoadedModel(std::move(profiles));
    viewModels = std::make_unique<ViewModelFactory>(*model);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page = new SyncView(*viewModels);
    scroll->setWidget(page);
    layout->addWidget(scroll);
    window.resize(700, 1000);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
}

SyncScreen::~SyncScreen() {
    setApplicationReducesMotion(false);
    // A sheet left open by a test is dismissed before the page goes.
    if (page && page->sheet())
        page->sheet()->reject();
    settle();
}

void SyncScreen::settle() {
    // Several turns, because handling one event may post another. Unlike the live tests, no task
    // is waited for.
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
}

QWidget* SyncScreen::sheet() {
    settle();
    // Null when no sheet is open. A sheet that is open is made the active window first, so that it
    // has the focus when pictured or typed into.
    QWidget* shown = page->sheet();
    if (shown != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
    }
    return shown;
}

void SyncScreen::show(bool enabled, CloudSyncActivity activity) {
    AppModelTestAccess access(*model);
    // Starts from the current state so that only the switch changes, while the activity is
    // replaced as a whole. No sync is run.
    CloudSyncState state = model->cloudSync().cloudSyncState();
    state.isEnabled = enabled;
    access.setCloudSyncState(state);
    access.setCloudSyncActivity(activity);
    settle();
}

} // namespace vistrel::testing
