/*
 * Checks how archives are written to and read from disk, using real files in a temporary folder
 * made anew for each test. Most tests go through the store's asynchronous read and write and wait
 * for the result, while the permission test calls the static writeFile to get a hook before the
 * rename. Failures are compared by case name, so each kind of bad input must give its own answer
 * and not just some error.
 */
#include "archives/ConfigurationArchiveStore.h"

#include "archives/ArchiveDocument.h"
#include "archives/ArchiveTestSupport.h"
#include "platform/ProfileLibraryMagic.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

using testing::sampleArchive;
using testing::thrownCase;

const QString archiveStorePassword = QStringLiteral("un mot de passe assez long");

class ConfigurationArchiveStoreTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_folder.filePath(QString::fromUtf8(name)); }
    QUrl url(const char* name) const { return QUrl::fromLocalFile(path(name)); }
    void writeBytes(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives the same empty result as an empty one, so compare only
    // with content that is not empty.
    QByteArray bytesOf(const char* name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Drops the decoded archive and keeps only how the read ended; a successful read gives
    // nullopt. It relies on waitFor to rethrow the error on this thread.
    std::optional<QString> readCase(const char* name, std::optional<QString> key) {
        return thrownCase([&] { testing::waitFor(m_store.read(url(name), std::move(key))); });
    }

    // Declared before the store so that it is destroyed after it, and the folder outlasts the
    // store's use of it.
    QTemporaryDir m_folder;
    ConfigurationArchiveStore m_store{std::make_shared<WorkerPool>(2)};
};

TEST_F(ConfigurationArchiveStoreTest, WrittenArchivesReadBackPlainOrEncrypted) {
    testing::waitFor(m_store.write(sampleArchive(), url("plain.vistrel"), std::nullopt));
    testing::waitFor(m_store.write(sampleArchive(), url("sealed.vistrel"), archiveStorePassword));
    EXPECT_EQ(testing::waitFor(m_store.read(url("plain.vistrel"), std::nullopt)), sampleArchive());
    EXPECT_EQ(testing::waitFor(m_store.read(url("plain.vistrel"), archiveStorePassword)),
              sampleArchive())
        << "a password given with a plain file is not used";
    EXPECT_EQ(testing::waitFor(m_store.read(url("sealed.vistrel"), archiveStorePassword)),
              sampleArchive());
    // Leaving out the password has its own case, so a caller can ask for one. A wrong password
    // shares its case with damaged content.
    EXPECT_EQ(readCase("sealed.vistrel", std::nullopt), QStringLiteral("passwordRequired"));
    EXPECT_EQ(readCase("sealed.vistrel", QStringLiteral("pas le bon mot de passe")),
              QStringLiteral("incorrectPasswordOrDamagedArchive"));
}

TEST_F(ConfigurationArchiveStoreTest, FilesThatAreNotArchivesAreToldApart) {
    writeBytes("empty.vistrel", {});
    // Well over ten million bytes, yet the expected answer is localProfileLibrary: the leading
    // magic decides, even when a password is given.
    writeBytes("library.vistrel", profileLibraryMagic + QByteArray(11'000'000, 'x'));
    writeBytes("huge.vistrel", QByteArray(20'000'000, ' '));
    // The same bulk as the plain file but behind the encryption magic, so the size limit is
    // checked on both paths.
    writeBytes("huge-sealed.vistrel", archiveEncryption::magic + QByteArray(20'000'000, '\1'));
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. The
    // read has to refuse it instead of hanging.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.vistrel")).constData(), 0600), 0);
    EXPECT_EQ(readCase("empty.vistrel", std::nullopt), QStringLiteral("invalidFormat"));
    EXPECT_EQ(readCase("library.vistrel", archiveStorePassword),
              QStringLiteral("localProfileLibrary"));
    EXPECT_EQ(readCase("huge.vistrel", std::nullopt), QStringLiteral("tooLarge"));
    EXPECT_EQ(readCase("huge-sealed.vistrel", archiveStorePassword), QStringLiteral("tooLarge"));
    EXPECT_EQ(readCase("pipe.vistrel", std::nullopt), QStringLiteral("unreadable"));
    EXPECT_EQ(readCase("missing.vistrel", std::nullopt), QStringLiteral("unreadable"));
    // A URL that is not a local file gets the ordinary case for its direction: unreadable for a
    // read, unwritable for a write.
    EXPECT_EQ(thrownCase([&] {
                  testing::waitFor(m_store.read(
                      QUrl(QStringLiteral("https://example.org/a.vistrel")), std::nullopt));
              }),
              QStringLiteral("unreadable"));
    EXPECT_EQ(thrownCase([&] {
                  testing::waitFor(m_store.write(
                      sampleArchive(), QUrl(QStringLiteral("sftp://example.org/a.vistrel")),
                      std::nullopt));
              }),
              QStringLiteral("unwritable"));
}

TEST_F(ConfigurationArchiveStoreTest, AWrittenFileIsPrivateFromItsFirstByteEvenUnderUmask000) {
    writeBytes("export.vistrel", QByteArray("older and longer content than the archive"));
    // With no umask, a file created with wider permissions shows them; a usual umask of 022 would
    // hide the group and other write bits. The umask belongs to the whole process, so it is put
    // back before any assertion can leave the test.
    const mode_t previous = ::umask(0);
    std::optional<mode_t> seen;
    std::optional<QString> failure = thrownCase([&] {
        ConfigurationArchiveStore::writeFile(sampleArchive(), path("export.vistrel"),
                                             archiveStorePassword, [&](const QString& temporary) {
                                                 struct stat info {};
                                                 // If the hook does not run or stat fails, seen stays
                                                 // empty and the comparison below fails. The mask
                                                 // drops the file type bits and keeps the permission
                                                 // bits.
                                                 if (::stat(QFile::encodeName(temporary), &info) ==
                                                     0)
                                                     seen = info.st_mode & 07777;
                                             });
    });
    ::umask(previous);
    ASSERT_EQ(failure, std::nullopt);
    EXPECT_EQ(seen, mode_t(0600)) << "before the rename";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("export.vistrel")), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(
        ConfigurationArchiveStore::decodeFileData(bytesOf("export.vistrel"), archiveStorePassword),
        sampleArchive())
        << "the old content is replaced whole";
}

