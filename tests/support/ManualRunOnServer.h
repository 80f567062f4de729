#pragma once

#include "manual/ManualTransferService.h"
#include "model/CredentialSource.h"
#include "model/ManualTransferFailureMessage.h"
#include "support/UploadsInTurn.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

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

// A selection of files under `localRoot`, each its own item, sent into "dest" three at a time
// as the manual screen sends them, with every event kept in `events`.
inline ManualTransferArguments oneFileItems(const QStringList& selection, const QString& localRoot,
                                            RemoteProtocol protocol,
                                            std::vector<ManualTransferEvent>& events) {
    ManualTransferArguments arguments;
    arguments.paths = selection;
    arguments.destinationDirectory = QStringLiteral("dest");
    arguments.localRoot = localRoot;
    arguments.protection = ProtectionPolicy(std::vector<ProtectionRule>{});
    arguments.destinationProtocol = protocol;
    arguments.fileConcurrency = 3;
    arguments.report = [&events](ManualTransferEvent event) -> QCoro::Task<void> {
        events.push_back(std::move(event));
        co_return;
    };
    return arguments;
}

// What a run of `oneFileItems` that `failure` ended has told and left: its items reported in
// the selection's order up to the one that met the failure, that one failed in the failure's
// words and those before it succeeded, each with its bytes under `placedRoot`/dest; a file of
// a later item may have landed whole, never in part.
inline void expectEndedAtTheItemThatMetIt(const std::vector<ManualTransferEvent>& events,
                                          const QStringList& selection,
                                          const std::exception_ptr& failure,
                                          RemoteProtocol protocol, const QString& localRoot,
                                          const QString& placedRoot) {
    const QStringList reported = itemsReportedTogether(events);
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported, selection.mid(0, reported.size()));
    QStringList succeeded;
    QStringList failed;
    for (const ManualTransferEvent& event : events) {
        if (event.as<ManualTransferEvent::Succeeded>())
            succeeded << event.id();
        if (const auto* refused = event.as<ManualTransferEvent::Failed>()) {
            failed << event.id();
            EXPECT_EQ(refused->message,
                      manualTransferFailureMessage(failure, AppLanguage::french, protocol,
                                                   OperationContext::transfer));
        }
    }
    EXPECT_EQ(failed, QStringList{reported.back()});
    EXPECT_EQ(succeeded, reported.mid(0, reported.size() - 1));
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const QString& name : selection) {
        const QString placed = placedRoot + QStringLiteral("/dest/") + name;
        const QByteArray sent = contents(localRoot + u'/' + name);
        if (succeeded.contains(name)) {
            EXPECT_EQ(contents(placed), sent) << name.toStdString();
        } else if (QFile::exists(placed)) {
            EXPECT_TRUE(selection.indexOf(name) >= selection.indexOf(failed.value(0)) &&
                        contents(placed) == sent)
                << name.toStdString();
        }
    }
}

} // namespace vistrel::testing
