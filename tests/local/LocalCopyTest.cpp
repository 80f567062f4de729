/*
 * Runs uploads of single files into a temporary target folder and checks what stands on the disk
 * afterwards: content, mode, kept old versions and remaining temporaries. The fixture lays out
 * target, app and source folders side by side and opens a session on the first two. Its upload
 * helper resolves the destination, stages a copy in the same folder and commits it, so a test
 * mostly prepares files and supplies the snapshot the plan is meant to have seen. One session
 * serves successive uploads, which matters where folder listings are remembered.
 */
#include "local/files/LocalCopy.h"

#include "local/LocalSession.h"
#include "model/LocalDestinationError.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"
#include "support/TemporaryUploads.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

QString sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The i / 251 term breaks the period of 256 that i * 7 alone would have, so a block written at the
// wrong offset shows up. Byte 0 is 0, for example, while byte 262144 is 20 (1044 & 0xff) instead
// of 0 again.
QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// The marker keeps a file that cannot be opened distinct from an empty one, which matters to the
// test that uploads zero bytes.
QByteArray readAll(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

class LocalCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(targetPath()));
        ASSERT_TRUE(QDir().mkpath(appPath()));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/source")));
        openSession(appPath());
    }

    // With nullopt, the session opened first is replaced by one whose target names no app folder,
    // so old versions have nowhere to go.
    void openSession(const std::optional<QString>& appFolder) {
        session = LocalSession::open(
            LocalTarget{targetPath(), std::nullopt, std::nullopt, appFolder.value_or(appPath())});
        if (!appFolder)
            session = LocalSession::open(
                LocalTarget{targetPath(), std::nullopt, std::nullopt, std::nullopt});
    }

    QString targetPath() const { return m_dir.path() + QStringLiteral("/target"); }
    QString appPath() const { return m_dir.path() + QStringLiteral("/app"); }
    QString at(const QString& relative) const { return targetPath() + u'/' + relative; }

    // A failed ASSERT here leaves only this helper, not the test that called it. Missing parent
    // folders are made, and an existing file is overwritten in place, which is how tests play a
    // change made outside the session.
    static void write(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(path.section(u'/', 0, -2)));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    // A fresh name for each call keeps the sources of successive uploads apart.
    QString source(const QByteArray& bytes) {
        const QString path = m_dir.path() + QStringLiteral("/source/") +
                             QUuid::createUuid().toString(QUuid::WithoutBraces);
        write(path, bytes);
        return path;
    }

    // What a destination snapshot of the analysis says about a target file now.
    std::optional<FileSnapshot> analysed(const QString& relative) {
        // The snapshot describes the disk at the moment of the call, so take it before the change
        // under test. The file must exist: otherwise the nine bytes of readAll's marker would be
        // hashed as its content.
        const QByteArray bytes = readAll(at(relative));
        return FileSnapshot{relative, bytes.size(), std::nullopt, sha256Hex(bytes),
                            SnapshotKind::regularFile};
    }

    // The whole upload of one file, in the order the transfer run follows.
    FileSnapshot upload(const QString& relative, const QByteArray& bytes,
                        const std::optional<FileSnapshot>& before,
                        std::optional<QString> expected = std::nullopt) {
        // "a/b/file-0.bin" splits into the parent "a/b" and the name "file-0.bin"; a path without
        // a slash has the empty parent, which stands for the target folder itself.
        const QString parentPath =
            relative.contains(u'/') ? relative.section(u'/', 0, -2) : QStringLiteral("");
        const QString name = relative.section(u'/', -1);
        // This stays outside the try block because no temporary exists yet: a refusal at this step
        // leaves nothing to discard.
        auto item =
            resolveItemForMutation(work, *session, parentPath, true, relative, name, before);
        const QString temporary = name + QStringLiteral(".vistrel-temp-") +
                                  QUuid::createUuid().toString(QUuid::WithoutBraces);
        auto copy = LocalCopy::openForUpload(source(bytes), item.parent, temporary, work);
        try {
            while (copy->copyChunk(work) > 0) {
            }
            // The expected hash defaults to that of the bytes just staged. Passing another one
            // plays a copy whose content differs from what was analysed.
            return commitStagedCopy(work, *copy, item.entry, expected.value_or(sha256Hex(bytes)),
                                    relative, before, keptFolder, *item.parent, relative, *session,
                                    {}, name);
        } catch (...) {
            // The staged file is removed before the same exception goes on, so tests can check
            // both the error's type and that leftovers() is empty.
            copy->discardTemporary();
            throw;
        }
    }

    QStringList leftovers() const { return testing::temporaryUploadsBelow(targetPath()); }

    // Mirrors the target's relative path below the run's folder: "docs/a.b.txt" is kept as
    // "docs/a.b.txt" under keptFolder in the app folder.
    QString kept(const QString& relative) const {
        return appPath() + u'/' + keptFolder + u'/' + relative;
    }

    LocalWork work;
    std::shared_ptr<LocalSession> session;
    // The same folder serves all uploads of a test, so they count as one run and their old
    // versions meet under the same names.
    const QString keptFolder = QStringLiteral("Versions remplacées/Site/2026-01-02 03-04-05");

