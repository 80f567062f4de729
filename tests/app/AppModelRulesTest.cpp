/*
 * Checks how the app model edits a profile's exclusions, protections and rule templates, and what
 * each accepted or refused edit does to the rest of the state. Each test builds its own
 * RulesModel, calls the public operations on the model or its rules() part, then compares the
 * profile, the committed copy, the analysis plan and the message texts. AppModelTestAccess sets
 * states directly, such as a busy phase or a full list. Because an accepted rule edit clears the
 * plan, tests call givePlan() again before checking the next step. The import and export tests
 * work on real files in a temporary folder.
 */
#include "app/RulesTestFixture.h"
#include "rules/RuleTemplateFile.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

using testing::customRule;
using testing::RulesModel;

// Expected values of statusDetail() after an accepted edit. They repeat the interface text
// character for character, typographic apostrophe included, so a change of wording has to be made
// here too.
const QString exclusionsChangedText =
    QStringLiteral("Exclusions modifiées. Relancez l’analyse avant tout transfert.");
const QString protectionChangedText =
    QStringLiteral("Protection modifiée. Relancez l’analyse avant tout transfert.");

// Keeps the rules whose id belongs to no suggestion group. The test is on the id alone, so a
// disabled custom rule is still returned, and the order of the profile is kept.
std::vector<ExclusionRule> customExclusions(const SyncProfile& profile) {
    std::vector<ExclusionRule> custom;
    for (const ExclusionRule& rule : profile.exclusionRules) {
        if (!suggestionForRuleID(rule.id))
            custom.push_back(rule);
    }
    return custom;
}

// The comparison for duplicates ignores case but includes the kind: ".ENV" as a file name collides
// with ".env", while ".env" as a directory name is a different rule and is accepted. A result of
// nullopt means the rule was added; otherwise the result is the text to show.
TEST(AppModelExclusionsTest, AddingNormalisesTheRuleAndRefusesTheSameRuleTwice) {
    RulesModel r;
    EXPECT_EQ(r.model->addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("  .env \n")),
              std::nullopt);
    const ExclusionRule added = r.model->profile().exclusionRules.back();
    EXPECT_TRUE(added.id.startsWith(QStringLiteral("custom.")));
    // The prefix "custom." takes 7 characters and the remaining 36 are the length of a UUID
    // written with hyphens and without braces.
    EXPECT_EQ(added.id.size(), 7 + 36);
    EXPECT_EQ(added.pattern, QStringLiteral(".env"));
    EXPECT_TRUE(added.isEnabled);
    EXPECT_TRUE(r.planCleared());
    EXPECT_EQ(r.model->statusDetail(), exclusionsChangedText);
    // Committed to the list and, with automatic saving off, left unsaved.
    EXPECT_EQ(r.committed().exclusionRules.back(), added);
    EXPECT_TRUE(r.model->configurationNeedsSaving());

    const QString exists = QStringLiteral("Cette exclusion existe déjà.");
    EXPECT_EQ(r.model->addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral(".ENV")),
              exists);
    // A preset counts even while its group is switched off.
    r.model->setExclusionSuggestionEnabled(ExclusionSuggestion::versionControl, false);
    EXPECT_EQ(r.model->addExclusionRule(ProtectionRuleKind::directoryName, QStringLiteral(".git")),
              exists);
    EXPECT_EQ(r.model->addExclusionRule(ProtectionRuleKind::directoryName, QStringLiteral(".env")),
              std::nullopt);
    // The two survivors are the file name ".env" and the directory name ".env"; neither refused
    // call left a rule behind.
    EXPECT_EQ(customExclusions(r.model->profile()).size(), 2u);
}

TEST(AppModelExclusionsTest, RefusalsLeaveTheProfileAndThePlan) {
    RulesModel r;
    const auto before = r.model->profile().exclusionRules;
    // Built only to obtain the expected message from the rule's own validation, so the text is not
    // repeated here. The assertion below matters: with no message, the comparison after it would
    // be satisfied by an add that succeeded.
    const ExclusionRule invalid{QStringLiteral("x"), ProtectionRuleKind::fileName,
                                QStringLiteral("   "), true};
    ASSERT_TRUE(invalid.validationMessage());
    EXPECT_EQ(r.model->addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("   ")),
              invalid.validationMessage());
    EXPECT_EQ(r.model->profile().exclusionRules, before);
    EXPECT_FALSE(r.planCleared());

    // 30 presets and 470 custom rules: the limit holds even for a valid new rule.
    SyncProfile full = r.model->profile();
    // Ids run from custom.0 to custom.469 and patterns from f0 to f469, all distinct, so the later
    // refusal can only come from the count. setProfile puts the list in place without going
    // through addExclusionRule 470 times.
    for (int i = 0; i < 470; ++i)
        full.exclusionRules.push_back(ExclusionRule{QStringLiteral("custom.%1").arg(i),
                                                    ProtectionRuleKind::fileName,
                                                    QStringLiteral("f%1").arg(i), true});
    AppModelTestAccess(*r.model).setProfile(full);
    EXPECT_EQ(r.model->addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("new")),
              QStringLiteral("Un profil peut contenir au maximum 500 exclusions."));
    EXPECT_EQ(r.model->profile().exclusionRules.size(), 500u);
    // Neither the direct setProfile nor the refused add touches the plan.
    EXPECT_FALSE(r.planCleared());
}

