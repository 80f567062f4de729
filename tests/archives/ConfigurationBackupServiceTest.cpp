/*
 * Checks how the backup service saves dated versions into a Configuration folder, lists them in a
 * manifest and prunes the oldest. Each test works on real files under its own temporary root, and
 * save number n is dated n seconds after a common start, so file names sort in the order of the
 * saves. Some tests build a service with hooks, which run in the middle of a save and change or
 * inspect files between its steps. A recurring rule is that the service deletes only files it can
 * still recognise as its own. The last test covers the parsing of version names by itself.
 */
#include "archives/ConfigurationBackupService.h"

#include "archives/ArchiveTestSupport.h"
#include "archives/BackupVersionNames.h"
#include "core/Sha256.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {
namespace {

using testing::CountingDerivation;
using testing::sampleArchive;
using testing::thrownCase;

const QString backupServicePassword = QStringLiteral("un mot de passe assez long");
const QString configuration = QStringLiteral("Configuration");
// Names carry whole seconds, so n gives a predictable name: n = 1 is 14:05:10, or
// settings_2025-03-03_14-05-10.vistrel.
const Date start = *Date::fromIso8601(QStringLiteral("2025-03-03T14:05:09Z"));

// The profile name changes with n because a new date alone does not count as a change: two
// archives that differ only in createdAt are equivalent, and the second save would write nothing.
ConfigurationArchive archiveNumber(int n) {
    ConfigurationArchive archive = sampleArchive();
    archive.profiles.front().name = QStringLiteral("Profil %1").arg(n);
    archive.createdAt = start.addingSeconds(n);
    return archive;
}

// Uses lstat so that a link reports itself and not its target. A path that cannot be examined
// gives 0, which matches none of the modes expected here.
mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class ConfigurationBackupServiceTest : public ::testing::Test {
protected:
    QString folder() const { return m_root.path() + QStringLiteral("/Configuration"); }
    QString file(const QString& name) const { return folder() + u'/' + name; }
    // QDir::System adds FIFOs and broken links to the list. The date in the name has a constant
    // width, so sorting by name puts the oldest first. Files renamed to end in ".old-1" do not
    // match the pattern.
    QStringList versions() const {
        return QDir(folder()).entryList({QStringLiteral("settings_*.vistrel")},
                                        QDir::Files | QDir::System, QDir::Name);
    }
    // An unreadable or malformed manifest gives an empty object, whose values are undefined, so
    // the checks on its content fail instead of crashing.
    QJsonObject manifest() const {
        QFile manifestFile(file(ConfigurationBackupService::manifestName));
        return manifestFile.open(QIODevice::ReadOnly)
                   ? QJsonDocument::fromJson(manifestFile.readAll()).object()
                   : QJsonObject();
    }
    // Saves directly on the calling thread. The same n sets both the content and the date, so
    // repeating a number asks for the same version again.
    ConfigurationBackupResult save(int n, std::optional<QString> key = backupServicePassword) {
        return m_service.saveVersionNow(archiveNumber(n), m_root.path(), start.addingSeconds(n),
                                        key, configuration, m_derivation.function());
    }
    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile target(path);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(bytes);
    }
    static QByteArray bytesOf(const QString& path) {
        QFile source(path);
        return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    }

    QTemporaryDir m_root;
    CountingDerivation m_derivation;
    ConfigurationBackupService::Hooks m_hooks;
    // Built without hooks; a test that has to act in the middle of a save creates its own service.
    ConfigurationBackupService m_service{std::make_shared<WorkerPool>(1), {}};
};

TEST_F(ConfigurationBackupServiceTest, SevenSavesKeepTheFiveNewestPrivately) {
    for (int n = 1; n <= 7; ++n) {
        const auto result = save(n);
        EXPECT_TRUE(result.didCreate);
        // Expected from the first save on, when there is nothing to prune: the flag says that the
        // folder is within its limit, not that a version was deleted.
        EXPECT_TRUE(result.retentionLimitReached) << n;
    }
    const QStringList kept = versions();
    // Strangers would be listed too: the filter takes FIFOs and links as well.
    ASSERT_EQ(kept.size(), 5);
    // Seven saves less the five kept drop numbers 1 and 2, so the oldest left is number 3, dated
    // 14:05:12.
    EXPECT_EQ(kept.front(), versionFileName(start.addingSeconds(3)));
    EXPECT_EQ(manifest().value(QStringLiteral("version")), QJsonValue(1));
    // QJsonObject returns its keys sorted, and versions() sorts by name, so the two lists can be
    // compared directly.
    EXPECT_EQ(manifest().value(QStringLiteral("files")).toObject().keys(), kept);
    EXPECT_EQ(modeOf(folder()), 0700u);
    for (const QString& name : kept + QStringList{ConfigurationBackupService::manifestName})
        EXPECT_EQ(modeOf(file(name)), 0600u) << name.toStdString();
}

