/*
 * Checks the copying of .vistrel files from earlier backup folders into Vistrel/Configuration. The
 * fixture builds folder trees under a temporary root and passes them to the migration as
 * bookmarks, as the application does. A run returns the folders that failed and the sources it
 * dealt with, and the caller hands that second list back on the next run. One test goes through
 * the backup service and then checks the step that looks for a custom folder icon.
 */
#include "archives/LegacyBackupMigration.h"

#include "archives/BackupFolderIcon.h"
#include "archives/ConfigurationBackupService.h"
#include "platform/AppFileLocationError.h"
#include "platform/SystemFolderBookmarks.h"
#include "platform/SystemVolumeProperties.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <future>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vistrel {
namespace {

class LegacyBackupMigrationTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return m_top.path() + u'/' + relative; }
    // Creates the parent folders first, so a test can describe a whole tree just by writing its
    // files.
    void writeBytes(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytesOf(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden and special files are listed as well, so a leftover temporary file or a copied link
    // would show up in the comparisons.
    QStringList configuration() const {
        return QDir(path(QStringLiteral("Vistrel/Configuration")))
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // Creates the folder before making its bookmark. To get a bookmark to a folder that is gone, a
    // test deletes the folder afterwards.
    QByteArray bookmark(const QString& relative) const {
        QDir().mkpath(path(relative));
        return m_bookmarks.make(path(relative));
    }
    // The migration and the icon check look at folders, which the application does on its
    // workers and never on the interface thread; so do the tests.
    template <class F>
    static auto offTheInterfaceThread(F work) {
        // get() waits for the thread, so work may capture locals by reference, and it rethrows
        // what work threw, which lets a test catch a migration error here.
        return std::async(std::launch::async, std::move(work)).get();
    }
    LegacyBackupMigrationResult migrate(const LegacyBackupMigrationInput& input) const {
        return offTheInterfaceThread(
            [&] { return migrateLegacyBackups(input, m_bookmarks, m_volumes); });
    }
    std::optional<QString> removeCustomIcon(const QByteArray& root,
                                            const std::optional<QString>& remembered) const {
        return offTheInterfaceThread(
            [&] { return backupFolderIcon::removeCustomIcon(root, remembered, m_bookmarks); });
    }

    QTemporaryDir m_top;
    SystemFolderBookmarks m_bookmarks;
    SystemVolumeProperties m_volumes;
};

TEST_F(LegacyBackupMigrationTest, EarlierFoldersAreCopiedOnceAndFailuresNamed) {
    writeBytes(QStringLiteral("Vistrel/Configuration/a.vistrel"), "A");
    // The same name and bytes as the file already in Configuration, so no second copy is expected.
    writeBytes(QStringLiteral("Vistrel/Sauvegardes/a.vistrel"), "A");
    writeBytes(QStringLiteral("Vistrel/Sauvegardes/b.vistrel"), "B");
    // The extension is matched without regard to case, and the copy keeps its upper-case name.
    writeBytes(QStringLiteral("Vistrel/Sauvegardes/UPPER.VISTREL"), "C");
    writeBytes(QStringLiteral("Vistrel/Sauvegardes/notes.txt"), "not an archive");
    writeBytes(QStringLiteral("secret.vistrel"), "outside");
    // A link among the backups must not bring in the file it points to. It is passed over without
    // making Sauvegardes a failed folder.
    ASSERT_EQ(::symlink(QFile::encodeName(path(QStringLiteral("secret.vistrel"))).constData(),
                        QFile::encodeName(path(QStringLiteral("Vistrel/Sauvegardes/link.vistrel")))
                            .constData()),
              0);
    writeBytes(QStringLiteral("elsewhere/x.vistrel"), "X");
    // Here a whole source folder is a link. That does count as a failure, and x.vistrel must not
    // be copied.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(path(QStringLiteral("elsewhere"))).constData(),
                  QFile::encodeName(path(QStringLiteral("Vistrel/Configurations"))).constData()),
        0);
    // The same name as an existing file but other bytes, so it needs a new name; b.vistrel below
    // matches the copy from Sauvegardes and adds nothing.
    writeBytes(QStringLiteral("Previous/Vistrel/Configuration/a.vistrel"), "A2");
    writeBytes(QStringLiteral("Previous/Vistrel/Sauvegardes/b.vistrel"), "B");
    const QByteArray root = bookmark(QStringLiteral("Vistrel"));
    const QByteArray gone = bookmark(QStringLiteral("Old/Gone"));
    ASSERT_TRUE(QDir(path(QStringLiteral("Old/Gone"))).removeRecursively());

    // The earlier folders include the current one again and one in the trash; neither may appear
    // among the failures. "Chosen" exists but is empty, so nothing called "Archives" can be found
    // in it.
    LegacyBackupMigrationInput input{root,
                                     {bookmark(QStringLiteral("Previous/Vistrel")), root,
                                      bookmark(QStringLiteral(".Trash/Vistrel")), gone},
                                     bookmark(QStringLiteral("Chosen")),
                                     QStringLiteral("Archives"),
                                     {}};
    const auto result = migrate(input);
    EXPECT_TRUE(result.hadFailures);
    // Failed folders are named by their last two path parts, which is why the last one starts with
    // the temporary folder's own name.
    EXPECT_EQ(
        result.failedFolders,
        (QStringList{QStringLiteral("Vistrel/Configurations"), QStringLiteral("Old/Gone"),
                     QString(QFileInfo(m_top.path()).fileName() + QStringLiteral("/Chosen"))}));
    // The order is by character code: upper case comes first, and "-" sorts before ".", so
    // a-2.vistrel precedes a.vistrel.
    EXPECT_EQ(configuration(),
              (QStringList{QStringLiteral("UPPER.VISTREL"), QStringLiteral("a-2.vistrel"),
                           QStringLiteral("a.vistrel"), QStringLiteral("b.vistrel")}));
    EXPECT_EQ(bytesOf(QStringLiteral("Vistrel/Configuration/a-2.vistrel")), QByteArray("A2"));
    EXPECT_EQ(bytesOf(QStringLiteral("Vistrel/Sauvegardes/b.vistrel")), QByteArray("B"))
        << "originals stay";
    // A run with nothing wrong records three current sources, as a later test shows. The linked
    // Configurations folder failed, which leaves two.
    EXPECT_EQ(result.migratedSources.size(), 2 + 4) << "two current sources, four previous";

    // A second run with what was recorded writes nothing and records the same.
    input.migratedSources = result.migratedSources;
    const auto again = migrate(input);
    EXPECT_EQ(again.migratedSources, result.migratedSources);
    // Still four files: the differing a.vistrel was not copied again under a third name.
    EXPECT_EQ(configuration().size(), 4);
}