TEST(AppModelExclusionsTest, GroupsSwitchTogetherAndPresetsAreNeverRemoved) {
    RulesModel r;
    r.model->addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
    const QString customID = r.model->profile().exclusionRules.back().id;
    // Adding notes.txt cleared the plan, so a new one is needed for planCleared() to say anything
    // about the group switch that follows.
    r.givePlan();

    r.model->setExclusionSuggestionEnabled(ExclusionSuggestion::editors, false);
    for (const ExclusionRule& rule : r.model->profile().exclusionRules) {
        // The custom rule has no suggestion group, so its empty optional differs from editors and
        // it is expected to stay enabled, like the presets of the other groups.
        EXPECT_EQ(rule.isEnabled, suggestionForRuleID(rule.id) != ExclusionSuggestion::editors)
            << rule.id.toStdString();
    }
    EXPECT_TRUE(r.planCleared());

    const QString presetID = suggestionRules(ExclusionSuggestion::editors).front().id;
    r.givePlan();
    r.model->removeExclusionRule(presetID);
    // 30 presets and notes.txt make 31. Removing a preset by its id is ignored, and an ignored
    // call must leave the new plan in place.
    EXPECT_EQ(r.model->profile().exclusionRules.size(), 31u);
    EXPECT_FALSE(r.planCleared());

    r.model->setExclusionRuleEnabled(customID, false);
    // Switching a custom rule off keeps it in the list at its place, here the last one. Only the
    // removal below takes it out and brings the count from 31 back to 30.
    EXPECT_FALSE(r.model->profile().exclusionRules.back().isEnabled);
    r.model->removeExclusionRule(customID);
    EXPECT_TRUE(customExclusions(r.model->profile()).empty());
    EXPECT_EQ(r.model->profile().exclusionRules.size(), 30u);
    EXPECT_TRUE(r.planCleared());
}

// Setting the option to the value it already has must not mark the configuration as unsaved. A
// real change is committed and needs saving, yet unlike a rule edit it keeps the plan.
TEST(AppModelExclusionsTest, TheOptionKeepsTheAnalysisAndIgnoresItsOwnValue) {
    RulesModel r;
    r.model->setExclusionOption(false);
    EXPECT_FALSE(r.model->configurationNeedsSaving());
    r.model->setExclusionOption(true);
    EXPECT_TRUE(r.model->profile().showsRemoteExcludedItems);
    EXPECT_TRUE(r.committed().showsRemoteExcludedItems);
    EXPECT_TRUE(r.model->configurationNeedsSaving());
    EXPECT_FALSE(r.planCleared());
}

// Every rule operation of the profile refuses to act while something runs or without a
// saved selected profile, so rules never change under a running scan.
TEST(AppModelRulesGuardTest, NothingChangesWhileBusyOrWithoutSelection) {
    // One way to put the model in a state where edits must be refused. The name goes into the
    // trace of a failing check; apply receives the fixture because every case runs on a fresh one.
    struct Spoil {
        const char* name;
        std::function<void(RulesModel&)> apply;
    };
    const std::vector<Spoil> spoils{
        {"testing",
         [](RulesModel& r) {
             AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::testingConnection);
         }},
        {"analyzing",
         [](RulesModel& r) { AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::analyzing); }},
        {"transferring",
         [](RulesModel& r) {
             AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::transferring);
         }},
        {"stopping",
         [](RulesModel& r) { AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::stopping); }},
        {"unsaved profile", [](RulesModel& r) { AppModelTestAccess(*r.model).setProfiles({}); }},
    };
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.name);
        RulesModel r;
        // This setup has to come before apply, as the same calls would be refused afterwards. It
        // gives the later operations real targets: a custom exclusion at the end of the list, the
        // protection custom.p and one template.
        r.model->addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("a.txt"));
        r.model->saveProtectionRule(customRule(QStringLiteral("custom.p"), QStringLiteral("b")));
        r.model->rules().saveRuleTemplate(QStringLiteral("Modèle"), true, true);
        spoil.apply(r);
        // Taken after apply, so the comparisons at the end are made with the spoiled state and
        // also show that no refused call moved the phase.
        const SyncProfile before = r.model->profile();
        const auto phase = r.model->phase();

        // The form hears the refusal, so it never closes as if the exclusion were added.
        EXPECT_EQ(r.model->addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("c")),
                  QStringLiteral("Les exclusions ne peuvent pas être modifiées pour le moment."));
        // These calls report nothing back, so a refusal is visible only through the comparison
        // with the earlier profile. Their targets exist, which keeps an unknown id from being the
        // reason that nothing changes.
        r.model->setExclusionSuggestionEnabled(ExclusionSuggestion::versionControl, false);
        r.model->setExclusionRuleEnabled(before.exclusionRules.back().id, false);
        r.model->removeExclusionRule(before.exclusionRules.back().id);
        r.model->setExclusionOption(true);
        r.model->saveProtectionRule(customRule(QStringLiteral("custom.q"), QStringLiteral("d")));
        r.model->setProtectionRuleEnabled(QStringLiteral("custom.p"), false);
        r.model->removeProtectionRule(QStringLiteral("custom.p"));
        EXPECT_FALSE(r.model->rules().canEditRules());
        EXPECT_FALSE(r.model->rules().saveRuleTemplate(QStringLiteral("Autre"), true, true));
        EXPECT_FALSE(r.model->rules().removeCustomRules(true, true));
        const RuleTemplate& saved = r.model->rules().ruleTemplates().front();
        r.model->rules().applyRuleTemplate(applicationItems(saved, before, true), saved.name);
        r.model->rules().renameRuleTemplate(saved.id, QStringLiteral("Nouveau"));
        r.model->rules().deleteRuleTemplate(saved.id);

        // Comparing whole profiles covers both rule lists and the option at once. The template
        // checks below cover the refused save, rename and delete: still one template, still under
        // its first name.
        EXPECT_EQ(r.model->profile(), before);
        EXPECT_EQ(r.model->phase(), phase);
        ASSERT_EQ(r.model->rules().ruleTemplates().size(), 1u);
        EXPECT_EQ(r.model->rules().ruleTemplates().front().name, QStringLiteral("Modèle"));
    }
}

