#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "local/LocalTransport.h"
#include "local/TemporaryUploadName.h"
#include "model/RemoteMutationGuard.h"

#include <QLocale>

#include <algorithm>
#include <coroutine>
#include <deque>

namespace vistrel {

namespace {

QString childPath(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'/' + name;
}

Date modificationDate(const struct stat& info) {
    return Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                      double(info.st_mtim.tv_nsec) / 1e9);
}

SnapshotKind snapshotKind(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return SnapshotKind::directory;
    if (S_ISREG(info.st_mode))
        return SnapshotKind::regularFile;
    // Links, pipes, sockets and devices: never followed, never deployed into.
    return SnapshotKind::symbolicLink;
}

FileSnapshot snapshotOf(const QString& path, const struct stat& info) {
    const SnapshotKind kind = snapshotKind(info);
    return {path, kind == SnapshotKind::directory ? 0 : qint64(info.st_size),
            modificationDate(info), std::nullopt, kind};
}

bool isVolumeRootItem(const QString& folder, const QString& name) {
    return folder.isEmpty() && volumeRootItems().contains(name);
}

std::exception_ptr changedAfterAnalysis(const QString& path) {
    return std::make_exception_ptr(
        RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, path));
}

std::exception_ptr cannotVerify(const QString& path) {
    return std::make_exception_ptr(
        RemoteMutationError(RemoteMutationError::Case::cannotVerify, path));
}

// Whether the walk reads the content of a folder it found.
bool entersFolder(const QString& path, const struct stat& info, dev_t targetDevice,
                  const ProtectionPolicy& protection) {
    if (info.st_dev != targetDevice || protection.hasInvalidRules() || isInternalItemPath(path) ||
        !isValidRelativePath(path, false))
        return false;
    if (protection.allowsChange(path))
        return true;
    const QString prefix = path + u'/';
    const auto& overrides = protection.sessionPathOverrides();
    return std::any_of(overrides.begin(), overrides.end(), [&](const auto& entry) {
        return !entry.isProtected && entry.relativePath.startsWith(prefix);
    });
}

// The digest of one file of the target, which must still be the regular file the walk saw.
QString digestOfTargetFile(LocalWork& work, const LocalSession& session,
                           const QString& relativePath) {
    QStringList components = relativePathComponents(relativePath);
    if (components.isEmpty())
        std::rethrow_exception(changedAfterAnalysis(relativePath));
    const QString name = components.takeLast();
    std::shared_ptr<LocalDirectory> folder = session.root();
    for (const QString& component : components) {
        work.checkpoint();
        folder = folder->child(component, false, work);
        if (!folder)
            std::rethrow_exception(changedAfterAnalysis(relativePath));
    }
    const LocalEntry entry = folder->entry(name);
    if (!S_ISREG(entry.info.st_mode))
        std::rethrow_exception(changedAfterAnalysis(relativePath));
    const FileHandle file = folder->openRegularFile(entry);
    return sha256OfDescriptor(file.descriptor(), work).sha256;
}

// Lets one verification report its progress at a time, in the order the digests completed:
// the jobs all resume on the scan's thread, so a flag and a queue are enough.
struct ReportGate {
    bool busy = false;
    std::deque<std::coroutine_handle<>> waiting;

    struct Entry {
        ReportGate& gate;
        bool await_ready() {
            if (gate.busy)
                return false;
            gate.busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> handle) { gate.waiting.push_back(handle); }
        void await_resume() {}
    };
    Entry enter() { return Entry{*this}; }
    // Hands the turn to the next waiting report, which keeps the gate busy.
    void leave() {
        if (waiting.empty()) {
            busy = false;
            return;
        }
        const std::coroutine_handle<> next = waiting.front();
        waiting.pop_front();
        next.resume();
    }
};

} // namespace

QCoro::Task<ConnectionTestResult> LocalTransport::testConnection(SyncProfile profile, QString,
                                                                 std::stop_token stop) {
    auto opening = openSession(std::move(profile), stop);
    const std::shared_ptr<LocalSession> session = co_await opening;
    const QString label = session->target().path.section(u'/', -1, -1, QString::SectionSkipEmpty);
    auto readRoot = [label](LocalWork& work, LocalSession& opened) {
        opened.root()->names(work, label);
    };
    auto reading = runGuarded(session, std::move(readRoot), stop);
    co_await reading;
    co_return ConnectionTestResult{session->target().path, std::nullopt};
}

QCoro::Task<std::vector<FileSnapshot>> LocalTransport::listDirectory(SyncProfile profile, QString,
                                                                     QString relativePath,
                                                                     std::stop_token stop) {
    validateRemoteMutationPath(relativePath);
    auto opening = openSession(std::move(profile), stop);
    const std::shared_ptr<LocalSession> session = co_await opening;
    auto list = [relativePath](LocalWork& work, LocalSession& opened) {
        return opened.listFolder(work, relativePath, cannotVerify);
    };
    auto listing = runGuarded(session, std::move(list), stop);
    const std::vector<LocalEntry> entries = co_await listing;

    std::vector<FileSnapshot> snapshots;
    for (const LocalEntry& entry : entries) {
        const QString& name = entry.name;
        if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
            unicode::containsControlCharacters(name))
            continue;
        if (!S_ISDIR(entry.info.st_mode) && !S_ISREG(entry.info.st_mode))
            continue;
        const QString path = childPath(relativePath, name);
        if (isInternalItem(path) || isVolumeRootItem(relativePath, name))
            continue;
        snapshots.push_back(snapshotOf(path, entry.info));
    }
    // The POSIX locale collates byte by byte, which would put "10" before "2".
    const QLocale locale =
        QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    const unicode::PeopleOrder order{locale};
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [&order](const FileSnapshot& a, const FileSnapshot& b) {
                         return order(a.relativePath, b.relativePath);
                     });
    co_return snapshots;
}

