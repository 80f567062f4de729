/*
 * Checks how two computers' versions of profiles and settings become one, on values in memory with
 * no transport. Most merges take three versions: the base both sides last agreed on, the local one
 * and the remote one; a missing base stands for a first sync. payload() gives the same profile
 * each time apart from its date and the edit passed in, so the edits of a test are the differences
 * under test. The later tests cover what a change reports to the user, how profiles are paired at
 * first activation, and how a run's result lands on profiles edited meanwhile.
 */
#include "sync/CloudMerge.h"

#include "core/Uuid.h"
#include "sync/CloudSync.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace vistrel {
namespace {

// One fixed id, so that every payload() is a version of the same profile; tests that need several
// profiles replace it in their edit.
const QUuid profileID = *parseUuid(QStringLiteral("6F1C3A52-8B0E-4C1D-9A77-2E5B9D3F4A10"));

// Dates are small plain numbers, where the larger is the later. The profile starts with one
// protection rule and one exclusion rule, both enabled, which the tests reach through front() or
// extend.
SyncedProfile payload(double date, const std::function<void(SyncedProfile&)>& edit = {}) {
    SyncProfile profile(profileID, QStringLiteral("Site vitrine"));
    profile.host = QStringLiteral("deploy.example.org");
    profile.username = QStringLiteral("deploy");
    profile.remoteRoot = QStringLiteral("/var/www");
    SyncedProfile result(profile, Date{date});
    result.protectionRules = {{QStringLiteral("custom.a"), QStringLiteral("Config"),
                               ProtectionCategory::security, ProtectionRuleKind::fileName,
                               QStringLiteral("config.php"), true}};
    result.exclusionRules = {{QStringLiteral("x1"), ProtectionRuleKind::directoryName,
                              QStringLiteral("node_modules"), true}};
    // Runs last, so an edit can replace anything set above, the id and the rules included.
    if (edit)
        edit(result);
    return result;
}

// An absent hiding choice and an explicit false count as the same content, so the date decides
// which spelling is kept. Remote at 20 beats local at 10 and comes back with its false and true.
TEST(CloudMergeTest, SameContentGivesTheNewerSideWholeWithItsCompatibilityField) {
    const SyncedProfile local = payload(10, [](SyncedProfile& p) {
        p.showsRemoteExcludedItems.reset();
        p.build72ExcludesRemoteItems = std::nullopt;
    });
    const SyncedProfile remote = payload(20, [](SyncedProfile& p) {
        p.showsRemoteExcludedItems = false;
        p.build72ExcludesRemoteItems = true;
    });
    EXPECT_EQ(SyncedProfile::merged(std::nullopt, local, remote), remote);
    SyncedProfile sameDate = remote;
    // Both sides now stand at 10. Local wins the tie and comes back whole, with its two values
    // still absent.
    sameDate.modifiedAt = local.modifiedAt;
    EXPECT_EQ(SyncedProfile::merged(std::nullopt, local, sameDate), local);
}

// A side equal to the base apart from its date has changed nothing. The edit dated 1 is older than
// the base at 5 and the untouched side at 50, yet it is expected whole, with its own date. The
// second call swaps the sides to show that the rule does not favour local.
TEST(CloudMergeTest, OneSideUnchangedSinceTheBaseGivesTheOtherSideWhole) {
    const SyncedProfile base = payload(5);
    const SyncedProfile edited =
        payload(1, [](SyncedProfile& p) { p.name = QStringLiteral("Ancien"); });
    // The unchanged side wins nothing, even with the later date.
    EXPECT_EQ(SyncedProfile::merged(base, payload(50), edited), edited);
    EXPECT_EQ(SyncedProfile::merged(base, edited, payload(50)), edited);
}

// Fields merge one by one, but the server's identity is a single value: taking the host from one
// side and the user from the other would name a server that neither side chose. The remote root is
// merged apart from it.
TEST(CloudMergeTest, EditsOfDifferentFieldsOnBothSidesAreBothKept) {
    const SyncedProfile base = payload(5);
    const SyncedProfile local = payload(10, [](SyncedProfile& p) {
        p.host = QStringLiteral("new.example.org");
        p.port = 2222;
        p.confirmManualUpload = false;
    });
    const SyncedProfile remote = payload(20, [](SyncedProfile& p) {
        p.remoteRoot = QStringLiteral("/srv/site");
        p.username = QStringLiteral("DEPLOY"); // another user: a destination change too
    });
    // Both moved the destination: the newer side's four values come together.
    SyncedProfile merged = SyncedProfile::merged(base, local, remote);
    EXPECT_EQ(merged.serverIdentity(), remote.serverIdentity());
    // Local's 2222 is dropped together with its host, although remote did not touch the port: 22
    // is the port of the side whose identity won.
    EXPECT_EQ(merged.port, 22);
    EXPECT_EQ(merged.remoteRoot, QStringLiteral("/srv/site"));
    // Local alone edited this field, so its value stands although remote is the later side; the
    // merged date is the later of 10 and 20.
    EXPECT_FALSE(merged.confirmManualUpload);
    EXPECT_EQ(merged.modifiedAt, Date{20});

    // Only the local side moved it: its whole destination, with the remote root from remote.
    SyncedProfile rootOnly = remote;
    // With the user name back at the base value, remote's one remaining edit is the root. Local's
    // host and port 2222 then win against the later date 20.
    rootOnly.username = base.username;
    merged = SyncedProfile::merged(base, local, rootOnly);
    EXPECT_EQ(merged.host, QStringLiteral("new.example.org"));
    EXPECT_EQ(merged.port, 2222);
    EXPECT_EQ(merged.remoteRoot, QStringLiteral("/srv/site"));

    // A host that differs in letter case alone is no change of destination.
    SyncedProfile caseOnly = rootOnly;
    // Were this counted as a change, both sides would have moved the server and remote, at 20,
    // would win with its upper-case host.
    caseOnly.host = QStringLiteral("DEPLOY.example.org");
    merged = SyncedProfile::merged(base, local, caseOnly);
    EXPECT_EQ(merged.host, QStringLiteral("new.example.org"));
}

TEST(CloudMergeTest, ANameChangedOnBothSidesFollowsTheLaterDateAndLocalOnATie) {
    const SyncedProfile base = payload(5);
    // The names go through UTF-8 because some of them carry accents.
    const auto named = [](double date, const char* name) {
        return payload(date, [name](SyncedProfile& p) { p.name = QString::fromUtf8(name); });
    };
    EXPECT_EQ(SyncedProfile::merged(base, named(10, "Ici"), named(20, "Là-bas")).name,
              QStringLiteral("Là-bas"));
    EXPECT_EQ(SyncedProfile::merged(base, named(30, "Ici"), named(20, "Là-bas")).name,
              QStringLiteral("Ici"));
    EXPECT_EQ(SyncedProfile::merged(base, named(20, "Ici"), named(20, "Là-bas")).name,
              QStringLiteral("Ici"));
    // Composed and decomposed accents are the same name: nothing changed on that side.
    const SyncedProfile composedBase = named(5, "Caf\u00e9");
    // Local has the later date, 30 against 20, so a comparison of code points would see two edits
    // and keep local's name. As its name equals the base, the edit from remote is the only one.
    EXPECT_EQ(SyncedProfile::merged(composedBase, named(30, "Cafe\u0301"), named(20, "Autre")).name,
              QStringLiteral("Autre"));
}

// With no base there is no telling which side changed a value, so the later side, local at 30,
// gives the ordinary ones. Values that protect the user are combined instead: a confirmation asked
// for on either side stays on, an explicit choice to hide excluded items wins, and rules are
// joined.
TEST(CloudMergeTest, WithoutABaseTheNewerSideWinsButConfirmationsAndHidingAreKept) {
    const SyncedProfile local = payload(30, [](SyncedProfile& p) {
        p.name = QStringLiteral("Ici");
        p.confirmManualDownload = false;
        p.confirmAutoTransfer.reset();
        p.showsRemoteExcludedItems = true;
        p.autoRemoteConflictPolicy = AutoRemoteConflictPolicy::ask;
    });
    const SyncedProfile remote = payload(20, [](SyncedProfile& p) {
        p.name = QStringLiteral("Là-bas");
        p.confirmManualDownload = true;
        p.confirmAutoTransfer = false;
        p.showsRemoteExcludedItems.reset();
        p.protectionRules.push_back(
            {QStringLiteral("custom.b"), QStringLiteral("Clés"), ProtectionCategory::security,
             ProtectionRuleKind::fileExtension, QStringLiteral("pem"), true});
    });
    SyncedProfile merged = SyncedProfile::merged(std::nullopt, local, remote);
    EXPECT_EQ(merged.name, QStringLiteral("Ici"));
    EXPECT_EQ(merged.autoRemoteConflictPolicy, AutoRemoteConflictPolicy::ask);
    EXPECT_TRUE(merged.confirmManualDownload);
    EXPECT_EQ(merged.confirmAutoTransfer, true); // an absent local value counts as true
    EXPECT_EQ(merged.showsRemoteExcludedItems, true);
    // The compatibility field is the opposite of the shown one: items shown give false here, and
    // items hidden give true below.
    EXPECT_EQ(merged.build72ExcludesRemoteItems, false);
    // Both sides hold custom.a, which appears once; custom.b, known to remote alone, follows it.
    ASSERT_EQ(merged.protectionRules.size(), 2u); // union by id, local ones first
    EXPECT_EQ(merged.protectionRules[1].id, QStringLiteral("custom.b"));

    SyncedProfile hides = remote;
    // An explicit false beats local's true even though local is later, while the absent value
    // above left that true standing. Absent and false therefore differ in a merge without a base.
    hides.showsRemoteExcludedItems = false;
    merged = SyncedProfile::merged(std::nullopt, local, hides);
    EXPECT_EQ(merged.showsRemoteExcludedItems, false);
    EXPECT_EQ(merged.build72ExcludesRemoteItems, true);
}

// Before a first sync there is nothing agreed to go back to, so neither side's date may drop a
// confirmation: for uploads as for downloads, whichever side asks for it, newer or older.
TEST(CloudMergeTest, AFirstSyncKeepsEachTransferConfirmationEitherSideAsksFor) {
    // Pointers to members let one loop run the same table over both fields.
    const std::pair<const char*, bool SyncedProfile::*> fields[] = {
        {"upload", &SyncedProfile::confirmManualUpload},
        {"download", &SyncedProfile::confirmManualDownload},
    };
    struct Case {
        bool local;
        bool remote;
        bool merged;
    };
    // The expected value is local or remote: one side asking is enough, and the confirmation is
    // off only when both have it off.
    const Case cases[] = {
        {true, false, true}, {false, true, true}, {true, true, true}, {false, false, false}};
    // Two fields, four cases and two date orders make 16 merges. The trace names the combination,
    // which a bare true or false in a failure would not tell.
    for (const auto& [name, field] : fields)
        for (const Case& c : cases)
            for (const bool localIsNewer : {true, false}) {
                SCOPED_TRACE(std::string(name) + (c.local ? " local asks" : " local does not") +
                             (c.remote ? ", remote asks" : ", remote does not") +
                             (localIsNewer ? ", local newer" : ", remote newer"));
                const SyncedProfile local =
                    payload(localIsNewer ? 30 : 20, [&](SyncedProfile& p) { p.*field = c.local; });
                const SyncedProfile remote =
                    payload(localIsNewer ? 20 : 30, [&](SyncedProfile& p) { p.*field = c.remote; });
                EXPECT_EQ(SyncedProfile::merged(std::nullopt, local, remote).*field, c.merged);
            }
}

// Each side also edits a field of its own, the name here and the root there, so neither equals the
// base and the merge has to go field by field. Remote is the later side: if its missing keys
// counted as edits, local's two changes would be lost.
TEST(CloudMergeTest, AbsentOptionalChoicesCountAsTheBaseValue) {
    const SyncedProfile base = payload(5, [](SyncedProfile& p) {
        p.confirmAutoTransfer = false;
        p.showsRemoteExcludedItems = true;
    });
    // An older computer leaves the keys out: it changed nothing, so the local change stands.
    const SyncedProfile local = payload(10, [](SyncedProfile& p) {
        p.confirmAutoTransfer = true;
        p.showsRemoteExcludedItems = false;
        p.name = QStringLiteral("Ici");
    });
    const SyncedProfile remote = payload(20, [](SyncedProfile& p) {
        p.confirmAutoTransfer.reset();
        p.showsRemoteExcludedItems.reset();
        p.remoteRoot = QStringLiteral("/srv");
    });
    const SyncedProfile merged = SyncedProfile::merged(base, local, remote);
    EXPECT_EQ(merged.confirmAutoTransfer, true);
    EXPECT_EQ(merged.showsRemoteExcludedItems, false);
    // Follows the merged choice to hide, although none of the three versions set this field in its
    // edit.
    EXPECT_EQ(merged.build72ExcludesRemoteItems, true);
}

TEST(CloudMergeTest, RuleListsMergeRuleByRule) {
    using Rule = ExclusionRule;
    // Rules are matched by id, not by pattern: the four versions of "a" are one rule in different
    // states.
    const Rule a{QStringLiteral("a"), ProtectionRuleKind::directoryName, QStringLiteral("build"),
                 true};
    const Rule aEditedHere{QStringLiteral("a"), ProtectionRuleKind::directoryName,
                           QStringLiteral("build-here"), false};
    const Rule aEditedThere{QStringLiteral("a"), ProtectionRuleKind::directoryName,
                            QStringLiteral("build-there"), false};
    const Rule aOff{QStringLiteral("a"), ProtectionRuleKind::directoryName, QStringLiteral("build"),
                    false};
    const Rule b{QStringLiteral("b"), ProtectionRuleKind::fileName, QStringLiteral(".env"), true};
    const Rule bThere{QStringLiteral("b"), ProtectionRuleKind::fileName,
                      QStringLiteral(".env.local"), false};
    const Rule c{QStringLiteral("c"), ProtectionRuleKind::fileExtension, QStringLiteral("log"),
                 true};
    struct Case {
        std::string name;
        // No base and an empty base are different cases: the first means that nothing was ever
        // agreed, the second that both sides agreed on having no rules.
        std::optional<std::vector<Rule>> base;
        std::vector<Rule> local, remote, expected;
    };
    // The lists read base, local, remote, expected. A removal takes effect when the other side
    // left the rule as it was in the base; against an edit the rule stays or comes back. When both
    // sides hold different versions of one rule, remote gives the pattern and the rule is enabled
    // if it is on either side: .env on and .env.local off give .env.local on. No dates are passed,
    // so none can decide.
    const std::vector<Case> cases{
        {"edited on both sides: remote, enabled if either was",
         std::vector<Rule>{a},
         {aEditedHere},
         {aEditedThere},
         {{QStringLiteral("a"), ProtectionRuleKind::directoryName, QStringLiteral("build-there"),
           false}}},
        {"each side's edit of a rule the other left alone",
         std::vector<Rule>{a, b},
         {a, bThere},
         {aOff, b},
         {aOff, bThere}},
        {"removed there, untouched here: gone", std::vector<Rule>{a, b}, {a, b}, {b}, {b}},
        {"removed there, edited here: stays",
         std::vector<Rule>{a},
         {aEditedHere},
         {},
         {aEditedHere}},
        {"removed here, untouched there: gone", std::vector<Rule>{a, b}, {b}, {a, b}, {b}},
        {"removed here, edited there: comes back",
         std::vector<Rule>{a},
         {},
         {aEditedThere},
         {aEditedThere}},
        {"added on both with one id: remote, enabled if either",
         std::vector<Rule>{},
         {b},
         {bThere},
         {{QStringLiteral("b"), ProtectionRuleKind::fileName, QStringLiteral(".env.local"), true}}},
        {"no base: union, local order first", std::nullopt, {c, a}, {b, a}, {c, a, b}},
    };
    // The failure message carries the case's name, and a failing case does not stop those after
    // it.
    for (const Case& test : cases)
        EXPECT_EQ(mergedRules(test.base, test.local, test.remote), test.expected) << test.name;
}

// Each side changes values the other leaves alone, and those all survive. Both also change the
// template list, which is taken whole from the later side: local at 30 gives its one template,
// where a union would have given three.
TEST(CloudMergeTest, SettingsMergeValueByValueWithTemplatesAsOneList) {
    SyncedSettings base;
    base.modifiedAt = Date{5};
    // An empty list rather than an absent one, so that both sides have an agreed state to differ
    // from.
    base.ruleTemplates = std::vector<RuleTemplate>{};
    SyncedSettings local = base;
    local.languageRawValue = QStringLiteral("english");
    local.modifiedAt = Date{30};
    local.ruleTemplates = std::vector<RuleTemplate>{
        RuleTemplate::make(QUuid::createUuid(), QStringLiteral("Ici"), {}, {}, Date{1})};
    SyncedSettings remote = base;
    remote.appearanceRawValue = QStringLiteral("dark");
    remote.manualTransferSettings.confirmTransfers = true;
    remote.modifiedAt = Date{20};
    remote.ruleTemplates = std::vector<RuleTemplate>{
        RuleTemplate::make(QUuid::createUuid(), QStringLiteral("Là"), {}, {}, Date{1}),
        RuleTemplate::make(QUuid::createUuid(), QStringLiteral("Là 2"), {}, {}, Date{1})};

    const SyncedSettings merged = SyncedSettings::merged(base, local, remote);
    EXPECT_EQ(merged.languageRawValue, QStringLiteral("english"));
    EXPECT_EQ(merged.appearanceRawValue, QStringLiteral("dark"));
    EXPECT_TRUE(merged.manualTransferSettings.confirmTransfers);
    EXPECT_EQ(merged.ruleTemplates, local.ruleTemplates);
    EXPECT_EQ(merged.modifiedAt, Date{30});

    // Without a base nothing is merged: the newer side whole.
    EXPECT_EQ(SyncedSettings::merged(std::nullopt, local, remote), local);
    // Equal apart from the date: the newer of the two.
    SyncedSettings later = local;
    later.modifiedAt = Date{40};
    EXPECT_EQ(SyncedSettings::merged(base, local, later), later);
}

// Compares one profile before and after a change. Weakened protections are reported by name and in
// a fixed order: protection rules, exclusion rules, then confirmations and the hiding of excluded
// items. The starting profile has both confirmations on and one rule that is already off, so that
// there is something to lose and something to gain.
TEST(CloudMergeTest, AChangeReportsMovedDestinationsAndWeakenedProtections) {
    const SyncedProfile before = payload(1, [](SyncedProfile& p) {
        p.protectionRules.push_back({QStringLiteral("custom.off"), QStringLiteral("Déjà éteinte"),
                                     ProtectionCategory::security, ProtectionRuleKind::fileName,
                                     QStringLiteral("old"), false});
        p.confirmManualUpload = true;
        p.confirmManualDownload = true;
        p.showsRemoteExcludedItems.reset();
    });
    struct Case {
        std::string name;
        std::function<void(SyncedProfile&)> edit;
        CloudProfileChange expected;
    };
    // Builds the expected report in the order server, remote root, move to a local folder,
    // weakened protections.
    const auto change = [](bool server, bool root, bool toLocal, QStringList weakened) {
        CloudProfileChange c;
        c.serverChanged = server;
        c.remoteRootChanged = root;
        c.toLocal = toLocal;
        c.weakenedProtections = weakened;
        return c;
    };
    const std::vector<Case> cases{
        {"host letter case only", [](SyncedProfile& p) { p.host = p.host.toUpper(); },
         change(false, false, false, {})},
        {"port and remote root",
         [](SyncedProfile& p) {
             p.port = 2200;
             p.remoteRoot = QStringLiteral("/srv");
         },
         change(true, true, false, {})},
        {"to a local folder",
         [](SyncedProfile& p) {
             // A new protocol counts as a new server, while the unchanged root path does not count
             // as moved. The labels then speak of a local source and target instead of a remote
             // folder, and going from an absent choice to showing excluded items is a weakening.
             p.connectionProtocol = RemoteProtocol::local;
             p.confirmManualUpload = false;
             p.confirmManualDownload = false;
             p.showsRemoteExcludedItems = true;
         },
         change(true, false, true,
                {QStringLiteral("Dossier local source → Dossier local cible"),
                 QStringLiteral("Dossier local cible → Dossier local source"),
                 QStringLiteral(
                     "Interdire la modification des éléments exclus du dossier local cible")})},
        {"rules disabled or removed, in order",
         [](SyncedProfile& p) {
             // A disabled rule and a removed one are both reported. The protection rule appears by
             // its name, Config, and the exclusion rule by its pattern, node_modules.
             p.protectionRules.front().isEnabled = false;
             p.exclusionRules.clear();
             p.confirmManualUpload = false;
             p.showsRemoteExcludedItems = false; // absent to false is no weakening
         },
         change(false, false, false,
                {QStringLiteral("Config"), QStringLiteral("node_modules"),
                 QStringLiteral("Dossier local → Dossier distant")})},
        {"a kept rule edited, or others added, is no weakening",
         [](SyncedProfile& p) {
             p.protectionRules.front().pattern = QStringLiteral("settings.php");
             // The last rule is the one that started disabled, so this switches a protection on.
             p.protectionRules.back().isEnabled = true;
             p.requireLocalAuthentication = true;
         },
         change(false, false, false, {})},
    };
    for (const Case& test : cases) {
        // A fresh copy for each case, so that one edit does not carry over into the next.
        SyncedProfile after = before;
        test.edit(after);
        EXPECT_EQ(CloudProfileChange(before, after), test.expected) << test.name;
    }
}

// Profiles made separately on two computers have different ids, so at first activation they are
// recognised by content. Pairs are given as local id, then cloud id.
TEST(CloudMergeTest, FirstActivationMatchesProfilesByContentUnderAnotherID) {
    const auto withID = [](const char* id, const char* name) {
        return payload(1, [&](SyncedProfile& p) {
            p.id = *parseUuid(QString::fromLatin1(id));
            p.name = QString::fromUtf8(name);
        });
    };
    const SyncedProfile localSame = withID("00000000-0000-4000-8000-000000000001", "Vitrine");
    const SyncedProfile localShared = withID("00000000-0000-4000-8000-000000000002", "Commun");
    const SyncedProfile localOwn = withID("00000000-0000-4000-8000-000000000003", "À moi");
    SyncedProfile cloudSame = withID("00000000-0000-4000-8000-00000000000a", "Vitrine");
    // Neither the date nor the compatibility field is content, so this profile still matches
    // localSame.
    cloudSame.modifiedAt = Date{99};
    cloudSame.build72ExcludesRemoteItems = std::nullopt;
    // A second cloud profile with the same content. One pair is expected, with the cloud profile
    // that comes first in the list, so a local profile is not paired twice.
    const SyncedProfile cloudSameAgain = withID("00000000-0000-4000-8000-00000000000b", "Vitrine");
    // Shares its id with localShared under another name. An equal id needs no pair, and it also
    // keeps the local profile out of the unmatched ones, which leaves localOwn alone there.
    const SyncedProfile cloudShared = withID("00000000-0000-4000-8000-000000000002", "Autre nom");

    const std::vector<SyncedProfile> local{localSame, localShared, localOwn};
    const std::vector<SyncedProfile> cloud{cloudSame, cloudSameAgain, cloudShared};
    EXPECT_EQ(matchingProfilePairs(local, cloud),
              (std::vector<std::pair<QUuid, QUuid>>{{localSame.id, cloudSame.id}}));
    const std::vector<SyncedProfile> unmatched = unmatchedProfiles(local, cloud);
    ASSERT_EQ(unmatched.size(), 1u);
    EXPECT_EQ(unmatched.front().id, localOwn.id);
}

// A run works from the base while the user can go on editing the live profile; its outcome is the
// target. An absent value means that the profile does not exist at that point. A deletion wins
// over an untouched profile and loses to an edit, whichever side made it.
TEST(CloudMergeTest, AProfileLandingFromARunKeepsWhatWasEditedHereMeanwhile) {
    const SyncedProfile base = payload(5);
    const SyncedProfile editedHere =
        payload(10, [](SyncedProfile& p) { p.host = QStringLiteral("here.example.org"); });
    const SyncedProfile editedThere =
        payload(20, [](SyncedProfile& p) { p.remoteRoot = QStringLiteral("/srv/site"); });
    // Starts from the version edited there, which brings the new root and the later date, and
    // takes the host edited here.
    SyncedProfile bothEdits = editedThere;
    bothEdits.host = editedHere.host;
    const std::optional<SyncedProfile> none;
    struct Case {
        const char* what;
        std::optional<SyncedProfile> base, live, target, expected;
    };
    const Case cases[] = {
        {"untouched here: the run's version", base, base, editedThere, editedThere},
        {"untouched here, deleted by the run: it goes", base, base, none, none},
        {"new from the run", none, none, editedThere, editedThere},
        {"edited here, deleted by the run: the edit stays", base, editedHere, none, editedHere},
        {"deleted here, changed by the run: it comes back", base, none, editedThere, editedThere},
        {"deleted here and by the run: it goes", base, none, none, none},
        {"made here while the run was out: it stays", none, editedHere, none, editedHere},
        {"edited on both sides: merged", base, editedHere, editedThere, bothEdits},
    };
    for (const Case& c : cases) {
        const std::optional<SyncedProfile> result = profileAfterSync(c.base, c.live, c.target);
        // Stops the test if one side is missing, since the content check below reads the expected
        // profile.
        ASSERT_EQ(result.has_value(), c.expected.has_value()) << c.what;
        if (result) {
            EXPECT_TRUE(result->hasSameContent(*c.expected)) << c.what;
        }
    }
}

TEST(CloudMergeTest, ARunSpeaksOfItsProfilesInItsOrderThenOfThoseItDeleted) {
    const auto withID = [](const char* id) {
        return payload(1, [&](SyncedProfile& p) { p.id = *parseUuid(QString::fromLatin1(id)); });
    };
    const SyncedProfile a = withID("00000000-0000-4000-8000-000000000001");
    const SyncedProfile b = withID("00000000-0000-4000-8000-000000000002");
    const SyncedProfile c = withID("00000000-0000-4000-8000-000000000003");
    // The repeated b is listed once, a is already present when the second list is read, and c,
    // found in that list alone, goes to the end.
    EXPECT_EQ(syncedProfileIDs({b, a, b}, {c, a}), (QList<QUuid>{b.id, a.id, c.id}));
}

} // namespace
} // namespace vistrel