// Saving replaces the rule with the same id where it stands and appends a rule with a new id. The
// third save therefore changes the pattern at index 2 to z.txt and does not move custom.a behind
// custom.b.
TEST(AppModelProtectionRulesTest, SavingKeepsThePlaceAndNormalises) {
    RulesModel r;
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
    // Both leading dots of an extension are dropped, so "..php" is stored as "php"; the spaces
    // around the name are trimmed as well.
    ProtectionRule php = customRule(QStringLiteral("custom.b"), QStringLiteral("..php"),
                                    ProtectionRuleKind::fileExtension);
    php.name = QStringLiteral("  Scripts  ");
    r.model->saveProtectionRule(php);
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.a"), QStringLiteral("z.txt")));

    const auto& rules = r.model->profile().protectionRules;
    // Two built-in rules come first, followed by the two custom ones in the order of their first
    // save.
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(rules[0].id, QStringLiteral("builtin.htaccess"));
    EXPECT_EQ(rules[1].id, QStringLiteral("builtin.logs"));
    EXPECT_EQ(rules[2].id, QStringLiteral("custom.a"));
    EXPECT_EQ(rules[2].pattern, QStringLiteral("z.txt"));
    EXPECT_EQ(rules[3].name, QStringLiteral("Scripts"));
    EXPECT_EQ(rules[3].pattern, QStringLiteral("php"));
    EXPECT_EQ(r.committed().protectionRules, rules);
    EXPECT_TRUE(r.planCleared());
    EXPECT_EQ(r.model->statusDetail(), protectionChangedText);
}

TEST(AppModelProtectionRulesTest, BuiltInRulesStayUntouched) {
    RulesModel r;
    // An accepted protection edit ends the session suspension and drops the path overrides.
    // Setting both beforehand therefore shows whether a refused edit still had that side effect.
    AppModelTestAccess(*r.model).setSessionSuspensionEnabled(true);
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(
        {{QStringLiteral("a"), false, false}});
    ProtectionRule weakened = builtInProtectionRules().front();
    weakened.isEnabled = false;
    weakened.pattern = QStringLiteral("other");
    const QStringList builtIns{QStringLiteral("builtin.htaccess"), QStringLiteral("builtin.logs")};
    for (const QString& id : builtIns) {
        // The same altered rule is tried under each built-in id, since the id is what decides that
        // a rule is built in. Saving, switching off and removing are all ignored without an error
        // result to check.
        weakened.id = id;
        r.model->saveProtectionRule(weakened);
        r.model->setProtectionRuleEnabled(id, false);
        r.model->removeProtectionRule(id);
    }
    EXPECT_EQ(r.model->profile().protectionRules, builtInProtectionRules());
    EXPECT_FALSE(r.planCleared());
    EXPECT_TRUE(r.model->rules().sessionSuspensionEnabled());
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides().size(), 1u);
    EXPECT_FALSE(r.model->configurationNeedsSaving());
}

