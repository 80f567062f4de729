// The remote operations against the scripted fault server, whose log shows what reached the
// wire; run under scripts/with-ftp-servers.

#include "core/Sha256.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "support/WaitFor.h"
#include "transport/common/RemoteNameError.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPRemoteCommands.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::failureOf;
using testing::FaultFTPServer;
using testing::FTPServers;
using testing::writeFile;

// Both are shown as "café.txt" but differ on the wire: the first has é as one code point, 9 bytes
// in UTF-8, the second an e followed by a combining accent, 10 bytes.
const QString precomposed = QStringLiteral("caf\u00e9.txt");
const QString decomposed = QStringLiteral("cafe\u0301.txt");

// Gives each test its own fault server and a connected session. The members depend on each other
// in order: the server needs the environment, the connection needs the server's port, and they are
// destroyed the other way round.
class FTPRemoteCommandsLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops before connecting when the server did not start, since its port is 0 then.
        ASSERT_GT(m_server.port(), 0);
        testing::waitFor(m_ftp.connect());
    }

    void put(const QString& relativePath, const QByteArray& bytes = "content") {
        const QString path = m_server.root() + u'/' + relativePath;
        // Drops the last part of the path and creates the rest: for "a/b/file.txt" the folders a
        // and a/b appear below the root.
        QDir().mkpath(path.section(u'/', 0, -2));
        writeFile(path, bytes);
    }
    // Returns whole log lines in the order received, so a test can check arguments and sequence
    // and not just a number.
    QStringList commands(const QString& verb) const {
        QStringList found;
        for (const QString& line : m_server.log())
            if (line.section(u' ', 0, 0) == verb)
                found.push_back(line);
        return found;
    }
    // Size and digest both come from the bytes, so an expectation made from other content can
    // differ in the digest alone or in both.
    FileSnapshot expectedFile(const QString& path, const QByteArray& bytes) const {
        return FileSnapshot{path, bytes.size(), std::nullopt, Sha256::hex(bytes),
                            SnapshotKind::regularFile};
    }

    FTPServers m_servers = FTPServers::fromEnvironment();
    FaultFTPServer m_server{m_servers, {}};
    FTPConnection m_ftp{m_server.profile(), m_servers.password, m_servers.trustingTheTestCA()};
};

TEST_F(FTPRemoteCommandsLiveTest, FoldersAreCreatedTopDownInOneRequest) {
    // The root and an empty path leave nothing to create, so the result is "not new" and no
    // command is sent.
    EXPECT_FALSE(testing::waitFor(ftpCommands::createDirectories(m_ftp, QStringLiteral("/"))));
    EXPECT_FALSE(testing::waitFor(ftpCommands::createDirectories(m_ftp, QString())));
    EXPECT_TRUE(commands(QStringLiteral("MKD")).isEmpty());

    // Makes /www on disk without any MKD, so the server refuses the first command of the next
    // request.
    put(QStringLiteral("www/existing"));
    // New, though the first MKD of the request (and the login's replies before it) were refused
    // or said something else.
    EXPECT_TRUE(
        testing::waitFor(ftpCommands::createDirectories(m_ftp, QStringLiteral("/www/a/b"))));
    // Every level is asked for from the top, with no listing first; a refusal for /www does not
    // stop the levels below it.
    EXPECT_EQ(commands(QStringLiteral("MKD")),
              (QStringList{QStringLiteral("MKD /www"), QStringLiteral("MKD /www/a"),
                           QStringLiteral("MKD /www/a/b")}));
    EXPECT_TRUE(QDir(m_server.root() + QStringLiteral("/www/a/b")).exists());

    // The line break would split the command in two. The error names the path up to the offending
    // part and leaves out "/d".
    EXPECT_EQ(failureOf<FTPConnectionError>(
                  ftpCommands::createDirectories(m_ftp, QStringLiteral("/www/b\nc/d")))
                  .text(),
              QStringLiteral("/www/b\nc"));
    // Still the three from before: the names are checked before anything is sent, so not even the
    // harmless /www went out.
    EXPECT_EQ(commands(QStringLiteral("MKD")).size(), 3);

    // There already: not new, though its parents' MKDs were refused just the same.
    EXPECT_FALSE(
        testing::waitFor(ftpCommands::createDirectories(m_ftp, QStringLiteral("/www/a/b"))));
    // Two refused parents and one created folder: the last level alone decides whether the result
    // is "new".
    EXPECT_TRUE(
        testing::waitFor(ftpCommands::createDirectories(m_ftp, QStringLiteral("/www/a/c"))));

    // Below a folder known to exist, only what lies below it is asked for.
    const qsizetype before = commands(QStringLiteral("MKD")).size();
    EXPECT_TRUE(testing::waitFor(ftpCommands::createDirectories(
        m_ftp, QStringLiteral("/www/a/c/d/e"), QStringLiteral("/www/a/c"))));
    EXPECT_EQ(commands(QStringLiteral("MKD")).mid(before),
              (QStringList{QStringLiteral("MKD /www/a/c/d"), QStringLiteral("MKD /www/a/c/d/e")}));
    EXPECT_TRUE(QDir(m_server.root() + QStringLiteral("/www/a/c/d/e")).exists());
}