// Each refusal comes from a different stage: the password, the archive's content, then the target
// folder. The first two aim at an existing file, whose bytes must survive.
TEST_F(ConfigurationArchiveStoreTest, RefusedWritesLeaveTheTargetUntouched) {
    writeBytes("export.vistrel", QByteArray("keep me"));
    EXPECT_EQ(thrownCase([&] {
                  testing::waitFor(
                      m_store.write(sampleArchive(), url("export.vistrel"), QString()));
              }),
              QStringLiteral("passwordTooShort"));
    ConfigurationArchive invalid = sampleArchive();
    // Zero is not a usable port, so the profile fails validation before the target is replaced.
    invalid.profiles.front().port = 0;
    EXPECT_EQ(thrownCase([&] {
                  testing::waitFor(m_store.write(invalid, url("export.vistrel"), std::nullopt));
              }),
              QStringLiteral("invalidProfile"));
    EXPECT_EQ(bytesOf("export.vistrel"), QByteArray("keep me"));
    EXPECT_EQ(thrownCase([&] {
                  testing::waitFor(
                      m_store.write(sampleArchive(), url("missing/export.vistrel"), std::nullopt));
              }),
              QStringLiteral("unwritable"));
    // Hidden entries and folders are listed too, so a leftover temporary file or a newly created
    // "missing" folder would show up here.
    EXPECT_EQ(
        QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("export.vistrel")})
        << "no temporary file is left";
}

} // namespace
} // namespace vistrel