TEST(AppModelProtectionRulesTest, AFullListRefusesAnotherRuleWithItsMessage) {
    RulesModel r;
    SyncProfile full = r.model->profile();
    // 2 built-in rules and 498 custom ones make exactly 500.
    for (int i = 0; i < 498; ++i)
        full.protectionRules.push_back(
            customRule(QStringLiteral("custom.%1").arg(i), QStringLiteral("f%1").arg(i)));
    AppModelTestAccess(*r.model).setProfile(full);
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.new"), QStringLiteral("n")));
    EXPECT_EQ(r.model->errorMessage(),
              QStringLiteral("Un profil peut contenir au maximum 500 protections."));
    EXPECT_EQ(r.model->profile().protectionRules.size(), 500u);
    EXPECT_FALSE(r.planCleared());
    // Replacing a rule in place still fits.
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.0"), QStringLiteral("g")));
    // Index 2 is custom.0, right behind the two built-in rules. Its pattern goes from f0 to g and
    // the list stays at 500, so the limit applies to additions only.
    EXPECT_EQ(r.model->profile().protectionRules[2].pattern, QStringLiteral("g"));
}

// Session rules outlive a change to the profile's protections, while the suspension, the suspended
// ids and the path overrides do not.
TEST(AppModelProtectionRulesTest, EveryChangeEndsSuspensionsAndLocksButKeepsSessionRules) {
    RulesModel r;
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
    // The first pass switches the rule off and the second switches it on again, so both passes are
    // real changes. The session state has to be set in each pass because the previous one ended
    // it.
    for (const bool enabled : {false, true}) {
        AppModelTestAccess(*r.model).setSessionSuspensionEnabled(true);
        AppModelTestAccess(*r.model).setTemporarilySuspendedRuleIDs({QStringLiteral("custom.a")});
        AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(
            {{QStringLiteral("www"), true, false}});
        AppModelTestAccess(*r.model).setSessionProtectionRules(
            {customRule(QStringLiteral("session:1"), QStringLiteral("cfg.php"))});
        // The save before the loop, and later the previous pass, cleared the plan; without a new
        // one the check at the end of the pass would prove nothing.
        r.givePlan();
        r.model->setProtectionRuleEnabled(QStringLiteral("custom.a"), enabled);
        EXPECT_EQ(r.model->profile().protectionRules.back().isEnabled, enabled);
        EXPECT_FALSE(r.model->rules().sessionSuspensionEnabled());
        EXPECT_TRUE(r.model->rules().temporarilySuspendedRuleIDs().isEmpty());
        EXPECT_TRUE(r.model->rules().sessionPathProtectionOverrides().empty());
        EXPECT_EQ(r.model->rules().sessionProtectionRules().size(), 1u);
        EXPECT_TRUE(r.planCleared());
    }
    r.model->removeProtectionRule(QStringLiteral("custom.a"));
    EXPECT_EQ(r.model->profile().protectionRules, builtInProtectionRules());
}

// A template holding one custom protection and one custom exclusion.
RuleTemplate sampleTemplate(const QString& name = QStringLiteral("Site WordPress")) {
    // Each call makes a new UUID, so repeated calls give separate templates even under the same
    // name. The date is fixed, which lets a test see whether an operation changed modifiedAt.
    return RuleTemplate::make(
        QUuid::createUuid(), name,
        {customRule(QStringLiteral("custom.cfg"), QStringLiteral("wp-config.php"))},
        {ExclusionRule{QStringLiteral("custom.node"), ProtectionRuleKind::directoryName,
                       QStringLiteral("node_modules"), true}},
        Date{790000000});
}

TEST(AppModelRuleTemplatesTest, SavingHonoursTheLimitAndKeepsOnlyCustomRules) {
    RulesModel r;
    // Built-ins and presets alone make no template; neither do both flags off.
    EXPECT_FALSE(r.model->rules().saveRuleTemplate(QStringLiteral("Vide"), true, true));
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
    // A disabled custom rule still counts as content: the save further down succeeds with custom.a
    // as its only rule.
    r.model->setProtectionRuleEnabled(QStringLiteral("custom.a"), false);
    EXPECT_FALSE(r.model->rules().saveRuleTemplate(QStringLiteral("Rien"), false, false));
    // A name of spaces only is refused even though there is now a rule to save.
    EXPECT_FALSE(r.model->rules().saveRuleTemplate(QStringLiteral("   "), true, true));
    EXPECT_TRUE(r.model->rules().ruleTemplates().empty());

    // The fraction is cut off, not rounded: 790000123.75 is stored as 790000123, where rounding
    // would give 790000124.
    r.fakes.clock->setNow(Date{790000123.75});
    ASSERT_TRUE(r.model->rules().saveRuleTemplate(QStringLiteral("  Mon modèle "), true, true));
    const RuleTemplate& saved = r.model->rules().ruleTemplates().back();
    EXPECT_EQ(saved.name, QStringLiteral("Mon modèle"));
    EXPECT_EQ(saved.modifiedAt, Date{790000123});
    ASSERT_EQ(saved.protectionRules.size(), 1u);
    EXPECT_EQ(saved.protectionRules.front().id, QStringLiteral("custom.a"));
    // Exclusions were asked for too, but the profile holds only presets, and these are not copied
    // into a template.
    EXPECT_TRUE(saved.exclusionRules.empty());
    EXPECT_TRUE(r.model->configurationNeedsSaving());

    // Filling the list to 99 leaves room for exactly one more, so the next save is the hundredth
    // and is accepted, and the one after it is refused.
    std::vector<RuleTemplate> many = r.model->rules().ruleTemplates();
    while (many.size() < 99)
        many.push_back(sampleTemplate());
    AppModelTestAccess(*r.model).setRuleTemplates(many);
    EXPECT_TRUE(r.model->rules().saveRuleTemplate(QStringLiteral("Centième"), true, false));
    EXPECT_EQ(r.model->rules().ruleTemplates().size(), 100u);
    // With no message yet, the text checked below must come from the refused save.
    EXPECT_FALSE(r.model->errorMessage());
    EXPECT_FALSE(r.model->rules().saveRuleTemplate(QStringLiteral("De trop"), true, false));
    EXPECT_EQ(r.model->errorMessage(),
              QStringLiteral("Vous avez atteint le nombre maximal de modèles (100)."));
    EXPECT_EQ(r.model->rules().ruleTemplates().size(), 100u);
}