TEST_F(FTPRemoteCommandsLiveTest, VerifyingReadsOnlyWhatItMustAndRefusesAnotherSpelling) {
    const QByteArray bytes = "the analysed content";
    put(QStringLiteral("a/file.txt"), bytes);
    put(QStringLiteral("a/folder/inner"));
    put(QStringLiteral("a/") + decomposed);
    // The first path is the one used on the wire, such as "/a/file.txt"; the last is the relative
    // one, "a/file.txt", which errors report.
    const auto verify = [&](const QString& name, std::optional<FileSnapshot> expected) {
        return ftpCommands::verifyRemoteItem(m_ftp, QStringLiteral("/a/") + name,
                                             std::move(expected), QStringLiteral("a/") + name);
    };

    // Nothing expected and nothing found succeeds after a single listing of the parent folder,
    // without reading any content.
    testing::waitFor(verify(QStringLiteral("absent.txt"), std::nullopt));
    EXPECT_EQ(commands(QStringLiteral("MLSD")).size(), 1);
    EXPECT_EQ(commands(QStringLiteral("RETR")).size(), 0);

    // A folder where a file was expected has no content to compare, so the answer is "cannot
    // verify" and not "changed", and no download is tried.
    const auto folder = failureOf<RemoteMutationError>(
        verify(QStringLiteral("folder"), expectedFile(QStringLiteral("a/folder"), "x")));
    EXPECT_EQ(folder.errorCase(), RemoteMutationError::Case::cannotVerify);
    EXPECT_EQ(commands(QStringLiteral("RETR")).size(), 0);

    // Nothing is stored under this exact spelling, yet the other spelling in the listing is enough
    // to refuse. The error keeps the spelling that was asked for.
    const auto respelled = failureOf<RemoteMutationError>(verify(precomposed, std::nullopt));
    EXPECT_EQ(respelled.errorCase(), RemoteMutationError::Case::changedAfterAnalysis);
    EXPECT_EQ(respelled.relativePath(), QStringLiteral("a/") + precomposed);

    const QString file = QStringLiteral("file.txt");
    // The size matches, so the one RETR fetches the content to compare digests.
    testing::waitFor(verify(file, expectedFile(QStringLiteral("a/file.txt"), bytes)));
    EXPECT_EQ(commands(QStringLiteral("RETR")).size(), 1);
    // Only a file of the expected size is read: one of another size has changed whatever it
    // holds, and a read of it would race whoever is writing it.
    const struct {
        QByteArray expected;
        // How many RETR commands the check may cost. The stored content has 20 bytes: the first
        // expectation has 20 too and differs only in its last letter, so it takes a read to tell;
        // those of 7 and 0 bytes are settled by the listing.
        qsizetype reads;
    } others[] = {{"the analysed contenT", 1}, {"shorter", 0}, {"", 0}};
    for (const auto& other : others) {
        const qsizetype before = commands(QStringLiteral("RETR")).size();
        const auto changed = failureOf<RemoteMutationError>(
            verify(file, expectedFile(QStringLiteral("a/x"), other.expected)));
        EXPECT_EQ(changed.errorCase(), RemoteMutationError::Case::changedAfterAnalysis)
            << other.expected.constData();
        EXPECT_EQ(commands(QStringLiteral("RETR")).size() - before, other.reads)
            << other.expected.constData();
    }
    const qsizetype before = commands(QStringLiteral("RETR")).size();
    // An unexpected file is refused because it exists, so its content does not matter and is not
    // read.
    EXPECT_EQ(failureOf<RemoteMutationError>(verify(file, std::nullopt)).errorCase(),
              RemoteMutationError::Case::changedAfterAnalysis);
    EXPECT_EQ(commands(QStringLiteral("RETR")).size(), before) << "nothing was expected there";
}

