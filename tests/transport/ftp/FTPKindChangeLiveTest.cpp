// Uploads that replace an item of the other kind, and names near the 255-byte limit, against
// ProFTPD; run under scripts/with-ftp-servers.

#include "model/RemoteMutationGuard.h"
#include "support/TemporaryUploads.h"
#include "support/WaitFor.h"
#include "transport/ftp/FTPDeployment.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::readFile;
using testing::writeFile;

// Builds the expected text from the error type itself, so the tests check which path is blamed
// without repeating the wording of the message.
QString changedText(const QString& path) {
    return testing::message(
        RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, path));
}

// Each test works in a new folder below the served root. The same absolute path is the profile's
// remote root and the local folder, so a test can prepare and inspect on disk what the server
// serves.
class FTPKindChangeLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random part keeps files left by another test or run out of this one; Id128 writes it
        // as 32 hex digits without braces or dashes.
        m_folder =
            m_servers.root + QStringLiteral("/kinds-") + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(QDir().mkpath(m_folder));
        SyncProfile profile = m_servers.profile(RemoteProtocol::ftpPlain);
        profile.remoteRoot = m_folder;
        m_deployment = std::make_unique<testing::Deployment>(m_folder, profile, m_servers);
    }

    QString served(const QString& path) const { return m_folder + u'/' + path; }

    // Declared before m_deployment, which is built from it in SetUp and, as the later member, is
    // destroyed first.
    testing::FTPServers m_servers = testing::FTPServers::fromEnvironment();
    QString m_folder;
    std::unique_ptr<testing::Deployment> m_deployment;
};

// Covers both directions in one plan: the file "page" makes way for a folder, and the folders
// "dir" and "blank" make way for files.
TEST_F(FTPKindChangeLiveTest, FilesAndFoldersReplaceEachOther) {
    testing::Deployment& deployment = *m_deployment;
    // Nothing in the plan deletes "dir" itself, only the two files in it, so applying the addition
    // of "dir" has to clear the folder and its subfolders as well.
    const std::vector<SyncChange> plan{
        deployment.deletion(QStringLiteral("page"), "old page"),
        deployment.addition(QStringLiteral("page/index.html"), "new page"),
        deployment.addition(QStringLiteral("page/sub/about.html"), "about"),
        deployment.deletion(QStringLiteral("dir/a.html"), "a"),
        deployment.deletion(QStringLiteral("dir/sub/b.html"), "b"),
        deployment.addition(QStringLiteral("dir"), "now a file"),
        deployment.addition(QStringLiteral("blank"), "blank file"),
    };
    // Empty folders inside the replaced one, and one an earlier run left where a file goes.
    ASSERT_TRUE(QDir().mkpath(served(QStringLiteral("dir/empty/deeper"))));
    // No deletion in the plan mentions "blank". The upload may still replace it because it holds
    // nothing but an empty folder; a folder with an unplanned file in it is refused, as the next
    // test shows.
    ASSERT_TRUE(QDir().mkpath(served(QStringLiteral("blank/inner"))));

    const TransferOutcome outcome = testing::waitFor(deployment.apply(plan));
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.values().join(u' ').toStdString();
    // Three deletions and four additions: a deletion counts as a transferred path too, even when
    // an upload has already done its work.
    EXPECT_EQ(outcome.transferredPaths.size(), 7);
    EXPECT_EQ(readFile(served(QStringLiteral("page/index.html"))), "new page");
    EXPECT_EQ(readFile(served(QStringLiteral("page/sub/about.html"))), "about");
    EXPECT_EQ(readFile(served(QStringLiteral("dir"))), "now a file");
    EXPECT_EQ(readFile(served(QStringLiteral("blank"))), "blank file");
    // Each deletion's own turn finds its work done by the upload it cleared the way for.
    for (const QString& path :
         {QStringLiteral("page"), QStringLiteral("dir/a.html"), QStringLiteral("dir/sub/b.html")})
        EXPECT_EQ(deployment.eventsOf(path),
                  (QStringList{QStringLiteral("started %1 1").arg(path),
                               QStringLiteral("succeeded %1").arg(path)}));
    // Each upload may pass through a temporary name; none of those may be left, in the new
    // subfolders either.
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_folder).isEmpty());
}