TEST(AppModelRuleTemplatesTest, RenamingTrimsAndRefusesABlankName) {
    RulesModel r;
    AppModelTestAccess(*r.model).setRuleTemplates(
        {sampleTemplate(), sampleTemplate(QStringLiteral("Autre"))});
    const QUuid id = r.model->rules().ruleTemplates().front().id;
    // A name that is blank after trimming leaves both the old name and the old date, so a refused
    // rename does not look like a modification.
    r.model->rules().renameRuleTemplate(id, QStringLiteral(" \n "));
    EXPECT_EQ(r.model->rules().ruleTemplates().front().name, QStringLiteral("Site WordPress"));
    EXPECT_EQ(r.model->rules().ruleTemplates().front().modifiedAt, Date{790000000});

    // As with saving, the date is cut to whole seconds: 790000500.5 becomes 790000500.
    r.fakes.clock->setNow(Date{790000500.5});
    r.model->rules().renameRuleTemplate(id, QStringLiteral("  Boutique  "));
    EXPECT_EQ(r.model->rules().ruleTemplates().front().name, QStringLiteral("Boutique"));
    EXPECT_EQ(r.model->rules().ruleTemplates().front().modifiedAt, Date{790000500});

    r.model->rules().deleteRuleTemplate(id);
    ASSERT_EQ(r.model->rules().ruleTemplates().size(), 1u);
    EXPECT_EQ(r.model->rules().ruleTemplates().front().name, QStringLiteral("Autre"));
}

TEST(AppModelRuleTemplatesTest, ApplyingPreviewLinesChangesTheProfileAndMarksThePages) {
    RulesModel r;
    AppModelTestAccess(*r.model).setSessionSuspensionEnabled(true);
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(
        {{QStringLiteral("a"), false, false}});
    // The page on screen decides which pages get marked, so it has to be chosen before the
    // template is applied.
    r.model->selectProfilePage(AppModel::ProfilePage::exclusions);
    const RuleTemplate applied = sampleTemplate();
    // The preview is computed against the current profile: one line for the custom protection and
    // one for the custom exclusion. Applying works from these lines; the template's name is passed
    // only separately.
    const auto items = applicationItems(applied, r.model->profile(), false);
    ASSERT_EQ(items.size(), 2u);
    r.model->rules().applyRuleTemplate(items, applied.name);

    EXPECT_EQ(r.model->profile().protectionRules.back().pattern, QStringLiteral("wp-config.php"));
    EXPECT_EQ(r.model->profile().exclusionRules.back().pattern, QStringLiteral("node_modules"));
    EXPECT_EQ(r.committed(), r.model->profile());
    ASSERT_TRUE(r.model->rules().ruleChange());
    EXPECT_EQ(r.model->rules().ruleChange()->templateName, applied.name);
    EXPECT_EQ(r.model->rules().ruleChange()->protections.added, 1);
    EXPECT_EQ(r.model->rules().ruleChange()->exclusions.added, 1);
    // The exclusions page is on screen, so only the protections page is marked.
    EXPECT_EQ(r.model->rules().unseenRulePages(), std::set{AppModel::ProfilePage::protections});
    EXPECT_FALSE(r.model->rules().sessionSuspensionEnabled());
    EXPECT_TRUE(r.model->rules().sessionPathProtectionOverrides().empty());
    EXPECT_TRUE(r.planCleared());
    // Both lists changed here, and the status shows the protection text, not the exclusion one.
    EXPECT_EQ(r.model->statusDetail(), protectionChangedText);

    // The same template again changes nothing and clears the report.
    r.model->rules().applyRuleTemplate(applicationItems(applied, r.model->profile(), false),
                                       applied.name);
    // The second preview was computed from the updated profile, so it finds both rules present.
    // The report is cleared, but the mark on the protections page stays because that page has not
    // been opened since.
    EXPECT_FALSE(r.model->rules().ruleChange());
    EXPECT_EQ(r.model->rules().unseenRulePages(), std::set{AppModel::ProfilePage::protections});
}

