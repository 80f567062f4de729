#include "engine/ManifestStore.h"

#include "engine/ManifestStoreError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vistrel {
namespace {

// 2024-05-01T08:30:30Z
const Date halfPastEight = Date::fromSecondsSince1970(1714552230);

SyncProfile serverProfile() {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Site"));
    profile.connectionProtocol = RemoteProtocol::sftp;
    profile.host = QStringLiteral("example.com");
    profile.port = 22;
    profile.username = QStringLiteral("deploy");
    profile.remoteRoot = QStringLiteral("/www/");
    profile.sourcePath = QStringLiteral("/home/me/site");
    return profile;
}

ManifestEntry entry(const QString& path, std::optional<Date> remoteModifiedAt = halfPastEight) {
    return ManifestEntry{path, QString(64, u'c'), 1234, remoteModifiedAt, halfPastEight};
}

ManifestEntriesByPath manifestOf(std::initializer_list<ManifestEntry> entries) {
    ManifestEntriesByPath result;
    for (const ManifestEntry& e : entries)
        result.insert(unicode::nfc(e.relativePath), e);
    return result;
}

mode_t modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void write(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

class ManifestStoreTest : public ::testing::Test {
protected:
    QTemporaryDir base;
    ManifestStore store{base.path()};
    SyncProfile profile = serverProfile();

    QString manifests() const { return base.path() + QStringLiteral("/Manifests"); }
    QStringList manifestsFolder() const {
        return QDir(manifests())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    ManifestStoreError::Case loadFailure() {
        try {
            store.load(profile);
        } catch (const ManifestStoreError& error) {
            return error.errorCase();
        }
        ADD_FAILURE() << "the load succeeded";
        return {};
    }
};

TEST_F(ManifestStoreTest, FileIsNamedByTheDigestOfTheKeyInAPrivateFolder) {
    const QString key = QStringLiteral("sftp|example.com|22|deploy|/www|/home/me/site");
    ASSERT_EQ(profile.manifestKey(), key);
    // printf %s "$key" | sha256sum
    const QString expected =
        QStringLiteral("7b5db14382d3529acaa819a2a432c7fcddb15acdeb134acb886ce01775707111.json");
    EXPECT_EQ(
        QString::fromLatin1(
            QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex() + ".json"),
        expected);

    EXPECT_EQ(store.load(profile), ManifestEntriesByPath{}) << "a missing file is empty";
    EXPECT_EQ(modeOf(manifests()), 0700u) << "loading creates the folder";
    EXPECT_EQ(store.fileURL(profile), manifests() + u'/' + expected);

    // A local target's key holds accented paths: their UTF-8 bytes are hashed.
    SyncProfile local = profile;
    local.connectionProtocol = RemoteProtocol::local;
    local.targetPath = QStringLiteral("/media/nas/site");
    local.sourcePath = QStringLiteral("/home/me/\u00c9t\u00e9");
    EXPECT_EQ(
        QFileInfo(store.fileURL(local)).fileName(),
        QStringLiteral("1e421c091d3d14236997c2b40a87127fde1c265923ddec236fea0293c751fc59.json"));

    store.save(manifestOf({entry(QStringLiteral("a.txt"))}), profile);
    EXPECT_EQ(modeOf(manifests() + u'/' + expected), 0600u);
}

TEST_F(ManifestStoreTest, ProfilesShareAFileOnlyWhenTheirKeysAgree) {
    SyncProfile upperHost = profile;
    upperHost.host = QStringLiteral("EXAMPLE.com");
    SyncProfile upperUser = profile;
    upperUser.username = QStringLiteral("Deploy");
    EXPECT_EQ(store.fileURL(upperHost), store.fileURL(profile));
    EXPECT_NE(store.fileURL(upperUser), store.fileURL(profile));
}

TEST_F(ManifestStoreTest, WritesSortedPrettyJsonWithWholeSecondsAndReadsItBack) {
    ManifestEntry fractional = entry(QStringLiteral("b/\u00e9t\u00e9.txt"));
    fractional.remoteModifiedAt = halfPastEight.addingSeconds(0.7);
    fractional.verifiedAt = halfPastEight.addingSeconds(0.7);
    const ManifestEntry undated = entry(QStringLiteral("a.txt"), std::nullopt);
    store.save(manifestOf({fractional, undated}), profile);

    const QByteArray expected = R"({
    "a.txt": {
        "localSHA256": "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
        "relativePath": "a.txt",
        "remoteSize": 1234,
        "verifiedAt": "2024-05-01T08:30:30Z"
    },
    "b/été.txt": {
        "localSHA256": "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
        "relativePath": "b/été.txt",
        "remoteModifiedAt": "2024-05-01T08:30:30Z",
        "remoteSize": 1234,
        "verifiedAt": "2024-05-01T08:30:30Z"
    }
}
)";
    EXPECT_EQ(contents(store.fileURL(profile)), expected);

    ManifestEntry truncated = fractional;
    truncated.remoteModifiedAt = halfPastEight;
    truncated.verifiedAt = halfPastEight;
    EXPECT_EQ(store.load(profile), manifestOf({truncated, undated}));
}

TEST_F(ManifestStoreTest, LookupsAreByTheNfcFormOfStoredPaths) {
    write(store.fileURL(profile), R"({"cafe\u0301.txt": {"localSHA256": "x",
        "relativePath": "cafe\u0301.txt", "remoteSize": 1, "verifiedAt": "2024-05-01T08:30:30Z"}})");
    const ManifestEntriesByPath loaded = store.load(profile);
    ASSERT_TRUE(loaded.contains(QStringLiteral("caf\u00e9.txt")));
    EXPECT_EQ(loaded.value(QStringLiteral("caf\u00e9.txt")).relativePath,
              QStringLiteral("cafe\u0301.txt"));
}