// Listing a nested folder walks down from the root, so each part of the path is seen to be a real
// folder before it is entered.
TEST_F(FTPRemoteCommandsLiveTest, SnapshotsAreReachedLevelByLevelThroughRealFolders) {
    put(QStringLiteral("a/b/file.txt"), "12345");
    put(QStringLiteral("a/b/sub/x"));
    put(QStringLiteral("plain"));

    const auto root = testing::waitFor(ftpCommands::listSnapshots(m_ftp, m_server.profile(), {}));
    EXPECT_EQ(commands(QStringLiteral("MLSD")).size(), 1);
    // Only the direct children, "a" and "plain"; what lies deeper is not included.
    EXPECT_EQ(root.size(), 2u);

    auto inner = testing::waitFor(
        ftpCommands::listSnapshots(m_ftp, m_server.profile(), QStringLiteral("a/b")));
    // The first "MLSD /" belongs to the root listing above. The second call lists the root again
    // and then each level, so it relies on nothing remembered.
    EXPECT_EQ(commands(QStringLiteral("MLSD")),
              (QStringList{QStringLiteral("MLSD /"), QStringLiteral("MLSD /"),
                           QStringLiteral("MLSD /a"), QStringLiteral("MLSD /a/b")}));
    // Sorted because the order of a server's listing is not fixed, while the checks below go by
    // index.
    std::sort(inner.begin(), inner.end(), [](const FileSnapshot& x, const FileSnapshot& y) {
        return x.relativePath < y.relativePath;
    });
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[0].relativePath, QStringLiteral("a/b/file.txt"));
    EXPECT_EQ(inner[0].size, 5);
    EXPECT_EQ(inner[1].relativePath, QStringLiteral("a/b/sub"));
    EXPECT_EQ(inner[1].kind, SnapshotKind::directory);
    EXPECT_EQ(inner[1].size, 0) << "a folder's listed size is not its content";

    // One path is a file and the other does not exist. Both end in the same error, which names the
    // path that was asked for.
    for (const QString& path : {QStringLiteral("plain"), QStringLiteral("a/missing")}) {
        const auto refused = failureOf<ManualTransferError>(
            ftpCommands::listSnapshots(m_ftp, m_server.profile(), path));
        EXPECT_EQ(refused.errorCase(), ManualTransferError::Case::unsupportedEntry);
        EXPECT_EQ(refused.path(), path);
    }
}

TEST_F(FTPRemoteCommandsLiveTest, ARefusedRenameSendsNoTargetAndADeletionRemovesTheFile) {
    put(QStringLiteral("present"));
    // A rename takes two commands. Once RNFR is refused, sending RNTO would make no sense, and the
    // log shows it is held back.
    failureOf<FTPConnectionError>(
        ftpCommands::renameItem(m_ftp, QStringLiteral("/missing"), QStringLiteral("/target")));
    EXPECT_EQ(commands(QStringLiteral("RNFR")).size(), 1);
    EXPECT_TRUE(commands(QStringLiteral("RNTO")).isEmpty());

    testing::waitFor(
        ftpCommands::renameItem(m_ftp, QStringLiteral("/present"), QStringLiteral("/moved")));
    EXPECT_TRUE(QFile::exists(m_server.root() + QStringLiteral("/moved")));
    testing::waitFor(ftpCommands::deleteFile(m_ftp, QStringLiteral("/moved")));
    EXPECT_FALSE(QFile::exists(m_server.root() + QStringLiteral("/moved")));
    // The file is gone already, so the server refuses this second DELE, which shows that deleting
    // a missing file is an error and not a silent success.
    failureOf<FTPConnectionError>(ftpCommands::deleteFile(m_ftp, QStringLiteral("/moved")));

    // A tab is a control character, refused in a deletion as well as in the target of a rename;
    // the error carries the offending path.
    const QString controlled = QStringLiteral("/a\tb");
    EXPECT_EQ(failureOf<FTPConnectionError>(ftpCommands::deleteFile(m_ftp, controlled)).text(),
              controlled);
    EXPECT_EQ(failureOf<FTPConnectionError>(
                  ftpCommands::renameItem(m_ftp, QStringLiteral("/x"), controlled))
                  .text(),
              controlled);
    // One DELE succeeded and one was refused by the server; the path with the tab added none, so
    // it was stopped before the wire.
    EXPECT_EQ(commands(QStringLiteral("DELE")).size(), 2);
}

// Two names that differ only in how the accent is encoded make the whole listing fail, as a path
// could no longer tell them apart.
TEST_F(FTPRemoteCommandsLiveTest, TwinNamesNameTheLabelOrTheListedFolder) {
    put(QStringLiteral("w/") + precomposed);
    put(QStringLiteral("w/") + decomposed);
    const auto labelled = failureOf<RemoteNameError>(
        ftpCommands::listEntries(m_ftp, QStringLiteral("/w"), QStringLiteral("w")));
    EXPECT_EQ(labelled.folder(), QStringLiteral("w"));
    // Without a label the error falls back to the path as listed, "/w", with its leading slash.
    const auto unlabelled =
        failureOf<RemoteNameError>(ftpCommands::listEntries(m_ftp, QStringLiteral("/w")));
    EXPECT_EQ(unlabelled.folder(), QStringLiteral("/w"));
}

} // namespace
} // namespace vistrel
