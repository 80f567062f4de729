/*
 * Checks the rules for the folders the application keeps its files in: how they are created, which
 * paths are refused, when two paths mean the same folder, and what counts as trash or as a
 * library. Most tests work on real files and links in a temporary folder owned by the fixture,
 * because the rules depend on what the file system answers. Volume properties can be replaced by a
 * fixed answer, so both case rules are tested on one disk.
 */
#include "app/ApplicationFolder.h"

#include "AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "core/AtomicFile.h"
#include "platform/AppFileLocationError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {
namespace {

using testing::permissions;

// Turns a check that throws into a value to compare: no value means that the path passed. Other
// exception types are not caught and fail the calling test, so a write error cannot pass for a
// location error.
std::optional<AppFileLocationError::Case> locationError(void (*check)(const QString&),
                                                        const QString& path) {
    try {
        check(path);
        return std::nullopt;
    } catch (const AppFileLocationError& error) {
        return error.errorCase();
    }
}

// Tells the same of every volume.
class FixedVolumeProperties final : public VolumeProperties {
public:
    // No value stands for a volume whose case rule cannot be determined, which is a separate
    // answer from false.
    explicit FixedVolumeProperties(std::optional<bool> caseSensitive)
        : m_caseSensitive(caseSensitive) {}
    std::optional<bool> supportsCaseSensitiveNames(const QString&) const override {
        return m_caseSensitive;
    }

private:
    std::optional<bool> m_caseSensitive;
};

// Each test gets a new fixture and so an empty folder of its own. The names given to the helpers
// are relative to that folder.
class ApplicationFolderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    void makeFolder(const QString& name) const { ASSERT_TRUE(QDir().mkpath(path(name))); }
    void makeLink(const QString& target, const QString& name) const {
        ASSERT_TRUE(QFile::link(path(target), path(name)));
    }

    QTemporaryDir m_folder;
};

TEST_F(ApplicationFolderTest, TheApplicationFolderIsMadePrivateInTheUserDataFolder) {
    const testing::ScopedDataHome home;
    const QString base = home.path() + QStringLiteral("/deep/share");
    // Moves the data folder below two levels that do not exist yet, so the creation of parents is
    // tested too. `home` saved the earlier value when it was built and still restores it at the
    // end.
    qputenv("XDG_DATA_HOME", QFile::encodeName(base));
    const QString folder = applicationSupportFolder();
    EXPECT_EQ(folder, base + QStringLiteral("/Vistrel"));
    EXPECT_EQ(permissions(folder), 0700u);
    EXPECT_EQ(permissions(base), 0700u); // missing parents too

    // An existing folder is accepted as it is.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0750), 0);
    // The mode was changed to 0750 just before. Finding it unchanged shows that a second call does
    // not reset permissions the user has chosen.
    EXPECT_EQ(applicationSupportFolder(), folder);
    EXPECT_EQ(permissions(folder), 0750u);
}

TEST_F(ApplicationFolderTest, OnlyRealFoldersPassAndLinksAreNeverFollowed) {
    using Case = AppFileLocationError::Case;
    makeFolder(QStringLiteral("real"));
    makeLink(QStringLiteral("real"), QStringLiteral("link"));
    testing::writeBytes(path(QStringLiteral("file")), "x");

    EXPECT_EQ(locationError(ensureRealDirectory, path(QStringLiteral("real"))), std::nullopt);
    EXPECT_EQ(locationError(ensureAppDirectory, path(QStringLiteral("real"))), std::nullopt);
    for (const char* name : {"link", "file", "missing"})
        EXPECT_EQ(locationError(ensureRealDirectory, path(QString::fromUtf8(name))),
                  Case::unavailable)
            << name;
    // "missing" is not in this list because `ensureAppDirectory` creates such a folder, where
    // `ensureRealDirectory` refuses it. The trailing slashes matter: the system follows a link
    // written as "link/", so a check on the path as given would see the real folder behind it.
    for (const char* name : {"link", "file", "link/", "link//"})
        EXPECT_EQ(locationError(ensureAppDirectory, path(QString::fromUtf8(name))),
                  Case::unavailable)
            << name;
    EXPECT_EQ(locationError(ensureRealDirectory, path(QStringLiteral("link/"))), Case::unavailable);
    EXPECT_EQ(locationError(ensureRealDirectory, QString()), Case::unavailable);
}

TEST_F(ApplicationFolderTest, EnsureAppDirectoryCreatesOneLevelWithMode0700) {
    const QString created = path(QStringLiteral("new"));
    ensureAppDirectory(created);
    EXPECT_EQ(permissions(created), 0700u);

    const QString orphan = path(QStringLiteral("absent/child"));
    // A missing parent is reported as a write error carrying the system's number, not as a
    // location error, so callers have two exception types to expect.
    try {
        ensureAppDirectory(orphan);
        FAIL() << "created intermediate folders";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.errorNumber(), ENOENT);
    }
    // The failed call must leave nothing behind, the missing parent included.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("absent"))));
}

