#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/RelativePath.h"
#include "core/TaskHandle.h"
#include "core/Unicode.h"
#include "local/LocalFolderRead.h"
#include "local/LocalScanError.h"
#include "local/LocalTransport.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "model/VerificationReporting.h"
#include "transport/common/TemporaryUploadName.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <coroutine>
#include <deque>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <utility>

namespace vistrel {

namespace {

QString childPath(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'/' + name;
}

Date destinationModificationDate(const struct stat& info) {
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
            destinationModificationDate(info), std::nullopt, kind};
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

// A blocking step of the verification hashes at most this many files, and takes no more once
// they add up to the byte limit: large files still spread over the window and progress moves
// at least every few MiB. No more than the byte limit is asked ahead for one file.
constexpr qsizetype batchFileLimit = 64;
constexpr qint64 batchByteLimit = 4 * 1024 * 1024;

// Opens the files of a run of target paths, each of which must still be the regular file the
// walk saw. The paths come grouped by folder (sorted, or in the order of a walk), so neighbours
// mostly share their folder: the folder opened for one path serves the next ones of the same run
// instead of being reached again from the root.
class TargetFileOpener {
public:
    explicit TargetFileOpener(const LocalSession& session)
        : m_root(session.root()) {}

    FileHandle open(LocalWork& work, const QString& relativePath) {
        QStringList components = relativePathComponents(relativePath);
        if (components.isEmpty())
            std::rethrow_exception(changedAfterAnalysis(relativePath));
        const QString name = components.takeLast();
        if (!m_folder || components != m_components) {
            m_folder.reset();
            std::shared_ptr<LocalDirectory> folder = m_root;
            for (const QString& component : components) {
                work.checkpoint();
                folder = folder->child(component, false, work);
                if (!folder)
                    std::rethrow_exception(changedAfterAnalysis(relativePath));
            }
            m_folder = std::move(folder);
            m_components = std::move(components);
        }
        const LocalEntry entry = m_folder->entry(name);
        if (!S_ISREG(entry.info.st_mode))
            std::rethrow_exception(changedAfterAnalysis(relativePath));
        return m_folder->openRegularFile(entry);
    }

private:
    std::shared_ptr<LocalDirectory> m_root;
    std::shared_ptr<LocalDirectory> m_folder;
    QStringList m_components;
};

// The digests of a run of files of the target. Every file is opened and its reading started
// before the first one is hashed, so the disk has the whole run to fetch at once rather than
// one small file after the other.
std::vector<DigestText> digestsOfTargetFiles(LocalWork& work, const LocalSession& session,
                                             const QStringList& relativePaths) {
    TargetFileOpener opener(session);
    struct OpenedFile {
        FileHandle handle;
        AfterHashing after;
    };
    std::vector<OpenedFile> files;
    files.reserve(std::size_t(relativePaths.size()));
    for (const QString& path : relativePaths) {
        FileHandle handle = opener.open(work, path);
        // Decided before the read-ahead brings the file in.
        AfterHashing after = AfterHashing::keepPages;
        if (!isFirstPageCached(handle.descriptor())) {
            after = AfterHashing::dropPages;
            ::posix_fadvise(handle.descriptor(), 0, batchByteLimit, POSIX_FADV_WILLNEED);
        }
        files.push_back({std::move(handle), after});
    }
    std::vector<DigestText> digests;
    digests.reserve(std::size_t(relativePaths.size()));
    for (OpenedFile& file : files) {
        digests.push_back(sha256OfDescriptor(file.handle.descriptor(), work, file.after).sha256);
        file.handle = FileHandle();
    }
    return digests;
}

// The entries of one folder of the walk. A name that is not UTF-8 cannot be carried to the
// source's side nor compared, and the target may hold one no deployment put there: the
// analysis stops naming it in the target's words, as the source scan does for its own. The
// listing reports such a name as an unsupported entry at its path below the listed folder;
// a folder on the way that is no longer one is reported by its own name, never below.
std::vector<LocalEntry> listTargetFolder(LocalWork& work, const LocalSession& session,
                                         const QString& folder) {
    try {
        return session.listFolder(work, folder, changedAfterAnalysis);
    } catch (const ManualTransferError& error) {
        const QString& path = error.path();
        const bool isListedName =
            folder.isEmpty() ? !path.contains(u'/') : path.startsWith(folder + u'/');
        if (error.errorCase() != ManualTransferError::Case::unsupportedEntry || !isListedName)
            throw;
        throw LocalScanError(LocalScanError::Case::unreadableTargetName, path, {},
                             std::current_exception());
    }
}

// Folders listed in one blocking step of the walk.
constexpr qsizetype walkBatchFolderLimit = 32;

// What decides, for each entry the walk lists, what becomes of it.
struct WalkRules {
    dev_t targetDevice;
    const ProtectionPolicy& protection;
    const ExclusionPolicy& exclusion;
    ExcludedItemsRecorder* excludedItems;
    RemoteFindingsRecorder* findings;
};

// Files, links and closed folders of one listed folder go into `result`, the folders the walk
// enters into `pending`.
void sortListedFolder(const WalkRules& walk, const QString& folder,
                      const std::vector<LocalEntry>& entries, SnapshotsByPath& result,
                      QStringList& pending, LocalTransport::WalkedFiles* regularFiles) {
    for (const LocalEntry& entry : entries) {
        const QString path = childPath(folder, entry.name);
        if (isVolumeRootItem(folder, entry.name))
            continue;
        const SnapshotKind kind = snapshotKind(entry.info);
        if (kind == SnapshotKind::regularFile && walk.findings &&
            !entry.name.startsWith(QStringLiteral("._")) && isTemporaryUploadName(entry.name))
            walk.findings->recordInterrupted(
                {path, false, qint64(entry.info.st_size), destinationModificationDate(entry.info)});
        if (isInternalItem(path))
            continue;
        if (walk.exclusion.excludes(path)) {
            if (walk.excludedItems)
                walk.excludedItems->record(path, kind == SnapshotKind::directory);
            continue;
        }
        if (kind == SnapshotKind::directory &&
            entersFolder(path, entry.info, walk.targetDevice, walk.protection)) {
            pending.push_back(path);
            continue;
        }
        QString key = unicode::nfc(path);
        if (regularFiles && kind == SnapshotKind::regularFile)
            regularFiles->push_back({key, path, qint64(entry.info.st_size)});
        result.insert(std::move(key), snapshotOf(path, entry.info));
    }
}

// A run of consecutive paths of the verification list hashed in one blocking step. Files are
// small on most sites: a step per file would spend more on handing each one to a work thread
// and back than on reading it.
struct VerificationBatch {
    qsizetype first = 0;
    qsizetype count = 0;
    qint64 bytes = 0;
};

// The batches of a list of `count` files, the size of file `i` being `sizeOf(i)`.
template <class SizeOf>
std::vector<VerificationBatch> verificationBatches(qsizetype count, SizeOf sizeOf) {
    std::vector<VerificationBatch> batches;
    for (qsizetype i = 0; i < count; ++i) {
        if (batches.empty() || batches.back().count == batchFileLimit ||
            batches.back().bytes >= batchByteLimit)
            batches.push_back({i, 0, 0});
        ++batches.back().count;
        batches.back().bytes += std::max<qint64>(sizeOf(i), 0);
    }
    // The heaviest first: a large file started last would be hashed alone while the rest of
    // the window waits for it. Ties keep the list's order.
    std::stable_sort(
        batches.begin(), batches.end(),
        [](const VerificationBatch& a, const VerificationBatch& b) { return a.bytes > b.bytes; });
    return batches;
}

} // namespace

QCoro::Task<ConnectionTestResult> LocalTransport::testConnection(ConnectionTestRequest request) {
    const std::stop_token stop = request.stop;
    auto opening = openTargetSession(std::move(request.profile), stop);
    const std::shared_ptr<LocalSession> session = co_await opening;
    const QString label = session->target().path.section(u'/', -1, -1, QString::SectionSkipEmpty);
    auto readRoot = [label](LocalWork& work, LocalSession& opened) {
        opened.root()->names(work, label);
    };
    auto reading = runGuarded(session, std::move(readRoot), stop);
    co_await reading;
    co_return ConnectionTestResult{session->target().path, std::nullopt};
}

QCoro::Task<FolderListing> LocalTransport::listDirectory(ListingRequest request) {
    const QString relativePath = request.relativePath;
    const std::stop_token stop = request.stop;
    validateRemoteMutationPath(relativePath);
    auto opening = openTargetSession(std::move(request.profile), stop);
    const std::shared_ptr<LocalSession> session = co_await opening;
    // A long folder's records are taken, and its paths keyed and ordered for people, in
    // shares at once; the shares are put together on the runner's thread too: the caller is
    // often the interface thread, and a folder of 100,000 entries takes a while to sort.
    auto reading = readFolder(session, relativePath, cannotVerify, {}, true, stop);
    const std::shared_ptr<const LocalFolderRead> read = co_await reading;
    auto sift = [read, relativePath](LocalWork& work, LocalSession&) {
        // The failure a one-by-one listing would have met first.
        read->throwFirstFailure();
        work.checkpoint();
        std::vector<FileSnapshot> snapshots;
        snapshots.reserve(std::size_t(read->names.size()));
        for (const int index : read->peopleOrder()) {
            const QString& name = read->names.at(index);
            const LocalDirectory::NameRecord& record = read->recordOf(index);
            if (record.error != 0)
                continue;
            if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
                unicode::containsControlCharacters(name))
                continue;
            if (!S_ISDIR(record.info.st_mode) && !S_ISREG(record.info.st_mode))
                continue;
            const QString path = childPath(relativePath, name);
            if (isInternalItem(path) || isVolumeRootItem(relativePath, name))
                continue;
            snapshots.push_back(snapshotOf(path, record.info));
        }
        return snapshots;
    };
    auto listing = runGuarded(session, std::move(sift), stop);
    std::vector<FileSnapshot> snapshots = co_await listing;
    co_return FolderListing{std::move(snapshots), {}};
}