TEST(AppModelRuleTemplatesTest, ARefusedApplicationShowsTheErrorAndKeepsTheProfile) {
    RulesModel r;
    SyncProfile full = r.model->profile();
    // The protections are full at 500 while the exclusions still have room. The template adds one
    // of each, and the profile must stay equal to full: the exclusion is not applied on its own
    // when the protection does not fit.
    for (int i = 0; i < 498; ++i)
        full.protectionRules.push_back(
            customRule(QStringLiteral("custom.%1").arg(i), QStringLiteral("f%1").arg(i)));
    AppModelTestAccess(*r.model).setProfile(full);
    const RuleTemplate applied = sampleTemplate();
    r.model->rules().applyRuleTemplate(applicationItems(applied, full, false), applied.name);
    EXPECT_EQ(r.model->errorMessage(),
              QStringLiteral("Un profil peut contenir au maximum 500 protections."));
    EXPECT_EQ(r.model->profile(), full);
    EXPECT_FALSE(r.planCleared());
    EXPECT_FALSE(r.model->rules().ruleChange());
}

TEST(AppModelRuleTemplatesTest, RemovingCustomRulesKeepsBuiltInsAndPresets) {
    RulesModel r;
    // A fresh profile has no custom rule to remove, which counts as nothing done and returns
    // false.
    EXPECT_FALSE(r.model->rules().removeCustomRules(true, true));
    r.model->addExclusionRule(ProtectionRuleKind::directoryName, QStringLiteral("cache"));
    r.model->addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("a.log"));
    // a.log is switched off to show that disabled custom rules are counted and removed like
    // enabled ones.
    r.model->setExclusionRuleEnabled(r.model->profile().exclusionRules.back().id, false);
    EXPECT_EQ(r.model->rules().customExclusionRuleCount(), 2);
    EXPECT_EQ(r.model->rules().customProtectionRuleCount(), 0);
    // The first flag stands for protections and the second for exclusions. With no custom
    // protection, asking for protections alone removes nothing and returns false.
    EXPECT_FALSE(r.model->rules().removeCustomRules(true, false));
    r.givePlan();

    EXPECT_TRUE(r.model->rules().removeCustomRules(true, true));
    EXPECT_EQ(r.model->profile().exclusionRules, allSuggestedExclusionRules());
    EXPECT_EQ(r.model->profile().protectionRules, builtInProtectionRules());
    ASSERT_TRUE(r.model->rules().ruleChange());
    // The patterns are listed in the order the rules had in the profile, the disabled one
    // included.
    EXPECT_EQ(r.model->rules().ruleChange()->removedPatterns,
              (QStringList{QStringLiteral("cache"), QStringLiteral("a.log")}));
    EXPECT_EQ(r.model->rules().ruleChange()->exclusions.removed, 2);
    EXPECT_EQ(r.model->rules().ruleChange()->protections.removed, 0);
    // No template name is given, which distinguishes the report of a removal from that of an
    // applied template.
    EXPECT_FALSE(r.model->rules().ruleChange()->templateName);
    EXPECT_EQ(r.model->rules().unseenRulePages(), std::set{AppModel::ProfilePage::exclusions});
    EXPECT_TRUE(r.planCleared());
}

TEST(AppModelRuleTemplatesTest, ExportedRulesImportAsTheSameTemplate) {
    RulesModel r;
    // 150 characters, each an emoji of two UTF-16 units: the name keeps 100 whole ones.
    QString longName;
    // 150 emoji make 300 UTF-16 units.
    for (int i = 0; i < 150; ++i)
        longName += QString::fromUtf8("🌍");
    SyncProfile edited = r.model->profile();
    edited.name = longName;
    AppModelTestAccess(*r.model).setProfile(edited);
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
    r.model->addExclusionRule(ProtectionRuleKind::directoryName, QStringLiteral("cache"));

    // The export holds both the bytes and a suggested file name. The test writes the bytes itself,
    // so this round trip covers the content and the import, while exportRuleFile has its own test.
    const RulesFeatureModel::RuleTemplateExport exported = r.model->rules().ruleTemplateExport();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rules.vistrelrules"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(exported.bytes);
    // Closing flushes the buffered bytes; the import opens the file by its path and must find it
    // complete.
    file.close();

    const auto imported = testing::waitFor(r.model->rules().importRuleTemplate(path));
    ASSERT_TRUE(imported);
    // The limit counts characters, not UTF-16 units: 100 emoji fill 200 units and are accepted,
    // whereas a name of 101 plain letters is refused by the import.
    EXPECT_EQ(imported->name, longName.left(200));
    EXPECT_EQ(exported.fileName, RuleTemplateFile::fileName(*imported));
    ASSERT_EQ(imported->protectionRules.size(), 1u);
    EXPECT_EQ(imported->protectionRules.front().id, QStringLiteral("custom.a"));
    ASSERT_EQ(imported->exclusionRules.size(), 1u);
    EXPECT_EQ(imported->exclusionRules.front().pattern, QStringLiteral("cache"));
    // Imported, not yet kept.
    EXPECT_TRUE(r.model->rules().ruleTemplates().empty());
    EXPECT_FALSE(r.model->errorMessage());
}

