#include "transport/ftp/FTPService.h"

#include "core/RelativePath.h"
#include "model/RemoteMutationGuard.h"
#include "transport/ftp/FTPConnectionPool.h"
#include "transport/ftp/FTPHousekeeping.h"
#include "transport/ftp/FTPManualAccess.h"
#include "transport/ftp/FTPRemoteCommands.h"

namespace vistrel {

namespace {

FolderListing visibleSnapshots(const std::vector<FTPEntry>& entries, const QString& relativePath) {
    FolderListing listing;
    std::vector<FileSnapshot>& snapshots = listing.entries;
    // The listing's reader has refused every name that is empty, ".", "..", holds "/" or a
    // control character; links are left out here, and a name with a backslash is reported.
    for (const FTPEntry& entry : entries) {
        if (entry.kind == FTPEntryKind::symbolicLink)
            continue;
        const QString& name = entry.name;
        if (name.contains(u'\\')) {
            listing.skipped.push_back({shownEntryName(name), EntryRefusal::backslash});
            continue;
        }
        const QString path = relativePath.isEmpty() ? name : QString(relativePath + u'/' + name);
        if (isInternalItem(path))
            continue;
        const bool isFolder = entry.kind == FTPEntryKind::directory;
        snapshots.push_back(
            FileSnapshot{path, entry.size, entry.modifiedAt, std::nullopt,
                         isFolder ? SnapshotKind::directory : SnapshotKind::regularFile});
    }
    sortForPeople(snapshots);
    return listing;
}

} // namespace

FTPService::FTPService(Configuration configuration)
    : m_configuration(std::move(configuration)) {
    if (!m_configuration.clock)
        m_configuration.clock = std::make_shared<SystemClock>();
}

std::unique_ptr<FTPConnectionPool> FTPService::makePool(const SyncProfile& profile,
                                                        const QString& password, int limit) const {
    return std::make_unique<FTPConnectionPool>(profile, password, limit,
                                               m_configuration.connection);
}

QCoro::Task<ConnectionTestResult> FTPService::testConnection(SyncProfile profile, QString password,
                                                             std::stop_token stop) {
    const QString root = profile.normalizedRemoteRoot();
    // The listing proves the login, the root and a usable MLSD; its entries are not used.
    std::function<QCoro::Task<bool>(FTPConnection&)> list =
        [root, stop](FTPConnection& connection) -> QCoro::Task<bool> {
        auto listing = ftpCommands::listEntries(connection, root, std::nullopt, stop);
        co_await listing;
        co_return true;
    };
    std::function<QCoro::Task<bool>(FTPConnectionPool&)> body =
        [list, stop](FTPConnectionPool& pool) { return withPooledConnection(pool, stop, list); };
    auto testing = withFTPConnectionPool(makePool(profile, password, 1), std::move(body));
    co_await testing;
    co_return ConnectionTestResult{root, std::nullopt};
}

QCoro::Task<FolderListing> FTPService::listDirectory(SyncProfile profile, QString password,
                                                     QString relativePath, std::stop_token stop) {
    validateRemoteMutationPath(relativePath);
    auto pool = makePool(profile, password, 1);
    using Listing = FolderListing;
    std::function<QCoro::Task<Listing>(FTPConnection&)> list =
        [profile, relativePath, stop](FTPConnection& connection) -> QCoro::Task<Listing> {
        auto reaching = ftpCommands::listReachedFolder(connection, profile, relativePath, stop);
        const std::optional<std::vector<FTPEntry>> entries = co_await reaching;
        if (!entries)
            throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, relativePath);
        co_return visibleSnapshots(*entries, relativePath);
    };
    std::function<QCoro::Task<Listing>(FTPConnectionPool&)> body =
        [list, stop](FTPConnectionPool& pool) { return withPooledConnection(pool, stop, list); };
    auto listing = withFTPConnectionPool(std::move(pool), std::move(body));
    co_return co_await listing;
}

QCoro::Task<HousekeepingOutcome> FTPService::normalizeNames(std::vector<RemoteFinding> findings,
                                                            SyncProfile profile, QString password,
                                                            AppLanguage language,
                                                            std::stop_token stop) {
    auto pool = makePool(profile, password, 1);
    auto running = ftpHousekeeping::normalizeNames(std::move(pool), std::move(profile),
                                                   std::move(findings), language, stop);
    co_return co_await running;
}

QCoro::Task<HousekeepingOutcome>
FTPService::removeInterruptedUploads(std::vector<RemoteFinding> findings, SyncProfile profile,
                                     QString password, AppLanguage language, std::stop_token stop) {
    auto pool = makePool(profile, password, 1);
    auto running = ftpHousekeeping::removeInterruptedUploads(std::move(pool), std::move(profile),
                                                             std::move(findings), language, stop);
    co_return co_await running;
}

QCoro::Task<void> FTPService::runWithManualAccess(SyncProfile profile, QString password,
                                                  ManualAccessBody body, std::stop_token stop) {
    // Three operations at once, each on a connection of its own.
    auto pool = makePool(profile, password, 3);
    auto running = runFTPManualAccess(std::move(pool), std::move(profile), std::move(body), stop);
    co_await running;
}

std::unique_ptr<DestinationTransport> makeFTPService(const TransportSettings& settings,
                                                     FTPService::Configuration base) {
    base.settings = settings;
    return std::make_unique<FTPService>(std::move(base));
}

} // namespace vistrel