// The record of managed files must never be replaced by an empty one on a read failure: only
// a missing file is an empty manifest.
TEST_F(ManifestStoreTest, DamagedFileIsMovedAsideAndReportedNeverReplaced) {
    const QString path = store.fileURL(profile);
    const std::vector<std::pair<const char*, QByteArray>> damaged{
        {"not JSON", "{\"a.txt\": {\"localSHA"},
        {"empty", ""},
        {"not an object", "[]"},
        {"member missing", R"({"a.txt": {"relativePath": "a.txt", "remoteSize": 1,
                                "verifiedAt": "2024-05-01T08:30:30Z"}})"},
        {"fractional date", R"({"a.txt": {"localSHA256": "x", "relativePath": "a.txt",
                                "remoteSize": 1, "verifiedAt": "2024-05-01T08:30:30.5Z"}})"},
    };
    for (const auto& [name, data] : damaged) {
        SCOPED_TRACE(name);
        QDir(manifests()).removeRecursively();
        store.fileURL(profile);
        write(path, data);
        try {
            store.load(profile);
            ADD_FAILURE() << "the load succeeded";
        } catch (const ManifestStoreError& error) {
            EXPECT_EQ(error.errorCase(), ManifestStoreError::Case::damaged);
            EXPECT_FALSE(QFile::exists(path));
            const QStringList left = manifestsFolder();
            ASSERT_EQ(left.size(), 1);
            EXPECT_TRUE(left.front().startsWith(QFileInfo(path).completeBaseName() +
                                                QStringLiteral(".damaged-")));
            EXPECT_TRUE(left.front().endsWith(QStringLiteral(".json")));
            EXPECT_EQ(error.path(), manifests() + u'/' + left.front());
            EXPECT_EQ(contents(error.path()), data) << "kept as it was";
            EXPECT_TRUE(error.description().contains(error.path()));
            EXPECT_TRUE(
                error.userMessage(false, AppLanguage::english, TranslationTables::bundled())
                    ->startsWith(QStringLiteral("The list of files already")));
        }
        // Reported once; the analysis after it starts afresh, and its save is valid.
        EXPECT_EQ(store.load(profile), ManifestEntriesByPath{});
        store.save(manifestOf({entry(QStringLiteral("a.txt"))}), profile);
        EXPECT_EQ(store.load(profile).size(), 1);
    }
}

