#pragma once

#include "app/AppModelFixture.h"
#include "app/FakeTransport.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/KeychainError.h"
#include "support/WaitFor.h"

#include <QSet>

#include <coroutine>
#include <deque>
#include <gtest/gtest.h>

namespace vistrel::testing {

// Passwords in memory, with every read recorded, failures on demand, and answers held back
// on demand, as a keyring waiting for the user to unlock it would hold them.
class RecordingKeychain final : public CredentialStore {
public:
    struct Read {
        QString account;
        bool allowInteraction;
    };

    QCoro::Task<bool> hasPassword(QString account) override {
        co_await answerWhenLetGo();
        if (failure)
            throw KeychainError::status(*failure);
        co_return co_await m_items.hasPassword(account);
    }
    QCoro::Task<std::optional<QString>> password(QString account, bool allowInteraction) override {
        reads.push_back({account, allowInteraction});
        co_await answerWhenLetGo();
        if (failure)
            throw KeychainError::status(*failure);
        co_return co_await m_items.password(account, allowInteraction);
    }
    QCoro::Task<void> savePassword(QString password, QString account) override {
        co_await answerWhenLetGo();
        if (failure)
            throw KeychainError::status(*failure);
        co_await m_items.savePassword(password, account);
    }
    QCoro::Task<void> deletePassword(QString account) override {
        co_await answerWhenLetGo();
        if (failure || failingDeletes.contains(account))
            throw KeychainError::status(failure.value_or(KeychainError::internalFailureStatus));
        co_await m_items.deletePassword(account);
    }

    // The in-memory items answer at once.
    bool holds(const QString& account) { return testing::waitFor(m_items.hasPassword(account)); }
    void put(const QString& password, const QString& account) {
        testing::waitFor(m_items.savePassword(password, account));
    }

    // Operations asked for while held, not yet let go.
    std::size_t heldCount() const { return m_held.size(); }
    // Lets the oldest held operation go on; it runs to its end (or to its next wait) now.
    void letOneGo() {
        ASSERT_FALSE(m_held.empty());
        const std::coroutine_handle<> next = m_held.front();
        m_held.pop_front();
        next.resume();
    }
    void letAllGo() {
        hold = false;
        while (!m_held.empty())
            letOneGo();
    }

    std::vector<Read> reads;
    std::optional<int> failure;
    QSet<QString> failingDeletes;
    bool hold = false;

private:
    struct Holding {
        std::deque<std::coroutine_handle<>>* held;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) { held->push_back(waiting); }
        void await_resume() const noexcept {}
    };
    QCoro::Task<void> answerWhenLetGo() {
        if (!hold)
            co_return;
        Holding holding{&m_held};
        co_await holding;
    }

    InMemoryCredentialStore m_items;
    std::deque<std::coroutine_handle<>> m_held;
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
        AppModelTestAccess(*model).setProfiles(std::move(others));
        AppModelTestAccess(*model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*model).setProfile(profile);
    }

    const SyncProfile& profile() const { return model->profile(); }
    void storePassword(const QString& password) {
        keychain->put(password, profile().credentialAccount());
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