TEST_F(ConfigurationBackupServiceTest, AnEquivalentSaveWritesNothingAndAPasswordChangeWrites) {
    const auto first = save(1);
    // The first save derives keys too, so the count is taken here and subtracted later.
    const int derivations = m_derivation.calls;
    ConfigurationArchive same = archiveNumber(1);
    // Only the dates differ from the first save, and they must not make the archive count as
    // changed.
    same.createdAt = start.addingSeconds(100);
    const auto second =
        m_service.saveVersionNow(same, m_root.path(), start.addingSeconds(100),
                                 backupServicePassword, configuration, m_derivation.function());
    EXPECT_FALSE(second.didCreate);
    // The result describes the version already on disk, with its path and its earlier date, not
    // the date of this call.
    EXPECT_EQ(second.path, first.path);
    EXPECT_EQ(second.createdAt, first.createdAt);
    EXPECT_EQ(m_derivation.calls - derivations, 2)
        << "one for the new container's salt, one for the version read back";
    const auto plain = save(1, std::nullopt);
    EXPECT_TRUE(plain.didCreate) << "the encrypted version cannot stand for a plain one";
    // The encrypted version already holds the name for that second, so the plain one gets the next
    // sequence number: settings_2025-03-03_14-05-10-2.vistrel.
    EXPECT_EQ(QFileInfo(plain.path).fileName(),
              versionFileName(start.addingSeconds(1))
                  .replace(QStringLiteral(".vistrel"), QStringLiteral("-2.vistrel")));
}

// Puts an edited version, a link, a FIFO and a huge file in the folder, all listed in the
// manifest, then saves often enough to force pruning. Being listed must not be enough for a file
// to be deleted.
TEST_F(ConfigurationBackupServiceTest, FilesItDoesNotOwnAsWrittenAreNeverTouched) {
    for (int n = 1; n <= 2; ++n)
        save(n);
    const QString edited = file(versionFileName(start.addingSeconds(1)));
    // One more byte leaves the name and the manifest entry as they were, but the content is no
    // longer what the service wrote.
    writeBytes(edited, bytesOf(edited) + "\n");
    ::symlink("/etc/hostname",
              QFile::encodeName(file(versionFileName(start.addingSeconds(40)))).constData());
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(versionFileName(start.addingSeconds(41)))), 0600), 0);
    {
        // Resizing sets a length of 2^40 bytes, one tebibyte, without writing data. A service that
        // read each listed file whole to check it would be stuck here. The block closes the file
        // before the saves go on.
        QFile giant(file(versionFileName(start.addingSeconds(42))));
        ASSERT_TRUE(giant.open(QIODevice::WriteOnly));
        ASSERT_TRUE(giant.resize(qint64(1) << 40));
    }
    // Starts from the present entries so that versions 1 and 2 stay listed beside the three
    // strangers; an entirely new list would disown them.
    QJsonObject files = manifest().value(QStringLiteral("files")).toObject();
    for (int n : {40, 41, 42})
        files.insert(versionFileName(start.addingSeconds(n)), QString(64, u'0'));
    writeBytes(
        file(ConfigurationBackupService::manifestName),
        QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("files"), files}})
            .toJson());
    // Versions 2 to 9 are eight intact files, so pruning has to remove 2, 3 and 4 while stepping
    // around the edited number 1.
    for (int n = 3; n <= 9; ++n)
        save(n);
    EXPECT_TRUE(QFileInfo::exists(edited)) << "a hand-edited version survives";
    EXPECT_EQ(QFileInfo(file(versionFileName(start.addingSeconds(40)))).isSymLink(), true);
    EXPECT_EQ(QFileInfo(file(versionFileName(start.addingSeconds(42)))).size(), qint64(1) << 40);
    // Numbers 5 to 9 are the five owned versions. The other four neither count towards the limit
    // nor take a place from a real version.
    EXPECT_EQ(versions().size(), 5 + 4) << "five owned, the edited one, and the three strangers";

    // A manifest naming a path outside the folder is ignored as a whole.
    writeBytes(m_root.path() + QStringLiteral("/x.vistrel"), "sentinel");
    // Seen from the Configuration folder, "../x.vistrel" is the sentinel file just written, so
    // following this entry would reach a file outside.
    writeBytes(file(ConfigurationBackupService::manifestName),
               QJsonDocument(
                   QJsonObject{{QStringLiteral("version"), 1},
                               {QStringLiteral("files"),
                                QJsonObject{{QStringLiteral("../x.vistrel"), QString(64, u'0')}}}})
                   .toJson());
    const auto result = save(20);
    EXPECT_TRUE(result.didCreate);
    EXPECT_EQ(bytesOf(m_root.path() + QStringLiteral("/x.vistrel")), QByteArray("sentinel"));
    // With the old list ignored, the new manifest holds only number 20. Versions 5 to 9 are no
    // longer listed, so they are no longer the service's to prune.
    EXPECT_EQ(manifest().value(QStringLiteral("files")).toObject().keys(),
              QStringList{versionFileName(start.addingSeconds(20))});
}