TEST_F(ManifestStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
    const QString path = store.fileURL(profile);
    for (const QByteArray& data : {QByteArray("first"), QByteArray("second")}) {
        write(path, data);
        EXPECT_EQ(loadFailure(), ManifestStoreError::Case::damaged);
    }
    const QStringList left = manifestsFolder();
    ASSERT_EQ(left.size(), 2);
    QSet<QByteArray> kept;
    for (const QString& name : left)
        kept.insert(contents(manifests() + u'/' + name));
    EXPECT_EQ(kept, (QSet<QByteArray>{"first", "second"}));
}

TEST_F(ManifestStoreTest, UnreadableFileIsReportedAndLeftInPlace) {
    const QString path = store.fileURL(profile);
    // Something that opens but cannot be read as a file; works for root too.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(loadFailure(), ManifestStoreError::Case::unreadable);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(manifestsFolder(), QStringList{QFileInfo(path).fileName()});
    try {
        store.load(profile);
    } catch (const ManifestStoreError& error) {
        EXPECT_EQ(error.path(), path);
        const auto* system = findInChain<SystemError>(error.cause());
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->errorNumber(), EISDIR);
    }
}

TEST_F(ManifestStoreTest, FilesThePermissionsHideAreReportedAndLeftInPlace) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    const QString path = store.fileURL(profile);
    store.save(manifestOf({entry(QStringLiteral("a.txt"))}), profile);
    const QByteArray saved = contents(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    EXPECT_EQ(loadFailure(), ManifestStoreError::Case::unreadable);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(contents(path), saved);

    // Damaged, and the folder refuses the rename: the file stays where it is.
    write(path, "damaged");
    ASSERT_EQ(::chmod(QFile::encodeName(manifests()).constData(), 0500), 0);
    EXPECT_EQ(loadFailure(), ManifestStoreError::Case::damagedNotMoved);
    ASSERT_EQ(::chmod(QFile::encodeName(manifests()).constData(), 0700), 0);
    EXPECT_EQ(contents(path), QByteArray("damaged"));
}

TEST_F(ManifestStoreTest, RemoveAllDeletesTheFolderAndToleratesItsAbsence) {
    EXPECT_NO_THROW(store.removeAll());
    EXPECT_FALSE(QFileInfo::exists(manifests()));

    store.save(manifestOf({entry(QStringLiteral("a.txt"))}), profile);
    ASSERT_TRUE(QDir().mkpath(manifests() + QStringLiteral("/nested")));
    store.removeAll();
    EXPECT_FALSE(QFileInfo::exists(manifests()));

    // A base that is a file: the folder's state cannot be known, which is an error.
    const QString notAFolder = base.path() + QStringLiteral("/plain");
    write(notAFolder, "x");
    ManifestStore misplaced(notAFolder);
    EXPECT_THROW(misplaced.removeAll(), SystemError);
}

TEST_F(ManifestStoreTest, BaseFolderFailureReachesTheCaller) {
    ManifestStore failing([]() -> QString { throw SystemError(EACCES, QStringLiteral("base")); });
    EXPECT_THROW(failing.load(profile), SystemError);
    EXPECT_THROW(failing.save({}, profile), SystemError);
    EXPECT_THROW(failing.removeAll(), SystemError);
}

TEST_F(ManifestStoreTest, LoadsDuringSavesSeeOneWholeManifest) {
    const auto small = manifestOf({entry(QStringLiteral("a.txt"))});
    ManifestEntriesByPath large;
    for (int i = 0; i < 2000; ++i) {
        const ManifestEntry e = entry(QStringLiteral("folder/file-%1.txt").arg(i));
        large.insert(e.relativePath, e);
    }
    store.save(small, profile);
    std::atomic<bool> failed = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                try {
                    if (t % 2 == 0) {
                        store.save(round % 2 ? small : large, profile);
                    } else {
                        const auto loaded = store.load(profile);
                        if (loaded != small && loaded != large)
                            failed = true;
                    }
                } catch (...) {
                    failed = true;
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_FALSE(failed);
    EXPECT_EQ(manifestsFolder().size(), 1) << "no temporary or damaged file left";
}

} // namespace
} // namespace vistrel