TEST_F(FTPKindChangeLiveTest, AnOldItemChangedSinceTheAnalysisIsNeitherReplacedNorRemoved) {
    testing::Deployment& deployment = *m_deployment;
    const SyncChange page = deployment.deletion(QStringLiteral("page"), "old page");
    // Written after deletion() has recorded "old page", so the disk no longer matches what the
    // plan expects to remove.
    writeFile(served(QStringLiteral("page")), "edited since");
    // The changed file is checked before its unchanged neighbour would be removed.
    const SyncChange unchanged = deployment.deletion(QStringLiteral("dir/a.html"), "a");
    const SyncChange edited = deployment.deletion(QStringLiteral("dir/z.html"), "z");
    // Again an edit after the plan's view was taken. One changed file is enough to keep all of
    // "dir", including a.html, which still matches.
    writeFile(served(QStringLiteral("dir/z.html")), "edited too");
    // A file the plan does not delete keeps its folder.
    ASSERT_TRUE(QDir().mkpath(served(QStringLiteral("other"))));
    // Nothing in the plan knows this file, so the folder cannot be cleared for the upload named
    // "other".
    writeFile(served(QStringLiteral("other/keep.txt")), "not ours");

    const TransferOutcome outcome = testing::waitFor(
        deployment.apply({page, deployment.addition(QStringLiteral("page/index.html"), "new"),
                          unchanged, edited, deployment.addition(QStringLiteral("dir"), "file"),
                          deployment.addition(QStringLiteral("other"), "file")}));
    EXPECT_TRUE(outcome.transferredPaths.isEmpty());
    // The failure is filed under the upload that needed the room, while its text names the old
    // item that stood in the way.
    EXPECT_EQ(outcome.failures.value(QStringLiteral("page/index.html")),
              changedText(QStringLiteral("page")));
    EXPECT_EQ(outcome.failures.value(QStringLiteral("dir")),
              changedText(QStringLiteral("dir/z.html")));
    // Here the text names the folder being replaced and not keep.txt, unlike the case above, where
    // the planned but edited file is named.
    EXPECT_EQ(outcome.failures.value(QStringLiteral("other")),
              changedText(QStringLiteral("other")));
    EXPECT_EQ(readFile(served(QStringLiteral("page"))), "edited since");
    // This file matched its planned deletion, so it would be gone if files were removed one by one
    // before the whole folder had been checked.
    EXPECT_EQ(readFile(served(QStringLiteral("dir/a.html"))), "a");
    EXPECT_EQ(readFile(served(QStringLiteral("dir/z.html"))), "edited too");
    EXPECT_EQ(readFile(served(QStringLiteral("other/keep.txt"))), "not ours");
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_folder).isEmpty());
}

// The limit counts UTF-8 bytes and not characters, so the names mix characters of one to four
// bytes: a euro sign takes three, and 255 bytes hold at most 85 of them.
TEST_F(FTPKindChangeLiveTest, NamesUpToTheLimitAreAddedAndReplaced) {
    testing::Deployment& deployment = *m_deployment;
    const QString names[] = {
        testing::nameOfBytes(200, QStringLiteral("a")),
        testing::nameOfBytes(206, QStringLiteral("b")),
        testing::nameOfBytes(240, QStringLiteral("\u00e9")),
        testing::nameOfBytes(255, QStringLiteral("\u20ac")),
        testing::nameOfBytes(255, QString::fromUcs4(U"\U0001F600", 1)),
        QStringLiteral("d/") + testing::nameOfBytes(255, QStringLiteral("c")),
    };
    std::vector<SyncChange> plan;
    // The name below "d/" is an addition in a folder of its own, the others are modifications of
    // "old". Each new content contains its own name, so two long names that got mixed up would
    // show as wrong content.
    for (const QString& name : names)
        plan.push_back(name.startsWith(u'd')
                           ? deployment.addition(name, "new " + name.toUtf8())
                           : deployment.modification(name, "old", "new " + name.toUtf8()));
    const TransferOutcome outcome = testing::waitFor(deployment.apply(plan));
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.values().join(u' ').toStdString();
    for (const QString& name : names)
        EXPECT_EQ(readFile(served(name)), "new " + name.toUtf8()) << name.toStdString();
    // A name of 255 bytes leaves no room for a suffix, so a temporary name made by lengthening it
    // would not fit; whatever was used instead must be gone as well.
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_folder).isEmpty());
}

} // namespace
} // namespace vistrel