// The first text is for content that was read but rejected, the second for a path that could not
// be read as a file at all.
const QString invalidText =
    QStringLiteral("Ce fichier de règles n’est pas valide. Aucune règle n’a été ajoutée.");
const QString unreadableText = QStringLiteral("Le fichier de règles n’a pas pu être lu.");

// A valid rule-template file with `change` made to its JSON object.
QByteArray ruleFile(const std::function<void(QJsonObject&)>& change = {}) {
    QJsonObject exclusion{{QStringLiteral("id"), QStringLiteral("custom.cache")},
                          {QStringLiteral("kind"), QStringLiteral("directoryName")},
                          {QStringLiteral("pattern"), QStringLiteral("cache")},
                          {QStringLiteral("isEnabled"), true}};
    QJsonObject file{{QStringLiteral("format"), QStringLiteral("Vistrel.rules")},
                     {QStringLiteral("schemaVersion"), 1},
                     {QStringLiteral("name"), QStringLiteral("Modèle")},
                     {QStringLiteral("protectionRules"), QJsonArray{}},
                     {QStringLiteral("exclusionRules"), QJsonArray{exclusion}}};
    // Calling an empty std::function would throw, so the default argument has to be tested first.
    // Without a change the file holds one valid exclusion.
    if (change)
        change(file);
    return QJsonDocument(file).toJson();
}

// Ids and patterns are all different, so a file built from this list can be refused only for the
// number of its rules, not for a duplicate.
QJsonArray exclusions(int count) {
    QJsonArray rules;
    for (int i = 0; i < count; ++i)
        rules.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("custom.%1").arg(i)},
                                 {QStringLiteral("kind"), QStringLiteral("fileName")},
                                 {QStringLiteral("pattern"), QStringLiteral("f%1").arg(i)},
                                 {QStringLiteral("isEnabled"), true}});
    return rules;
}

