#pragma once

#include "core/Date.h"
#include "editing/EditingFiles.h"
#include "editing/RemoteEditingSession.h"
#include "local/files/LocalCopy.h"
#include "model/FileSnapshot.h"
#include "model/ManualRemoteAccess.h"
#include "model/ManualRowProgress.h"
#include "model/SyncProfile.h"
#include "rules/ProtectionPolicy.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

class DestinationTransportFactory;
class WorkerPool;

// The profile's folder in the editing workspace: its sanitized name, followed by " (" and the
// first four characters of its identifier when another profile's name sanitizes the same.
QString workspaceFolderName(const SyncProfile& profile, const std::vector<SyncProfile>& profiles);

// All the file work of remote editing and its two exchanges with the destination. It keeps no
// state: everything is on disk. Blocking work runs on the workers, so the once-a-second poll
// of a copy goes on while a send waits on the network. Operations are awaited from the main
// thread and continue there.
class RemoteEditingService {
public:
    using PreparedDestination = editing::PreparedDestination;
    // Awaited before the send goes on, and again just before the upload; throws to stop it.
    using Checkpoint = std::function<QCoro::Task<void>()>;

    // `transports` builds the destination of a session's profile; `injectedRemote`, when
    // present, is used instead (tests).
    RemoteEditingService(std::shared_ptr<WorkerPool> pool,
                         std::shared_ptr<const DestinationTransportFactory> transports,
                         std::optional<ManualRemoteAccess> injectedRemote = std::nullopt);

    const std::optional<ManualRemoteAccess>& injectedRemote() const { return m_injectedRemote; }

    // Lays out root / folderName / relativePath: the missing folders are created, the
    // profile's folder gets mode 0700, and a file already there is moved aside under a dated
    // name. A folder or link at the copy's place is refused with `unsupportedEntry`.
    QCoro::Task<PreparedDestination> prepareDestination(QString root, QString folderName,
                                                        QString relativePath, Date date,
                                                        std::stop_token stop = {});
    // A copy record of an earlier run: nothing there (none), an unchanged copy now removed
    // (false), or a copy left in place (true).
    QCoro::Task<std::optional<bool>> recoverCopies(QString relativePath, QString baselineDigest,
                                                   QString workspace);
    // Removes the copy when its digest is the expected one (any content without one) and the
    // folders it leaves empty below `scopeRoot`; false when its content differs.
    QCoro::Task<bool> removeLocalCopy(QString copy, QString scopeRoot,
                                      std::optional<QString> expectedDigest);
    QCoro::Task<FileSnapshot> snapshot(QString file, std::stop_token stop = {});
    // `previous` itself while size and modification date hold, else a full snapshot.
    QCoro::Task<FileSnapshot> checkLocalCopy(QString file, FileSnapshot previous,
                                             std::stop_token stop = {});
    QCoro::Task<QString> makeEditingDirectory();

    // Sends the copy back only while the server holds the baseline; returns the digest of the
    // content now there.
    QCoro::Task<QString> send(RemoteEditingSession session, QString password,
                              ProtectionPolicy protection, Checkpoint checkpoint,
                              ManualTransferEventHandler report, std::stop_token stop = {});
    // Both versions as text, with the server's digest.
    QCoro::Task<RemoteEditingComparison> compare(RemoteEditingSession session, QString password,
                                                 std::stop_token stop = {});

private:
    using RemoteBody = std::function<QCoro::Task<void>(ManualRemoteAccess&)>;
    // Runs `body` on the injected access, or inside the session profile's destination.
    QCoro::Task<void> withRemote(const RemoteEditingSession& session, const QString& password,
                                 RemoteBody body, std::stop_token stop);
    QCoro::Task<QString> sendInFolder(RemoteEditingSession session, QString password,
                                      QString folder, Checkpoint checkpoint,
                                      ManualTransferEventHandler report, std::stop_token stop);
    QCoro::Task<RemoteEditingComparison> compareInFolder(RemoteEditingSession session,
                                                         QString password, QString folder,
                                                         std::stop_token stop);

    std::shared_ptr<WorkerPool> m_pool;
    std::shared_ptr<const DestinationTransportFactory> m_transports;
    std::optional<ManualRemoteAccess> m_injectedRemote;
};

} // namespace vistrel
