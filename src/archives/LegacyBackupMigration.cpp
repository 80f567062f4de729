/*
 * Copies the ".vistrel" files of earlier backup folders into the current root's configuration
 * folder and leaves the sources as they are. The entry function resolves the root, locks the
 * destination and feeds candidate folders to one Migration object, which gathers the result.
 * Trouble with the root or destination at the start throws; trouble with a single source is
 * recorded and the next one is tried. Finished sources are remembered by key, so a run given those
 * keys skips them.
 */
#include "archives/LegacyBackupMigration.h"

#include "archives/ArchiveEncryption.h"
#include "archives/BackupFolderFiles.h"
#include "archives/ConfigurationArchiveError.h"
#include "local/files/LocalDirectory.h"
#include "platform/AppFileLocationError.h"
#include "platform/AppFolderChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vistrel {

namespace {

using namespace backupfiles;

// "Configuration" is absent here because under the current root it is the destination; under a
// previous root it is a source like the others.
const QStringList currentFolderSources{QStringLiteral("Configurations"),
                                       QStringLiteral("Sauvegardes"),
                                       QStringLiteral("Vistrel Backups")};
const QStringList previousFolderSources{
    QStringLiteral("Configuration"), QStringLiteral("Configurations"),
    QStringLiteral("Sauvegardes"), QStringLiteral("Vistrel Backups")};
const QStringList acceptedBackupSubfolders{QStringLiteral("Configuration"),
                                           QStringLiteral("Sauvegardes"),
                                           QStringLiteral("Vistrel Backups")};

// Works on the text alone, so it also serves paths that do not exist: "/data/a/../b/" becomes
// "/data/b". Links are not resolved.
QString standardized(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

int openFolder(const QString& path) {
    const int folder = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        throw ConfigurationArchiveError(ConfigurationArchiveError::Case::unwritable);
    return folder;
}

// Borrows the destination descriptor, which the caller must keep open and locked while sources are
// handled. The result starts with the keys already done, so it returns old and new ones together.
class Migration {
public:
    Migration(const LegacyBackupMigrationInput& input, QString root, int destination,
              QString destinationPath)
        : m_result{input.migratedSources, false, {}}
        , m_root(std::move(root))
        , m_destination(destination)
        , m_destinationPath(std::move(destinationPath)) {}

    // The key joins root and source, so a source finished for one root is copied again for
    // another. It is added only after the whole folder succeeded; a later attempt after a partial
    // copy passes over the files already there.
    void handle(const QString& source) {
        const QString key = standardized(m_root) + u'\n' + standardized(source);
        if (m_result.migratedSources.contains(key) ||
            standardized(source) == standardized(m_destinationPath))
            return;
        try {
            copyArchives(source);
            m_result.migratedSources.insert(key);
        } catch (const Error&) {
            recordFailure(source);
        }
    }

    void recordFailure(const std::optional<QString>& folder) {
        m_result.hadFailures = true;
        QString shown = QStringLiteral("?");
        if (folder) {
            // Shows at most the last two parts: "/home/a/Old/Sauvegardes" becomes
            // "Old/Sauvegardes". Folders that shorten to the same text share one entry.
            const QStringList parts = standardized(*folder).split(u'/', Qt::SkipEmptyParts);
            shown = parts.mid(std::max<qsizetype>(0, parts.size() - 2)).join(u'/');
        }
        if (!m_result.failedFolders.contains(shown))
            m_result.failedFolders.append(shown);
    }

    LegacyBackupMigrationResult result() const { return m_result; }

private:
    void copyArchives(const QString& source) {
        struct stat info {};
        // A source that does not exist returns normally, so handle marks it as done and reports no
        // failure.
        if (::lstat(QFile::encodeName(source).constData(), &info) != 0) {
            if (errno == ENOENT)
                return;
            throw ConfigurationArchiveError(ConfigurationArchiveError::Case::unwritable);
        }
        ensureRealDirectory(source);
        ensureRealDirectory(m_destinationPath);
        // The comparison in handle sees only text; this one also catches a source that reaches the
        // destination through a link higher up in its path.
        if (QFileInfo(source).canonicalFilePath() ==
            QFileInfo(m_destinationPath).canonicalFilePath())
            return;
        const FileHandle folder(openFolder(source));
        for (const QString& name : entriesOf(folder.descriptor())) {
            if (QFileInfo(name).suffix().toLower() != u"vistrel")
                continue;
            // The content is copied without decoding, so no password is needed for encrypted
            // files. An exception here ends this source, but files copied before it stay.
            const auto file =
                readBoundedFile(folder.descriptor(), name, archiveEncryption::maximumEncryptedSize);
            if (file)
                copyFile(name, file->bytes);
        }
    }

    void copyFile(const QString& name, const QByteArray& bytes) {
        const QString base = QFileInfo(name).completeBaseName();
        QString target = name;
        // Looks for a free name or an identical copy. If "home.vistrel" exists with other bytes,
        // "home-2.vistrel" is tried; if that one holds the same bytes, nothing is written. This is
        // what keeps repeated runs from piling up duplicates.
        for (qint64 n = 2; itemExists(m_destination, target); ++n) {
            const auto existing =
                readBoundedFile(m_destination, target, archiveEncryption::maximumEncryptedSize);
            if (existing && existing->bytes == bytes)
                return;
            target = base + u'-' + QString::number(n) + QStringLiteral(".vistrel");
        }
        const QString temporary =
            writeTemporaryFile(m_destination, QStringLiteral(".migration-"), bytes);
        if (!moveWithoutReplacing(m_destination, temporary, target)) {
            removeQuietly(m_destination, temporary);
            throw ConfigurationArchiveError(ConfigurationArchiveError::Case::unwritable);
        }
    }

    LegacyBackupMigrationResult m_result;
    QString m_root;
    int m_destination;
    QString m_destinationPath;
};

// The bookmark's folder when it can be used: resolved, current, a real directory. Nothing
// and a recorded failure otherwise; nothing without a failure when it is to be skipped.
std::optional<QString> usableFolder(const QByteArray& bookmark, const QByteArray& rootBookmark,
                                    const QString& root, const FolderBookmarks& bookmarks,
                                    const VolumeProperties& volumes, Migration& migration) {
    if (bookmark == rootBookmark)
        return std::nullopt;
    ResolvedFolderBookmark resolved;
    try {
        resolved = bookmarks.resolve(bookmark);
    } catch (const Error&) {
        return std::nullopt;
    }
    // Checked before staleness, so a stale bookmark into the trash or to the root itself is
    // skipped without being reported.
    if (isSameFolder(resolved.path, root, volumes) || isInsideTrash(resolved.path))
        return std::nullopt;
    try {
        // Thrown only to reach the handler below, which records a stale folder like an unusable
        // one.
        if (resolved.isStale())
            throw AppFileLocationError(AppFileLocationError::Case::authorizationRequired);
        ensureRealDirectory(resolved.path);
    } catch (const Error&) {
        migration.recordFailure(resolved.path);
        return std::nullopt;
    }
    return resolved.path;
}

} // namespace

LegacyBackupMigrationResult migrateLegacyBackups(const LegacyBackupMigrationInput& input,
                                                 const FolderBookmarks& bookmarks,
                                                 const VolumeProperties& volumes) {
    ResolvedFolderBookmark root;
    try {
        root = bookmarks.resolve(input.rootBookmark);
    } catch (const Error&) {
        throw AppFileLocationError(AppFileLocationError::Case::authorizationRequired,
                                   std::current_exception());
    }
    if (root.isStale())
        throw AppFileLocationError(AppFileLocationError::Case::authorizationRequired);
    ensureRealDirectory(root.path);
    const QString destinationPath = root.path + u'/' + QString::fromUtf16(configurationFolderName);
    // Must come before openFolder, which does not create anything.
    ensureAppDirectory(destinationPath);
    const FileHandle destination(openFolder(destinationPath));
    // The same lock as a version save: neither sees the other's half-done work.
    while (::flock(destination.descriptor(), LOCK_EX) != 0)
        if (errno != EINTR)
            throw ConfigurationArchiveError(ConfigurationArchiveError::Case::unwritable);

    Migration migration(input, root.path, destination.descriptor(), destinationPath);
    // Order matters when names clash: the first source keeps the plain name, and a later file with
    // other content gets "-2".
    for (const QString& name : currentFolderSources)
        migration.handle(root.path + u'/' + name);
    for (const QByteArray& previous : input.previousRootBookmarks) {
        const auto folder =
            usableFolder(previous, input.rootBookmark, root.path, bookmarks, volumes, migration);
        if (folder)
            for (const QString& name : previousFolderSources)
                migration.handle(*folder + u'/' + name);
    }
    if (input.legacyBackupBookmark) {
        const auto folder = usableFolder(*input.legacyBackupBookmark, input.rootBookmark, root.path,
                                         bookmarks, volumes, migration);
        const QString subfolder =
            input.legacyBackupSubfolder.value_or(QStringLiteral("Vistrel Backups"));
        // The stored subfolder must match an accepted name exactly before it is joined to the
        // path; otherwise the parent folder is recorded as failed and nothing is copied from it.
        if (folder && !acceptedBackupSubfolders.contains(subfolder))
            migration.recordFailure(*folder);
        else if (folder)
            migration.handle(*folder + u'/' + subfolder);
    }
    return migration.result();
}

} // namespace vistrel