QCoro::Task<SnapshotsByPath> LocalTransport::scanDestination(
    SyncProfile profile, QString, SnapshotsByPath localSnapshots, ManifestEntriesByPath manifest,
    ProtectionPolicy protection, ExclusionPolicy exclusion,
    std::shared_ptr<ExcludedItemsRecorder> excludedItems,
    std::shared_ptr<RemoteFindingsRecorder> findings, ScanStatusHandler status,
    AnalysisEventHandler progress, std::stop_token stop) {
    throwIfStopRequested(stop);
    auto opening = openSession(std::move(profile), stop);
    const std::shared_ptr<LocalSession> session = co_await opening;
    if (status) {
        auto showing = status(Fr::text("Lecture du dossier local cible…"));
        co_await showing;
    }
    if (progress) {
        auto reporting = progress(AnalysisEvent::remoteInventory(0, QString()));
        co_await reporting;
    }

    const dev_t targetDevice = session->root()->info().st_dev;
    auto result = std::make_shared<SnapshotsByPath>();
    QStringList pending{QString()};
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        throwIfStopRequested(stop);
        auto list = [folder](LocalWork& work, LocalSession& opened) {
            return opened.listFolder(work, folder, changedAfterAnalysis);
        };
        auto listing = runGuarded(session, std::move(list), stop);
        const std::vector<LocalEntry> entries = co_await listing;

        for (const LocalEntry& entry : entries) {
            const QString path = childPath(folder, entry.name);
            if (isVolumeRootItem(folder, entry.name))
                continue;
            const SnapshotKind kind = snapshotKind(entry.info);
            if (kind == SnapshotKind::regularFile && findings &&
                !entry.name.startsWith(QStringLiteral("._")) && isTemporaryUploadName(entry.name))
                findings->recordInterrupted(
                    {path, false, qint64(entry.info.st_size), modificationDate(entry.info)});
            if (isInternalItem(path))
                continue;
            if (exclusion.excludes(path)) {
                if (excludedItems)
                    excludedItems->record(path, kind == SnapshotKind::directory);
                continue;
            }
            if (kind == SnapshotKind::directory &&
                entersFolder(path, entry.info, targetDevice, protection)) {
                pending.push_back(path);
                continue;
            }
            result->insert(unicode::nfc(path), snapshotOf(path, entry.info));
        }
        if (progress) {
            auto reporting = progress(AnalysisEvent::remoteInventory(result->size(), folder));
            co_await reporting;
        }
    }

    auto check = [session](LocalWork&) { session->ensureUnchanged(); };
    co_await io->run(stallTimeout, std::move(check), stop);
    const QStringList toVerify = remotePathsToVerify(*result, localSnapshots, manifest, protection);
    if (progress) {
        auto inventory = progress(AnalysisEvent::remoteInventory(result->size(), QString()));
        co_await inventory;
        auto verification = progress(AnalysisEvent::verification(0, toVerify.size(), QString()));
        co_await verification;
    }
    auto verifying = verifyFiles(session, result, toVerify, status, progress, stop);
    co_await verifying;
    co_return std::move(*result);
}

QCoro::Task<void> LocalTransport::verifyFiles(std::shared_ptr<LocalSession> session,
                                              std::shared_ptr<SnapshotsByPath> result,
                                              QStringList paths, ScanStatusHandler status,
                                              AnalysisEventHandler progress,
                                              std::stop_token stop) const {
    if (paths.isEmpty())
        co_return;
    auto completed = std::make_shared<qint64>(0);
    auto gate = std::make_shared<ReportGate>();
    const qint64 total = paths.size();
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job =
        [this, session, result, paths, status, progress, completed, gate,
         total](std::size_t index, std::stop_token jobStop) -> QCoro::Task<void> {
        const QString path = paths.at(qsizetype(index));
        auto digest = [path](LocalWork& work, LocalSession& opened) {
            return digestOfTargetFile(work, opened, path);
        };
        auto hashing = runGuarded(session, std::move(digest), jobStop);
        const QString sha256 = co_await hashing;
        // Resumed on the scan's thread: the map and the count need no lock.
        const qint64 count = ++*completed;
        const auto found = result->find(unicode::nfc(path));
        if (found != result->end())
            found->sha256 = sha256;
        co_await gate->enter();
        std::exception_ptr failure;
        try {
            if (status) {
                auto showing = status(
                    QStringLiteral("Vérification %1/%2 • %3").arg(count).arg(total).arg(path));
                co_await showing;
            }
            if (progress) {
                auto reporting = progress(AnalysisEvent::verification(count, total, path));
                co_await reporting;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        gate->leave();
        if (failure)
            std::rethrow_exception(failure);
    };
    auto running = forEachBounded(std::size_t(std::max<qint64>(1, analysisConcurrency)),
                                  std::size_t(paths.size()), std::move(job), stop);
    co_await running;
}

QCoro::Task<HousekeepingOutcome> LocalTransport::normalizeNames(std::vector<RemoteFinding>,
                                                                SyncProfile, QString, AppLanguage,
                                                                std::stop_token) {
    co_return HousekeepingOutcome{};
}

} // namespace vistrel
