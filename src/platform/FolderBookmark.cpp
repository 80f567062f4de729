/*
 * Turns a folder into a compact byte string and later tells whether the same folder is still at
 * its path. Making a bookmark examines the path with stat, records the device, inode and
 * file-system UUID, and encodes them. Resolving decodes the bytes strictly, examines the path
 * again and compares the identities, giving current, missing or replaced. Both directions share
 * one field order and the same limits, so encoder and decoder must change together.
 */
#include "platform/FolderBookmark.h"

#include "core/LocalizedText.h"
#include "platform/SystemFolderBookmarks.h"
#include "platform/VolumeInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vistrel {

namespace {

const QByteArray magic = QByteArrayLiteral("Vistrel-Bookmark\n");
constexpr char formatVersion = 1;
constexpr qsizetype maximumPathLength = 4096;
constexpr qsizetype maximumUuidLength = 255;

template <class T>
void appendBigEndian(QByteArray& bytes, T value) {
    char buffer[sizeof(T)];
    qToBigEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

// Reads the fields in sequence and throws on the first one that runs past the end. It holds a
// reference, so the bytes must outlive it.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes) {}

    QByteArray take(qsizetype length) {
        if (length < 0 || m_offset + length > m_bytes.size())
            malformed();
        QByteArray part = m_bytes.mid(m_offset, length);
        m_offset += length;
        return part;
    }
    template <class T>
    T number() {
        const QByteArray part = take(sizeof(T));
        return qFromBigEndian<T>(part.constData());
    }
    bool atEnd() const { return m_offset == m_bytes.size(); }
    [[noreturn]] static void malformed() {
        throw FolderBookmarkError(FolderBookmarkError::Case::malformed);
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_offset = 0;
};

bool isPrintableAscii(const QByteArray& text) {
    // Space and control characters fail the test as well as non-ASCII bytes, while empty text
    // passes.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

QString cleanAbsolutePath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QString FolderBookmarkError::description() const {
    return Fr::text("Le signet du dossier est illisible. Sélectionnez le dossier à nouveau.");
}

// The fixed fields take 39 bytes: 17 of magic, 1 of version, 16 of device and inode, 1 for the
// UUID length and 4 for the path length. A 36-character UUID and the path "/home/a" bring the
// total to 82.
QByteArray FolderBookmark::encoded() const {
    const QByteArray pathBytes = QFile::encodeName(path);
    const QByteArray uuidBytes = fileSystemUuid.value_or(QString()).toLatin1();
    QByteArray bytes = magic;
    bytes.append(formatVersion);
    appendBigEndian<quint32>(bytes, deviceMajor);
    appendBigEndian<quint32>(bytes, deviceMinor);
    appendBigEndian<quint64>(bytes, inode);
    // One byte holds the length, which is why makeFolderBookmark drops a UUID longer than 255
    // characters. Zero stands for no UUID.
    bytes.append(static_cast<char>(static_cast<quint8>(uuidBytes.size())));
    bytes.append(uuidBytes);
    appendBigEndian<quint32>(bytes, static_cast<quint32>(pathBytes.size()));
    bytes.append(pathBytes);
    return bytes;
}

FolderBookmark FolderBookmark::decoded(const QByteArray& bytes) {
    Reader reader(bytes);
    if (reader.take(magic.size()) != magic || reader.take(1) != QByteArray(1, formatVersion))
        Reader::malformed();
    FolderBookmark bookmark;
    bookmark.deviceMajor = reader.number<quint32>();
    bookmark.deviceMinor = reader.number<quint32>();
    bookmark.inode = reader.number<quint64>();
    // The length goes through quint8 because a plain char may be signed: 200 would otherwise turn
    // negative and be refused.
    const QByteArray uuid = reader.take(static_cast<quint8>(reader.take(1).at(0)));
    if (!isPrintableAscii(uuid))
        Reader::malformed();
    if (!uuid.isEmpty())
        bookmark.fileSystemUuid = QString::fromLatin1(uuid);
    const auto pathLength = reader.number<quint32>();
    // The limit is checked before the length is used to take bytes.
    if (pathLength == 0 || pathLength > maximumPathLength)
        Reader::malformed();
    const QByteArray pathBytes = reader.take(static_cast<qsizetype>(pathLength));
    // Trailing bytes are refused, as are a relative path and an embedded NUL, at which stat would
    // stop reading the path.
    if (!reader.atEnd() || !pathBytes.startsWith('/') || pathBytes.contains('\0'))
        Reader::malformed();
    bookmark.path = QFile::decodeName(pathBytes);
    return bookmark;
}

VolumeUuidLookup systemVolumeUuidLookup() {
    return [](quint64 device) { return fileSystemUuid(device); };
}

QByteArray makeFolderBookmark(const QString& path, const VolumeUuidLookup& uuidOf) {
    FolderBookmark bookmark;
    bookmark.path = cleanAbsolutePath(path);
    const QByteArray encodedPath = QFile::encodeName(bookmark.path);
    if (encodedPath.size() > maximumPathLength)
        throw SystemError(ENAMETOOLONG);
    struct stat info {};
    // stat follows symbolic links, so a link to a folder is recorded with the identity of its
    // target.
    if (::stat(encodedPath.constData(), &info) != 0)
        throw SystemError(errno);
    if (!S_ISDIR(info.st_mode))
        throw SystemError(ENOTDIR);
    bookmark.deviceMajor = major(info.st_dev);
    bookmark.deviceMinor = minor(info.st_dev);
    bookmark.inode = info.st_ino;
    bookmark.fileSystemUuid = uuidOf(info.st_dev);
    // An unsuitable UUID is dropped rather than reported. The bookmark then relies on device and
    // inode alone, and decoded will accept what is written.
    if (bookmark.fileSystemUuid && (bookmark.fileSystemUuid->size() > maximumUuidLength ||
                                    !isPrintableAscii(bookmark.fileSystemUuid->toLatin1())))
        bookmark.fileSystemUuid.reset();
    return bookmark.encoded();
}

ResolvedFolderBookmark resolveFolderBookmark(const QByteArray& bytes,
                                             const VolumeUuidLookup& uuidOf) {
    const FolderBookmark bookmark = FolderBookmark::decoded(bytes);
    ResolvedFolderBookmark resolved{bookmark.path, BookmarkState::current};
    const QByteArray encodedPath = QFile::encodeName(bookmark.path);
    struct stat info {};
    if (::stat(encodedPath.constData(), &info) != 0) {
        const int error = errno;
        // Only an absent path counts as missing. Another failure, such as denied permission, is
        // thrown, so a folder that cannot be examined is not mistaken for a deleted one.
        if (error == ENOENT || error == ENOTDIR) {
            resolved.state = BookmarkState::missing;
            return resolved;
        }
        throw SystemError(error);
    }
    const bool sameInode = S_ISDIR(info.st_mode) && info.st_ino == bookmark.inode;
    const bool sameDevice =
        major(info.st_dev) == bookmark.deviceMajor && minor(info.st_dev) == bookmark.deviceMinor;
    bool sameObject = sameInode && sameDevice;
    if (sameInode && bookmark.fileSystemUuid) {
        // The UUID names the volume wherever it is mounted; the device number does not.
        if (const auto uuid = uuidOf(info.st_dev))
            sameObject = *uuid == *bookmark.fileSystemUuid;
    }
    if (!sameObject)
        resolved.state = BookmarkState::replaced;
    return resolved;
}

ResolvedFolderBookmark SystemFolderBookmarks::resolve(const QByteArray& bookmark) const {
    // The check passes when no application object exists, and Q_ASSERT_X does nothing in builds
    // with QT_NO_DEBUG.
    Q_ASSERT_X(!QCoreApplication::instance() ||
                   QThread::currentThread() != QCoreApplication::instance()->thread(),
               "SystemFolderBookmarks::resolve",
               "a folder bookmark is resolved on the interface thread, which would wait for "
               "its disk; resolve it on the stall-watched runner");
    return resolveFolderBookmark(bookmark, m_uuidOf);
}

} // namespace vistrel
