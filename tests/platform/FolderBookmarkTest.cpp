/*
 * A folder bookmark is a byte string that records a folder's path, device, inode and, where there
 * is one, volume UUID, and these tests pin down its layout and its meaning. makeFolderBookmark
 * writes one from a real folder, and resolveFolderBookmark later compares it with what is at that
 * path, answering current, missing or replaced. Bytes that don't follow the layout raise an error
 * instead. The UUID lookup is passed in, so a test can swap disks without mounting any.
 */
#include "platform/FolderBookmark.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vistrel {
namespace {

// Stands for a volume that has no UUID.
const VolumeUuidLookup noUuid = [](quint64) { return std::nullopt; };

// The lambda keeps the pointer, not a copy, so the text must outlive it. The tests pass string
// literals.
VolumeUuidLookup uuidAlways(const char* uuid) {
    return [uuid](quint64) { return std::optional<QString>(QString::fromLatin1(uuid)); };
}

class FolderBookmarkTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString makeFolder(const QString& name) const {
        EXPECT_TRUE(QDir().mkpath(path(name)));
        return path(name);
    }

    QTemporaryDir m_folder;
};

TEST_F(FolderBookmarkTest, TheSameFolderAlwaysGivesTheSameBytesInTheDocumentedLayout) {
    const QString folder = makeFolder(QStringLiteral("Dossier é"));
    // The same folder spelled with a trailing "/./" must give identical bytes, so the path is
    // normalized before it is stored.
    const QByteArray bookmark = makeFolderBookmark(folder, uuidAlways("1234-ABCD"));
    EXPECT_EQ(makeFolderBookmark(folder + QStringLiteral("/./"), uuidAlways("1234-ABCD")),
              bookmark);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    const QByteArray path = QFile::encodeName(folder);
    // The length is explicit: 16 letters and a hyphenated name's newline make 17 bytes, and the
    // version byte 1 is the 18th.
    QByteArray expected("Vistrel-Bookmark\n\x01", 18);
    // Major, then minor, each as four bytes with the highest first: 259 becomes 00 00 01 03.
    for (const quint64 value : {quint64(major(info.st_dev)), quint64(minor(info.st_dev))})
        for (int shift = 24; shift >= 0; shift -= 8)
            expected.append(static_cast<char>((value >> shift) & 0xff));
    for (int shift = 56; shift >= 0; shift -= 8)
        expected.append(static_cast<char>((quint64(info.st_ino) >> shift) & 0xff));
    // One length byte, 9, then the UUID's nine characters.
    expected.append('\x09').append("1234-ABCD");
    // The path length counts encoded bytes, not characters, so the "é" in UTF-8 adds 2.
    for (int shift = 24; shift >= 0; shift -= 8)
        expected.append(static_cast<char>((path.size() >> shift) & 0xff));
    expected.append(path);
    EXPECT_EQ(bookmark, expected);

    const FolderBookmark decoded = FolderBookmark::decoded(bookmark);
    EXPECT_EQ(decoded.path, folder);
    EXPECT_EQ(decoded.fileSystemUuid, QStringLiteral("1234-ABCD"));
    EXPECT_EQ(decoded.encoded(), bookmark);
}

TEST_F(FolderBookmarkTest, AMissingOrReplacedFolderIsStale) {
    const QString folder = makeFolder(QStringLiteral("Site"));
    const QByteArray bookmark = makeFolderBookmark(folder, noUuid);
    EXPECT_EQ(resolveFolderBookmark(bookmark, noUuid).state, BookmarkState::current);

    // Moved away: the path names nothing.
    ASSERT_TRUE(QDir().rename(folder, path(QStringLiteral("Site déplacé"))));
    const ResolvedFolderBookmark missing = resolveFolderBookmark(bookmark, noUuid);
    EXPECT_EQ(missing.state, BookmarkState::missing);
    EXPECT_TRUE(missing.isStale());
    // The stored path comes back even when nothing is there, so a caller can still name the
    // folder.
    EXPECT_EQ(missing.path, folder);

    // A new folder at the same path is another folder (the old one still holds its inode).
    makeFolder(QStringLiteral("Site"));
    EXPECT_EQ(resolveFolderBookmark(bookmark, noUuid).state, BookmarkState::replaced);

    // So is a file in its place.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile file(folder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(resolveFolderBookmark(bookmark, noUuid).state, BookmarkState::replaced);
}