TEST_F(ApplicationFolderTest, NormalizedPathsResolveLinksAndDropTrailingSlashes) {
    makeFolder(QStringLiteral("Real/Vistrel"));
    makeLink(QStringLiteral("Real"), QStringLiteral("Alias"));
    // The temporary folder may itself lie behind a link, so the expected paths start from its
    // resolved form; otherwise the comparisons could fail for reasons outside the function.
    const QString real = QFileInfo(path(QStringLiteral("Real"))).canonicalFilePath();

    // Dropping trailing slashes must stop at the root, which would otherwise become an empty path.
    EXPECT_EQ(normalizedFolderPath(QStringLiteral("/"), false), QStringLiteral("/"));
    EXPECT_EQ(normalizedFolderPath(path(QStringLiteral("Alias/Vistrel/")), false),
              real + QStringLiteral("/Vistrel"));
    // The single dot disappears and ".." cancels the first "Vistrel", which leaves
    // "Alias/Vistrel"; the link then resolves to "Real/Vistrel".
    EXPECT_EQ(normalizedFolderPath(path(QStringLiteral("Alias/./Vistrel/../Vistrel")), false),
              real + QStringLiteral("/Vistrel"));
    // A part that does not exist yet stays as written after the resolved part.
    EXPECT_EQ(normalizedFolderPath(path(QStringLiteral("Alias/Nouveau/Dossier/")), false),
              real + QStringLiteral("/Nouveau/Dossier"));
    // With true, the case is folded as well, accented letters included, so "ÉQUIPE" becomes
    // "équipe". The doubled slash is reduced to one.
    EXPECT_EQ(normalizedFolderPath(QStringLiteral("/Volumes/ÉQUIPE//Vistrel/"), true),
              QStringLiteral("/volumes/équipe/vistrel"));
}

TEST_F(ApplicationFolderTest, SameFolderFollowsLinksAndTheVolumesCaseRule) {
    makeFolder(QStringLiteral("Real"));
    makeLink(QStringLiteral("Real"), QStringLiteral("Alias"));
    const auto volumes = systemVolumeProperties();
    EXPECT_TRUE(
        isSameFolder(path(QStringLiteral("Alias/")), path(QStringLiteral("Real")), *volumes));
    // The temporary folder's volume is case-sensitive here: other letters, other folder.
    ASSERT_EQ(volumes->supportsCaseSensitiveNames(path(QStringLiteral("Real"))), true);
    EXPECT_FALSE(
        isSameFolder(path(QStringLiteral("REAL")), path(QStringLiteral("Real")), *volumes));
    // A volume that cannot be examined compares without regard to case.
    EXPECT_TRUE(isSameFolder(QStringLiteral("/nowhere/Vistrel"), QStringLiteral("/NOWHERE/vistrel"),
                             *volumes));
    // The volume of the second path decides, also where the folder exists.
    EXPECT_TRUE(isSameFolder(path(QStringLiteral("REAL")), path(QStringLiteral("Real")),
                             FixedVolumeProperties(false)));
    // An unknown case rule gives the same result as a volume that ignores case: when in doubt, two
    // spellings count as one folder.
    EXPECT_TRUE(isSameFolder(path(QStringLiteral("REAL")), path(QStringLiteral("Real")),
                             FixedVolumeProperties(std::nullopt)));
    // The link is resolved first, giving "Real" against "REAL". They differ only in case, which is
    // enough on a case-sensitive volume.
    EXPECT_FALSE(isSameFolder(path(QStringLiteral("Alias")), path(QStringLiteral("REAL")),
                              FixedVolumeProperties(true)));
}

TEST(ApplicationFolderTrashTest, TrashFoldersAreRecognisedByTheirExactNames) {
    // The user's own trash lies in the data folder under the plain name "Trash", so that folder
    // must be known before the paths below are built.
    const testing::ScopedDataHome home;
    // A whole path component has to match: "Trashed" and ".Trashcan" merely begin like a trash
    // folder. After ".Trash-" a number is expected, so ".Trash-1000" counts while ".Trash-me" and
    // ".Trash-" do not.
    const struct {
        QString path;
        bool inside;
    } cases[] = {
        {QStringLiteral("/media/disk/.Trashes/501/Vistrel"), true},
        {QStringLiteral("/home/me/.Trash/Vistrel"), true},
        {QStringLiteral("/media/disk/.Trash-1000/files/Vistrel"), true},
        {home.path() + QStringLiteral("/Trash/files/Vistrel"), true},
        {QStringLiteral("/media/disk/.Trashcan/Vistrel"), false},
        {QStringLiteral("/media/disk/.Trash-me/Vistrel"), false},
        {QStringLiteral("/media/disk/.Trash-/Vistrel"), false},
        {home.path() + QStringLiteral("/Trashed/Vistrel"), false},
        {QStringLiteral("/home/me/Documents/Vistrel"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInsideTrash(c.path), c.inside) << c.path.toStdString();
}

TEST_F(ApplicationFolderTest, ALibraryFolderHoldsTheLibraryOrAnOlderFile) {
    // The profile folder alone, still empty, does not make a library; one of the known files has
    // to be in it.
    makeFolder(QStringLiteral("Vistrel/Profils"));
    const QString root = path(QStringLiteral("Vistrel"));
    EXPECT_FALSE(libraryFolderHasLibrary(root));
    for (const char* name : {"profile.json", "profiles.json", "profiles.vistrel"}) {
        const QString file = root + QStringLiteral("/Profils/") + QString::fromUtf8(name);
        testing::writeBytes(file, "x");
        EXPECT_TRUE(libraryFolderHasLibrary(root)) << name;
        // Removed so that the next name is tested alone; a file left behind would make the later
        // checks pass by itself.
        QFile::remove(file);
    }
    // A root that does not exist gives a plain false, not an exception.
    EXPECT_FALSE(libraryFolderHasLibrary(path(QStringLiteral("missing"))));
}

} // namespace
} // namespace vistrel
