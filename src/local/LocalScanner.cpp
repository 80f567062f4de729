#include "local/LocalScanner.h"

#include "core/Cancellation.h"
#include "core/Executor.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "local/LocalScanError.h"
#include "local/files/LocalDirectory.h"
#include "model/LocalFileReading.h"
#include "rules/ExcludedItemsRecorder.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionPolicy.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <vector>

namespace vistrel {

namespace {

struct ScannerStreamCloser {
    void operator()(DIR* stream) const { ::closedir(stream); }
};
using ScannerDirectoryStream = std::unique_ptr<DIR, ScannerStreamCloser>;

// A verification event names every this many files, and the last one.
constexpr std::size_t verificationEventStep = 16;

// The walk hands the files it finds to the hasher a folder at a time, or this many at a time
// in a larger folder: one hand-over per file had the walk and the workers contend for the
// queue's lock 100,000 times.
constexpr std::size_t queuedHandOverLimit = 64;

// The file's path below the source shares the snapshot's text: a queue entry is made on the
// walk's thread among the snapshots, and holds nothing of its own that would leave a hole
// between them when it goes.
struct QueuedFile {
    QString relativePath;
    qint64 size = 0;
};

Date scannedModificationDate(const struct stat& info) {
    return Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                      double(info.st_mtim.tv_nsec) / 1e9);
}

QString scannedLastComponent(const QString& path) {
    return path == QStringLiteral("/") ? path : path.section(u'/', -1);
}

// Hashes the files with several workers while the walk is still finding them; `digest` hands
// them to the caller in queue order, so the caller's events and the first error it sees are
// those of a one-by-one pass.
class ParallelHasher {
public:
    ParallelHasher(QString root, int workers, const LocalScanner::FileHasher& hash,
                   std::stop_token stop)
        : m_root(std::move(root))
        , m_hash(hash)
        , m_workers(std::size_t(std::max(workers, 1)))
        , m_outer(std::move(stop))
        , m_threads({m_workers, std::chrono::milliseconds(0), "vistrel-hashing"}) {}

    ~ParallelHasher() {
        {
            std::lock_guard guard(m_lock);
            m_closed = true;
        }
        m_inner.request_stop();
        m_work.notify_all();
        m_hashed.notify_all();
        m_threads.shutdown();
    }

    // A file whose hashing has ended, taken off the head of the queue.
    struct Finished {
        QString relativePath;
        DigestText digest;
        std::exception_ptr error;
    };

    // Queues files, and moves into `finished` the files at the head of the queue whose hashing
    // has ended, in queue order. The hashing keeps up with the walk, so the queue holds the few
    // files being hashed rather than one entry per file of the tree until the walk ends.
    void add(std::vector<QueuedFile>& files, std::vector<Finished>& finished) {
        std::size_t wake = 0;
        {
            std::lock_guard guard(m_lock);
            while (!m_slots.empty() && m_slots.front().done) {
                Slot& slot = m_slots.front();
                finished.push_back(
                    {std::move(slot.file.relativePath), std::move(slot.digest), slot.error});
                m_slots.pop_front();
                ++m_taken;
            }
            for (QueuedFile& file : files) {
                m_slots.push_back(Slot{std::move(file)});
                m_pending.push_back(m_taken + m_slots.size() - 1);
            }
            // Each worker is one job that takes files until none are left, on a thread of
            // its own: a job never waits for a thread.
            const std::size_t unassigned = m_pending.size() - m_nextPending;
            for (std::size_t starting = 0; m_started < m_workers && unassigned > m_idle + starting;
                 ++starting) {
                ++m_started;
                m_threads.post([this] { work(); });
            }
            wake = std::min(m_idle, files.size());
        }
        files.clear();
        // One file needs one worker; waking them all for each of 100,000 files costs more in
        // the scheduler than the hashing of a small file.
        for (std::size_t i = 0; i < wake; ++i)
            m_work.notify_one();
    }

    // No more files. What is left is taken largest first: started last, one large file alone
    // would hold up the end of the pass while the other workers wait.
    void close() {
        {
            std::lock_guard guard(m_lock);
            m_closed = true;
            std::stable_sort(m_pending.begin() + std::ptrdiff_t(m_nextPending), m_pending.end(),
                             [this](std::size_t a, std::size_t b) {
                                 return slot(a).file.size > slot(b).file.size;
                             });
        }
        m_work.notify_all();
    }

