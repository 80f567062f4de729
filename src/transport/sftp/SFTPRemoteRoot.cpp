#include "transport/sftp/SFTPRemoteRoot.h"

#include "core/Error.h"
#include "transport/common/RemoteListingError.h"
#include "transport/sftp/RemoteEntries.h"

#include <exception>

namespace vistrel {

QCoro::Task<void> readRemoteFolder(SFTPClient& sftp, QString path) {
    const QByteArray handle = co_await sftp.openDirectory(path);
    std::exception_ptr failure;
    try {
        // Nothing is kept, but a listing that never ends must still end here.
        qint64 listed = 0;
        for (;;) {
            const std::vector<SFTPEntry> batch = co_await sftp.readDirectory(handle);
            if (batch.empty())
                break;
            for (const SFTPEntry& entry : batch)
                listed += listingEntryBytes(entry);
            if (listed > remoteListingSizeLimit)
                throw RemoteListingError::tooLarge(path);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    closeAfterReading(sftp, handle, failure);
}

QCoro::Task<QString> effectiveRemoteRoot(SFTPClient& sftp, SyncProfile profile) {
    const QString root = profile.normalizedRemoteRoot();
    if (root != u"/")
        co_return root;
    std::exception_ptr first;
    try {
        co_await readRemoteFolder(sftp, root);
        co_return root;
    } catch (const CancellationError&) {
        throw;
    } catch (const RemoteListingError&) {
        // "/" was listed, only too much of it: the login folder is no way round that.
        throw;
    } catch (...) {
        first = std::current_exception();
    }
    try {
        const QString resolved = co_await sftp.realPath(QStringLiteral("."));
        // A relative answer would bring back the "./" paths this rule exists to avoid.
        if (resolved.startsWith(u'/')) {
            co_await readRemoteFolder(sftp, resolved);
            co_return resolved;
        }
    } catch (const CancellationError&) {
        throw;
    } catch (...) {
        // The first refusal is the one that tells the user what is wrong.
    }
    std::rethrow_exception(first);
}

SyncProfile servedProfile(SyncProfile profile, const QString& effectiveRoot) {
    profile.remoteRoot = effectiveRoot;
    return profile;
}

} // namespace vistrel
