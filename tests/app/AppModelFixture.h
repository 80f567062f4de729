#pragma once

#include "app/AppModel.h"
#include "app/InMemorySettingsStore.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include <memory>

namespace vistrel::testing {

// Answers every authorisation request with `answer`, once `clock` has moved on by
// `answerDelay` seconds (at once when 0).
class FakeNotificationService final : public TransferNotificationService {
public:
    explicit FakeNotificationService(std::shared_ptr<Clock> clock)
        : m_clock(std::move(clock)) {}

    NotificationAuthorization answer = NotificationAuthorization::authorized;
    double answerDelay = 0;
    int requests = 0;
    QCoro::Task<NotificationAuthorization> requestAuthorizationIfNeeded() override;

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
    std::shared_ptr<FakeNotificationService> notifications =
        std::make_shared<FakeNotificationService>(clock);
    AppServices services;

    std::unique_ptr<AppModel> makeModel(bool startsBackgroundTasks = false);
    // Saves `profiles` as the library, the first one selected, and loads a model from it.
    std::unique_ptr<AppModel> makeLoadedModel(std::vector<SyncProfile> profiles);
};

SyncProfile completeProfile(const QString& name);
// A profile publishing `source` into the local target folder `target`, both bookmarked.
SyncProfile localTargetProfile(const QString& source, const QString& target);
// Makes `profile` the only, selected and edited profile, its connection already verified.
void openTrustedProfile(AppModel& model, const SyncProfile& profile);

} // namespace vistrel::testing