    // Every file queued, taken or not.
    std::size_t count() {
        std::lock_guard guard(m_lock);
        return m_taken + m_slots.size();
    }

    // Of a file not taken by `add`.
    QString relativePath(std::size_t index) {
        std::lock_guard guard(m_lock);
        return slot(index).file.relativePath;
    }

    // The digest of file `index`, not taken by `add`, waiting for it; rethrows its error.
    DigestText digest(std::size_t index) {
        std::unique_lock guard(m_lock);
        m_awaited = true;
        m_hashed.wait(guard, m_outer, [&] { return slot(index).done; });
        m_awaited = false;
        throwIfStopRequested(m_outer);
        Slot& queued = slot(index);
        if (queued.error)
            std::rethrow_exception(queued.error);
        return std::move(queued.digest);
    }

private:
    struct Slot {
        QueuedFile file;
        bool done = false;
        DigestText digest;
        std::exception_ptr error;
    };

    void work() {
        // Stops with the scan, or when the consumer gave up on the results.
        std::stop_source combined;
        std::stop_callback outer(m_outer, [&] { combined.request_stop(); });
        std::stop_callback inner(m_inner.get_token(), [&] { combined.request_stop(); });
        std::unique_lock guard(m_lock);
        for (;;) {
            ++m_idle;
            m_work.wait(guard, [&] {
                return m_closed || m_nextPending < m_pending.size() || combined.stop_requested();
            });
            --m_idle;
            if (combined.stop_requested() || m_nextPending == m_pending.size())
                return;
            const std::size_t index = m_pending[m_nextPending++];
            const QString relativePath = slot(index).file.relativePath;
            guard.unlock();
            const QString path = m_root + u'/' + relativePath;
            DigestText digest;
            std::exception_ptr error;
            try {
                digest = m_hash(path, combined.get_token());
            } catch (const SystemError&) {
                // The system's error says what failed, not which of thousands of files.
                error = std::make_exception_ptr(LocalScanError(LocalScanError::Case::cannotReadFile,
                                                               relativePath, {},
                                                               std::current_exception()));
            } catch (...) {
                error = std::current_exception();
            }
            guard.lock();
            // Still queued: only a finished file leaves the queue.
            Slot& hashed = slot(index);
            hashed.digest = std::move(digest);
            hashed.error = error;
            hashed.done = true;
            if (m_awaited)
                m_hashed.notify_all();
        }
    }

    const QString m_root;
    const LocalScanner::FileHasher& m_hash;
    const std::size_t m_workers;
    std::stop_token m_outer;
    std::stop_source m_inner;
    std::mutex m_lock;
    // Workers wait for files; `digest` waits for a file's hashing, and is woken only while it
    // waits (`m_awaited`).
    std::condition_variable_any m_work;
    std::condition_variable_any m_hashed;
    bool m_awaited = false;
    // The queue from its first file not yet taken; under `m_lock`.
    Slot& slot(std::size_t index) { return m_slots[index - m_taken]; }

    std::deque<Slot> m_slots;
    // Files taken off the head of the queue.
    std::size_t m_taken = 0;
    std::vector<std::size_t> m_pending;
    std::size_t m_nextPending = 0;
    std::size_t m_idle = 0;
    bool m_closed = false;
    std::size_t m_started = 0;
    Executor m_threads;
};

class Walk {
public:
    Walk(QString root, const ExclusionPolicy& exclusions, ExcludedItemsRecorder* recorder,
         const ProtectionPolicy& protection, const LocalScanner::Progress& progress,
         ParallelHasher& hasher, std::stop_token stop)
        : m_root(std::move(root))
        , m_exclusions(exclusions)
        , m_recorder(recorder)
        , m_protection(protection)
        , m_progress(progress)
        , m_hasher(hasher)
        , m_stop(std::move(stop)) {}

    // Takes ownership of `descriptor`.
    void scanFolder(int descriptor, const QString& relativePath);

    SnapshotsByPath result;