// Losing the current folder raises an error, while a lost earlier folder is only listed as failed.
// The folder must not be created again either, since there is no valid place to copy to.
TEST_F(LegacyBackupMigrationTest, AnUnusableApplicationFolderStopsEverything) {
    const QByteArray root = bookmark(QStringLiteral("Vistrel"));
    writeBytes(QStringLiteral("Vistrel/Sauvegardes/a.vistrel"), "A");
    ASSERT_TRUE(QDir(path(QStringLiteral("Vistrel"))).removeRecursively());
    try {
        migrate({root, {}, std::nullopt, std::nullopt, {}});
        ADD_FAILURE() << "no error";
    } catch (const AppFileLocationError& error) {
        EXPECT_EQ(error.errorCase(), AppFileLocationError::Case::authorizationRequired);
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Vistrel"))));
}

// Sources that do not exist are recorded as dealt with and are not counted as failures.
TEST_F(LegacyBackupMigrationTest, AFirstRunWithoutEarlierFoldersRecordsTheThreeSources) {
    const QByteArray root = bookmark(QStringLiteral("Vistrel"));
    const auto result = migrate({root, {}, std::nullopt, std::nullopt, {}});
    EXPECT_FALSE(result.hadFailures);
    EXPECT_EQ(result.migratedSources.size(), 3);
    EXPECT_TRUE(configuration().isEmpty());
}

TEST_F(LegacyBackupMigrationTest, TheServiceRunsTheMigrationAndTheIconCheckFollows) {
    const QByteArray root = bookmark(QStringLiteral("Vistrel"));
    writeBytes(QStringLiteral("Vistrel/Sauvegardes/a.vistrel"), "A");
    ConfigurationBackupService service(std::make_shared<WorkerPool>(1));
    // The service does the work on its own pool, so this call needs no extra thread, unlike the
    // direct calls in the other tests.
    const auto result = testing::waitFor(service.migrateLegacyBackups(
        {root, {}, std::nullopt, std::nullopt, {}}, m_bookmarks, m_volumes));
    EXPECT_FALSE(result.hadFailures);
    EXPECT_EQ(configuration(), QStringList{QStringLiteral("a.vistrel")});

    const QString folder = path(QStringLiteral("Vistrel/Configuration"));
    // The folder's path comes back when it is a real folder, whether nothing was remembered or
    // that same path was.
    EXPECT_EQ(removeCustomIcon(root, std::nullopt), folder);
    EXPECT_EQ(removeCustomIcon(root, folder), folder);
    // The real folder has to go first, because symlink fails when the name is taken. Sauvegardes
    // still exists, as the migration copies without moving, so the link is not broken.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_EQ(::symlink(QFile::encodeName(path(QStringLiteral("Vistrel/Sauvegardes"))).constData(),
                        QFile::encodeName(folder).constData()),
              0);
    EXPECT_EQ(removeCustomIcon(root, QStringLiteral("/elsewhere")), std::nullopt)
        << "a link is never taken for the folder";
}

} // namespace
} // namespace vistrel
