/*
 * Checks how the planner turns a local side, a destination side and a manifest into one ordered
 * list of changes. All three are maps keyed by the composed form of a path, so differently spelled
 * names meet under one key while snapshots keep their own spelling. Most tests fill a PlanInput
 * and hand it to planOf, which makes the plan through both entry points of the planner and
 * compares them. Protections, links and folders the destination scan did not enter are decided
 * ahead of contents; the manifest then helps decide what is selected. The last test follows which
 * texts share storage.
 */
#include "engine/SyncPlanner.h"

#include "core/Unicode.h"
#include "rules/RuleFixtures.h"

#include <gtest/gtest.h>
#include <string>

namespace vistrel {
namespace {

using A = ChangeAction;
using testing::cafeComposed;
using testing::cafeDecomposed;

const Date someDate{700000000};
// Sixty-four characters, the length of a SHA-256 written in hexadecimal. Just their being equal or
// different matters to the tests.
const QString digestA(64, u'a');
const QString digestB(64, u'b');

// Reasons are compared character for character, so a change of wording in the planner has to be
// repeated here. Those for links and for unmanaged files exist in two versions, one for a server
// and one for a local target folder.
const QString linkToServer =
    QStringLiteral("Les liens symboliques ne sont jamais publiés automatiquement.");
const QString linkToLocalTarget =
    QStringLiteral("Les liens symboliques ne sont jamais copiés automatiquement.");
const QString underLinkOrMount = QStringLiteral(
    "Sous un lien symbolique ou un disque monté dans le dossier local cible : jamais copié.");
const QString ignoredFolder =
    QStringLiteral("Ce dossier a été ignoré pendant l’analyse. Lancez une nouvelle analyse "
                   "après avoir modifié les protections.");
const QString unmanagedOnServer =
    QStringLiteral("Fichier présent uniquement sur le serveur et jamais géré par Vistrel.");
const QString unmanagedOnLocalTarget = QStringLiteral(
    "Fichier présent uniquement dans le dossier local cible et jamais géré par Vistrel.");

// Été spelled both ways.
const QString summerComposed = QStringLiteral("\u00c9t\u00e9");
const QString summerDecomposed = QStringLiteral("E\u0301te\u0301");

// Given nothing but a path, two files have the same size and date and no digest, so the planner
// takes them as identical. An absent digest means that the content is unknown, not that it
// differs.
FileSnapshot file(const QString& path, std::optional<QString> sha256 = std::nullopt,
                  qint64 size = 10, std::optional<Date> modifiedAt = someDate) {
    return FileSnapshot{path, size, modifiedAt, std::move(sha256), SnapshotKind::regularFile};
}
FileSnapshot folder(const QString& path) {
    return FileSnapshot{path, 0, std::nullopt, std::nullopt, SnapshotKind::directory};
}
FileSnapshot link(const QString& path) {
    return FileSnapshot{path, 0, std::nullopt, std::nullopt, SnapshotKind::symbolicLink};
}

// As the scans fill them: keyed by the NFC form, each value in its own spelling.
SnapshotsByPath side(std::initializer_list<FileSnapshot> snapshots) {
    SnapshotsByPath result;
    for (const FileSnapshot& snapshot : snapshots)
        result.insert(unicode::nfc(snapshot.relativePath), snapshot);
    return result;
}

// Size 10 and both dates repeat the defaults of file(), which leaves the digest as the one value
// that can disagree with a snapshot.
ManifestEntry entry(const QString& path, const QString& localSHA256) {
    return ManifestEntry{path, localSHA256, 10, someDate, someDate};
}
ManifestEntriesByPath plannerManifestOf(std::initializer_list<ManifestEntry> entries) {
    ManifestEntriesByPath result;
    for (const ManifestEntry& e : entries)
        result.insert(unicode::nfc(e.relativePath), e);
    return result;
}

// The profile rules on top of the built-in ones (.htaccess, *.log named "Journaux").
ProtectionPolicy rulesPolicy(std::vector<ProtectionRule> rules = {},
                             std::vector<SessionPathProtectionOverride> overrides = {}) {
    return ProtectionPolicy(std::move(rules), {}, {}, {}, std::move(overrides));
}

ProtectionRule named(ProtectionRule rule, const QString& name) {
    rule.name = name;
    return rule;
}

struct PlanInput {
    SnapshotsByPath local;
    SnapshotsByPath remote;
    ManifestEntriesByPath manifest;
    bool isLocalTarget = false;
    bool namesIgnoreCase = false;
    ServerFolderSpellings spellings;
};

// The same change, spelling by spelling: equality alone compares texts by canonical
// equivalence.
void expectSameChange(const SyncChange& a, const SyncChange& b) {
    SCOPED_TRACE(a.relativePath.toStdString());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.relativePath, b.relativePath);
    EXPECT_EQ(a.serverPath, b.serverPath);
    // ASSERT leaves this helper at a mismatch, before the optional of b is read below; planOf then
    // goes on to the next change.
    ASSERT_EQ(a.local.has_value(), b.local.has_value());
    ASSERT_EQ(a.remote.has_value(), b.remote.has_value());
    if (a.local) {
        EXPECT_EQ(a.local->relativePath, b.local->relativePath);
    }
    if (a.remote) {
        EXPECT_EQ(a.remote->relativePath, b.remote->relativePath);
    }
}

// Every plan of these tests is made both ways, from the maps and taking them as the analysis
// does, and must come out the same.
std::vector<SyncChange> planOf(const PlanInput& input,
                               const ProtectionPolicy& policy = rulesPolicy()) {
    std::vector<SyncChange> plan =
        SyncPlanner().plan({.local = input.local,
                            .remote = input.remote,
                            .manifest = input.manifest,
                            .policy = policy,
                            .serverFolderSpellings = input.spellings,
                            .destination = {.isLocalTarget = input.isLocalTarget,
                                            .namesIgnoreCase = input.namesIgnoreCase}});
    ManifestEntriesByPath manifest = input.manifest;
    // A copied Qt container shares its data until someone writes. Detaching gives planTaking a
    // manifest of its own, so the comparison with input.manifest below sets two separate
    // containers side by side.
    manifest.detach();
    const std::vector<SyncChange> taken =
        SyncPlanner().planTaking({.local = input.local,
                                  .remote = input.remote,
                                  .manifest = manifest,
                                  .policy = policy,
                                  .serverFolderSpellings = input.spellings,
                                  .destination = {.isLocalTarget = input.isLocalTarget,
                                                  .namesIgnoreCase = input.namesIgnoreCase}});
    EXPECT_TRUE(manifest == input.manifest);
    EXPECT_EQ(taken.size(), plan.size());
    for (std::size_t i = 0; i < std::min(taken.size(), plan.size()); ++i)
        expectSameChange(taken[i], plan[i]);
    return plan;
}

SyncChange onlyChange(const PlanInput& input, const ProtectionPolicy& policy = rulesPolicy()) {
    const auto plan = planOf(input, policy);
    EXPECT_EQ(plan.size(), 1u);
    // An empty plan has failed the expectation already; a default change lets the caller's checks
    // go on instead of reading front() of an empty vector.
    return plan.empty() ? SyncChange{} : plan.front();
}

// Keeps an absent text apart from an empty one and gives failure messages something readable. The
// result is UTF-8 bytes, so two spellings of one accented name stay different.
std::string text(const std::optional<QString>& value) {
    return value ? value->toStdString() : std::string("<absent>");
}

// --- Regular files, the manifest and the selection -------------------------------------------

struct DecisionCase {
    const char* name;
    std::optional<FileSnapshot> local;
    std::optional<FileSnapshot> remote;
    std::optional<ManifestEntry> manifestEntry;
    bool isLocalTarget;
    ChangeAction action;
    bool isSelected;
    // Left out of a case, this and the reason are empty, so a conflict or reason the planner adds
    // unexpectedly makes the case fail.
    std::optional<RemoteConflict> conflict;
    std::optional<QString> reason;
};

// Digests decide when both are known; if just one is known the files count as modified, even with
// equal size and date. With neither, the sizes must match and the dates lie at most two seconds
// apart. For a modification the manifest digest is then held against the destination: equal means
// the file is as last sent and the change is selected, different or unknown means a conflict and
// no selection.
TEST(SyncPlannerTest, DecidesEachPathFromContentsAndManifest) {
    const QString p = QStringLiteral("site/index.php");
    using RC = RemoteConflict;
    // For the dates, 2.0 seconds is still identical in either direction and 2.001 is not. For a
    // path on one side alone the manifest decides: a local file with an entry was sent before and
    // has since vanished from the destination, so its addition is not selected; a destination file
    // with an entry becomes a deletion, selected only if its digest is still the recorded one, and
    // without an entry it is reported as unmanaged.
    const std::vector<DecisionCase> cases{
        {"equal digests", file(p, digestA), file(p, digestA), {}, false, A::identical, false},
        {"different digests", file(p, digestA), file(p, digestB), {}, false, A::modify, true},
        {"remote content unknown, same size and date",
         file(p, digestA),
         file(p),
         {},
         false,
         A::modify,
         true},
        {"local digest missing, remote digest known",
         file(p),
         file(p, digestA),
         {},
         false,
         A::modify,
         true},
        {"no digests, dates exactly 2.0 s apart",
         file(p),
         file(p, {}, 10, someDate.addingSeconds(2)),
         {},
         false,
         A::identical,
         false},
        {"no digests, dates 2.001 s apart",
         file(p),
         file(p, {}, 10, someDate.addingSeconds(2.001)),
         {},
         false,
         A::modify,
         true},
        {"no digests, remote 2.0 s earlier",
         file(p),
         file(p, {}, 10, someDate.addingSeconds(-2)),
         {},
         false,
         A::identical,
         false},
        {"no digests, one date missing",
         file(p),
         file(p, {}, 10, std::nullopt),
         {},
         false,
         A::modify,
         true},
        {"no digests, sizes differ", file(p), file(p, {}, 11), {}, false, A::modify, true},
        {"modify, destination as last sent", file(p, digestA), file(p, digestB), entry(p, digestB),
         false, A::modify, true},
        {"modify, destination changed since", file(p, digestA), file(p, digestB), entry(p, digestA),
         false, A::modify, false, RC::modifiedSinceLastTransfer},
        {"modify, destination content unknown", file(p), file(p, {}, 10, std::nullopt),
         entry(p, digestA), false, A::modify, false, RC::modifiedSinceLastTransfer},
        {"identical never carries a conflict", file(p, digestA), file(p, digestA),
         entry(p, digestB), false, A::identical, false},
        {"local only, never sent", file(p, digestA), {}, {}, false, A::add, true},
        {"local only, deleted on the destination since",
         file(p, digestA),
         {},
         entry(p, digestA),
         false,
         A::add,
         false,
         RC::deletedSinceLastTransfer},
        {"destination only, managed and untouched",
         {},
         file(p, digestA),
         entry(p, digestA),
         false,
         A::delete_,
         true},
        {"destination only, managed but changed",
         {},
         file(p, digestB),
         entry(p, digestA),
         false,
         A::delete_,
         false,
         RC::modifiedSinceLastTransfer},
        {"destination only, managed, content unknown",
         {},
         file(p),
         entry(p, digestA),
         false,
         A::delete_,
         false,
         RC::modifiedSinceLastTransfer},
        {"destination only, never managed, server",
         {},
         file(p, digestA),
         {},
         false,
         A::unmanagedRemote,
         false,
         {},
         unmanagedOnServer},
        {"destination only, never managed, local target",
         {},
         file(p, digestA),
         {},
         true,
         A::unmanagedRemote,
         false,
         {},
         unmanagedOnLocalTarget},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlanInput input;
        if (c.local)
            input.local = side({*c.local});
        if (c.remote)
            input.remote = side({*c.remote});
        if (c.manifestEntry)
            input.manifest = plannerManifestOf({*c.manifestEntry});
        input.isLocalTarget = c.isLocalTarget;
        const SyncChange change = onlyChange(input);
        EXPECT_EQ(rawValue(change.action), rawValue(c.action));
        EXPECT_EQ(change.isSelected, c.isSelected);
        EXPECT_EQ(change.remoteConflict, c.conflict);
        EXPECT_EQ(text(change.reason), text(c.reason));
        EXPECT_EQ(change.local, c.local);
        EXPECT_EQ(change.remote, c.remote);
        EXPECT_TRUE(change.protectionAreas.empty());
        EXPECT_EQ(text(change.serverPath),
                  text(c.action == A::add ? std::optional(p) : std::nullopt));
    }
}

// --- Unicode forms -----------------------------------------------------------------------------

TEST(SyncPlannerTest, NamesThatDifferOnlyInUnicodeFormAreOnePathSpelledAsLocally) {
    // Either form may be on either side: the loop swaps them, so a planner that favoured the
    // composed spelling over the local one would fail in the second round.
    for (const auto& [localName, remoteName] :
         {std::pair{cafeComposed, cafeDecomposed}, std::pair{cafeDecomposed, cafeComposed}}) {
        PlanInput input;
        input.local = side({file(localName + u"/menu.txt", digestA)});
        input.remote = side({file(remoteName + u"/menu.txt", digestB)});
        input.manifest = plannerManifestOf({entry(remoteName + u"/menu.txt", digestB)});
        const SyncChange change = onlyChange(input);
        EXPECT_EQ(change.relativePath, localName + u"/menu.txt");
        EXPECT_EQ(change.remote->relativePath, remoteName + u"/menu.txt");
        EXPECT_EQ(change.action, A::modify);
        EXPECT_TRUE(change.isSelected) << "the manifest entry matched across forms";
    }
}

TEST(SyncPlannerTest, AFileDeletedInsideADecomposedFolderComesBackUnderThatFolder) {
    PlanInput input;
    input.local = side({file(summerComposed + u"/photo.jpg", digestA)});
    input.remote = side({file(summerDecomposed + u"/other.jpg", digestB)});
    input.manifest = plannerManifestOf({entry(summerDecomposed + u"/photo.jpg", digestA)});
    // Gives the destination's own spelling of the folder. Without it the server path would have
    // the composed parent and point beside the folder that holds other.jpg.
    input.spellings = {{summerComposed, summerDecomposed}};
    const auto plan = planOf(input);
    ASSERT_EQ(plan.size(), 2u);
    // Both paths share the composed parent and o sorts before p, so photo.jpg is the last of the
    // two changes.
    const SyncChange& change = plan.back();
    EXPECT_EQ(change.relativePath, summerComposed + u"/photo.jpg");
    EXPECT_EQ(change.action, A::add);
    EXPECT_FALSE(change.isSelected);
    EXPECT_EQ(change.remoteConflict, RemoteConflict::deletedSinceLastTransfer);
    EXPECT_EQ(text(change.serverPath), QString(summerDecomposed + u"/photo.jpg").toStdString());
}

TEST(SyncPlannerTest, ServerPathKeepsDestinationSpellingsOfParentsOnly) {
    const QString noelDecomposed = QStringLiteral("Noe\u0308l");
    const QString noelComposed = QStringLiteral("No\u00ebl");
    // Keys are whole composed folder paths and values whole paths in the destination's spelling,
    // so the nested folder needs an entry of its own and brings its parent's spelling along.
    const ServerFolderSpellings spellings{
        {summerComposed, summerDecomposed},
        {summerComposed + u'/' + noelComposed, summerDecomposed + u'/' + noelDecomposed},
    };
    struct Case {
        QString path;
        QString expected;
    };
    // The second path shows each step: its folder part, once composed, finds the entry for
    // Été/Noël and becomes decomposed, while the last name has no lookup and comes out composed.
    // In the third, the first name has no entry as a folder, so it is composed as well. An empty
    // component, as in a//b, is kept.
    const std::vector<Case> cases{
        {summerDecomposed + u"/photo.jpg", summerDecomposed + u"/photo.jpg"},
        {summerComposed + u'/' + noelDecomposed + u'/' + cafeDecomposed,
         summerDecomposed + u'/' + noelDecomposed + u'/' + cafeComposed},
        {cafeDecomposed + u'/' + summerDecomposed, cafeComposed + u'/' + summerComposed},
        {summerDecomposed, summerComposed}, // a file's own name is never looked up
        {QStringLiteral("a//b"), QStringLiteral("a//b")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveServerPath(c.path, spellings), c.expected) << c.path.toStdString();
}

TEST(SyncPlannerTest, OrdersByCodePointsOfTheNfcForms) {
    PlanInput input;
    input.local =
        side({file(QStringLiteral("b")), file(cafeDecomposed), file(QStringLiteral("a/b")),
              file(QStringLiteral("\U0001F600")), file(QStringLiteral("caf"))});
    input.remote =
        side({file(QStringLiteral("a.b")), file(QStringLiteral("a-b")), file(QStringLiteral("B")),
              file(QStringLiteral("\uE000")), file(QStringLiteral("cafe"))});
    std::vector<QString> paths;
    for (const SyncChange& change : planOf(input))
        paths.push_back(change.relativePath);
    // A slash sorts as an ordinary character: hyphen 2D, full stop 2E, slash 2F, hence a-b, a.b,
    // a/b. Capital B at 42 precedes a at 61. The last two tell code points from UTF-16 units,
    // since the emoji begins with the surrogate D83D, which as a unit would sort before E000.
    const std::vector<QString> expected{QStringLiteral("B"),      QStringLiteral("a-b"),
                                        QStringLiteral("a.b"),    QStringLiteral("a/b"),
                                        QStringLiteral("b"),      QStringLiteral("caf"),
                                        QStringLiteral("cafe"),   cafeDecomposed,
                                        QStringLiteral("\uE000"), QStringLiteral("\U0001F600")};
    EXPECT_EQ(paths, expected);
    EXPECT_TRUE(planOf(PlanInput{}).empty());
}

// --- Links and protections ---------------------------------------------------------------------

TEST(SyncPlannerTest, LinksComeBeforeRulesAndKeepTheAreas) {
    struct Case {
        const char* name;
        std::optional<FileSnapshot> local;
        std::optional<FileSnapshot> remote;
        bool isLocalTarget;
        QString reason;
        std::set<ProtectedArea> areas;
    };
    // A link on either side protects the path, even when the other side has a regular file. In the
    // last case the built-in log rule matches as well: the reason stays that of the link, while
    // the area of the rule is still reported.
    const std::vector<Case> cases{
        {"local link", link(QStringLiteral("shared")), {}, false, linkToServer, {}},
        {"destination link",
         file(QStringLiteral("shared")),
         link(QStringLiteral("shared")),
         false,
         linkToServer,
         {}},
        {"local target", {}, link(QStringLiteral("shared")), true, linkToLocalTarget, {}},
        {"link a rule protects",
         link(QStringLiteral("logs/app.log")),
         {},
         false,
         linkToServer,
         {ProtectedArea::appLog}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanInput input;
        if (c.local)
            input.local = side({*c.local});
        if (c.remote)
            input.remote = side({*c.remote});
        input.isLocalTarget = c.isLocalTarget;
        const SyncChange change = onlyChange(input);
        EXPECT_EQ(change.action, A::protected_);
        EXPECT_EQ(text(change.reason), c.reason.toStdString());
        EXPECT_EQ(change.protectionAreas, c.areas);
        EXPECT_FALSE(change.isSelected);
    }
}

TEST(SyncPlannerTest, ProtectionReasonListsTheSortedNamesOfWhatProtects) {
    using K = ProtectionRuleKind;
    // Both named rules cover private/data.txt, one by its exact path and the other through the
    // folder. Z is 5A and a is 61, so Zeta is listed first although the policy receives alpha
    // first.
    const auto zeta = named(testing::protectionRule(QStringLiteral("z"), K::exactFile,
                                                    QStringLiteral("private/data.txt")),
                            QStringLiteral("Zeta"));
    const auto alpha = named(
        testing::protectionRule(QStringLiteral("a"), K::directoryPath, QStringLiteral("private")),
        QStringLiteral("alpha"));
    const auto invalid = testing::protectionRule(QStringLiteral("bad"), K::exactFile, QString());
    struct Case {
        const char* name;
        QString path;
        ProtectionPolicy policy;
        QString reason;
        std::set<ProtectedArea> areas;
    };
    // A policy built from std::nullopt differs from one with an empty rule list: its reason here
    // lists the labels of the areas, Sessions and app.log, sorted and joined like rule names. A
    // session lock has no rule to name, so the item itself is listed.
    const std::vector<Case> cases{
        {"two rules, upper case first",
         QStringLiteral("private/data.txt"),
         rulesPolicy({alpha, zeta}),
         QStringLiteral("Protection active : Zeta, alpha"),
         {}},
        {"built-in rule with its area",
         QStringLiteral("logs/error.log"),
         rulesPolicy(),
         QStringLiteral("Protection active : Journaux"),
         {ProtectedArea::appLog}},
        {"legacy areas",
         QStringLiteral("sessions/app.log"),
         ProtectionPolicy(std::nullopt),
         QStringLiteral("Protection active : Sessions, app.log"),
         {ProtectedArea::sessions, ProtectedArea::appLog}},
        {"invalid rules protect everything, naming nothing",
         QStringLiteral("index.html"),
         rulesPolicy({invalid}),
         QStringLiteral("Protection active : "),
         {}},
        {"a session lock names the item",
         QStringLiteral("index.html"),
         rulesPolicy({}, {{QStringLiteral("index.html"), false, true}}),
         QStringLiteral("Protection active : index.html"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanInput input;
        // Unprotected, this input would be a selected modification, because the destination still
        // has the digest last sent. Protection therefore has to win over contents and manifest to
        // give the expected result.
        input.local = side({file(c.path, digestA)});
        input.remote = side({file(c.path, digestB)});
        input.manifest = plannerManifestOf({entry(c.path, digestB)});
        const SyncChange change = onlyChange(input, c.policy);
        EXPECT_EQ(change.action, A::protected_);
        EXPECT_EQ(text(change.reason), c.reason.toStdString());
        EXPECT_EQ(change.protectionAreas, c.areas);
        EXPECT_FALSE(change.isSelected);
        EXPECT_FALSE(change.remoteConflict);
    }
}

// --- Containers the destination scan did not enter ---------------------------------------------

TEST(SyncPlannerTest, ItemsInUnscannedContainersGetTheContainerReason) {
    const QString docs = QStringLiteral("Docs/a.txt");
    struct Case {
        const char* name;
        SnapshotsByPath remote;
        bool isLocalTarget;
        bool namesIgnoreCase;
        std::optional<QString> reasonForDocs; // absent: planned as an ordinary addition
    };
    // Whether docs contains Docs/a.txt depends on the kind of destination. A local target that
    // ignores case matches it, one that tells case apart does not, and a server respects case too.
    // A link shields what lies under it on a local target, but on a server it is no container and
    // the file is planned as an ordinary addition. A folder whose name matches no part of the path
    // changes nothing.
    const std::vector<Case> cases{
        {"local target ignoring case, folder allowed: a link or a mount, whatever the case",
         side({folder(QStringLiteral("docs"))}), true, true, underLinkOrMount},
        {"local target ignoring case, link", side({link(QStringLiteral("docs"))}), true, true,
         underLinkOrMount},
        {"local target telling case apart, link of the same case",
         side({link(QStringLiteral("Docs"))}), true, false, underLinkOrMount},
        {"local target telling case apart, link of another case holds nothing",
         side({link(QStringLiteral("docs"))}),
         true,
         false,
         {}},
        {"local target telling case apart, folder of another case holds nothing",
         side({folder(QStringLiteral("docs"))}),
         true,
         false,
         {}},
        {"server, folder reported without contents", side({folder(QStringLiteral("Docs"))}), false,
         false, ignoredFolder},
        {"server keys respect case", side({folder(QStringLiteral("docs"))}), false, false, {}},
        {"server links are no containers", side({link(QStringLiteral("Docs"))}), false, false, {}},
        {"local target, internal folder skipped",
         side({folder(QStringLiteral(".vistrel-backups"))}),
         true,
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanInput input;
        input.local = side({file(docs, digestA)});
        input.remote = c.remote;
        input.isLocalTarget = c.isLocalTarget;
        input.namesIgnoreCase = c.namesIgnoreCase;
        const auto plan = planOf(input);
        // The container can have a change of its own in the plan, so the file is searched for by
        // path instead of being expected alone.
        const auto it = std::find_if(plan.begin(), plan.end(),
                                     [&](const SyncChange& s) { return s.relativePath == docs; });
        ASSERT_NE(it, plan.end());
        if (c.reasonForDocs) {
            EXPECT_EQ(it->action, A::protected_);
            EXPECT_EQ(text(it->reason), c.reasonForDocs->toStdString());
            EXPECT_FALSE(it->isSelected);
        } else {
            EXPECT_EQ(it->action, A::add);
            EXPECT_TRUE(it->isSelected);
        }
    }
}

TEST(SyncPlannerTest, AFolderReportedWithoutContentsIsItselfProtected) {
    // The folder entry itself: link or mount on a local target, ignored on a server.
    for (const bool isLocalTarget : {true, false}) {
        PlanInput input;
        input.remote = side({folder(QStringLiteral("media"))});
        input.isLocalTarget = isLocalTarget;
        EXPECT_EQ(text(onlyChange(input).reason),
                  (isLocalTarget ? underLinkOrMount : ignoredFolder).toStdString());
    }
    // A folder the local target scan skipped for protection: the rule, not the container,
    // explains it.
    PlanInput skipped;
    skipped.remote = side({folder(QStringLiteral("uploads"))});
    skipped.isLocalTarget = true;
    // The rule keeps the name the fixture gave it, hence Rule u in the expected reason.
    const auto policy = rulesPolicy({testing::protectionRule(
        QStringLiteral("u"), ProtectionRuleKind::directoryPath, QStringLiteral("uploads"))});
    EXPECT_EQ(onlyChange(skipped, policy).reason, QStringLiteral("Protection active : Rule u"));
}

TEST(SyncPlannerTest, TheNearerOfTwoUnscannedContainersGivesTheReason) {
    // The flag is true for a link or mount and false for an ignored folder. The destination below
    // is a local target in both calls, so it is the flag and not the kind of destination that
    // picks the text.
    const UnscannedContainers containers{{QStringLiteral("outer"), false},
                                         {QStringLiteral("outer/inner"), true}};
    // Going up from this file, outer/inner is met before outer and its reason wins; the other file
    // has outer alone above it.
    const FileSnapshot item = file(QStringLiteral("outer/inner/deep/f.txt"));
    const FileSnapshot beside = file(QStringLiteral("outer/f.txt"));
    const auto decide = [&](const FileSnapshot& snapshot) {
        const ProtectionPolicy policy = rulesPolicy();
        // Calling planChange directly lets the test hand over nested containers as they are. The
        // null pointer says that the destination has no snapshot for the path.
        return SyncPlanner().planChange(unicode::nfc(snapshot.relativePath), &snapshot, nullptr,
                                        {.policy = policy,
                                         .destination = {.isLocalTarget = true},
                                         .unscannedContainers = containers,
                                         .manifest = {},
                                         .serverFolderSpellings = {}});
    };
    EXPECT_EQ(decide(item).reason, underLinkOrMount);
    EXPECT_EQ(decide(beside).reason, ignoredFolder);
    EXPECT_TRUE(decide(beside).protectionAreas.empty());
}

// QString copies share one buffer, so a plan that kept the scans' texts would hold on to their
// buffers too. Taking the maps, the planner has to give each path a fresh copy, use it for the
// change and the snapshots spelled alike, and put it into the manifest in place of the text read
// there.
TEST(SyncPlannerTest, APlanTakingTheScansKeepsNoShareOfTheirTextsAndLendsItsOwnToTheManifest) {
    // The source spells one name composed, the destination decomposed; the rest read alike.
    const QString twinSource = QStringLiteral("site/") + cafeComposed;
    const QString twinTarget = QStringLiteral("site/") + cafeDecomposed;
    const QString same = QStringLiteral("site/same.txt");
    const QString added = QStringLiteral("site/added.txt");
    const QString gone = QStringLiteral("site/gone.txt");
    const QString madeBySource[] = {twinSource, same, added};
    // Building a string from pointer and length copies the characters, so equal texts of source,
    // target and manifest begin in separate buffers. The arrays live until the end of the test,
    // which keeps a freed address from being reused and mistaken for sharing.
    const QString madeByTarget[] = {twinTarget, QString(same.constData(), same.size()),
                                    QString(gone.constData(), gone.size())};
    const QString madeByManifest[] = {QString(same.constData(), same.size()),
                                      QString(gone.constData(), gone.size())};
    ManifestEntriesByPath manifest =
        plannerManifestOf({entry(madeByManifest[0], digestA), entry(madeByManifest[1], digestA)});
    const ManifestEntriesByPath manifestBefore = plannerManifestOf(
        {entry(QString(same.constData(), same.size()), digestA), entry(gone, digestA)});

    const ServerFolderSpellings noSpellings;
    const std::vector<SyncChange> plan = SyncPlanner().planTaking(
        {.local = side({file(madeBySource[0], digestA), file(madeBySource[1], digestA),
                        file(madeBySource[2], digestA)}),
         .remote = side({file(madeByTarget[0], digestB), file(madeByTarget[1], digestA),
                         file(madeByTarget[2], digestA)}),
         .manifest = manifest,
         .policy = rulesPolicy(),
         .serverFolderSpellings = noSpellings,
         .destination = {.isLocalTarget = true, .namesIgnoreCase = false}});

    // Sorted by key: added, the accented name, gone, same. The accented name differs in digest and
    // has no manifest entry, so it is modified; gone is absent from the source and still as
    // recorded, so it is deleted.
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0].action, A::add);
    EXPECT_EQ(plan[1].action, A::modify);
    EXPECT_EQ(plan[2].action, A::delete_);
    EXPECT_EQ(plan[3].action, A::identical);
    EXPECT_EQ(plan[1].relativePath, twinSource);
    EXPECT_EQ(plan[1].remote->relativePath, twinTarget);
    EXPECT_TRUE(manifest == manifestBefore);

    // Equal addresses mean one shared buffer; constData() reads the address without detaching.
    const auto shares = [](const QString& a, const QString& b) {
        return a.constData() == b.constData();
    };
    for (const SyncChange& change : plan) {
        SCOPED_TRACE(change.relativePath.toStdString());
        std::vector<const QString*> texts{&change.relativePath};
        if (change.local)
            texts.push_back(&change.local->relativePath);
        if (change.remote)
            texts.push_back(&change.remote->relativePath);
        for (const QString* text : texts) {
            // Both arrays have three elements, which lets one loop take pointers to them; the
            // manifest's array has two and so needs a loop of its own.
            for (const auto* made : {&madeBySource, &madeByTarget}) {
                for (const QString& scanned : *made) {
                    EXPECT_FALSE(shares(*text, scanned));
                }
            }
            for (const QString& read : madeByManifest) {
                EXPECT_FALSE(shares(*text, read));
            }
        }
        // One copy of a path serves the change and the snapshots that spell it so.
        if (change.local) {
            EXPECT_TRUE(shares(change.local->relativePath, change.relativePath));
        }
        // The pair spelled in two forms is left out: its remote text differs from the change's
        // path and needs a separate copy.
        if (change.remote && change.remote->relativePath == change.relativePath) {
            EXPECT_TRUE(shares(change.remote->relativePath, change.relativePath));
        }
        const auto known = manifest.constFind(unicode::nfc(change.relativePath));
        // Only same and gone have entries. Their paths are already composed, so entry, key and
        // change can all use one buffer.
        if (known != manifest.cend()) {
            EXPECT_TRUE(shares(known->relativePath, change.relativePath));
            EXPECT_TRUE(shares(known.key(), change.relativePath));
        }
    }
}

} // namespace
} // namespace vistrel
