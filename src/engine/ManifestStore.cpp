/*
 * Keeps one JSON manifest file per sync profile and reads, replaces or alters it under locks.
 * Loading, saving, updating and recording first take the object's mutex, then find the path, then
 * lock the manifests folder, so a read and the write that follows it form one step. Reading goes
 * through `loadLocked`, which decodes in parts, falls back to the whole text and moves a damaged
 * file aside before throwing. Writing streams the encoded text into an atomic replacement.
 * `loadKnown` pairs the entries with the text's hash, so that a later `update` can skip decoding a
 * file that has not changed.
 */
#include "engine/ManifestStore.h"

#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "core/ExclusiveFileLock.h"
#include "core/Sha256.h"
#include "engine/EngineLog.h"
#include "engine/ManifestCoding.h"
#include "engine/ManifestStoreError.h"
#include "model/ErrorChain.h"
#include "model/LocalFileReading.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

ManifestStoreError unreadable(const QString& path, int errorNumber) {
    return ManifestStoreError(
        ManifestStoreError::Case::unreadable, path,
        std::make_exception_ptr(SystemError(errorNumber, QStringLiteral("read"))));
}

// The opened file, or none when there is no file. Any other failure is an error: an empty
// manifest in place of an unreadable one would be saved over it.
FileHandle openManifest(const QString& path) {
    FileHandle fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!fd.isOpen() && errno != ENOENT)
        throw unreadable(path, errno);
    return fd;
}

// Answers the count of bytes read, which may be less than `room`, and 0 only at the end of the
// file. A read interrupted by a signal is simply tried again.
qsizetype readPart(const QString& path, int fd, char* into, qsizetype room) {
    for (;;) {
        const ssize_t count = ::read(fd, into, std::size_t(room));
        if (count >= 0)
            return qsizetype(count);
        if (errno != EINTR)
            throw unreadable(path, errno);
    }
}

// Only a hint for sizing buffers, so a failed `fstat` answers 0 rather than an error.
qsizetype fileLength(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? qsizetype(status.st_size) : 0;
}

// The whole file from its start.
QByteArray readWholeFile(const QString& path, int fd) {
    // The reader in parts has already moved this descriptor's offset; without going back, only the
    // rest of the text would be read.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        throw unreadable(path, errno);
    QByteArray data;
    // Sized once from the file's length: growing by doubling left up to a third unused.
    data.reserve(fileLength(fd));
    char buffer[65536];
    while (const qsizetype count = readPart(path, fd, buffer, sizeof buffer))
        data.append(buffer, count);
    return data;
}

// Written as it is encoded: the whole text beside the entries would double the memory a
// save of a large manifest takes.
void writeInParts(const QString& path, const ManifestEntriesByPath& manifest) {
    writeFileAtomicallyInParts(
        path, [&manifest](const FilePartSink& write) { encodeManifest(manifest, write); });
}

// The folder "Manifests" itself: one lock for every destination's manifest, held only for
// the length of one read or write, and no lock file among the manifests.
QString lockPath(const QString& manifestPath) {
    return manifestPath.left(manifestPath.lastIndexOf(u'/'));
}

} // namespace

ManifestStore::ManifestStore(std::function<QString()> baseFolder,
                             std::shared_ptr<const Clock> clock)
    : m_baseFolder(std::move(baseFolder))
    , m_clock(std::move(clock)) {}

// The lambda keeps its own copy of the string, since the argument may be gone by the time the
// folder is asked for.
ManifestStore::ManifestStore(const QString& baseFolder, std::shared_ptr<const Clock> clock)
    : ManifestStore([baseFolder] { return baseFolder; }, std::move(clock)) {}

QByteArray ManifestStore::encode(const ManifestEntriesByPath& manifest) {
    return encodeManifest(manifest);
}

ManifestEntriesByPath ManifestStore::decode(const QByteArray& data) {
    return decodeManifest(data);
}

