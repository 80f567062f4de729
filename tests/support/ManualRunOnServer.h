#pragma once

#include "manual/ManualTransferService.h"
#include "model/CredentialSource.h"
#include "support/WaitFor.h"

#include <QMap>
#include <QStringList>

#include <functional>

namespace vistrel::testing {

// The rows a manual transfer run ended, by selected path.
struct ManualRunRows {
    QStringList succeeded;
    // Messages by selected path.
    QMap<QString, QString> failed;
    // Called with each succeeded path as it is reported, before the run goes on.
    std::function<void(const QString&)> onSucceeded;

    ManualTransferEventHandler handler() {
        return [this](ManualTransferEvent event) -> QCoro::Task<void> {
            if (const auto* done = event.as<ManualTransferEvent::Succeeded>()) {
                succeeded << done->id;
                if (onSucceeded)
                    onSucceeded(done->id);
            }
            if (const auto* refused = event.as<ManualTransferEvent::Failed>())
                failed.insert(refused->id, refused->message);
            co_return;
        };
    }
};

// Runs `arguments` through `manual` inside one lending of the server `service`'s manual access,
// as the manual screen does, and waits for its end. `adapt`, when given, makes the access the
// run gets from the lent one (a test holding some calls at a gate).
template <class Service>
void runManualTransferOn(Service& service, ManualTransferService& manual,
                         const SyncProfile& profile, const QString& password,
                         ManualTransferArguments& arguments,
                         std::function<ManualRemoteAccess(const ManualRemoteAccess&)> adapt = {}) {
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> body =
        [&](ManualRemoteAccess& lent) -> QCoro::Task<void> {
        ManualRemoteAccess access = adapt ? adapt(lent) : lent;
        arguments.remoteAccess = &access;
        co_await manual.submitTransfer(access, arguments, profile, {});
    };
    testing::waitFor(
        service.withManualAccess(profile, CredentialSource::known(password), body, {}));
}

} // namespace vistrel::testing
