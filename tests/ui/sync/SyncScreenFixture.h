#pragma once

#include "app/AppModelFixture.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "sync/MemoryCloudTransport.h"

#include <QWidget>

#include <memory>

class QScrollArea;

namespace vistrel {

class SyncView;

namespace testing {

inline const CloudSyncAccount sampleAccount{QUrl(QStringLiteral("https://dav.example.org/ana/")),
                                            QStringLiteral("ana"), QByteArray(16, 's'), 600'000};

// A loaded model syncing through a memory cloud, with or without a stored account, and the
// sync page in a window as the settings will place it.
struct SyncScreen {
    explicit SyncScreen(bool withAccount = true, std::vector<SyncProfile> profiles = {
                                                     completeProfile(QStringLiteral("Vitrine"))});
    ~SyncScreen();

    void settle();
    // The first-sync sheet once exposed and active, or none.
    QWidget* sheet();
    // Shows `activity` with sync on or off as the model would.
    void show(bool enabled, CloudSyncActivity activity);

    ModelServices fakes;
    std::shared_ptr<MemoryCloudServer> cloud = std::make_shared<MemoryCloudServer>();
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ViewModelFactory> viewModels;
    QWidget window;
    QScrollArea* scroll = nullptr;
    SyncView* page = nullptr;
};

} // namespace testing
} // namespace vistrel
