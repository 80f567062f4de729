/*
 * Saves the configuration as dated files in one folder and thins out the older ones. A save
 * encodes the archive, locks the folder, reads the manifest and the files it lists, and stops
 * there if the newest already matches. Otherwise it moves a new file into place, reads the owned
 * files again, prunes and rewrites the manifest. The manifest's digests decide which files take
 * part; their sorted list drives both the comparison and the pruning.
 */
#include "archives/ConfigurationBackupService.h"

#include "archives/ArchiveDocument.h"
#include "archives/ArchivesLog.h"
#include "archives/BackupFolderFiles.h"
#include "archives/BackupVersionNames.h"
#include "archives/ConfigurationArchiveError.h"
#include "archives/ConfigurationArchiveStore.h"
#include "core/Sha256.h"
#include "local/files/LocalDirectory.h"
#include "model/FailureLog.h"
#include "platform/AppFileLocationError.h"
#include "platform/AppFolderChecks.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <fcntl.h>
#include <map>
#include <openssl/crypto.h>
#include <sys/file.h>
#include <unistd.h>

namespace vistrel {

namespace {

using Case = ConfigurationArchiveError::Case;
using namespace backupfiles;

constexpr qsizetype manifestLimit = 1'048'576;
constexpr int manifestEntryLimit = 10'000;

// One derivation per distinct salt and rounds within a call (the password is the call's);
// the keys are wiped when the call ends.
class DerivationCache {
public:
    explicit DerivationCache(ArchiveKeyDerivation derive)
        : m_derive(std::move(derive)) {}
    ~DerivationCache() {
        // QByteArray shares buffers between copies, and data() on a shared one would detach and
        // wipe only a fresh copy. function() hands out deep copies so that this wipe reaches the
        // cached key itself.
        for (auto& [parameters, key] : m_keys)
            OPENSSL_cleanse(key.data(), static_cast<std::size_t>(key.size()));
    }
    DerivationCache(const DerivationCache&) = delete;
    DerivationCache& operator=(const DerivationCache&) = delete;