// The file name is the hex digest of the profile's key, so it has a fixed length and no character
// a path could trip over, whatever the key contains. The base folder is asked for anew at each
// call. Takes no lock; callers hold `m_mutex`.
QString ManifestStore::locate(const SyncProfile& profile) const {
    const QString digest = Sha256::hex(profile.manifestKey().toUtf8());
    const QString folder = m_baseFolder() + u'/' + QString::fromUtf16(manifestsFolderName);
    ensurePrivateDirectory(folder);
    return folder + u'/' + digest + QStringLiteral(".json");
}

QString ManifestStore::filePath(const SyncProfile& profile) {
    std::lock_guard lock(m_mutex);
    return locate(profile);
}

ManifestEntriesByPath ManifestStore::load(const SyncProfile& profile) {
    std::lock_guard lock(m_mutex);
    const QString path = locate(profile);
    // Locked after `locate`, which sees to it that the folder being locked exists.
    const ExclusiveFileLock fileLock(lockPath(path));
    return loadLocked(path);
}

// The caller holds both the mutex and the folder lock. With no file it answers an empty manifest
// and sets `sha256` to nullopt, which keeps "no file" distinct from a file with no entries.
ManifestEntriesByPath ManifestStore::loadLocked(const QString& path,
                                                std::optional<QString>* sha256) const {
    const FileHandle fd = openManifest(path);
    if (!fd.isOpen()) {
        if (sha256)
            *sha256 = std::nullopt;
        return {};
    }
    // Read a part at a time, hashed as it comes; only a text the parts cannot decide is read
    // again whole.
    Sha256 hash;
    const ManifestPartReader readHashed = [&](char* into, qsizetype room) {
        const qsizetype count = readPart(path, fd.descriptor(), into, room);
        hash.update(into, std::size_t(count));
        return count;
    };
    if (std::optional<ManifestEntriesByPath> read =
            decodeManifestInParts(readHashed, fileLength(fd.descriptor()))) {
        if (sha256)
            *sha256 = hash.finishHex();
        return std::move(*read);
    }
    // The running hash may cover just the part read before the decoder gave up, so it is dropped
    // and the whole text is hashed afresh.
    const QByteArray data = readWholeFile(path, fd.descriptor());
    if (sha256)
        *sha256 = Sha256::hex(data);
    try {
        return decode(data);
    } catch (const JsonDecodingError&) {
        // Taken before the inner `try`: inside its handler `std::current_exception()` would be the
        // failed move instead.
        const auto decodingError = std::current_exception();
        QString movedTo;
        try {
            movedTo = moveDamagedFileAside(path, m_clock->now());
        } catch (const SystemError&) {
            ManifestStoreError error(ManifestStoreError::Case::damagedNotMoved, path,
                                     std::current_exception());
            error.setMoreUnderlying({decodingError});
            qCWarning(engineLog).noquote()
                << "damaged manifest" << path << "left in place:" << errorChainText(error);
            throw error;
        }
        qCWarning(engineLog).noquote() << "damaged manifest" << path << "moved to" << movedTo
                                       << "after:" << errorChainText(decodingError);
        // Throws even though the move succeeded, so an update stops before it writes, and the
        // caller learns where the damaged text went.
        throw ManifestStoreError(ManifestStoreError::Case::damaged, movedTo, decodingError);
    }
}

// Replaces what is stored without reading it; to keep entries already in the file, use `update` or
// `record`.
void ManifestStore::save(const ManifestEntriesByPath& manifest, const SyncProfile& profile) {
    std::lock_guard lock(m_mutex);
    const QString path = locate(profile);
    const ExclusiveFileLock fileLock(lockPath(path));
    writeInParts(path, manifest);
}

void ManifestStore::update(const SyncProfile& profile,
                           const std::function<void(ManifestEntriesByPath&)>& change) {
    std::lock_guard lock(m_mutex);
    const QString path = locate(profile);
    const ExclusiveFileLock fileLock(lockPath(path));
    ManifestEntriesByPath manifest = loadLocked(path);
    // Runs with both locks held. If it throws, nothing is written and the stored file stays as it
    // was.
    change(manifest);
    writeInParts(path, manifest);
    qCDebug(engineLog).noquote() << "manifest" << path << "written with" << manifest.size()
                                 << "entries";
}

