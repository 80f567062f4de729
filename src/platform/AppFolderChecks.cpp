/*
 * Checks and compares the folders that hold the application's files. The two ensure functions look
 * at the file system with lstat and throw on refusal, while the others answer questions about
 * paths. Comparison works on normalized paths, so two spellings of one folder, or a link to it,
 * come out equal.
 */
#include "platform/AppFolderChecks.h"

#include "core/AtomicFile.h"
#include "core/Unicode.h"
#include "local/files/TrashFolderName.h"
#include "platform/AppFileLocationError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace vistrel {

namespace {

using Case = AppFileLocationError::Case;

// A relative path is taken from the current working directory.
QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The path as a file URL's path reads: without trailing slashes, which would make the system
// follow a final symbolic link that lstat must see.
QByteArray encodedWithoutTrailingSlashes(QString path) {
    // A lone "/" is kept, since removing it would leave an empty path.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return QFile::encodeName(path);
}

} // namespace

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void ensureRealDirectory(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::lstat(encodedWithoutTrailingSlashes(path).constData(), &info) != 0 ||
        !S_ISDIR(info.st_mode))
        throw AppFileLocationError(Case::unavailable);
}

void ensureAppDirectory(const QString& path) {
    const QByteArray encoded = encodedWithoutTrailingSlashes(path);
    struct stat info {};
    if (::lstat(encoded.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return;
        throw AppFileLocationError(Case::unavailable);
    }
    // Only a missing entry leads to creation; with another error, such as a denied search, nothing
    // is known about what stands there.
    if (errno != ENOENT)
        throw AppFileLocationError(Case::unavailable);
    if (::mkdir(encoded.constData(), 0700) != 0) {
        // Saved at once, because a later call may overwrite errno.
        const int error = errno;
        throw FileWriteError(path, error);
    }
}

QString normalizedFolderPath(const QString& path, bool lowercased) {
    const QString clean = cleanAbsolute(path);
    // Resolve the links of the longest part that exists; the rest stays as written.
    QString existing = clean;
    // Holds the components cut off the end so far. If /a/link points to /b and /a/link/new/x does
    // not exist, it collects new and x, and the result is /b/new/x.
    QStringList rest;
    QString result = clean;
    while (true) {
        // Empty when the path does not exist, which is the signal to try its parent.
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty()) {
            result = canonical;
            if (!rest.isEmpty())
                result +=
                    (canonical.endsWith(u'/') ? QString() : QStringLiteral("/")) + rest.join(u'/');
            break;
        }
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash < 0 || existing == QStringLiteral("/"))
            break;
        rest.prepend(existing.sliced(slash + 1));
        // The parent of a top-level entry is "/", not the empty string that cutting at position 0
        // would give.
        existing = slash == 0 ? QStringLiteral("/") : existing.first(slash);
    }
    while (result.size() > 1 && result.endsWith(u'/'))
        result.chop(1);
    return lowercased ? unicode::lowercased(result) : result;
}

bool isSameFolder(const QString& a, const QString& b, const VolumeProperties& volumes) {
    // An unknown answer counts as case-insensitive, so "Data" and "data" are then the same folder.
    // Both paths get the same treatment, or they could not be compared.
    const bool lower = !volumes.supportsCaseSensitiveNames(b).value_or(false);
    return normalizedFolderPath(a, lower) == normalizedFolderPath(b, lower);
}

bool isInsideTrash(const QString& path) {
    const QString clean = cleanAbsolute(path);
    const QStringList components = clean.split(u'/', Qt::SkipEmptyParts);
    // Looks at whole components at any depth, so a folder deep inside a trash is recognised too.
    if (std::any_of(components.begin(), components.end(),
                    [](const QString& component) { return isTrashFolderName(component); }))
        return true;
    const QString data = userDataFolder();
    if (data.isEmpty())
        return false;
    const QString homeTrash = cleanAbsolute(data + QStringLiteral("/Trash"));
    // The added slash keeps a neighbour such as "Trash-old" from matching by its prefix.
    return clean == homeTrash || clean.startsWith(homeTrash + u'/');
}

} // namespace vistrel
