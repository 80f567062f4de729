/*
 * Runs the blocking file functions of `editing` on the worker pool and gives sends and comparisons
 * their access to the destination. The wrappers move their arguments into a closure, so the work
 * owns its data while the coroutine is suspended, then await the result. `withRemote` takes either
 * the injected access or a transport made for the session's profile.
 */
#include "editing/RemoteEditingService.h"

#include "core/Cancellation.h"
#include "core/WorkerPool.h"
#include "local/files/LocalCopy.h"
#include "model/DestinationTransportFactory.h"

namespace vistrel {

// Sanitized names are compared, so two different names can collide too. With two profiles named
// "Site", the one whose identifier starts with 3f2a gets "Site (3F2A)", and the other gets its own
// suffix in the same way. The result depends on the whole list: adding or renaming another profile
// can change it.
QString workspaceFolderName(const SyncProfile& profile, const std::vector<SyncProfile>& profiles) {
    const QString base = sanitizedFileName(profile.name);
    for (const SyncProfile& other : profiles) {
        if (other.id != profile.id && sanitizedFileName(other.name) == base)
            return base + QStringLiteral(" (") +
                   profile.id.toString(QUuid::WithoutBraces).toUpper().left(4) + u')';
    }
    return base;
}

RemoteEditingService::RemoteEditingService(
    std::shared_ptr<WorkerPool> pool, std::shared_ptr<const DestinationTransportFactory> transports,
    std::optional<ManualRemoteAccess> injectedRemote)
    : m_pool(std::move(pool))
    , m_transports(std::move(transports))
    , m_injectedRemote(std::move(injectedRemote)) {}

QCoro::Task<RemoteEditingService::PreparedDestination>
RemoteEditingService::prepareDestination(QString root, QString folderName, QString relativePath,
                                         Date date, std::stop_token stop) {
    auto work = [root = std::move(root), folderName = std::move(folderName),
                 relativePath = std::move(relativePath), date, stop] {
        return editing::prepareDestination(root, folderName, relativePath, date, stop);
    };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<std::optional<bool>> RemoteEditingService::recoverCopies(QString relativePath,
                                                                     QString baselineDigest,
                                                                     QString workspace) {
    // No stop token is passed here, so the default one applies and the recovery runs to its end
    // once started.
    auto work = [relativePath = std::move(relativePath), baselineDigest = std::move(baselineDigest),
                 workspace = std::move(workspace)] {
        return editing::recoverCopies(relativePath, baselineDigest, workspace);
    };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<bool> RemoteEditingService::removeLocalCopy(QString copy, QString scopeRoot,
                                                        std::optional<QString> expectedDigest) {
    // As in `recoverCopies`, the removal takes no stop token.
    auto work = [copy = std::move(copy), scopeRoot = std::move(scopeRoot),
                 expectedDigest = std::move(expectedDigest)] {
        return editing::removeLocalCopy(copy, scopeRoot, expectedDigest);
    };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<FileSnapshot> RemoteEditingService::snapshot(QString file, std::stop_token stop) {
    auto work = [file = std::move(file), stop] { return editing::snapshot(file, stop); };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<FileSnapshot> RemoteEditingService::checkLocalCopy(QString file, FileSnapshot previous,
                                                               std::stop_token stop) {
    auto work = [file = std::move(file), previous = std::move(previous), stop] {
        return editing::checkLocalCopy(file, previous, stop);
    };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<QString> RemoteEditingService::makeEditingDirectory() {
    // The qualifier is needed: the bare name would mean this method, not the free function.
    auto work = [] { return editing::makeEditingDirectory(); };
    co_return co_await m_pool->run(std::move(work));
}

// Holds `session` and `password` by reference across suspensions, so the caller must keep both
// alive until the task ends; `sendInFolder` and `compareInFolder` own them as parameters.
QCoro::Task<void> RemoteEditingService::withRemote(const RemoteEditingSession& session,
                                                   const QString& password, RemoteBody body,
                                                   std::stop_token stop) {
    if (m_injectedRemote) {
        // The body takes a mutable reference, so it gets a copy and the stored access stays as it
        // was injected. Password and stop token are not used on this path.
        ManualRemoteAccess access = *m_injectedRemote;
        auto running = body(access);
        co_await running;
        co_return;
    }
    // Owned by this frame, so the transport lives until the awaited run has ended.
    const std::unique_ptr<DestinationTransport> transport =
        m_transports->makeDestinationTransport(session.profile.connectionProtocol);
    auto running = transport->runWithManualAccess(
        {session.profile, CredentialSource::known(password), std::move(body), stop});
    co_await running;
}

} // namespace vistrel