// Replaces the oldest version with a new file of the same name and bytes just before pruning.
// Content alone cannot tell the two apart, so the service has to notice that it is a different
// file.
TEST_F(ConfigurationBackupServiceTest, AVersionSwappedBeforePruningIsKept) {
    int swaps = 0;
    ConfigurationBackupService service(
        std::make_shared<WorkerPool>(1),
        {{}, [&] {
             const QString oldest = file(versionFileName(start.addingSeconds(1)));
             const QByteArray bytes = bytesOf(oldest);
             // Nothing to swap while the file cannot be read or is empty.
             if (bytes.isEmpty())
                 return;
             // The old file stays alive under another name, so the new one cannot reuse
             // its inode number.
             ASSERT_TRUE(QFile::rename(oldest, oldest + QStringLiteral(".old-") +
                                                   QString::number(++swaps)));
             writeBytes(oldest, bytes);
         }});
    for (int n = 1; n <= 6; ++n) {
        const auto result =
            service.saveVersionNow(archiveNumber(n), m_root.path(), start.addingSeconds(n),
                                   backupServicePassword, configuration, m_derivation.function());
        // The sixth save is the first that has to prune. Its only candidate was swapped and is
        // kept, so six versions remain and the limit is not met.
        EXPECT_EQ(result.retentionLimitReached, n < 6) << n;
    }
    EXPECT_TRUE(QFileInfo::exists(file(versionFileName(start.addingSeconds(1)))));
}

// The hook runs once the temporary file exists and before it gets its final name, and takes that
// name for another file. The move must then fail and not overwrite it.
TEST_F(ConfigurationBackupServiceTest, ANameTakenBeforeTheMoveKeepsItsBytes) {
    const QString chosen = file(versionFileName(start.addingSeconds(1)));
    std::optional<mode_t> temporaryMode;
    ConfigurationBackupService service(std::make_shared<WorkerPool>(1),
                                       {[&](const QString& temporary) {
                                            temporaryMode = modeOf(temporary);
                                            writeBytes(chosen, "not yours");
                                        },
                                        {}});
    // Removes the umask so that the mode seen in the hook is the one the service asked for.
    // thrownCase returns after the expected failure as well, so the old value is put back.
    const mode_t previous = ::umask(0);
    const auto failure = thrownCase([&] {
        service.saveVersionNow(archiveNumber(1), m_root.path(), start.addingSeconds(1),
                               backupServicePassword, configuration, m_derivation.function());
    });
    ::umask(previous);
    EXPECT_EQ(failure, QStringLiteral("unwritable"));
    EXPECT_EQ(temporaryMode, mode_t(0600));
    EXPECT_EQ(bytesOf(chosen), QByteArray("not yours"));
    // This is the complete list of files, hidden ones included, so the failed save left no
    // manifest behind either.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(chosen).fileName()})
        << "the temporary file is gone";
}

