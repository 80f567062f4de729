#include "core/Cancellation.h"
#include "core/Unicode.h"
#include "model/LocalFileReading.h"
#include "model/RemoteMutationGuard.h"
#include "model/VerificationReporting.h"
#include "transport/sftp/SFTPRemoteRoot.h"
#include "transport/sftp/SFTPService.h"
#include "transport/sftp/SFTPWalkState.h"

#include <QFile>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>

namespace vistrel {

// What the reading leaves. Neither the walk nor the reading holds the handle of its own task,
// which would keep both alive for good.
struct SFTPService::ReadAheadOutcome {
    std::shared_ptr<WalkState> walk;
    // The walk's inventory events, for the scan to report.
    std::vector<AnalysisEvent> walked;
    // The folder the reading worked from.
    QString root;
    // Whether the session was opened: a failure before says nothing of the walk.
    bool opened = false;
    std::exception_ptr failure;
    // Files hashed ahead, in the order their digests completed; their digests are in the
    // walk's results.
    QStringList verified;
};

namespace {

// The remote files that have a regular file at the same path in the source folder, as the
// local snapshots the scan will be given (sizes only).
SnapshotsByPath sourceCounterparts(const QString& sourceFolder, const SnapshotsByPath& remote) {
    SnapshotsByPath counterparts;
    const FileHandle folder(
        ::open(QFile::encodeName(sourceFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (sourceFolder.isEmpty() || !folder.isOpen())
        return counterparts;
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        if (it->kind != SnapshotKind::regularFile)
            continue;
        struct stat info {};
        const QByteArray path = QFile::encodeName(it->relativePath);
        if (::fstatat(folder.descriptor(), path.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        FileSnapshot counterpart = *it;
        counterpart.size = qint64(info.st_size);
        counterpart.modifiedAt.reset();
        counterparts.insert(it.key(), std::move(counterpart));
    }
    return counterparts;
}

} // namespace

std::shared_ptr<TaskHandle> SFTPService::readAhead(ReadAheadRequest request) {
    const auto outcome = std::make_shared<ReadAheadOutcome>();
    outcome->walk = std::make_shared<WalkState>(
        request.protection, request.exclusion, std::move(request.excludedItems),
        std::move(request.findings), AnalysisEventHandler{});
    // The walk's events wait for the scan. Held by the walk, so not the outcome itself.
    outcome->walk->progress = [walked =
                                   &outcome->walked](AnalysisEvent event) -> QCoro::Task<void> {
        walked->push_back(std::move(event));
        co_return;
    };

    auto body = [](SFTPService* reader, SFTPClient& sftp, SyncProfile profile, QString sourceFolder,
                   std::shared_ptr<ReadAheadOutcome> outcome,
                   std::stop_token stop) -> QCoro::Task<void> {
        outcome->opened = true;
        outcome->root = co_await effectiveRemoteRoot(sftp, profile);
        const SyncProfile served = servedProfile(profile, outcome->root);
        const std::shared_ptr<WalkState> walk = outcome->walk;
        auto walking =
            reader->walkDirectory(sftp, served.normalizedRemoteRoot(), QString(), walk, stop);
        co_await walking;
        // The files the scan will verify are, but for rare cases, those with a counterpart in
        // the source, whose scan is still hashing it: they are hashed meanwhile. The scan
        // verifies whatever this left out and forgets what it did not need.
        try {
            auto find = [sourceFolder, walk] {
                return sourceCounterparts(sourceFolder, walk->results);
            };
            auto finding = reader->m_workers->run(std::move(find));
            const SnapshotsByPath counterparts = co_await finding;
            const QStringList paths =
                remotePathsToVerify(walk->results, counterparts, {}, walk->protection);
            walk->progress = [verified =
                                  &outcome->verified](AnalysisEvent event) -> QCoro::Task<void> {
                verified->append(event.path);
                co_return;
            };
            auto verifying =
                reader->verifyFiles(sftp, served, walk, paths, {}, 0, paths.size(), stop);
            co_await verifying;
        } catch (...) {
            // What completed stays; the scan verifies the rest and meets any failure itself.
        }
        walk->progress = nullptr;
    };
    // A service of its own: this one may be released before the reading ends.
    auto reader = std::make_shared<SFTPService>(m_workers, m_clock, m_limits);
    TaskHandle::Body reading = [reader, body, outcome, profile = request.profile,
                                credentials = request.credentials,
                                sourceFolder = request.sourceFolder,
                                stop = request.stop](std::stop_token own) -> QCoro::Task<void> {
        std::stop_source either;
        const std::stop_callback byRun(stop, [&either] { either.request_stop(); });
        const std::stop_callback byOwner(own, [&either] { either.request_stop(); });
        const std::stop_token token = either.get_token();
        auto bound = [reader, body, outcome, profile, sourceFolder, token](SFTPClient& sftp,
                                                                           QString) {
            return body(reader.get(), sftp, profile, sourceFolder, outcome, token);
        };
        try {
            auto opened = reader->withSession(profile, credentials, std::move(bound), token);
            co_await opened;
        } catch (...) {
            outcome->failure = std::current_exception();
        }
    };
    std::shared_ptr<TaskHandle> task = TaskHandle::start(std::move(reading));
    m_readAhead.keep(request.profile, task, outcome);
    return task;
}

QCoro::Task<std::optional<SnapshotsByPath>> SFTPService::scanReadAhead(ScanRequest request) {
    const SyncProfile& profile = request.profile;
    const SnapshotsByPath& localSnapshots = request.localSnapshots;
    const ManifestEntriesByPath& manifest = request.manifest;
    const ProtectionPolicy& protection = request.protection;
    const ScanStatusHandler& status = request.status;
    const AnalysisEventHandler& progress = request.progress;
    const std::stop_token stop = request.stop;
    // A reading of another profile, or one a stop makes useless, is ended before anything
    // else: nothing started for the scan outlives it.
    auto taking = m_readAhead.take(profile, stop);
    const std::shared_ptr<ReadAheadOutcome> outcome = co_await taking;
    throwIfStopRequested(stop);
    // A reading stopped before it connected has nothing to give.
    if (!outcome || (!outcome->opened && !outcome->failure))
        co_return std::nullopt;
    if (!outcome->opened)
        std::rethrow_exception(outcome->failure);

    // Reported now, as the walk would have reported it.
    if (status) {
        auto showing = status(Fr::text("Lecture du dossier distant…"));
        co_await showing;
    }
    if (progress) {
        auto starting = progress(AnalysisEvent::remoteInventory(0, QString()));
        co_await starting;
        for (const AnalysisEvent& event : outcome->walked) {
            auto reporting = progress(event);
            co_await reporting;
        }
    }
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);

    const std::shared_ptr<WalkState> walk = outcome->walk;
    walk->progress = progress;
    const QStringList toVerify =
        remotePathsToVerify(walk->results, localSnapshots, manifest, protection);
    const qint64 total = toVerify.size();
    if (progress) {
        auto inventory = progress(AnalysisEvent::remoteInventory(walk->results.size(), QString()));
        co_await inventory;
        auto verification = progress(AnalysisEvent::verification(0, total, QString()));
        co_await verification;
    }
    // A digest the scan would not have computed is forgotten.
    const QSet<QString> wanted(toVerify.cbegin(), toVerify.cend());
    QSet<QString> done;
    for (const QString& path : std::as_const(outcome->verified)) {
        if (!wanted.contains(path)) {
            const auto found = walk->results.find(unicode::nfc(path));
            if (found != walk->results.end())
                found->sha256.reset();
            continue;
        }
        done.insert(path);
        if (status) {
            auto showing = status(verificationStatus(done.size(), total, path));
            co_await showing;
        }
        if (progress) {
            auto reporting = progress(AnalysisEvent::verification(done.size(), total, path));
            co_await reporting;
        }
    }
    QStringList remaining = toVerify;
    remaining.removeIf([&done](const QString& path) { return done.contains(path); });
    if (!remaining.isEmpty()) {
        auto verify = [](SFTPService* service, SFTPClient& sftp, SyncProfile served,
                         std::shared_ptr<WalkState> walk, QStringList paths,
                         ScanStatusHandler status, qint64 already, qint64 total,
                         std::stop_token stop) -> QCoro::Task<void> {
            auto verifying =
                service->verifyFiles(sftp, served, walk, paths, status, already, total, stop);
            co_await verifying;
        };
        auto bound = [this, verify, served = servedProfile(profile, outcome->root), walk, remaining,
                      status, already = qint64(done.size()), total,
                      stop](SFTPClient& sftp, QString) {
            return verify(this, sftp, served, walk, remaining, status, already, total, stop);
        };
        auto verifying = withSession(profile, request.credentials, std::move(bound), stop);
        co_await verifying;
    }
    co_return std::move(walk->results);
}

} // namespace vistrel