QCoro::Task<void> LocalTransport::walkTarget(std::shared_ptr<LocalSession> session,
                                             ProtectionPolicy protection, ExclusionPolicy exclusion,
                                             std::shared_ptr<ExcludedItemsRecorder> excludedItems,
                                             std::shared_ptr<RemoteFindingsRecorder> findings,
                                             std::shared_ptr<SnapshotsByPath> result,
                                             FolderWalked walked, std::stop_token stop,
                                             WalkedFiles* regularFiles) const {
    const WalkRules walk{session->root()->info().st_dev, protection, exclusion, excludedItems.get(),
                         findings.get()};
    QStringList pending{QString()};
    const std::size_t window = std::size_t(std::max<qint64>(1, analysisConcurrency));
    while (!pending.isEmpty()) {
        // Several folders per blocking step: most folders of a site hold a handful of files,
        // and a step per folder would cost more in hand-overs than the reading itself. The
        // steps of one round read their folders at the same time; what they found is then
        // taken in the order of a one-by-one walk.
        QStringList folders;
        while (!pending.isEmpty() && folders.size() < walkBatchFolderLimit * qsizetype(window))
            folders.append(pending.takeLast());
        throwIfStopRequested(stop);
        const qsizetype perStep = (folders.size() + qsizetype(window) - 1) / qsizetype(window);
        const std::size_t steps = std::size_t((folders.size() + perStep - 1) / perStep);
        std::function<QCoro::Task<std::vector<std::vector<LocalEntry>>>(std::size_t,
                                                                        std::stop_token)>
            listStep = [this, session, folders, perStep](std::size_t step, std::stop_token token)
            -> QCoro::Task<std::vector<std::vector<LocalEntry>>> {
            const QStringList share = folders.mid(qsizetype(step) * perStep, perStep);
            auto list = [share](LocalWork& work, LocalSession& opened) {
                std::vector<std::vector<LocalEntry>> listed;
                listed.reserve(std::size_t(share.size()));
                for (const QString& folder : share)
                    listed.push_back(listTargetFolder(work, opened, folder));
                return listed;
            };
            auto listing = runGuarded(session, std::move(list), std::move(token));
            co_return co_await listing;
        };
        auto listingAll = mapBounded(window, steps, std::move(listStep), stop);
        std::vector<std::vector<std::vector<LocalEntry>>> shares = co_await listingAll;
        std::vector<std::vector<LocalEntry>> listed;
        for (auto& share : shares)
            for (auto& entries : share)
                listed.push_back(std::move(entries));

        for (qsizetype index = 0; index < folders.size(); ++index) {
            const QString& folder = folders.at(index);
            sortListedFolder(walk, folder, listed[std::size_t(index)], *result, pending,
                             regularFiles);
            auto reporting = walked(result->size(), folder);
            co_await reporting;
        }
    }
}