    // The files the walk took from the hasher as they were hashed, their digests already in
    // `result`, and what the verification events will say of them.
    struct Verified {
        std::size_t count = 0;
        // The first file that could not be hashed, by its place in the queue: the pass ends
        // there, so nothing after it is recorded.
        std::optional<std::size_t> failedAt;
        std::exception_ptr failure;
        // The path of every `verificationEventStep`th file, and of the last one.
        QStringList eventPaths;
        QString lastPath;
    };
    Verified verified;

private:
    QStringList listedNames(DIR* stream, const QString& relativePath) const;
    void record(FileSnapshot snapshot);
    void queueForHashing(const QString& path, qint64 size);
    void handOverQueued();
    bool descends(const QString& relativePath, bool allowsChange) const;

    QString m_root;
    const ExclusionPolicy& m_exclusions;
    ExcludedItemsRecorder* m_recorder;
    const ProtectionPolicy& m_protection;
    const LocalScanner::Progress& m_progress;
    ParallelHasher& m_hasher;
    // Files found since the last hand-over to the hasher, in walk order.
    std::vector<QueuedFile> m_queued;
    std::vector<ParallelHasher::Finished> m_finished;
    std::stop_token m_stop;
};

QString scannedChildPath(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'/' + name;
}

QStringList Walk::listedNames(DIR* stream, const QString& relativePath) const {
    const QString label = relativePath.isEmpty() ? scannedLastComponent(m_root) : relativePath;
    QStringList names;
    for (;;) {
        errno = 0;
        const dirent* item = ::readdir(stream);
        if (!item)
            break;
        const QByteArray bytes(item->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        const QString name = QString::fromUtf8(bytes);
        if (name.toUtf8() != bytes)
            throw LocalScanError(LocalScanError::Case::unreadableName,
                                 scannedChildPath(relativePath, name));
        names.push_back(name);
    }
    if (errno != 0)
        throw LocalScanError(LocalScanError::Case::cannotEnumerate, label);
    if (const auto twin = unicode::firstCanonicalTwin(names))
        throw LocalScanError(LocalScanError::Case::twinNames, label, *twin);
    return names;
}

bool Walk::descends(const QString& relativePath, bool allowsChange) const {
    if (m_protection.hasInvalidRules() || !isValidRelativePath(relativePath, false))
        return false;
    if (allowsChange)
        return true;
    const QString prefix = relativePath + u'/';
    const auto& overrides = m_protection.sessionPathOverrides();
    return std::any_of(overrides.begin(), overrides.end(), [&](const auto& entry) {
        return !entry.isProtected && entry.relativePath.startsWith(prefix);
    });
}

void Walk::record(FileSnapshot snapshot) {
    const QString path = snapshot.relativePath;
    result.insert(unicode::nfc(path), std::move(snapshot));
    if (result.size() % 32 == 0)
        m_progress(AnalysisEvent::localInventory(result.size(), path));
}

void Walk::queueForHashing(const QString& path, qint64 size) {
    m_queued.push_back({path, size});
    if (m_queued.size() >= queuedHandOverLimit)
        handOverQueued();
}

void Walk::handOverQueued() {
    if (m_queued.empty())
        return;
    m_hasher.add(m_queued, m_finished);
    for (ParallelHasher::Finished& file : m_finished) {
        const std::size_t index = verified.count++;
        if (index % verificationEventStep == 0)
            verified.eventPaths.push_back(file.relativePath);
        verified.lastPath = std::move(file.relativePath);
        if (verified.failedAt)
            continue;
        if (file.error) {
            verified.failedAt = index;
            verified.failure = file.error;
            continue;
        }
        const auto entry = result.find(unicode::nfc(verified.lastPath));
        if (entry != result.end())
            entry->sha256 = std::move(file.digest);
    }
    m_finished.clear();
}

void Walk::scanFolder(int descriptor, const QString& relativePath) {
    ScannerDirectoryStream stream(::fdopendir(descriptor));
    if (!stream) {
        ::close(descriptor);
        throw LocalScanError(LocalScanError::Case::cannotEnumerate,
                             relativePath.isEmpty() ? scannedLastComponent(m_root) : relativePath);
    }
    throwIfStopRequested(m_stop);
    const int folder = ::dirfd(stream.get());

    for (const QString& name : listedNames(stream.get(), relativePath)) {
        throwIfStopRequested(m_stop);
        const QString path = scannedChildPath(relativePath, name);
        if (isInternalItem(path))
            continue;
        const QByteArray bytes = name.toUtf8();
        struct stat info {};
        if (m_exclusions.excludes(path)) {
            const bool isDirectory =
                ::fstatat(folder, bytes.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(info.st_mode);
            if (m_recorder)
                m_recorder->record(path, isDirectory);
            continue;
        }
        if (::fstatat(folder, bytes.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            throwPosixError("fstatat");
        const bool allowsChange = m_protection.allowsChange(path);

        if (S_ISDIR(info.st_mode)) {
            if (descends(path, allowsChange)) {
                const int child = ::openat(folder, bytes.constData(),
                                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (child < 0)
                    throw LocalScanError(LocalScanError::Case::cannotEnumerate, path);
                // The workers take this folder's files while the walk reads the next folder.
                handOverQueued();
                scanFolder(child, path);
            } else {
                record({path, 0, scannedModificationDate(info), std::nullopt,
                        SnapshotKind::directory});
            }
        } else if (S_ISLNK(info.st_mode)) {
            record({path, qint64(info.st_size), scannedModificationDate(info), std::nullopt,
                    SnapshotKind::symbolicLink});
        } else if (S_ISREG(info.st_mode)) {
            // Where a cloud provider leaves placeholders, an unprotected file whose contents
            // are not local would end the scan here with `iCloudFileUnavailable`; Linux file
            // systems have no such state to read.
            record({path, qint64(info.st_size), scannedModificationDate(info), std::nullopt,
                    SnapshotKind::regularFile});
            if (allowsChange)
                queueForHashing(path, qint64(info.st_size));
        }
        // Sockets, devices and FIFOs are not deployable and leave no trace.
    }
    handOverQueued();
}

} // namespace

LocalScanner::LocalScanner(int hashingWorkers, FileHasher hasher)
    : m_hashingWorkers(hashingWorkers > 0 ? hashingWorkers : defaultHashingWorkers())
    , m_hasher(hasher ? std::move(hasher) : FileHasher(&LocalScanner::hashFile)) {}

int LocalScanner::defaultHashingWorkers() {
    // The other half hash the destination meanwhile (a local target reads ahead), run the
    // walk, which feeds the workers and must not wait behind them, and the interface.
    return std::max(2, processorCount() / 2);
}

DigestText LocalScanner::hashFile(const QString& path, std::stop_token stop) {
    return fileSHA256(path, std::move(stop));
}

SnapshotsByPath LocalScanner::scan(const QString& sourceFolder, const ExclusionPolicy& exclusions,
                                   ExcludedItemsRecorder* recorder,
                                   const ProtectionPolicy& protection, const Progress& progress,
                                   std::stop_token stop) const {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(sourceFolder).constData(), resolved))
        throw LocalScanError(LocalScanError::Case::cannotEnumerate,
                             scannedLastComponent(sourceFolder));
    const QString root = QFile::decodeName(resolved);

    ParallelHasher hasher(root, m_hashingWorkers, m_hasher, stop);
    Walk walk(root, exclusions, recorder, protection, progress, hasher, stop);
    const int descriptor = ::open(resolved, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw LocalScanError(LocalScanError::Case::cannotEnumerate, scannedLastComponent(root));
    walk.scanFolder(descriptor, QString());
    hasher.close();

    progress(AnalysisEvent::localInventory(walk.result.size(), QString()));
    const std::size_t count = hasher.count();
    progress(AnalysisEvent::localVerification(0, qint64(count), QString()));
    // The events and the first error are those of a pass that hashes the files one by one in
    // queue order, whether the walk already took a file's digest or it is awaited here.
    const Walk::Verified& verified = walk.verified;
    for (std::size_t i = 0; i < count; ++i) {
        throwIfStopRequested(stop);
        QString relativePath;
        if (i < verified.count) {
            if (verified.failedAt == i)
                std::rethrow_exception(verified.failure);
            relativePath = i % verificationEventStep == 0
                               ? verified.eventPaths.at(qsizetype(i / verificationEventStep))
                               : verified.lastPath;
        } else {
            relativePath = hasher.relativePath(i);
            DigestText digest = hasher.digest(i);
            const auto entry = walk.result.find(unicode::nfc(relativePath));
            if (entry != walk.result.end())
                entry->sha256 = std::move(digest);
        }
        if (i % verificationEventStep == 0 || i == count - 1)
            progress(AnalysisEvent::localVerification(qint64(i + 1), qint64(count), relativePath));
    }
    throwIfStopRequested(stop);
    return std::move(walk.result);
}

} // namespace vistrel