private:
    QTemporaryDir m_dir;
};

// The empty file must be placed like the others, and 600000 is not a multiple of 262144, so the
// last stretch of a long copy is covered too.
TEST_F(LocalCopyTest, NewFilesArriveWholeWithTheDefaultMode) {
    for (const qsizetype size : {qsizetype(0), qsizetype(262144), qsizetype(600000)}) {
        const QString relative = QStringLiteral("a/b/file-%1.bin").arg(size);
        const QByteArray bytes = pattern(size);
        const FileSnapshot placed = upload(relative, bytes, std::nullopt);
        EXPECT_EQ(readAll(at(relative)), bytes) << size;
        EXPECT_EQ(placed.sha256, sha256Hex(bytes));
        EXPECT_EQ(placed.size, size);
        struct stat info {};
        ASSERT_EQ(::stat(at(relative).toUtf8().constData(), &info), 0);
        // The mask drops the file type bits that st_mode also carries.
        EXPECT_EQ(info.st_mode & 07777, 0644u);
    }
    EXPECT_TRUE(leftovers().isEmpty());
    // Nothing was replaced, so not even the parent folder for old versions may appear.
    EXPECT_FALSE(QDir(appPath() + QStringLiteral("/Versions remplacées")).exists());
}

TEST_F(LocalCopyTest, AReplacedFileKeepsItsModeAndItsOldVersions) {
    write(at(QStringLiteral("docs/a.b.txt")), "first");
    // This is mode 0640, chosen to differ from the 0644 of new files: a replacement that took the
    // default mode would fail the check below.
    ASSERT_TRUE(QFile::setPermissions(at(QStringLiteral("docs/a.b.txt")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    upload(QStringLiteral("docs/a.b.txt"), "second", analysed(QStringLiteral("docs/a.b.txt")));
    EXPECT_EQ(readAll(at(QStringLiteral("docs/a.b.txt"))), "second");
    struct stat info {};
    ASSERT_EQ(::stat(at(QStringLiteral("docs/a.b.txt")).toUtf8().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(readAll(kept(QStringLiteral("docs/a.b.txt"))), "first");

    // A second old version in the same run gets the next free name; the same content again
    // is not kept twice.
    upload(QStringLiteral("docs/a.b.txt"), "third", analysed(QStringLiteral("docs/a.b.txt")));
    EXPECT_EQ(readAll(kept(QStringLiteral("docs/a.b (2).txt"))), "second");
    // "first" is already kept as "a.b.txt", so replacing it again must not add a third name. The
    // content is put back by hand, and analysed() then reads it so the upload is not refused as a
    // change.
    write(at(QStringLiteral("docs/a.b.txt")), "first");
    upload(QStringLiteral("docs/a.b.txt"), "fourth", analysed(QStringLiteral("docs/a.b.txt")));
    EXPECT_FALSE(QFile::exists(kept(QStringLiteral("docs/a.b (3).txt"))));
    EXPECT_TRUE(leftovers().isEmpty());
    // leftovers() looks only below the target, while old versions are staged in the app folder
    // under names that begin with the marker, so they need a check of their own.
    const QStringList stagings = QDir(kept(QStringLiteral("docs")))
                                     .entryList({QStringLiteral("vistrel-temp-*")}, QDir::Files);
    EXPECT_TRUE(stagings.isEmpty());
}

TEST_F(LocalCopyTest, NothingChangesWhenTheCopyCannotBeProven) {
    write(at(QStringLiteral("page.html")), "old");
    const auto before = analysed(QStringLiteral("page.html"));

    // The bytes read back are not those the analysis hashed.
    try {
        // The snapshot of the destination is right here, so only the hash of "other" against the
        // staged "new" can cause the failure.
        upload(QStringLiteral("page.html"), "new", before, sha256Hex("other"));
        FAIL() << "no failure";
    } catch (const TransferIntegrityError& error) {
        EXPECT_EQ(error.relativePath(), QStringLiteral("page.html"));
    }
    EXPECT_EQ(readAll(at(QStringLiteral("page.html"))), "old");

    // The destination changed since the analysis.
    write(at(QStringLiteral("page.html")), "edited by hand");
    // The snapshot still describes "old" while the disk holds "edited by hand", so the commit must
    // refuse even though the copy itself is sound.
    try {
        upload(QStringLiteral("page.html"), "new", before);
        FAIL() << "no failure";
    } catch (const RemoteMutationError& error) {
        EXPECT_EQ(error.errorCase(), RemoteMutationError::Case::changedAfterAnalysis);
    }
    EXPECT_EQ(readAll(at(QStringLiteral("page.html"))), "edited by hand");

    // A new file whose name exists in another Unicode form is not written as a twin.
    write(at(QStringLiteral("cafe\u0301.txt")), "decomposed");
    // The composed name uses one code point for the accented letter and the decomposed one uses
    // two. They look alike but are different byte strings, so a plain existence check on the new
    // name would miss the twin.
    EXPECT_THROW(upload(QStringLiteral("caf\u00e9.txt"), "x", std::nullopt), RemoteMutationError);
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("caf\u00e9.txt"))));

    // A file that appeared where the plan expected none is not overwritten.
    write(at(QStringLiteral("new.txt")), "someone else's");
    // A null snapshot says that the plan saw no file there, so finding one is treated as a change.
    EXPECT_THROW(upload(QStringLiteral("new.txt"), "x", std::nullopt), RemoteMutationError);
    EXPECT_EQ(readAll(at(QStringLiteral("new.txt"))), "someone else's");
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(LocalCopyTest, ASessionListsEachFolderOnceForTheNamesItAdds) {
    // A new session starts without listings, and the upload that follows makes it take the one for
    // the target folder.
    openSession(appPath());
    upload(QStringLiteral("a.txt"), "a", std::nullopt);
    // Listing the folder again would now fail on this name: copies after the first look their
    // own name up instead, and check for twins against the listing already taken.
    const QByteArray unlisted = QFile::encodeName(targetPath()) + "/late\xff.txt";
    // The byte 0xff is not valid UTF-8 and cannot pass through a QString unchanged, so the file is
    // made, and later removed, with raw system calls.
    const int descriptor = ::open(unlisted.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(upload(QStringLiteral("b%1.txt").arg(i), "b", std::nullopt));
    ASSERT_EQ(::unlink(unlisted.constData()), 0);

    // A twin the listing showed is looked for again before a copy is refused for it.
    write(at(QStringLiteral("d/cafe\u0301.txt")), "decomposed");
    EXPECT_THROW(upload(QStringLiteral("d/caf\u00e9.txt"), "x", std::nullopt), RemoteMutationError);
    // The twin goes away behind the session's back. The same session must then accept the name it
    // has just refused, which it could not do if it relied on its old listing alone.
    ASSERT_TRUE(QFile::remove(at(QStringLiteral("d/cafe\u0301.txt"))));
    upload(QStringLiteral("d/caf\u00e9.txt"), "x", std::nullopt);
    EXPECT_EQ(readAll(at(QStringLiteral("d/caf\u00e9.txt"))), "x");
    EXPECT_TRUE(leftovers().isEmpty());
}

// Either form refuses the other, whether the other stood in the folder when the session first
// listed it or the session placed it since.
TEST_F(LocalCopyTest, ATwinIsRefusedInEitherFormWhetherListedOrPlaced) {
    openSession(appPath());
    const QString composed = QStringLiteral("caf\u00e9.txt");
    const QString decomposed = QStringLiteral("cafe\u0301.txt");
    struct Case {
        const char* name;
        QString present;
        bool placed;
        QString uploaded;
    };
    const std::vector<Case> cases{
        {"decomposed beside a listed composed", composed, false, decomposed},
        {"decomposed beside a placed composed", composed, true, decomposed},
        {"composed beside a listed decomposed", decomposed, false, composed},
        {"composed beside a placed decomposed", decomposed, true, composed},
    };
    int folder = 0;
    // Each case gets its own folder, f0 to f3, because listings are remembered per folder and one
    // case would otherwise decide what the next one sees.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prefix = QStringLiteral("f%1/").arg(folder++);
        if (c.placed) {
            // The folder is listed by the first copy into it, then the other form is placed.
            upload(prefix + QStringLiteral("first.txt"), "a", std::nullopt);
            upload(prefix + c.present, "present", std::nullopt);
        } else {
            // Written before the session's first copy into this folder, so the listing taken for
            // that copy already contains it.
            write(at(prefix + c.present), "present");
            upload(prefix + QStringLiteral("first.txt"), "a", std::nullopt);
        }
        EXPECT_THROW(upload(prefix + c.uploaded, "twin", std::nullopt), RemoteMutationError);
        // The two files are first.txt and the form already present. A third would be the refused
        // twin or its temporary.
        EXPECT_EQ(QDir(at(prefix)).entryList(QDir::Files).size(), 2);
        EXPECT_EQ(readAll(at(prefix + c.present)), "present");
    }
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(LocalCopyTest, WithoutAPlaceForTheOldVersionNothingIsReplaced) {
    openSession(std::nullopt);
    write(at(QStringLiteral("page.html")), "old");
    try {
        upload(QStringLiteral("page.html"), "new", analysed(QStringLiteral("page.html")));
        FAIL() << "no failure";
    } catch (const LocalDestinationError& error) {
        // The old file could not be kept, so the upload must stop before the replacement, leaving
        // the page as it was and no staged copy behind.
        EXPECT_EQ(error.errorCase(), LocalDestinationError::Case::notMovedToSafety);
    }
    EXPECT_EQ(readAll(at(QStringLiteral("page.html"))), "old");
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(LocalCopyTest, WhyTheOldVersionFoundNoPlaceStaysInTheChain) {
    write(at(QStringLiteral("page.html")), "old");
    const auto before = analysed(QStringLiteral("page.html"));
    // The app folder disappears after the session was opened on it, so the failure arises while
    // the old version is being moved, not when the session opens.
    ASSERT_TRUE(QDir(appPath()).removeRecursively());
    try {
        upload(QStringLiteral("page.html"), "new", before);
        FAIL() << "no failure";
    } catch (const LocalDestinationError& error) {
        EXPECT_EQ(error.errorCase(), LocalDestinationError::Case::notMovedToSafety);
        // The outer error says only that the old version was not kept; the system's reason is
        // nested in it, and ENOENT must survive the wrapping so that the cause can be reported.
        const auto* system = findInChain<SystemError>(error);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->errorNumber(), ENOENT);
    }
    EXPECT_EQ(readAll(at(QStringLiteral("page.html"))), "old");
}

// A run over a site of thousands of folders must not run out of descriptors while it waits to
// flush the folders it wrote into.
TEST_F(LocalCopyTest, DeferredFolderFlushesKeepFewFoldersOpen) {
    const auto openDescriptors = [] {
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size();
    };
    const qsizetype before = openDescriptors();
    PendingFolderFlushes flushes;
    for (int i = 0; i < 200; ++i) {
        // Only 150 names are distinct: rounds 150 to 199 return to folder0 to folder49, so folders
        // are also added a second time. The true argument has the missing ones created.
        const auto folder =
            session->root()->child(QStringLiteral("folder%1").arg(i % 150), true, work);
        ASSERT_TRUE(folder);
        flushes.add(folder);
    }
    EXPECT_LE(openDescriptors() - before, 64);
    flushes.flush();
    EXPECT_EQ(openDescriptors(), before);

    // A file placed with a deferred flush is in place at once.
    const QString relative = QStringLiteral("folder3/page.html");
    // The steps of upload() are written out because that helper passes no flush list. folder3
    // exists since the loop above, and the content is read without another flush() call.
    auto item = resolveItemForMutation(work, *session, QStringLiteral("folder3"), true, relative,
                                       QStringLiteral("page.html"), std::nullopt);
    auto copy = LocalCopy::openForUpload(source("content"), item.parent,
                                         QStringLiteral("page.html.vistrel-temp-x"), work);
    while (copy->copyChunk(work) > 0) {
    }
    commitStagedCopy(work, *copy, item.entry, sha256Hex("content"), relative, std::nullopt,
                     keptFolder, *item.parent, relative, *session, {}, QStringLiteral("page.html"),
                     &flushes);
    EXPECT_EQ(readAll(at(relative)), "content");
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST(LocalCopyNamesTest, NamesOfKeptVersions) {
    const struct {
        QString name;
        QString second;
        QString last;
    } cases[] = {
        {QStringLiteral("notes"), QStringLiteral("notes (2)"), QStringLiteral("notes (20)")},
        {QStringLiteral(".htaccess"), QStringLiteral(".htaccess (2)"),
         QStringLiteral(".htaccess (20)")},
        {QStringLiteral("a.b.txt"), QStringLiteral("a.b (2).txt"), QStringLiteral("a.b (20).txt")},
    };
    // Position i carries the number i + 1, so index 1 is "(2)" and index 19 is "(20)". The number
    // goes before the last extension only, and a leading dot does not start an extension, which is
    // why ".htaccess" gets it at the end.
    for (const auto& entry : cases) {
        const QStringList names = candidateNames(entry.name);
        ASSERT_EQ(names.size(), 20);
        EXPECT_EQ(names[0], entry.name);
        EXPECT_EQ(names[1], entry.second);
        EXPECT_EQ(names[19], entry.last);
    }

    EXPECT_EQ(sanitizedFileName(QStringLiteral("  ..Mon/site:a\\b\u0007c ")),
              QStringLiteral("Mon-site-a-b-c"));
    // Nothing is left once dots and spaces are stripped, so a fallback name keeps the folder name
    // from being empty.
    EXPECT_EQ(sanitizedFileName(QStringLiteral(" ... ")), QStringLiteral("Profil"));
    EXPECT_EQ(sanitizedFileName(QString(100, u'x')).size(), 80);

    SyncProfile profile{QUuid::createUuid(), QStringLiteral("Site/Prod")};
    // The time is built as local time because the folder name shows local time; the expected text
    // then holds in whatever zone the test runs. The slash in the profile's name becomes a hyphen,
    // so it adds no folder level.
    const QDateTime local(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
    EXPECT_EQ(replacedVersionsFolder(profile, Date::fromDateTime(local)),
              QStringLiteral("Versions remplacées/Site-Prod/2026-03-04 05-06-07"));
}

} // namespace
} // namespace vistrel
