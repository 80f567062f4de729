#pragma once

#include "app/AppModel.h"
#include "app/AppModelTestAccess.h"
#include "app/InMemorySettingsStore.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include <memory>
#include <type_traits>

namespace vistrel::testing {

// The desktop's side of notifications: reports `answer` as the permission, once `clock` has
// moved on by `answerDelay` seconds (at once when 0), grants a request when `grants`, and
// keeps what it was asked to show (or fails when `deliveryFails`).
class FakeNotificationClient final : public TransferNotificationClient {
public:
    explicit FakeNotificationClient(std::shared_ptr<Clock> clock)
        : m_clock(std::move(clock)) {}

    NotificationAuthorization answer = NotificationAuthorization::authorized;
    double answerDelay = 0;
    bool grants = false;
    bool deliveryFails = false;
    int requests = 0; // permission reads
    std::vector<TransferNotificationContent> delivered;
    DestinationHandler handler;

    QCoro::Task<NotificationAuthorization> authorizationStatus() override;
    QCoro::Task<bool> requestAuthorization() override;
    QCoro::Task<void> deliver(TransferNotificationContent content) override;
    void setDestinationHandler(DestinationHandler installed) override {
        handler = std::move(installed);
    }

private:
    std::shared_ptr<Clock> m_clock;
};

// Fakes for every service of the model; the library lives in a private folder.
struct ModelServices {
    ModelServices();
    // Lets work still under way on the workers (a model released while its start-up was
    // loading, say) finish and resume, so no suspended task outlives the test.
    ~ModelServices();

    // Counts fetches and returns `published`, or throws when `fetchFails`.
    std::optional<QString> published;
    bool fetchFails = false;
    int fetches = 0;

    QTemporaryDir folder;
    std::shared_ptr<InMemorySettingsStore> settings = std::make_shared<InMemorySettingsStore>();
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeNotificationClient> notifications =
        std::make_shared<FakeNotificationClient>(clock);
    // Whether the application is the active one; notifications are posted while it is not.
    bool foreground = false;
    AppServices services;

    std::unique_ptr<AppModel> makeModel(bool startsBackgroundTasks = false);
    // Saves `profiles` as the library, the first one selected, and loads a model from it.
    std::unique_ptr<AppModel> makeLoadedModel(std::vector<SyncProfile> profiles);
};

// The object that sends the signals of `Source`: the model, or the feature model of its own
// that `Source` is.
template <class Source>
Source& signalSource(AppModel& model) {
    if constexpr (std::is_same_v<Source, BadgesModel>)
        return model.badges();
    else if constexpr (std::is_same_v<Source, FeedbackModel>)
        return model.feedback();
    else if constexpr (std::is_same_v<Source, UpdatesModel>)
        return model.updates();
    else if constexpr (std::is_same_v<Source, RulesFeatureModel>)
        return model.rules();
    else if constexpr (std::is_same_v<Source, ArchivesFeatureModel>)
        return model.archives();
    else if constexpr (std::is_same_v<Source, CloudSyncModel>)
        return model.cloudSync();
    else
        return model;
}

SyncProfile completeProfile(const QString& name);
// A profile publishing `source` into the local target folder `target`, both bookmarked.
SyncProfile localTargetProfile(const QString& source, const QString& target);
// Makes `profile` the only, selected and edited profile, its connection already verified.
void openTrustedProfile(AppModel& model, const SyncProfile& profile);

} // namespace vistrel::testing
