/*
 * Checks the file-opening preferences against an in-memory settings store and a temporary folder.
 * The tests cover the stored form of the editing-copy records, the search for the workspace
 * through the bookmarked application folder, and the choice of a free file name. Expected failures
 * go through caseThrownBy, which turns an exception into a value to compare. The workspace and
 * naming tests build on their earlier steps, so the order of those steps matters.
 */
#include "app/FileOpeningPreferences.h"

#include "app/AppSettings.h"
#include "app/InMemorySettingsStore.h"
#include "core/Cancellation.h"
#include "local/files/LocalIO.h"
#include "model/ManualTransferError.h"
#include "platform/AppFileLocationError.h"
#include "platform/FileOpeningError.h"
#include "platform/FolderBookmark.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

// Spelled out here, so a change of the stored key makes these tests fail.
const QString recordsKey = QStringLiteral("fileOpening.remoteEditingCopies");

// Gives nothing both when the call succeeds and when it throws another type, so either one fails a
// comparison with an expected case.
template <class E>
std::optional<typename E::Case> caseThrownBy(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& error) {
        return error.errorCase();
    } catch (...) {
        return std::nullopt;
    }
    return std::nullopt;
}

// Opening for writing also empties a file that already exists.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class FileOpeningPreferencesTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemorySettingsStore> store = std::make_shared<InMemorySettingsStore>();
    // Without a fixed folder, the workspace is looked up through the bookmark in the store. The
    // store is declared first because this member is built from it.
    FileOpeningPreferences preferences{store, std::nullopt};
    QTemporaryDir dir;
    LocalIO io;

    // An exception from the task comes out of waitFor, which lets caseThrownBy see it.
    QString findWorkspace() { return testing::waitFor(preferences.workspaceDirectory(io)); }
};

TEST_F(FileOpeningPreferencesTest, KeepsTheCopyRecordsAndLeavesUnreadableOnesInPlace) {
    const std::vector<RemoteEditingCopyRecord> records{
        {QStringLiteral("Site/www/index.php"), QString(64, u'a')}};
    preferences.setRemoteEditingCopies(records);
    EXPECT_EQ(preferences.remoteEditingCopies(), records);
    // Compares the exact bytes, so the field names, their order and the compact JSON are all part
    // of the stored format.
    EXPECT_EQ(store->data(recordsKey),
              QByteArray("[{\"relativePath\":\"Site/www/index.php\",\"baselineDigest\":\"") +
                  QByteArray(64, 'a') + "\"}]");

    preferences.setRemoteEditingCopies({});
    EXPECT_FALSE(store->value(recordsKey)) << "an empty list removes the key";
    EXPECT_TRUE(preferences.remoteEditingCopies().empty());

    // A record without its digest is not returned, and reading must not rewrite what is stored.
    store->setValue(recordsKey, QByteArray("[{\"relativePath\":\"Site/a\"}]"));
    EXPECT_TRUE(preferences.remoteEditingCopies().empty());
    EXPECT_EQ(store->data(recordsKey), QByteArray("[{\"relativePath\":\"Site/a\"}]"))
        << "left in place until the next write";
    store->setValue(recordsKey, QStringLiteral("not data"));
    EXPECT_TRUE(preferences.remoteEditingCopies().empty());
}