TEST_F(FolderBookmarkTest, TheVolumeUuidDecidesWhenTheDeviceNumberMoved) {
    const QString folder = makeFolder(QStringLiteral("Disque"));
    FolderBookmark moved = FolderBookmark::decoded(makeFolderBookmark(folder, uuidAlways("AAAA")));
    // Path and inode still match, so only the device number and the UUID can tell the cases below
    // apart.
    moved.deviceMinor += 1000; // the disk came back under another device number
    EXPECT_EQ(resolveFolderBookmark(moved.encoded(), uuidAlways("AAAA")).state,
              BookmarkState::current);
    // Another disk mounted at the same place, even with the same inode number.
    EXPECT_EQ(resolveFolderBookmark(moved.encoded(), uuidAlways("BBBB")).state,
              BookmarkState::replaced);
    // Without a UUID to compare, the device number must agree.
    EXPECT_EQ(resolveFolderBookmark(moved.encoded(), noUuid).state, BookmarkState::replaced);
    // With the original number back, device and inode agree and no UUID is needed.
    moved.deviceMinor -= 1000;
    EXPECT_EQ(resolveFolderBookmark(moved.encoded(), noUuid).state, BookmarkState::current);
}

TEST_F(FolderBookmarkTest, OnlyFoldersCanBeBookmarked) {
    EXPECT_THROW(makeFolderBookmark(path(QStringLiteral("absent"))), SystemError);
    QFile file(path(QStringLiteral("fichier")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    try {
        makeFolderBookmark(file.fileName());
        FAIL();
    } catch (const SystemError& error) {
        // The path exists, so the error has to say that it isn't a folder.
        EXPECT_EQ(error.errorNumber(), ENOTDIR);
    }
}

TEST_F(FolderBookmarkTest, BytesOutsideTheLayoutAreRefused) {
    const QByteArray valid = makeFolderBookmark(makeFolder(QStringLiteral("x")), uuidAlways("U"));
    // This copy and the two after it are changed and encoded again. encoded() accepts such paths,
    // so the refusal has to come from reading them.
    FolderBookmark relative = FolderBookmark::decoded(valid);
    relative.path = QStringLiteral("relative/path");
    FolderBookmark empty = FolderBookmark::decoded(valid);
    empty.path.clear();
    FolderBookmark withNul = FolderBookmark::decoded(valid);
    // A C call would stop at the NUL and look at "/a", a different path from the one stored.
    withNul.path = QStringLiteral("/a") + QChar(u'\0') + QStringLiteral("b");
    QByteArray version2 = valid;
    // Index 17 is the version byte, right after the 17-byte heading.
    version2[17] = '\x02';
    QByteArray badUuid = valid;
    // Index 35 is the UUID's first character: 18 bytes of heading and version, 8 of device, 8 of
    // inode and 1 of UUID length come before it.
    badUuid[35] = ' ';

    // The first five are no bytes at all, a path one byte short, one byte too many, a heading
    // without its version, and a wrong first letter.
    const QList<QByteArray> refused{QByteArray(),
                                    valid.chopped(1),
                                    QByteArray(valid + '/'),
                                    QByteArray("Vistrel-Bookmark\n"),
                                    QByteArray("X" + valid.sliced(1)),
                                    version2,
                                    badUuid,
                                    relative.encoded(),
                                    empty.encoded(),
                                    withNul.encoded()};
    for (const QByteArray& bytes : refused) {
        // Malformed bytes must throw and not come back as missing or replaced, which describe a
        // readable bookmark.
        EXPECT_THROW(resolveFolderBookmark(bytes, noUuid), FolderBookmarkError)
            << bytes.toHex().toStdString();
    }
}

} // namespace
} // namespace vistrel
