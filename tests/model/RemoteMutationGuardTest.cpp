/*
 * Exercises the checks made before files on the server are touched: the wording of the errors,
 * which paths are accepted, when a file still counts as unchanged since the analysis, and which
 * remote paths need that comparison. The helpers build snapshots and manifest entries from fixed
 * values, so a test varies just the property it is about. A refusal is a thrown
 * RemoteMutationError, which refusal() turns into an optional case so that outcomes can sit in
 * tables. Maps are keyed by NFC text while their values keep the original spelling, and the path
 * selection test relies on that difference.
 */
#include "model/RemoteMutationGuard.h"

#include "core/Unicode.h"
#include "model/HostileRemotePaths.h"
#include "rules/RuleFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vistrel {
namespace {

using testing::cafeComposed;
using testing::cafeDecomposed;
using MutationCase = RemoteMutationError::Case;
using GuardedKind = SnapshotKind;

// Gives the case the check refused with, or nullopt when it returned normally. Other exception
// types pass through and fail the test, so they cannot be mistaken for a refusal.
std::optional<MutationCase> refusal(const std::function<void()>& check) {
    try {
        check();
    } catch (const RemoteMutationError& error) {
        return error.errorCase();
    }
    return std::nullopt;
}

// The defaults describe a comparable file: regular, 5 bytes, with a digest of 64 characters. Two
// calls with the same path give equal content, so a test overrides just what it wants to differ.
FileSnapshot snapshot(const QString& path, GuardedKind kind = GuardedKind::regularFile,
                      qint64 size = 5, std::optional<QString> sha256 = QString(64, u'0')) {
    return FileSnapshot{path, size, Date{1000}, std::move(sha256), kind};
}

// The key is normalised but the snapshot is stored as given, so a decomposed name is found under
// its composed key and can still be reported in its own spelling.
SnapshotsByPath byPath(const std::vector<FileSnapshot>& snapshots) {
    SnapshotsByPath result;
    for (const FileSnapshot& s : snapshots)
        result.insert(unicode::nfc(s.relativePath), s);
    return result;
}

// Uses the same NFC keys as byPath(), so an entry and a snapshot of one name meet even when their
// spellings differ.
ManifestEntriesByPath manifestOf(const QStringList& paths) {
    ManifestEntriesByPath result;
    for (const QString& path : paths)
        result.insert(unicode::nfc(path),
                      ManifestEntry{path, QString(64, u'0'), 5, std::nullopt, Date{2000}});
    return result;
}

// Converts to UTF-8 std::string so that gtest prints readable names when a comparison fails.
std::vector<std::string> strings(const QStringList& list) {
    std::vector<std::string> result;
    for (const QString& s : list)
        result.push_back(s.toStdString());
    return result;
}

TEST(RemoteMutationGuardTest, DescriptionsNameThePath) {
    const QString path = QStringLiteral("site/a.php");
    const std::pair<MutationCase, QString> cases[] = {
        {MutationCase::unresolvedConflict,
         QStringLiteral("Une modification distante doit être arbitrée "
                        "pour « site/a.php » avant le transfert.")},
        {MutationCase::changedAfterAnalysis,
         QStringLiteral("« site/a.php » a changé sur le serveur depuis l’analyse. Aucune nouvelle "
                        "modification n’a été appliquée à ce fichier. Relancez l’analyse.")},
        {MutationCase::cannotVerify,
         QStringLiteral("L’état de « site/a.php » ne peut pas être vérifié de façon fiable. "
                        "L’opération a été bloquée. Relancez l’analyse.")},
        {MutationCase::replacementUnavailable,
         QStringLiteral("Le serveur ne permet pas le remplacement sécurisé de « site/a.php ». Le "
                        "fichier existant n’a pas été supprimé.")},
    };
    for (const auto& [errorCase, text] : cases) {
        const RemoteMutationError error(errorCase, path);
        const QString description = error.description();
        EXPECT_EQ(description.toStdString(), text.toStdString());
        EXPECT_EQ(error.relativePath(), path);
        // Typographic apostrophes, and guillemets with ordinary spaces.
        EXPECT_FALSE(description.contains(u'\''));
        // No-break spaces look like ordinary ones in an editor, so they are written as escapes
        // here: U+00A0 and the narrow U+202F.
        EXPECT_FALSE(description.contains(u'\u00A0') || description.contains(u'\u202F'));
        EXPECT_TRUE(description.contains(QStringLiteral("\u00AB site/a.php \u00BB")));
    }
    // The three are in "L’état", "L’opération" and "l’analyse".
    EXPECT_EQ(RemoteMutationError(MutationCase::cannotVerify, path).description().count(u'\u2019'),
              3);
}

TEST(RemoteMutationGuardTest, MutationPathsMustBeWellFormedAndNotOurOwn) {
    // The empty path is accepted, and so are "..a" and "b..", which contain dots without being the
    // parent component "..".
    const char16_t* const accepted[] = {
        u"", u"a", u"a/b.txt", u"..a/b..", u".htaccess", u"caf\u00e9/x",
    };
    for (const char16_t* path : accepted) {
        const QString text = QString::fromUtf16(path);
        EXPECT_EQ(refusal([&] { validateRemoteMutationPath(text); }), std::nullopt)
            << text.toStdString();
    }
    // Written without refusal() because that helper keeps the case and drops the path, and the
    // error must also carry the path exactly as it was passed in.
    for (const char16_t* path : testing::hostileRemotePaths) {
        const QString text = QString::fromUtf16(path);
        try {
            validateRemoteMutationPath(text);
            // Records a failure without leaving the loop, so the remaining paths are still tried.
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const RemoteMutationError& error) {
            EXPECT_EQ(error.errorCase(), MutationCase::cannotVerify) << text.toStdString();
            EXPECT_EQ(error.relativePath(), text);
        }
    }
}

TEST(RemoteMutationGuardTest, OnlyRegularFilesWithDigestsCanBeCompared) {
    const QString path = QStringLiteral("a.txt");
    const FileSnapshot seen = snapshot(path);
    FileSnapshot touched = seen; // another date and spelling, same content
    touched.modifiedAt = Date{99999};
    touched.relativePath = QStringLiteral("A.TXT");
    FileSnapshot noDigest = seen;
    noDigest.sha256.reset();
    FileSnapshot otherDigest = seen;
    otherDigest.sha256 = QString(64, u'1');
    // A result of nullopt means the pair is accepted as unchanged.
    struct Row {
        std::optional<FileSnapshot> expected;
        std::optional<FileSnapshot> current;
        std::optional<MutationCase> result;
    };
    // Absent on both sides is unchanged, and a file absent on one side is a change. With both
    // sides present, kind and digest are judged before equality: a file that became a directory
    // gives cannotVerify, not changedAfterAnalysis, and two identical snapshots without a digest
    // are refused too. Size counts on its own, as 6 bytes against 5 is a change even with the same
    // digest.
    const Row rows[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {seen, touched, std::nullopt},
        {seen, std::nullopt, MutationCase::changedAfterAnalysis},
        {std::nullopt, seen, MutationCase::changedAfterAnalysis},
        {seen, snapshot(path, GuardedKind::regularFile, 6), MutationCase::changedAfterAnalysis},
        {seen, otherDigest, MutationCase::changedAfterAnalysis},
        {snapshot(path, GuardedKind::directory), snapshot(path, GuardedKind::directory),
         MutationCase::cannotVerify},
        {seen, snapshot(path, GuardedKind::directory), MutationCase::cannotVerify},
        {snapshot(path, GuardedKind::symbolicLink), seen, MutationCase::cannotVerify},
        {noDigest, noDigest, MutationCase::cannotVerify},
        {seen, noDigest, MutationCase::cannotVerify},
        {noDigest, seen, MutationCase::cannotVerify},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(refusal([&] { verifyRemoteUnchanged(row.expected, row.current, path); }),
                  row.result)
            << "row " << i;
    }
}

// A remote path is selected when it is a regular file, unprotected, acceptable as a path, and
// known from a local regular file or from the manifest. The other entries are there to fail one of
// these conditions.
TEST(RemoteMutationGuardTest, VerifiesKnownUnprotectedFilesInCodePointOrder) {
    const ProtectionPolicy policy(std::vector<ProtectionRule>{testing::protectionRule(
        QStringLiteral("private"), ProtectionRuleKind::directoryPath, QStringLiteral("private"))});
    const QString cafeFile = cafeDecomposed + QStringLiteral(".txt");
    // The empty path is left out here although validateRemoteMutationPath() accepts it.
    const SnapshotsByPath remote = byPath({
        snapshot(QStringLiteral("index.html")),
        snapshot(QStringLiteral("old.html")),
        snapshot(QStringLiteral("stray.html")),
        snapshot(QStringLiteral("\U0001F600.txt")),
        snapshot(QStringLiteral("\uFF21.txt")),
        snapshot(cafeFile),
        snapshot(QStringLiteral("folder"), GuardedKind::directory),
        snapshot(QStringLiteral("link"), GuardedKind::symbolicLink),
        snapshot(QStringLiteral("was-a-folder.txt")),
        snapshot(QStringLiteral(".htaccess")),
        snapshot(QStringLiteral("logs/error.log")),
        snapshot(QStringLiteral("private/data.txt")),
        snapshot(QStringLiteral("a\\b.txt")),
        snapshot(QStringLiteral("x.vistrel-temp-1")),
        snapshot(QStringLiteral(".vistrel-backups/y")),
        snapshot(QStringLiteral("ctl\u0001.txt")),
        snapshot(QString()),
        snapshot(QStringLiteral("/abs")),
        snapshot(QStringLiteral("trail/")),
        snapshot(QStringLiteral("a//b")),
        snapshot(QStringLiteral("a/./b")),
    });
    std::vector<FileSnapshot> localFiles;
    // Gives the remote entries a local regular file of the same name, even "folder" and "link", so
    // those two are ruled out by their remote kind and not for being unknown. The local copy is
    // spelled in NFC, so the decomposed café file has to match across spellings.
    for (const FileSnapshot& s : remote) {
        if (!s.relativePath.contains(u"html") &&
            s.relativePath != QStringLiteral("was-a-folder.txt"))
            localFiles.push_back(snapshot(unicode::nfc(s.relativePath)));
    }
    // "index.html" is known locally, "old.html" just through the manifest, and "stray.html"
    // through neither, so the last is not selected.
    localFiles.push_back(snapshot(QStringLiteral("index.html")));
    // A local directory of the same name does not make the remote file known.
    localFiles.push_back(snapshot(QStringLiteral("was-a-folder.txt"), GuardedKind::directory));
    const SnapshotsByPath local = byPath(localFiles);
    // A manifest entry does not override the other conditions: the link, the protected file and
    // the path with a backslash stay out.
    const ManifestEntriesByPath manifest =
        manifestOf({QStringLiteral("old.html"), QStringLiteral("link"),
                    QStringLiteral("private/data.txt"), QStringLiteral("a\\b.txt")});

    // U+FF21 sorts before U+1F600 by code point. Comparing UTF-16 units would swap them, because
    // the emoji starts with the surrogate 0xD83D, which is below 0xFF21.
    const std::vector<std::string> expected{
        cafeFile.toStdString(), // the destination's own spelling
        "index.html",           "old.html", "\uFF21.txt", "\U0001F600.txt",
    };
    EXPECT_EQ(strings(remotePathsToVerify(remote, local, manifest, policy)), expected);

    // The wildcard makes this file name rule invalid. One invalid rule empties the whole
    // selection, including files that no rule concerns.
    const ProtectionPolicy invalid(std::vector<ProtectionRule>{testing::protectionRule(
        QStringLiteral("bad"), ProtectionRuleKind::fileName, QStringLiteral("*.php"))});
    ASSERT_TRUE(invalid.hasInvalidRules());
    EXPECT_TRUE(remotePathsToVerify(remote, local, manifest, invalid).isEmpty());
}

TEST(RemoteMutationGuardTest, ProfilesWithoutRulesAreProtectedByTheLegacyAreas) {
    const SnapshotsByPath remote = byPath({
        snapshot(QStringLiteral("uploads/a.jpg")),
        snapshot(QStringLiteral("site/vendor/lib.php")),
        snapshot(QStringLiteral("logs/error.log")), // a built-in rule, but no legacy area
        snapshot(QStringLiteral("index.php")),
    });
    // Identical sides make all four files known, which leaves the policy as the sole filter.
    const SnapshotsByPath local = remote;
    const auto verified = [&](const ProtectionPolicy& policy) {
        return strings(remotePathsToVerify(remote, local, {}, policy));
    };
    EXPECT_EQ(verified(ProtectionPolicy(std::nullopt)),
              (std::vector<std::string>{"index.php", "logs/error.log"}));
    // Naming an area in the second argument lifts its protection: the upload is selected now,
    // while the vendor file still is not.
    EXPECT_EQ(verified(ProtectionPolicy(std::nullopt, {ProtectedArea::uploads})),
              (std::vector<std::string>{"index.php", "logs/error.log", "uploads/a.jpg"}));
    // An empty list is not the same as nullopt. The legacy areas no longer apply and the built-in
    // rules do, so the upload and vendor files come back and the log drops out.
    EXPECT_EQ(verified(ProtectionPolicy(std::vector<ProtectionRule>{})),
              (std::vector<std::string>{"index.php", "site/vendor/lib.php", "uploads/a.jpg"}));
}

} // namespace
} // namespace vistrel