TEST_F(ConfigurationBackupServiceTest, TheFolderIsLockedForTheWholeSave) {
    std::optional<int> lockAttempt;
    ConfigurationBackupService service(std::make_shared<WorkerPool>(1),
                                       {[&](const QString&) {
                                            // flock ties a lock to one opening of the folder, so a
                                            // second open conflicts with the service's lock even
                                            // within the same process.
                                            const int other =
                                                ::open(QFile::encodeName(folder()).constData(),
                                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                                            // LOCK_NB matters because the hook runs inside the
                                            // save: waiting for the lock would block forever.
                                            // errno is stored before close can change it, and 0
                                            // would mean that the folder was not locked.
                                            lockAttempt =
                                                ::flock(other, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
                                            ::close(other);
                                        },
                                        {}});
    service.saveVersionNow(archiveNumber(1), m_root.path(), start, backupServicePassword,
                           configuration, m_derivation.function());
    EXPECT_EQ(lockAttempt, EWOULDBLOCK);
}

TEST_F(ConfigurationBackupServiceTest, OnlyARealConfigurationFolderIsUsed) {
    // Another folder name is refused before anything is created, which also leaves the
    // Configuration name free for the link made below.
    EXPECT_EQ(thrownCase([&] {
                  m_service.saveVersionNow(archiveNumber(1), m_root.path(), start,
                                           backupServicePassword, QStringLiteral("Avant WebDAV"),
                                           m_derivation.function());
              }),
              QStringLiteral("backupFolderUnavailable"));
    EXPECT_FALSE(QFileInfo::exists(folder()));
    QTemporaryDir elsewhere;
    // The link leads to a real, writable folder, so only a check of the link itself can refuse it.
    // The target must stay empty.
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.path()).constData(),
                        QFile::encodeName(folder()).constData()),
              0);
    EXPECT_EQ(thrownCase([&] { save(1); }), QStringLiteral("backupFolderUnavailable"));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST(BackupVersionNamesTest, NamesAreRecognisedStrictly) {
    struct Case {
        const char* name;
        // Empty when the name must be refused. A name without a number counts as 1, and so does
        // one ending in a UUID.
        std::optional<qint64> sequence;
    };
    // Written numbers start at 2 without leading zeros, so "-1" and "-02" are refused. So are
    // month 13, hour 24, an upper-case extension, a number too large for 64 bits, a digit two that
    // is not ASCII, and a path before the name.
    const std::vector<Case> cases{
        {"settings_2025-03-03_14-05-09.vistrel", 1},
        {"Vistrel-2025-03-03_14-05-09.vistrel", 1},
        {"settings_2025-03-03_14-05-09-7.vistrel", 7},
        {"settings_2025-03-03_14-05-09-6F1C2A3B-0000-4000-8000-00000000000a.vistrel", 1},
        {"settings_2025-13-01_10-00-00.vistrel", std::nullopt},
        {"settings_2025-03-03_24-00-00.vistrel", std::nullopt},
        {"settings_2025-03-03_14-05-09-1.vistrel", std::nullopt},
        {"settings_2025-03-03_14-05-09-02.vistrel", std::nullopt},
        {"settings_2025-03-03_14-05-09.VISTREL", std::nullopt},
        {"settings_2025-03-03_14-05-09-99999999999999999999.vistrel", std::nullopt},
        {"settings_\u0662025-03-03_14-05-09.vistrel", std::nullopt},
        {"../settings_2025-03-03_14-05-09.vistrel", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = parseVersionFileName(QString::fromUtf8(c.name));
        EXPECT_EQ(parsed ? std::optional<qint64>(parsed->sequence) : std::nullopt, c.sequence)
            << c.name;
    }
    // Together with the next check this shows a round trip: the date gives the name, and the name
    // gives back the same date.
    EXPECT_EQ(parseVersionFileName(QStringLiteral("settings_2025-03-03_14-05-09.vistrel"))->date,
              start);
    EXPECT_EQ(versionFileName(start), QStringLiteral("settings_2025-03-03_14-05-09.vistrel"));
}

} // namespace
} // namespace vistrel