void ManifestStore::record(const SyncProfile& profile, const Recording& recording) {
    std::lock_guard lock(m_mutex);
    const QString path = locate(profile);
    const ExclusiveFileLock fileLock(lockPath(path));
    ManifestEntriesByPath manifest = loadLocked(path);
    for (const QString& key : recording.removedKeys)
        manifest.remove(key);
    const ManifestAddedEntries& placed = recording.placed;
    // Stored keys are in NFC, so a stored entry is dropped here even where its path is spelled in
    // another normal form. It also keeps the logged sum right: 10 stored, 2 removed and 3 placed,
    // one of them already stored, gives 7 + 3 = 10. `entryAt` is asked again while the text is
    // written, so it must answer the same entry for the same index. An empty manifest has nothing
    // to drop, which spares making each entry twice.
    if (!manifest.isEmpty()) {
        for (std::size_t i = 0; i < placed.count; ++i)
            manifest.remove(unicode::nfc(placed.entryAt(i).relativePath));
    }
    writeFileAtomicallyInParts(
        path, [&](const FilePartSink& write) { encodeManifest(manifest, placed, write); });
    qCDebug(engineLog).noquote() << "manifest" << path << "written with"
                                 << manifest.size() + qsizetype(placed.count) << "entries";
}

ManifestStore::Known ManifestStore::loadKnown(const SyncProfile& profile) {
    std::lock_guard lock(m_mutex);
    const QString path = locate(profile);
    const ExclusiveFileLock fileLock(lockPath(path));
    Known known;
    // Hash and entries come from the same read under one lock, so the hash vouches for exactly
    // these entries.
    known.entries = loadLocked(path, &known.sha256);
    return known;
}

void ManifestStore::update(const SyncProfile& profile, Known known,
                           const std::function<void(ManifestEntriesByPath&)>& change) {
    std::lock_guard lock(m_mutex);
    const QString path = locate(profile);
    const ExclusiveFileLock fileLock(lockPath(path));
    // Any doubt (a file that cannot be hashed, one that appeared or went) reads it again,
    // which reports what is wrong with it as `update` does.
    std::optional<QString> current;
    bool unchanged = false;
    try {
        if (QFileInfo::exists(path))
            current = fileSHA256Hex(path);
        // Two nullopts are equal too: no file then and none now means the known, empty entries
        // still hold. A file that has appeared since has a hash to compare with nullopt, so it is
        // read.
        unchanged = current == known.sha256;
    } catch (const std::exception&) {
        unchanged = false;
    }
    ManifestEntriesByPath manifest = unchanged ? std::move(known.entries) : loadLocked(path);
    // Frees the outdated entries when the file was read again, before the change and the write
    // need memory.
    known = {};
    change(manifest);
    writeInParts(path, manifest);
    qCDebug(engineLog).noquote() << "manifest" << path << "written with" << manifest.size()
                                 << "entries";
}

void ManifestStore::removeAll() {
    std::lock_guard lock(m_mutex);
    // Built here rather than by `locate`, which would create the folder about to be removed.
    const QString folder = m_baseFolder() + u'/' + QString::fromUtf16(manifestsFolderName);
    const QByteArray encoded = QFile::encodeName(folder);
    struct stat status {};
    // `lstat` looks at the name itself, so a link with a missing target still counts as present.
    // No folder at all means there is nothing to remove, which is success.
    if (::lstat(encoded.constData(), &status) != 0) {
        if (errno == ENOENT)
            return;
        throw SystemError(errno, QStringLiteral("manifest removal"));
    }
    std::error_code error;
    // The overload with an error code does not report a failed removal as a `filesystem_error`, so
    // callers get a `SystemError` as from the check above.
    std::filesystem::remove_all(std::filesystem::path(encoded.toStdString()), error);
    if (error)
        throw SystemError(error.value(), QStringLiteral("manifest removal"));
}

} // namespace vistrel