// The walk holds this, never the handle of its own task, which would keep both alive for good.
struct LocalTransport::ReadAheadOutcome {
    std::shared_ptr<LocalSession> session;
    std::shared_ptr<SnapshotsByPath> result = std::make_shared<SnapshotsByPath>();
    std::vector<std::pair<qsizetype, QString>> walked;
    std::exception_ptr failure;
    // The regular files of `result` a scan may have to verify, in the walk's order; none
    // when the read-ahead ended before it had sorted them out.
    std::shared_ptr<const WalkedFiles> candidates;
    // Of `candidates`, the files hashed ahead, in the order their digests completed; their
    // digests are in `result`.
    std::vector<std::size_t> verified;
};

namespace {

// Of a run of the target's files, those with a regular file at the same path in the source,
// each with its index in `files` and its digest.
std::vector<std::pair<std::size_t, DigestText>>
digestsOfCounterparts(LocalWork& work, const LocalSession& session,
                      const LocalTransport::WalkedFiles& files, VerificationBatch batch) {
    std::vector<std::pair<std::size_t, DigestText>> digests;
    if (!session.target().sourceFolder)
        return digests;
    const FileHandle source(::open(QFile::encodeName(*session.target().sourceFolder).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!source.isOpen())
        return digests;
    QStringList paths;
    std::vector<std::size_t> indices;
    for (qsizetype i = batch.first; i < batch.first + batch.count; ++i) {
        work.checkpoint();
        const LocalTransport::WalkedFile& file = files[std::size_t(i)];
        struct stat info {};
        if (::fstatat(source.descriptor(), file.path.toUtf8().constData(), &info,
                      AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            paths.append(file.path);
            indices.push_back(std::size_t(i));
        }
    }
    std::vector<DigestText> hashed = digestsOfTargetFiles(work, session, paths);
    digests.reserve(hashed.size());
    for (std::size_t k = 0; k < hashed.size(); ++k)
        digests.emplace_back(indices[k], std::move(hashed[k]));
    return digests;
}

} // namespace

std::shared_ptr<TaskHandle> LocalTransport::readAhead(ReadAheadRequest request) {
    const auto outcome = std::make_shared<ReadAheadOutcome>();
    // The walk works on its own copy of the record: this one may be released before it ends.
    const auto record = std::make_shared<const LocalTransport>(*this);
    TaskHandle::Body walk = [outcome, record, profile = request.profile,
                             protection = request.protection, exclusion = request.exclusion,
                             excludedItems = request.excludedItems, findings = request.findings,
                             stop = request.stop](std::stop_token own) -> QCoro::Task<void> {
        std::stop_source either;
        const std::stop_callback byRun(stop, [&either] { either.request_stop(); });
        const std::stop_callback byOwner(own, [&either] { either.request_stop(); });
        auto files = std::make_shared<WalkedFiles>();
        try {
            auto opening = record->openTargetSession(profile, either.get_token());
            outcome->session = co_await opening;
            FolderWalked walked = [outcome](qsizetype found, QString folder) -> QCoro::Task<void> {
                outcome->walked.emplace_back(found, std::move(folder));
                co_return;
            };
            auto walking = record->walkTarget(outcome->session, protection, exclusion,
                                              excludedItems, findings, outcome->result,
                                              std::move(walked), either.get_token(), files.get());
            co_await walking;
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        if (outcome->failure || either.stop_requested())
            co_return;
        // The files that will be verified are, but for rare cases, those a change could touch
        // that have a counterpart in the source, whose scan is still hashing it: they are
        // hashed meanwhile, in the walk's order. The scan verifies whatever this left out, and
        // forgets what it did not need.
        try {
            // The rules are checked in as many parts as the verification has lanes, each on a
            // work thread: one by one on this thread, 100,000 paths took a third of the walk.
            // Each part keeps its files at the head of its own range, and the ranges are then
            // closed up: the list is filtered where it lies, not copied while the source scan
            // is at its largest.
            const std::size_t lanes = std::size_t(std::max<qint64>(1, record->analysisConcurrency));
            const std::size_t perPart = (files->size() + lanes - 1) / lanes;
            std::function<QCoro::Task<std::size_t>(std::size_t, std::stop_token)> sortOut =
                [record, files, perPart,
                 protection](std::size_t part, std::stop_token token) -> QCoro::Task<std::size_t> {
                const std::size_t first = std::min(files->size(), part * perPart);
                const std::size_t end = std::min(files->size(), first + perPart);
                auto keep = [files, first, end, protection](LocalWork& work) {
                    std::size_t kept = first;
                    for (std::size_t i = first; i < end; ++i) {
                        work.checkpoint();
                        WalkedFile& file = (*files)[i];
                        if (!isVerificationCandidate(FileSnapshot{file.path, file.size,
                                                                  std::nullopt, std::nullopt,
                                                                  SnapshotKind::regularFile},
                                                     protection))
                            continue;
                        if (kept != i)
                            (*files)[kept] = std::move(file);
                        ++kept;
                    }
                    return kept - first;
                };
                auto keeping =
                    record->io->run(record->stallTimeout, std::move(keep), std::move(token));
                co_return co_await std::move(keeping);
            };
            auto sortingOut = mapBounded(lanes, lanes, std::move(sortOut), either.get_token());
            const std::vector<std::size_t> kept = co_await sortingOut;
            std::size_t count = 0;
            for (std::size_t part = 0; part < kept.size(); ++part) {
                if (kept[part] == 0)
                    continue;
                const auto from = files->begin() + std::ptrdiff_t(part * perPart);
                if (count != part * perPart)
                    std::move(from, from + std::ptrdiff_t(kept[part]),
                              files->begin() + std::ptrdiff_t(count));
                count += kept[part];
            }
            files->erase(files->begin() + std::ptrdiff_t(count), files->end());
            const std::shared_ptr<const WalkedFiles> candidates = std::move(files);
            outcome->candidates = candidates;

            const std::vector<VerificationBatch> batches =
                verificationBatches(qsizetype(candidates->size()), [&candidates](qsizetype i) {
                    return (*candidates)[std::size_t(i)].size;
                });
            std::function<QCoro::Task<void>(std::size_t, std::stop_token)> hashBatch =
                [record, outcome, candidates, batches](std::size_t index,
                                                       std::stop_token token) -> QCoro::Task<void> {
                const VerificationBatch batch = batches[index];
                auto digest = [candidates, batch](LocalWork& work, LocalSession& opened) {
                    return digestsOfCounterparts(work, opened, *candidates, batch);
                };
                auto hashing =
                    record->runGuarded(outcome->session, std::move(digest), std::move(token));
                std::vector<std::pair<std::size_t, DigestText>> digests = co_await hashing;
                // Resumed on the read-ahead's thread: the map needs no lock.
                for (auto& [file, sha256] : digests) {
                    const auto found = outcome->result->find((*candidates)[file].key);
                    if (found == outcome->result->end())
                        continue;
                    found->sha256 = std::move(sha256);
                    outcome->verified.push_back(file);
                }
            };
            auto verifying =
                forEachBounded(lanes, batches.size(), std::move(hashBatch), either.get_token());
            co_await verifying;
        } catch (...) {
            // What completed stays; the scan verifies the rest and meets any failure itself.
        }
    };
    std::shared_ptr<TaskHandle> task = TaskHandle::start(std::move(walk));
    m_readAhead.keep(request.profile, task, outcome);
    return task;
}

QCoro::Task<SnapshotsByPath> LocalTransport::scanDestination(ScanRequest request) {
    const SyncProfile& profile = request.profile;
    const SnapshotsByPath& localSnapshots = request.localSnapshots;
    const ManifestEntriesByPath& manifest = request.manifest;
    const ProtectionPolicy& protection = request.protection;
    const ExclusionPolicy& exclusion = request.exclusion;
    const std::shared_ptr<ExcludedItemsRecorder>& excludedItems = request.excludedItems;
    const std::shared_ptr<RemoteFindingsRecorder>& findings = request.findings;
    const ScanStatusHandler& status = request.status;
    const AnalysisEventHandler& progress = request.progress;
    const std::stop_token stop = request.stop;
    // A read-ahead for another profile, or one a stop makes useless, is ended before anything
    // else: nothing started here outlives the scan.
    auto taking = m_readAhead.take(profile, stop);
    const std::shared_ptr<ReadAheadOutcome> ahead = co_await taking;
    throwIfStopRequested(stop);
    std::shared_ptr<LocalSession> session;
    if (ahead) {
        if (!ahead->session)
            std::rethrow_exception(ahead->failure);
        session = ahead->session;
    } else {
        auto opening = openTargetSession(profile, stop);
        session = co_await opening;
    }
    if (status) {
        auto showing = status(Fr::text("Lecture du dossier local cible…"));
        co_await showing;
    }
    if (progress) {
        auto reporting = progress(AnalysisEvent::remoteInventory(0, QString()));
        co_await reporting;
    }

    std::shared_ptr<SnapshotsByPath> result;
    if (ahead) {
        // Reported now, in the order and with the counts the walk would have reported them.
        if (progress) {
            for (const auto& [found, folder] : ahead->walked) {
                auto reporting = progress(AnalysisEvent::remoteInventory(found, folder));
                co_await reporting;
            }
        }
        if (ahead->failure)
            std::rethrow_exception(ahead->failure);
        result = ahead->result;
    } else {
        result = std::make_shared<SnapshotsByPath>();
        FolderWalked walked = [progress](qsizetype found, QString folder) -> QCoro::Task<void> {
            if (progress) {
                auto reporting = progress(AnalysisEvent::remoteInventory(found, folder));
                co_await reporting;
            }
        };
        auto walking = walkTarget(session, protection, exclusion, excludedItems, findings, result,
                                  std::move(walked), stop);
        co_await walking;
    }

    // The case rule is read here, off the scan's thread: a folder on a share that stopped
    // answering must not hold it.
    auto check = [session, findings](LocalWork&) {
        session->ensureUnchanged();
        if (findings)
            findings->recordNamesIgnoreCase(session->namesIgnoreCase());
    };
    co_await io->run(stallTimeout, std::move(check), stop);
    // The read-ahead has sorted out the files a change could touch; the scan keeps those the
    // source or the manifest knows. They are the files `remotePathsToVerify` returns, in the
    // walk's order instead of sorted: what the read-ahead hashed is reported in the order its
    // digests completed anyway, and the rest is usually nothing.
    const std::shared_ptr<const WalkedFiles> candidates = ahead ? ahead->candidates : nullptr;
    QStringList toVerify;
    std::vector<bool> wanted;
    if (candidates) {
        wanted.resize(candidates->size());
        for (std::size_t i = 0; i < candidates->size(); ++i) {
            const WalkedFile& file = (*candidates)[i];
            if (isKnownToSourceOrManifest(file.key, localSnapshots, manifest)) {
                wanted[i] = true;
                toVerify.append(file.path);
            }
        }
    } else {
        toVerify = remotePathsToVerify(*result, localSnapshots, manifest, protection);
    }
    if (progress) {
        auto inventory = progress(AnalysisEvent::remoteInventory(result->size(), QString()));
        co_await inventory;
        auto verification = progress(AnalysisEvent::verification(0, toVerify.size(), QString()));
        co_await verification;
    }
    QStringList remaining = toVerify;
    qint64 verifiedAhead = 0;
    if (candidates) {
        // Reported as the pass would have reported them; a digest the pass would not have
        // computed is forgotten.
        std::vector<bool> done(candidates->size());
        for (const std::size_t index : ahead->verified) {
            const WalkedFile& file = (*candidates)[index];
            if (!wanted[index]) {
                const auto found = result->find(file.key);
                if (found != result->end())
                    found->sha256.reset();
                continue;
            }
            done[index] = true;
            ++verifiedAhead;
            if (status) {
                auto showing =
                    status(verificationStatus(verifiedAhead, toVerify.size(), file.path));
                co_await showing;
            }
            if (progress) {
                auto reporting = progress(
                    AnalysisEvent::verification(verifiedAhead, toVerify.size(), file.path));
                co_await reporting;
            }
        }
        remaining.clear();
        for (std::size_t i = 0; i < candidates->size(); ++i)
            if (wanted[i] && !done[i])
                remaining.append((*candidates)[i].path);
    }
    auto verifying = verifyFiles(session, result, remaining, status, progress, stop, verifiedAhead,
                                 toVerify.size());
    co_await verifying;
    co_return std::move(*result);
}

QCoro::Task<void> LocalTransport::verifyFiles(std::shared_ptr<LocalSession> session,
                                              std::shared_ptr<SnapshotsByPath> result,
                                              QStringList paths, ScanStatusHandler status,
                                              AnalysisEventHandler progress, std::stop_token stop,
                                              qint64 alreadyVerified, qint64 total) const {
    if (paths.isEmpty())
        co_return;
    const std::vector<VerificationBatch> batches =
        verificationBatches(paths.size(), [&](qsizetype i) -> qint64 {
            const auto found = result->constFind(unicode::nfc(paths.at(i)));
            return found != result->cend() ? found->size : 0;
        });
    auto completed = std::make_shared<qint64>(alreadyVerified);
    auto gate = std::make_shared<ReportGate>();
    if (total < 0)
        total = paths.size();
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job =
        [this, session, result, paths, batches, status, progress, completed, gate,
         total](std::size_t index, std::stop_token jobStop) -> QCoro::Task<void> {
        const QStringList batch = paths.mid(batches[index].first, batches[index].count);
        auto digest = [batch](LocalWork& work, LocalSession& opened) {
            return digestsOfTargetFiles(work, opened, batch);
        };
        auto hashing = runGuarded(session, std::move(digest), jobStop);
        const std::vector<DigestText> digests = co_await hashing;
        // Resumed on the scan's thread: the map and the count need no lock. Each file of the
        // batch is then reported as if its digest had just completed.
        co_await gate->enter();
        std::exception_ptr failure;
        try {
            for (qsizetype i = 0; i < batch.size(); ++i) {
                const QString& path = batch.at(i);
                const qint64 count = ++*completed;
                const auto found = result->find(unicode::nfc(path));
                if (found != result->end())
                    found->sha256 = digests.at(std::size_t(i));
                if (status) {
                    auto showing = status(verificationStatus(count, total, path));
                    co_await showing;
                }
                if (progress) {
                    auto reporting = progress(AnalysisEvent::verification(count, total, path));
                    co_await reporting;
                }
            }
        } catch (...) {
            failure = std::current_exception();
        }
        gate->leave();
        if (failure)
            std::rethrow_exception(failure);
    };
    auto running = forEachBounded(std::size_t(std::max<qint64>(1, analysisConcurrency)),
                                  batches.size(), std::move(job), stop);
    co_await running;
}

QCoro::Task<HousekeepingOutcome> LocalTransport::normalizeNames(HousekeepingRequest) {
    co_return HousekeepingOutcome{};
}

} // namespace vistrel