    // The returned function captures this and must not be used after the cache is gone. Lookup
    // ignores the password, so one cache serves one password: a second with the same salt and
    // rounds would get the first one's key.
    ArchiveKeyDerivation function() {
        return [this](const QByteArray& password, const QByteArray& salt, quint32 rounds) {
            const auto parameters = std::make_pair(salt, rounds);
            auto found = m_keys.find(parameters);
            if (found == m_keys.end())
                found = m_keys.emplace(parameters, m_derive(password, salt, rounds)).first;
            // A detached copy: the caller wipes its own.
            return QByteArray(found->second.constData(), found->second.size());
        };
    }

private:
    ArchiveKeyDerivation m_derive;
    std::map<std::pair<QByteArray, quint32>, QByteArray> m_keys;
};

Date modificationDate(const struct stat& info) {
    return Date::fromSecondsSince1970(static_cast<double>(info.st_mtim.tv_sec) +
                                      static_cast<double>(info.st_mtim.tv_nsec) / 1e9);
}

// Digests are later compared as plain strings, so only 64 lower-case hex digits pass. The anchors
// bind the whole string, where $ would let a trailing newline through.
bool isValidOwnershipEntry(const QString& name, const QString& digest) {
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    return parseVersionFileName(name).has_value() && hex.match(digest).hasMatch();
}

// The application folder's "Configuration" folder, created 0700 when missing, opened
// without following a link anywhere.
int openVersionFolder(const QString& applicationFolder) {
    try {
        ensureRealDirectory(applicationFolder);
    } catch (const AppFileLocationError&) {
        throw ConfigurationArchiveError(Case::backupFolderUnavailable, std::current_exception());
    }
    const FileHandle rootHandle(::open(QFile::encodeName(applicationFolder).constData(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const int root = rootHandle.descriptor();
    if (root < 0)
        throw ConfigurationArchiveError(Case::backupFolderUnavailable);
    const QString name = QString::fromUtf16(configurationFolderName);
    // Another process may create the folder after the check, so EEXIST is accepted and the open
    // below decides whether a real directory is there.
    if (!itemExists(root, name) &&
        ::mkdirat(root, QFile::encodeName(name).constData(), 0700) != 0 && errno != EEXIST)
        throw ConfigurationArchiveError(Case::unwritable);
    const int folder =
        openBeneath(root, QFile::encodeName(name), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        throw ConfigurationArchiveError(Case::backupFolderUnavailable);
    return folder;
}

} // namespace

ConfigurationBackupService::ConfigurationBackupService(std::shared_ptr<WorkerPool> workers,
                                                       Hooks hooks)
    : m_workers(std::move(workers))
    , m_hooks(std::move(hooks)) {}

// Runs saveVersionNow on a worker. The work owns its arguments but also uses this, so the service
// must outlive the task. Success returns inside the try; the lines after it run only on failure
// and pass the same exception on.
QCoro::Task<ConfigurationBackupResult>
ConfigurationBackupService::saveVersion(ConfigurationArchive archive, QString applicationFolder,
                                        Date date, std::optional<QString> password,
                                        QString folderName) {
    std::exception_ptr failure;
    try {
        auto work = [this, archive = std::move(archive),
                     applicationFolder = std::move(applicationFolder), date,
                     password = std::move(password), folderName = std::move(folderName)] {
            return saveVersionNow(archive, applicationFolder, date, password, folderName);
        };
        ConfigurationBackupResult result = co_await m_workers->run(std::move(work));
        qCDebug(archivesLog).noquote()
            << (result.didCreate ? "automatic version written:" : "automatic version unchanged:")
            << result.path << (result.retentionLimitReached ? "" : "(pruning fell short)");
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(archivesLog(), QStringLiteral("automatic version"), failure);
    std::rethrow_exception(failure);
}

QCoro::Task<LegacyBackupMigrationResult>
ConfigurationBackupService::migrateLegacyBackups(LegacyBackupMigrationInput input,
                                                 const FolderBookmarks& bookmarks,
                                                 const VolumeProperties& volumes) {
    std::exception_ptr failure;
    try {
        // The mutex is taken on the worker, so waiting blocks that thread and not the awaiting
        // one. Without vistrel:: the name would find this member.
        auto work = [this, input = std::move(input), &bookmarks, &volumes] {
            const std::lock_guard lock(m_mutex);
            return vistrel::migrateLegacyBackups(input, bookmarks, volumes);
        };
        LegacyBackupMigrationResult result = co_await m_workers->run(std::move(work));
        qCDebug(archivesLog) << "earlier backup folders copied:" << result.migratedSources.size();
        if (result.hadFailures)
            qCWarning(archivesLog) << "earlier backup folders not copied:" << result.failedFolders;
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(archivesLog(), QStringLiteral("copying earlier backups"), failure);
    std::rethrow_exception(failure);
}

ConfigurationBackupResult ConfigurationBackupService::saveVersionNow(
    const ConfigurationArchive& archive, const QString& applicationFolder, Date date,
    const std::optional<QString>& password, const QString& folderName,
    const ArchiveKeyDerivation& derive) {
    const std::lock_guard lock(m_mutex);
    // One save may decode the same file before the write, after it and again ahead of its
    // deletion; the cache derives each key once.
    DerivationCache cache(derive);
    // Encoding and encryption come before the folder is opened, so a failure in either leaves it
    // untouched.
    const QByteArray document = encodeArchiveDocument(archive);
    const QByteArray bytes =
        password ? archiveEncryption::encrypt(document, *password, cache.function()) : document;
    const Date createdAt = decodeArchiveDocument(document).createdAt;
    if (folderName != QString::fromUtf16(configurationFolderName))
        throw ConfigurationArchiveError(Case::backupFolderUnavailable);
    const FileHandle folderHandle(openVersionFolder(applicationFolder));
    const int folder = folderHandle.descriptor();
    // Held until the descriptor closes: other saves and migrations wait for the whole save.
    while (::flock(folder, LOCK_EX) != 0)
        if (errno != EINTR)
            throw ConfigurationArchiveError(Case::unwritable);

    // An invalid manifest gives an empty map: nothing is recognised, a new version is written, and
    // the older files are neither compared nor pruned.
    Ownership ownership = readOwnership(folder);
    const auto before = recognizedBackups(folder, password, ownership, cache.function());
    // Only the newest version is compared, so going from A to B and back to A writes A again.
    // Switching between plain and encrypted also writes a version, as does a password that
    // decrypts none of the owned files.
    if (!before.empty() && before.front().isEncrypted == password.has_value() &&
        before.front().archive.isEquivalent(archive)) {
        if (m_hooks.beforePruning)
            m_hooks.beforePruning();
        // Pruning runs even without a write, so versions an earlier save failed to remove get
        // another try. The manifest keeps the removed names until the next writeOwnership; they
        // match nothing in the folder.
        const bool pruned =
            pruneVersions(folder, before, before.front().name, password, cache.function());
        return {applicationFolder + u'/' + folderName + u'/' + before.front().name,
                before.front().archive.createdAt, false, pruned};
    }

    // The eight characters cut off are ".vistrel". If base.vistrel is taken, by an owned file or
    // not, base-2.vistrel is tried, then base-3.vistrel.
    const QString base = versionFileName(date).chopped(8);
    QString name = base + QStringLiteral(".vistrel");
    for (qint64 n = 2; itemExists(folder, name); ++n)
        name = base + u'-' + QString::number(n) + QStringLiteral(".vistrel");
    const QString temporary = writeTemporaryFile(folder, QStringLiteral("."), bytes);
    if (m_hooks.beforeMove)
        m_hooks.beforeMove(applicationFolder + u'/' + folderName + u'/' + temporary);
    // A file that took the name since the loop makes the move fail; that file stays and the
    // temporary one is removed.
    if (!moveWithoutReplacing(folder, temporary, name)) {
        removeQuietly(folder, temporary);
        throw ConfigurationArchiveError(Case::unwritable);
    }
    // The digest covers the bytes as stored, encrypted or plain, because recognizedBackups hashes
    // the raw file. Without this entry the read below would skip the new file as not owned.
    ownership.insert(name, Sha256::hex(bytes));

    std::optional<std::vector<RecognizedBackup>> after;
    try {
        after = recognizedBackups(folder, password, ownership, cache.function());
    } catch (const Error&) {
    }
    // Old versions go only once the new one has been read back and matches. If that read fails,
    // nothing is deleted and the result still reports a created version, with the retention limit
    // not reached.
    const bool verified =
        after && std::any_of(after->begin(), after->end(), [&](const RecognizedBackup& version) {
            return version.name == name && version.archive.isEquivalent(archive);
        });
    if (verified && m_hooks.beforePruning)
        m_hooks.beforePruning();
    const bool pruned = verified && pruneVersions(folder, *after, name, password, cache.function());
    // Written after pruning, so the manifest names exactly the files that remain.
    try {
        writeOwnership(ownership, folder);
    } catch (const Error&) {
        // The new version is then unowned at the next save, never deleted by mistake.
    }
    return {applicationFolder + u'/' + folderName + u'/' + name, createdAt, true, pruned};
}

// All or nothing: one bad entry discards the whole map. An empty result gives up ownership of
// existing files but cannot cause one to be deleted.
ConfigurationBackupService::Ownership ConfigurationBackupService::readOwnership(int folder) {
    std::optional<BoundedFile> file;
    try {
        file = readBoundedFile(folder, manifestName, manifestLimit);
    } catch (const Error&) {
        return {};
    }
    if (!file)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file->bytes);
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    const QJsonValue files = root.value(QStringLiteral("files"));
    if (!document.isObject() || !version.isDouble() || version.toDouble() != 1 ||
        !files.isObject() || files.toObject().size() > manifestEntryLimit)
        return {};
    Ownership ownership;
    const QJsonObject entries = files.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!it.value().isString() || !isValidOwnershipEntry(it.key(), it.value().toString()))
            return {};
        ownership.insert(it.key(), it.value().toString());
    }
    return ownership;
}

void ConfigurationBackupService::writeOwnership(const Ownership& ownership, int folder) {
    // A link or folder in the manifest's place is refused, not replaced. A missing manifest makes
    // fstatat fail and so passes, as on the first save.
    struct stat info {};
    if (::fstatat(folder, QFile::encodeName(manifestName).constData(), &info,
                  AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(info.st_mode))
        throw ConfigurationArchiveError(Case::unwritable);
    // Entries whose file is gone are dropped here, since pruneVersions does not touch the map. If
    // the check throws, the entry is dropped too and its file is no longer owned.
    QJsonObject files;
    for (auto it = ownership.begin(); it != ownership.end(); ++it) {
        bool exists = false;
        try {
            exists = itemExists(folder, it.key());
        } catch (const Error&) {
        }
        if (exists)
            files.insert(it.key(), it.value());
    }
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("files"), files}})
            .toJson(QJsonDocument::Compact);
    const QString temporary = writeTemporaryFile(folder, QStringLiteral("."), bytes);
    // The manifest is the one file this service replaces, and only its own regular file.
    if (::renameat(folder, QFile::encodeName(temporary).constData(), folder,
                   QFile::encodeName(manifestName).constData()) != 0) {
        removeQuietly(folder, temporary);
        throw ConfigurationArchiveError(Case::unwritable);
    }
}

// Returns nothing for a name that does not parse, a file that cannot be read or content that does
// not decode with this password. Errors end here, so one bad file does not stop a save.
std::optional<ConfigurationBackupService::RecognizedBackup>
ConfigurationBackupService::recognizeBackup(int folder, const QString& name,
                                            const std::optional<QString>& password,
                                            const ArchiveKeyDerivation& derive) {
    const auto parsed = parseVersionFileName(name);
    if (!parsed)
        return std::nullopt;
    try {
        const auto file = readBoundedFile(folder, name, archiveEncryption::maximumEncryptedSize);
        if (!file)
            return std::nullopt;
        RecognizedBackup version;
        version.name = name;
        version.archive = ConfigurationArchiveStore::decodeFileData(file->bytes, password, derive);
        version.isEncrypted = file->bytes.startsWith(archiveEncryption::magic);
        version.filenameDate = parsed->date;
        version.sequence = parsed->sequence;
        version.modificationDate = modificationDate(file->info);
        version.device = file->info.st_dev;
        version.inode = file->info.st_ino;
        version.contentDigest = Sha256::hex(file->bytes);
        return version;
    } catch (const Error&) {
        return std::nullopt;
    }
}

// A file whose digest differs from its manifest entry is left out, so it takes none of the five
// places. The newest comes first: saveVersionNow relies on front() and pruneVersions on the
// leading names.
std::vector<ConfigurationBackupService::RecognizedBackup>
ConfigurationBackupService::recognizedBackups(int folder, const std::optional<QString>& password,
                                              const Ownership& ownership,
                                              const ArchiveKeyDerivation& derive) {
    std::vector<RecognizedBackup> versions;
    for (const QString& name : entriesOf(folder)) {
        // Only owned files are ever opened.
        const auto owned = ownership.constFind(name);
        if (owned == ownership.constEnd())
            continue;
        auto version = recognizeBackup(folder, name, password, derive);
        if (version && version->contentDigest == *owned)
            versions.push_back(std::move(*version));
    }
    std::sort(versions.begin(), versions.end(), isNewerVersion);
    return versions;
}

// Keeps the named version plus the newest others, five in all; the list must be sorted newest
// first. With v7 to v1 and keep v7, v2 and v1 go. With keep v1, as after a clock set back, v1 and
// v7 to v4 stay.
bool ConfigurationBackupService::pruneVersions(int folder,
                                               const std::vector<RecognizedBackup>& versions,
                                               const QString& keep,
                                               const std::optional<QString>& password,
                                               const ArchiveKeyDerivation& derive) {
    QStringList kept{keep};
    for (const RecognizedBackup& version : versions)
        if (kept.size() < keptVersions && version.name != keep)
            kept.append(version.name);
    auto remaining = static_cast<qsizetype>(versions.size());
    for (const RecognizedBackup& version : versions) {
        if (kept.contains(version.name))
            continue;
        // The file must still be the one in the list, with the same content. One that fails the
        // test stays and still counts: with six versions and the sixth skipped, remaining is 6 and
        // the result false.
        const auto fresh = recognizeBackup(folder, version.name, password, derive);
        if (!fresh || fresh->device != version.device || fresh->inode != version.inode ||
            !(fresh->archive == version.archive) || fresh->contentDigest != version.contentDigest)
            continue;
        // unlinkat goes by name, and the name may have come to mean another file since that read,
        // so it is checked against the recorded inode once more.
        struct stat info {};
        const QByteArray name = QFile::encodeName(version.name);
        if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_dev != version.device || info.st_ino != version.inode)
            continue;
        if (::unlinkat(folder, name.constData(), 0) == 0)
            --remaining;
    }
    return remaining <= keptVersions;
}

// Each field decides only when those before it tie. Sequences compare as numbers, so 10 is newer
// than 9, which the text of the names would reverse. Equal records give false, as std::sort
// requires.
bool ConfigurationBackupService::isNewerVersion(const RecognizedBackup& a,
                                                const RecognizedBackup& b) {
    if (a.filenameDate != b.filenameDate)
        return a.filenameDate > b.filenameDate;
    if (a.archive.createdAt != b.archive.createdAt)
        return a.archive.createdAt > b.archive.createdAt;
    if (a.sequence != b.sequence)
        return a.sequence > b.sequence;
    if (a.modificationDate != b.modificationDate)
        return a.modificationDate > b.modificationDate;
    return a.name > b.name;
}

} // namespace vistrel
