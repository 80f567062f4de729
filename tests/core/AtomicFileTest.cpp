/*
 * Checks that an atomic write either replaces the target whole or leaves it as it was, and that
 * the files and folders it creates are private to their owner. The content comes as one text or in
 * parts from a producer, and a hook can still refuse the file before the rename. Each test works
 * in its own temporary folder and, where leftovers matter, lists that folder with hidden entries
 * included.
 */
#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

namespace vistrel {
namespace {

// A failed `stat` is recorded as a test failure without ending the test; the zeroed structure then
// gives mode 0.
mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // Drops the file type and keeps the permission bits: a regular file's 0100600 becomes 0600.
    return info.st_mode & 07777;
}

// A file that cannot be opened fails the test and reads as empty.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(AtomicFileTest, WritesAPrivateFileAndReplacesTheOldOneWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profiles.json"));
    writeFileAtomically(path, "first");
    EXPECT_EQ(contentsOf(path), QByteArray("first"));
    EXPECT_EQ(modeOf(path), 0600u);

    // Widens the mode to 0604, so the check after the second write shows that the new file is
    // private whatever the old one allowed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    writeFileAtomically(path, "second, longer");
    EXPECT_EQ(contentsOf(path), QByteArray("second, longer"));
    EXPECT_EQ(modeOf(path), 0600u);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("profiles.json")});
}

TEST(AtomicFileTest, AFailedWriteLeavesTheTargetAndTheFolderAsTheyWere) {
    QTemporaryDir dir;
    // The parent folder does not exist and the write does not create it, as the listing at the end
    // confirms.
    EXPECT_THROW(writeFileAtomically(dir.filePath(QStringLiteral("missing/file")), "x"),
                 FileWriteError);

    // A folder in the target's place cannot be replaced by a file.
    const QString occupied = dir.filePath(QStringLiteral("occupied"));
    ASSERT_TRUE(QDir().mkdir(occupied));
    EXPECT_THROW(writeFileAtomically(occupied, "x"), FileWriteError);
    EXPECT_TRUE(QFileInfo(occupied).isDir());
    // Lists folders too, because here the only entry left must be the folder itself.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("occupied")});
}

// Written in parts, the file holds the parts in order; a producer that fails half way leaves
// the old file whole and no temporary one beside it.
TEST(AtomicFileTest, WritesPartsInOrderAndKeepsTheOldFileWhenTheProducerFails) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manifest.json"));
    writeFileAtomicallyInParts(path, [](const FilePartSink& write) {
        write("one, ");
        // An empty part is accepted and adds nothing.
        write("");
        write("two");
    });
    EXPECT_EQ(contentsOf(path), QByteArray("one, two"));
    EXPECT_EQ(modeOf(path), 0600u);

    EXPECT_THROW(writeFileAtomicallyInParts(path,
                                            [](const FilePartSink& write) {
                                                // One part has been handed over before the failure,
                                                // so there is partial content that must not reach
                                                // the target.
                                                write("partial");
                                                throw std::runtime_error("encoding failed");
                                            }),
                 std::runtime_error);
    EXPECT_EQ(contentsOf(path), QByteArray("one, two"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("manifest.json")});
}

// The hook sees the finished temporary file, the moment before the rename: a check there that
// throws keeps the old file and takes the temporary one away.
TEST(AtomicFileTest, AHookThatThrowsBeforeTheRenameLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    writeFileAtomically(path, "kept");
    QString seen;
    EXPECT_THROW(writeFileAtomically(path, "refused",
                                     [&seen](const QString& temporary) {
                                         seen = temporary;
                                         EXPECT_EQ(contentsOf(temporary), QByteArray("refused"));
                                         throw std::runtime_error("checked and refused");
                                     }),
                 std::runtime_error);
    // Shows that the hook ran: with an empty path the check for the temporary file below would
    // pass without proving anything.
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(seen));
    EXPECT_EQ(contentsOf(path), QByteArray("kept"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("settings.json")});
}

TEST(AtomicFileTest, CreatesMissingFoldersAsPrivateAndKeepsExistingOnes) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("existing"));
    ASSERT_TRUE(QDir().mkdir(existing));
    // Mode 0705, which differs from the private 0700, so tightening the existing folder by mistake
    // would show.
    QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther);
    const mode_t before = modeOf(existing);

    const QString nested = existing + QStringLiteral("/a/b");
    // Two levels are missing, and both must come out private, not just the last one.
    ensurePrivateDirectory(nested);
    EXPECT_EQ(modeOf(existing + QStringLiteral("/a")), 0700u);
    EXPECT_EQ(modeOf(nested), 0700u);
    EXPECT_EQ(modeOf(existing), before);
    ensurePrivateDirectory(nested); // already there: nothing to do

    writeFileAtomically(dir.filePath(QStringLiteral("file")), "x");
    // A regular file stands where a parent folder is needed, so no folder can be made beneath it.
    EXPECT_THROW(ensurePrivateDirectory(dir.filePath(QStringLiteral("file/sub"))), FileWriteError);
}

} // namespace
} // namespace vistrel