TEST_F(FileOpeningPreferencesTest, FindsTheWorkspaceInTheAuthorizedApplicationFolder) {
    EXPECT_EQ(caseThrownBy<AppFileLocationError>([&] { findWorkspace(); }),
              AppFileLocationError::Case::authorizationRequired);
    // A bookmark that cannot be read gives the same case as no bookmark at all.
    store->setValue(settingsKeys::appFilesRootBookmark, QByteArray("not a bookmark"));
    EXPECT_EQ(caseThrownBy<AppFileLocationError>([&] { findWorkspace(); }),
              AppFileLocationError::Case::authorizationRequired);

    const QString root = dir.path() + QStringLiteral("/Vistrel");
    ASSERT_TRUE(QDir().mkpath(root));
    store->setValue(settingsKeys::appFilesRootBookmark, makeFolderBookmark(root));
    const QString workspace = findWorkspace();
    // The expected path starts from the canonical root, so a temporary folder reached through a
    // link still compares equal.
    EXPECT_EQ(workspace, QDir(root).canonicalPath() + QStringLiteral("/Espace de travail"));
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(workspace).constData(), &info), 0);
    // The mask drops the file type and keeps the permission and special bits, so the folder must
    // be open to its owner alone.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(findWorkspace(), workspace) << "found again as it is";

    ASSERT_TRUE(QDir(workspace).removeRecursively());
    // A plain file now stands where the workspace belongs. The root is still authorized, so the
    // answer is unavailable and not a request for authorization.
    touch(workspace);
    EXPECT_EQ(caseThrownBy<AppFileLocationError>([&] { findWorkspace(); }),
              AppFileLocationError::Case::unavailable);

    ASSERT_TRUE(QDir(root).removeRecursively());
    EXPECT_EQ(caseThrownBy<AppFileLocationError>([&] { findWorkspace(); }),
              AppFileLocationError::Case::authorizationRequired)
        << "the bookmarked folder is gone";

    // The store still holds the bookmark of the removed root, which would throw. A fixed folder is
    // returned without consulting it, and without being created.
    FileOpeningPreferences fixed(store, dir.path() + QStringLiteral("/nowhere"));
    EXPECT_EQ(testing::waitFor(fixed.workspaceDirectory(io)),
              dir.path() + QStringLiteral("/nowhere"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/nowhere")));
}

TEST_F(FileOpeningPreferencesTest, ChoosesTheFirstFreeName) {
    const QString folder = QDir(dir.path()).canonicalPath();
    for (const char* taken : {"rapport.txt", "rapport (2).txt", "Makefile", "archive.tar.gz"})
        touch(folder + u'/' + QString::fromUtf8(taken));
    // A link to nothing. An existence check that follows links would call the name free, yet it
    // has to count as taken.
    ASSERT_TRUE(
        QFile::link(folder + QStringLiteral("/missing"), folder + QStringLiteral("/lien.txt")));
    // The number goes before the last suffix only and starts at 2. With "rapport.txt" and "rapport
    // (2).txt" taken, 3 is next. Of "docs/readme.md" only the last part is kept, and that name is
    // free.
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("rapport.txt"), QStringLiteral("rapport (3).txt")},
        {QStringLiteral("Makefile"), QStringLiteral("Makefile (2)")},
        {QStringLiteral("archive.tar.gz"), QStringLiteral("archive.tar (2).gz")},
        {QStringLiteral("docs/readme.md"), QStringLiteral("readme.md")},
        {QStringLiteral("lien.txt"), QStringLiteral("lien (2).txt")},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(uniqueFileURL(name, folder), folder + u'/' + expected) << name.toStdString();

    for (const QString& bad : {QString(), QStringLiteral("../x"), QStringLiteral("/etc/passwd")})
        EXPECT_EQ(caseThrownBy<ManualTransferError>([&] { uniqueFileURL(bad, folder); }),
                  ManualTransferError::Case::invalidPath)
            << bad.toStdString();
    // Here the dangling link is given as the folder itself, which is refused before any name is
    // chosen.
    EXPECT_EQ(caseThrownBy<ManualTransferError>([&] {
                  uniqueFileURL(QStringLiteral("a.txt"), folder + QStringLiteral("/lien.txt"));
              }),
              ManualTransferError::Case::unsupportedEntry);

    touch(folder + QStringLiteral("/x.txt"));
    // Together with "x.txt" this takes every number from 2 to 10000, after which the search gives
    // up instead of trying 10001.
    for (int n = 2; n <= 10000; ++n)
        touch(folder + QStringLiteral("/x (%1).txt").arg(n));
    EXPECT_EQ(
        caseThrownBy<FileOpeningError>([&] { uniqueFileURL(QStringLiteral("x.txt"), folder); }),
        FileOpeningError::Case::noAvailableName);

    // The stop is requested before the call. "rapport (3).txt" is still free, so only the stop can
    // explain the exception.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(uniqueFileURL(QStringLiteral("rapport.txt"), folder, stop.get_token()),
                 CancellationError);
}

} // namespace
} // namespace vistrel