TEST(AppModelRuleTemplatesTest, ImportRefusesEveryBadFileWithItsText) {
    QTemporaryDir folder;
    // The file is closed, and so flushed, when the lambda returns and QFile is destroyed. The
    // returned path can then be placed directly in the table of cases.
    const auto write = [&folder](const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QByteArray valid = ruleFile();
    // One letter over the limit of 100 characters.
    QString longName;
    for (int i = 0; i < 101; ++i)
        longName += QStringLiteral("a");

    const QString fifo = folder.filePath(QStringLiteral("fifo.vistrelrules"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link checks that a pipe is also refused when it is reached through a symbolic link, not
    // only under its own path.
    const QString fifoLink = folder.filePath(QStringLiteral("link-to-fifo.vistrelrules"));
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    // Given a path, the server creates a Unix socket there. It is declared in the test's own scope
    // so that it is still listening when the cases run.
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(folder.filePath(QStringLiteral("socket"))));
    QDir(folder.path()).mkdir(QStringLiteral("folder.vistrelrules"));

    // Pairs of a path and the expected message. The first group holds ordinary files with
    // unacceptable content; from the pipe onwards the paths lead to something other than a regular
    // file, or to nothing.
    const std::vector<std::pair<QString, QString>> cases{
        {write(QStringLiteral("big"), QByteArray(RuleTemplateFile::maximumFileBytes + 1, ' ')),
         invalidText},
        {write(QStringLiteral("empty"), {}), invalidText},
        {write(QStringLiteral("cut"), valid.left(valid.size() / 2)), invalidText},
        {write(QStringLiteral("unknown-key"),
               ruleFile([](QJsonObject& o) { o.insert(QStringLiteral("extra"), 1); })),
         invalidText},
        {write(QStringLiteral("reserved-id"), ruleFile([](QJsonObject& o) {
                   // Starts from a valid rule and replaces only its id with one from the suggested
                   // range. QJsonArray::first() returns a copy here, so the altered object has to
                   // go into a new array.
                   QJsonArray rules = exclusions(1);
                   QJsonObject rule = rules.first().toObject();
                   rule.insert(QStringLiteral("id"), QStringLiteral("suggested.editors..idea"));
                   o.insert(QStringLiteral("exclusionRules"), QJsonArray{rule});
               })),
         invalidText},
        {write(QStringLiteral("501-rules"), ruleFile([](QJsonObject& o) {
                   o.insert(QStringLiteral("exclusionRules"), exclusions(501));
               })),
         invalidText},
        {write(QStringLiteral("long-name"),
               ruleFile([&](QJsonObject& o) { o.insert(QStringLiteral("name"), longName); })),
         invalidText},
        {write(QStringLiteral("control-name"), ruleFile([](QJsonObject& o) {
                   o.insert(QStringLiteral("name"), QStringLiteral("a\u001Bb"));
               })),
         invalidText},
        {fifo, unreadableText},
        {fifoLink, unreadableText},
        {folder.filePath(QStringLiteral("folder.vistrelrules")), unreadableText},
        {QStringLiteral("/dev/zero"), unreadableText},
        {socket.fullServerName(), unreadableText},
        {folder.filePath(QStringLiteral("gone.vistrelrules")), unreadableText},
    };
    RulesModel r;
    for (const auto& [path, text] : cases) {
        SCOPED_TRACE(path.toStdString());
        // The model is shared by all cases; without this reset, the message of the previous case
        // could satisfy the check for the next one.
        AppModelTestAccess(*r.model).setErrorMessage(std::nullopt);
        // A FIFO opened for reading would wait here for a writer that never comes.
        EXPECT_FALSE(testing::waitFor(r.model->rules().importRuleTemplate(path)));
        EXPECT_EQ(r.model->errorMessage(), text);
        EXPECT_TRUE(r.model->rules().ruleTemplates().empty());
        EXPECT_EQ(r.model->profile(), r.profile);
    }

    // At the limit itself the file is read whole: 500 rules, padded to 1,048,576 bytes.
    QByteArray atLimit = ruleFile(
        [](QJsonObject& o) { o.insert(QStringLiteral("exclusionRules"), exclusions(500)); });
    // JSON allows whitespace after the document, so the spaces bring the file to the exact maximum
    // without changing its content. One byte more is the size used by the refused "big" case.
    atLimit.append(QByteArray(RuleTemplateFile::maximumFileBytes - atLimit.size(), ' '));
    AppModelTestAccess(*r.model).setErrorMessage(std::nullopt);
    const auto imported = testing::waitFor(
        r.model->rules().importRuleTemplate(write(QStringLiteral("limit"), atLimit)));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->exclusionRules.size(), 500u);
    EXPECT_FALSE(r.model->errorMessage());
}

TEST(AppModelRuleTemplatesTest, ExportWritesWholeFilesAndReplacesALinkRatherThanItsTarget) {
    RulesModel r;
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.txt"));
    {
        // The inner block closes the file before the export, so its content is on disk when it is
        // read again below.
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    const QString link = folder.filePath(QStringLiteral("rules.vistrelrules"));
    ASSERT_TRUE(QFile::link(kept, link));
    EXPECT_TRUE(testing::waitFor(r.model->rules().exportRuleFile(QByteArray("rules"), link)));
    // The export must put a regular file in place of the link. Writing through the link would
    // change kept.txt, which is read back below to show that it still holds its first content.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    QFile written(link);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("rules"));
    QFile untouched(kept);
    ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
    EXPECT_EQ(untouched.readAll(), QByteArray("kept"));
    EXPECT_FALSE(r.model->errorMessage());

    // A folder where the file should go: refused with the text, the folder left as it was.
    const QString taken = folder.filePath(QStringLiteral("taken.vistrelrules"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.vistrelrules")));
    EXPECT_FALSE(testing::waitFor(r.model->rules().exportRuleFile(QByteArray("rules"), taken)));
    EXPECT_TRUE(QFileInfo(taken).isDir());
    EXPECT_EQ(r.model->errorMessage(),
              QStringLiteral("Le fichier de règles n’a pas pu être enregistré."));
    // The two files are kept.txt and rules.vistrelrules; the folder "taken" is not counted by
    // QDir::Files. Hidden files are included so that a temporary file left by the failed export
    // would raise the count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(AppModelRuleTemplatesTest, ApplyingAnswersWhetherTheSheetMayClose) {
    RulesModel r;
    const RuleTemplate applied = sampleTemplate();
    // The lines are computed once and used again after the refusals, which is possible because a
    // refused call leaves the profile they were computed from unchanged.
    const auto items = applicationItems(applied, r.model->profile(), false);
    AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::analyzing);
    EXPECT_FALSE(r.model->rules().applyRuleTemplate(items, applied.name));
    EXPECT_EQ(r.model->profile(), r.profile);
    AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::ready);
    // The model is ready again, so this refusal comes from the empty list of lines and not from
    // the phase. The same call with the two lines then returns true and changes the profile.
    EXPECT_FALSE(r.model->rules().applyRuleTemplate({}, applied.name));
    EXPECT_TRUE(r.model->rules().applyRuleTemplate(items, applied.name));
    EXPECT_NE(r.model->profile(), r.profile);
}

} // namespace
} // namespace vistrel
