/*
 * Checks the guards that manual operations put in front of file access: path and name validation,
 * reduction of a selection, detection of a changed snapshot, and the requirement that a target can
 * be verified. The guards refuse by throwing, and the tests compare the error's case together with
 * the path it carries, since both are part of the contract. Two families of names matter
 * throughout: those made of whole path components, and those that Unicode considers equal though
 * their code points differ. A last test fixes the order in which listings are sorted.
 */
#include "model/PathSafety.h"

#include "model/ManualDeploymentError.h"
#include "model/ManualRemoteAccess.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "rules/RuleFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace vistrel {
namespace {

using testing::cafeComposed;
using testing::cafeDecomposed;

// The case and payload of the manual error a check throws, if any.
std::optional<std::pair<ManualTransferError::Case, QString>>
manualRefusal(const std::function<void()>& check) {
    // Only ManualTransferError becomes a result. Another exception type escapes and fails the
    // calling test, so an empty result means the check returned normally.
    try {
        check();
    } catch (const ManualTransferError& error) {
        return std::pair{error.errorCase(), error.path()};
    }
    return std::nullopt;
}

// Paths are judged component by component. An empty component is refused, which covers a leading,
// trailing or doubled slash, and so is one that is exactly "." or "..". "..b" and "..." are
// ordinary names. Backslashes and control characters such as tab are refused anywhere.
TEST(PathSafetyTest, ValidateRelativePathRefusesWithTheWholePath) {
    const struct {
        const char* path;
        bool allowsEmpty;
        bool accepted;
    } cases[] = {
        {"", true, true},        {"", false, false},
        {"/a", false, false},    {"a/", false, false},
        {"a//b", false, false},  {"./a", false, false},
        {"a/./b", false, false}, {"a/..", false, false},
        {"..", false, false},    {"a\\b", false, false},
        {"a\tb", false, false},  {"a\nb", false, false},
        {"a/..b", false, true},  {".hidden/a", false, true},
        {"a/...", false, true},  {"with space/ ", false, true},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        // The expected payload is the full path as given, not just the component that caused the
        // refusal.
        const auto refusal = manualRefusal([&] { validateRelativePath(path, c.allowsEmpty); });
        if (c.accepted)
            EXPECT_FALSE(refusal) << c.path;
        else
            EXPECT_EQ(refusal, std::pair(ManualTransferError::Case::invalidPath, path)) << c.path;
    }
}

// Acting on a folder already covers what lies in it, so nested entries are dropped and an item is
// not handled twice.
TEST(PathSafetyTest, NormalizedSelectionDropsDuplicatesAndNestedItems) {
    const auto normalized = [](QStringList paths) { return normalizedSelection(paths); };
    // "a/b" goes because "a" is selected, and the second "a" is a duplicate. "ab" stays: it shares
    // a prefix with "a" but is not inside it, so the containment test has to include the slash.
    EXPECT_EQ(normalized({QStringLiteral("a/b"), QStringLiteral("a"), QStringLiteral("a"),
                          QStringLiteral("ab")}),
              (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
    // The result is sorted, not in input order: "/" is 0x2F and "b" is 0x62, so "a/b" comes before
    // "ab".
    EXPECT_EQ(normalized({QStringLiteral("ab"), QStringLiteral("a/b")}),
              (QStringList{QStringLiteral("a/b"), QStringLiteral("ab")}));
    // Spellings of one name count once, and a folder holds items spelled the other way.
    EXPECT_EQ(normalized({cafeDecomposed + QStringLiteral("/menu"), cafeComposed, cafeDecomposed,
                          QStringLiteral("x/y/z"), QStringLiteral("x")}),
              (QStringList{cafeComposed, QStringLiteral("x")}));
    EXPECT_EQ(
        manualRefusal([] {
            // One invalid path refuses the whole selection. The error names "bad/", the first
            // invalid one as given; had the list been sorted before checking, the empty path would
            // have come up first.
            normalizedSelection({QStringLiteral("ok"), QStringLiteral("bad/"), QStringLiteral("")});
        }),
        std::pair(ManualTransferError::Case::invalidPath, QStringLiteral("bad/")));
}

// Surrounding white space, including the newline, is removed and the trimmed name is returned, so
// callers must go on with the result and not with their input.
TEST(PathSafetyTest, ValidateItemNameTrimsAndCountsBytes) {
    EXPECT_EQ(validateItemName(QStringLiteral("  Rapport 2024.pdf \n")),
              QStringLiteral("Rapport 2024.pdf"));
    EXPECT_EQ(validateItemName(QString(255, u'a')), QString(255, u'a'));
    // The limit is 255 bytes of UTF-8, not characters: 128 times "é" is only 128 characters but
    // 256 bytes. Three spaces are refused because nothing is left after trimming, and the
    // zero-width space because it would be invisible in a name.
    const QStringList refused{QStringLiteral("   "),  QStringLiteral("."),
                              QStringLiteral(".."),   QStringLiteral("a/b"),
                              QStringLiteral("a\\b"), QStringLiteral("a\u200Bb"),
                              QString(256, u'a'),     QString(128, QChar(0x00E9))};
    for (const QString& name : refused) {
        bool invalid = false;
        try {
            validateItemName(name);
        } catch (const ManualDeploymentError& error) {
            invalid = error.errorCase() == ManualDeploymentError::Case::invalidItemName;
        }
        EXPECT_TRUE(invalid) << name.toStdString();
    }
}

// The defaults describe one ordinary file, so a table row needs to spell out only the property it
// varies.
FileSnapshot file(const QString& path, qint64 size = 10,
                  std::optional<QString> sha256 = std::nullopt,
                  std::optional<Date> modifiedAt = Date{100},
                  SnapshotKind kind = SnapshotKind::regularFile) {
    return FileSnapshot{path, size, modifiedAt, std::move(sha256), kind};
}

// The digest rule is one-sided. Without an expected digest, a current one is no change; with one,
// the current snapshot must have the same, and a missing digest counts as changed. Size, date and
// kind must match exactly: a date half a second off, 100 against 100.5, is already a change.
TEST(PathSafetyTest, EnsureSnapshotUnchangedComparesStateNotPath) {
    const QString digest(64, u'a');
    const QString other(64, u'b');
    const struct {
        const char* name;
        FileSnapshot expected;
        FileSnapshot current;
        bool unchanged;
    } cases[] = {
        {"other path only", file(QStringLiteral("a")), file(QStringLiteral("b")), true},
        {"no expected digest", file(QStringLiteral("a")), file(QStringLiteral("a"), 10, digest),
         true},
        {"same digest", file(QStringLiteral("a"), 10, digest),
         file(QStringLiteral("a"), 10, digest), true},
        {"digest gone", file(QStringLiteral("a"), 10, digest), file(QStringLiteral("a")), false},
        {"other digest", file(QStringLiteral("a"), 10, digest),
         file(QStringLiteral("a"), 10, other), false},
        {"size", file(QStringLiteral("a"), 10), file(QStringLiteral("a"), 11), false},
        {"date", file(QStringLiteral("a")),
         file(QStringLiteral("a"), 10, std::nullopt, Date{100.5}), false},
        {"date gone", file(QStringLiteral("a")),
         file(QStringLiteral("a"), 10, std::nullopt, std::nullopt), false},
        {"kind", file(QStringLiteral("a")),
         file(QStringLiteral("a"), 10, std::nullopt, Date{100}, SnapshotKind::symbolicLink), false},
    };
    for (const auto& c : cases) {
        const auto refusal = manualRefusal([&] { ensureSnapshotUnchanged(c.expected, c.current); });
        if (c.unchanged)
            EXPECT_FALSE(refusal) << c.name;
        else
            EXPECT_EQ(refusal, std::pair(ManualTransferError::Case::changed, QStringLiteral("a")))
                << c.name;
    }
}

// An absent snapshot is accepted, and so is an empty file with a digest. A snapshot that is
// present must describe a regular file at the same path, with a size of zero or more and a digest
// of 64 lower-case hexadecimal digits.
TEST(PathSafetyTest, ValidateVerifiableTargetNeedsARecognisableFile) {
    const QString path = QStringLiteral("www/index.php");
    const QString digest =
        QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
    EXPECT_NO_THROW(validateVerifiableTarget(path, std::nullopt));
    EXPECT_NO_THROW(validateVerifiableTarget(path, file(path, 0, digest)));

    // Each row breaks one condition and keeps the others valid. The 64 letters "g", for example,
    // have the right length and fail only on the alphabet.
    const struct {
        const char* name;
        FileSnapshot expected;
    } unrecognisable[] = {
        {"no digest", file(path)},
        {"upper-case digest", file(path, 10, digest.toUpper())},
        {"63 digits", file(path, 10, digest.left(63))},
        {"not hexadecimal", file(path, 10, QString(64, u'g'))},
        {"negative size", file(path, -1, digest)},
        {"a folder", file(path, 0, digest, Date{100}, SnapshotKind::directory)},
        {"another path", file(QStringLiteral("www/other.php"), 10, digest)},
    };
    for (const auto& c : unrecognisable) {
        // Stays empty if nothing is thrown, so a missing refusal fails the comparison below just
        // as a wrong case does.
        std::optional<RemoteMutationError::Case> refusal;
        try {
            validateVerifiableTarget(path, c.expected);
        } catch (const RemoteMutationError& error) {
            refusal = error.errorCase();
            // The error names the requested target, even in the row where the snapshot belongs to
            // another path.
            EXPECT_EQ(error.relativePath(), path);
        }
        EXPECT_EQ(refusal, RemoteMutationError::Case::cannotVerify) << c.name;
    }

    // The path is judged before any snapshot.
    EXPECT_EQ(
        manualRefusal([&] { validateVerifiableTarget(QStringLiteral("/abs"), std::nullopt); }),
        std::pair(ManualTransferError::Case::invalidPath, QStringLiteral("/abs")));
    // The snapshot passed here has no digest, which alone would give cannotVerify. Getting
    // protectedPath instead shows that the reserved folder is recognised first, also below another
    // folder.
    const QString internal = QStringLiteral("www/.vistrel-backups/old.php");
    EXPECT_EQ(manualRefusal([&] { validateVerifiableTarget(internal, file(internal)); }),
              std::pair(ManualTransferError::Case::protectedPath, internal));
}

TEST(PathSafetyTest, SortSnapshotsByPathIsStableInCodePointOrder) {
    // The two spellings of the same name get sizes 1 and 2 as tags, which tell them apart after
    // sorting.
    std::vector<FileSnapshot> listing{
        file(QStringLiteral("dir/b"), 1), file(cafeDecomposed, 1), file(QStringLiteral("dir-x"), 1),
        file(QStringLiteral("dir/a"), 1), file(cafeComposed, 2),   file(QStringLiteral("Z"), 1),
    };
    sortSnapshotsByPath(listing);
    QStringList paths;
    QList<qint64> sizes;
    for (const FileSnapshot& s : listing) {
        paths.append(s.relativePath);
        sizes.append(s.size);
    }
    // Plain code-point order, with no regard for case or folders: "Z" (0x5A) precedes the
    // lower-case names, and "dir-x" comes before "dir/a" because "-" is 0x2D and "/" is 0x2F.
    EXPECT_EQ(paths, (QStringList{QStringLiteral("Z"), cafeDecomposed, cafeComposed,
                                  QStringLiteral("dir-x"), QStringLiteral("dir/a"),
                                  QStringLiteral("dir/b")}));
    EXPECT_EQ(sizes[1], 1) << "canonically equal paths keep their order";
    EXPECT_EQ(sizes[2], 2);
}

} // namespace
} // namespace vistrel
