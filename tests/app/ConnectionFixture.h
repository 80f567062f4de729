#pragma once

#include "app/AppModelFixture.h"
#include "app/FakeTransport.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/KeychainError.h"
#include "support/WaitFor.h"

#include <QSet>

#include <gtest/gtest.h>

namespace vistrel::testing {

// Passwords in memory, with every read recorded and failures on demand.
class RecordingKeychain final : public CredentialStore {
public:
    struct Read {
        QString account;
        bool allowInteraction;
    };

    bool hasPassword(const QString& account) override {
        if (failure)
            throw KeychainError::status(*failure);
        return m_items.hasPassword(account);
    }
    std::optional<QString> password(const QString& account, bool allowInteraction) override {
        reads.push_back({account, allowInteraction});
        if (failure)
            throw KeychainError::status(*failure);
        return m_items.password(account, allowInteraction);
    }
    void savePassword(const QString& password, const QString& account) override {
        if (failure)
            throw KeychainError::status(*failure);
        m_items.savePassword(password, account);
    }
    void deletePassword(const QString& account) override {
        if (failure || failingDeletes.contains(account))
            throw KeychainError::status(failure.value_or(KeychainError::internalFailureStatus));
        m_items.deletePassword(account);
    }

    bool holds(const QString& account) { return m_items.hasPassword(account); }

    std::vector<Read> reads;
    std::optional<int> failure;
    QSet<QString> failingDeletes;

private:
    InMemoryCredentialStore m_items;
};

inline SyncProfile sftpProfile(std::optional<QString> pin = std::nullopt) {
    SyncProfile profile = completeProfile(QStringLiteral("Site"));
    profile.pinnedHostKeyFingerprint = std::move(pin);
    return profile;
}

// A model editing a saved, selected profile whose destination is `destination`.
struct Connection {
    ModelServices fakes;
    std::shared_ptr<RecordingKeychain> keychain = std::make_shared<RecordingKeychain>();
    std::shared_ptr<FakeDestination> destination = std::make_shared<FakeDestination>();
    std::unique_ptr<AppModel> model;

    explicit Connection(const SyncProfile& profile, std::vector<SyncProfile> others = {}) {
        fakes.services.keychain = keychain;
        fakes.services.transportFactory = fakeTransportFactory(destination);
        model = fakes.makeModel();
        others.insert(others.begin(), profile);
        model->setProfiles(std::move(others));
        model->setSelectedProfileID(profile.id);
        model->setProfile(profile);
    }

    const SyncProfile& profile() const { return model->profile(); }
    void storePassword(const QString& password) {
        keychain->savePassword(password, profile().credentialAccount());
    }
    // Runs the event loop until the running test has ended.
    void settle() {
        if (const auto running = model->operationTask())
            testing::waitFor(running->wait());
        ASSERT_FALSE(model->phase().isBusy());
    }
    void test(bool userInitiated = true) {
        model->testConnection(userInitiated);
        settle();
    }
};

} // namespace vistrel::testing
