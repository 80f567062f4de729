#pragma once

#include "core/OperationQueue.h"
#include "core/WorkerPool.h"
#include "platform/CredentialStore.h"

#include <memory>
#include <type_traits>

namespace vistrel {

// The one service under which every connection password is kept, whatever the protocol.
inline constexpr char16_t connectionPasswordService[] = u"be.dunmere.Vistrel.sftp";

// Passwords in the desktop keyring through the Secret Service, as items with the attributes
// "service" and "account". There is no fallback: when the service cannot be reached the
// operation fails, and nothing is ever written elsewhere. Each call to the service blocks
// (an unlock prompt for as long as the user takes), so it runs on `workers`; operations run
// one at a time, in the order they were asked for.
class SecretServiceCredentialStore final : public CredentialStore {
public:
    explicit SecretServiceCredentialStore(
        std::shared_ptr<WorkerPool> workers,
        QString service = QString::fromUtf16(connectionPasswordService));

    QCoro::Task<bool> hasPassword(QString account) override;
    QCoro::Task<std::optional<QString>> password(QString account, bool allowInteraction) override;
    // May ask the user to unlock the keyring.
    QCoro::Task<void> savePassword(QString password, QString account) override;
    // Never asks the user: a locked item is reported, not unlocked.
    QCoro::Task<void> deletePassword(QString account) override;

private:
    // Runs `work` on the workers once the operations asked for before it have ended.
    template <class F>
    QCoro::Task<std::invoke_result_t<F&>> inTurn(F work);

    std::shared_ptr<WorkerPool> m_workers;
    QString m_service;
    OperationQueue m_queue;
};

} // namespace vistrel
