// The protections and exclusions pages without their widgets: what the editor's save leads
// to, its message, the item chosen in the source, the add form's message, and their lists as
// item models that follow the profile by rows, never by a reset.
#include "app/RulesTestFixture.h"
#include "app/viewmodels/ExclusionsViewModel.h"
#include "app/viewmodels/ProtectionRulesModel.h"
#include "app/viewmodels/RulesViewModel.h"
#include "core/Uuid.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::customRule;
using testing::RulesModel;
using Choice = RulesViewModel::SaveChoice;
using RuleKind = ProtectionRuleKind;

// Tests the rule pages in two layers. Static functions of the view models are run on tables of
// cases: whether a save must be confirmed, which message wins, what pattern a chosen path gives.
// The view models and their item lists then work on the model held by RulesModel, where a command
// changes the profile and that change reaches both state() and the rows. Checks of state() after a
// change process events first, while the row checks follow the command directly. These constants
// are the French messages that the tables expect.
const QString nameMessage = QStringLiteral("Donnez un nom de 1 à 100 caractères à la protection.");
const QString patternMessage =
    QStringLiteral("Saisissez un chemin ou un nom sans caractère générique (* ou ?).");
const QString relativeMessage =
    QStringLiteral("Utilisez un chemin relatif au dossier local, sans / initial, . ni ...");
// For a local target: both ends are then local folders, and "source" tells which one the path is
// relative to.
const QString relativeSourceMessage =
    QStringLiteral("Utilisez un chemin relatif au dossier local source, sans / initial, . ni ...");
const QString nameOnlyMessage =
    QStringLiteral("Saisissez uniquement un nom, sans chemin de dossier.");

// Works on its own copy, so the rule passed in keeps its name for the other rows of the table.
ProtectionRule named(ProtectionRule rule, const QString& name) {
    rule.name = name;
    return rule;
}

TEST(RulesEditorTest, OnlyAChangeOfWhatAnEnabledRuleCoversIsAsked) {
    const ProtectionRule on =
        customRule(QStringLiteral("custom.a"), QStringLiteral("private"), RuleKind::directoryPath);
    ProtectionRule off =
        customRule(QStringLiteral("custom.b"), QStringLiteral("cache"), RuleKind::directoryName);
    off.isEnabled = false;
    // The built-in rules are in the list too, so the rule being saved has to be found by its id
    // among others. "custom.new" has no counterpart there and counts as an addition.
    std::vector<ProtectionRule> stored = builtInProtectionRules();
    stored.push_back(on);
    stored.push_back(off);

    // Takes the rule by value and returns the changed copy, so each row differs from the stored
    // rule only by what its lambda sets.
    const auto with = [](ProtectionRule rule, auto change) {
        change(rule);
        return rule;
    };
    const struct {
        const char* name;
        ProtectionRule saved;
        Choice expected;
    } cases[] = {
        {"a new rule", customRule(QStringLiteral("custom.new"), QStringLiteral("x")),
         Choice::store},
        {"nothing changed", on, Choice::store},
        {"a new name", named(on, QStringLiteral("Autre nom")), Choice::store},
        {"a new category",
         with(on, [](ProtectionRule& r) { r.category = ProtectionCategory::archives; }),
         Choice::store},
        {"a new pattern", with(on, [](ProtectionRule& r) { r.pattern = QStringLiteral("priv"); }),
         Choice::ask},
        {"the pattern in capitals",
         with(on, [](ProtectionRule& r) { r.pattern = QStringLiteral("Private"); }), Choice::ask},
        {"a new kind", with(on, [](ProtectionRule& r) { r.kind = RuleKind::directoryName; }),
         Choice::ask},
        {"a switched-off rule's new pattern and kind",
         with(off,
              [](ProtectionRule& r) {
                  // Pattern and kind both differ, and either would be asked for an enabled rule.
                  // The stored rule being off is what turns the answer into a plain store.
                  r.pattern = QStringLiteral("tmp");
                  r.kind = RuleKind::fileName;
              }),
         Choice::store},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The question is for a change of pattern or kind in a rule that is stored and enabled, as
        // only that alters what is protected now. Name and category can change freely. Patterns
        // are compared with their case: "private" to "Private" is asked.
        EXPECT_EQ(RulesViewModel::saveChoice(stored, c.saved), c.expected);
    }
}

TEST(RulesEditorTest, TheMessageLineKeepsItsOrderAndNamesTheLocalSource) {
    const QString chooseError =
        QStringLiteral("Choisissez un élément situé dans le dossier local du profil.");
    // Everything but name, pattern and kind is fixed, so a message in the table can only come from
    // those three, the destination or the selection error.
    const auto rule = [](const QString& name, const QString& pattern,
                         RuleKind kind = RuleKind::directoryPath) {
        return ProtectionRule{QStringLiteral("custom.x"),
                              name,
                              ProtectionCategory::siteData,
                              kind,
                              pattern,
                              true,
                              std::nullopt};
    };
    const QString name = QStringLiteral("Archives");
    const struct {
        const char* label;
        ProtectionRule rule;
        bool local;
        // The error left by the last choice of an item. It outranks whatever the rule itself has
        // wrong.
        std::optional<QString> selectionError;
        std::optional<QString> expected;
    } cases[] = {
        {"a new rule", rule({}, {}), false, {}, {}},
        {"a valid rule", rule(name, QStringLiteral("a/b")), false, {}, {}},
        {"the choice's error first", rule({}, QStringLiteral("*")), false, chooseError,
         chooseError},
        {"an empty pattern hides the name's message", rule({}, {}), false, {}, {}},
        {"spaces as typed are a pattern",
         rule(name, QStringLiteral("   ")),
         false,
         {},
         patternMessage},
        {"the name comes first", rule({}, QStringLiteral("*")), false, {}, nameMessage},
        {"a tab in the name",
         rule(QStringLiteral("a\tb"), QStringLiteral("x")),
         false,
         {},
         nameMessage},
        {"an escape in the name",
         rule(QStringLiteral("a\x1b"), QStringLiteral("x")),
         false,
         {},
         nameMessage},
        {"a C1 control in the name",
         rule(QStringLiteral("a\u0085b"), QStringLiteral("x")),
         false,
         {},
         nameMessage},
        {"a server's wording", rule(name, QStringLiteral("/a")), false, {}, relativeMessage},
        {"a local target's wording",
         rule(name, QStringLiteral("/a")),
         true,
         {},
         relativeSourceMessage},
        {"other messages stay for a local target",
         rule(name, QStringLiteral("a/b"), RuleKind::fileName),
         true,
         {},
         nameOnlyMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The order is: the choice's error, then silence while the pattern is empty, then the
        // name, then the pattern. With no name and "*" as pattern, both are wrong and the name's
        // message shows. With a good name and three spaces, the pattern's message shows, so the
        // pattern is not trimmed before the test for empty.
        EXPECT_EQ(RulesViewModel::editorMessage(c.rule, c.local, c.selectionError), c.expected);
    }
    // A hundred emoji sequences, each several characters joined, are a hundred characters.
    QString family;
    // Each family is three emoji and two joiners, 8 UTF-16 units, so the name is 800 units long.
    // It passes only if the limit counts characters as a reader sees them, here exactly 100;
    // QString::size() would refuse it.
    for (int i = 0; i < 100; ++i)
        family += QStringLiteral("👩‍👩‍👧");
    EXPECT_TRUE(RulesViewModel::isApplicable(rule(family, QStringLiteral("x"))));
    // One more letter makes 101 characters, just over the limit.
    EXPECT_FALSE(RulesViewModel::isApplicable(rule(family + u'a', QStringLiteral("x"))));
    EXPECT_FALSE(RulesViewModel::isApplicable(rule(QStringLiteral("a\tb"), QStringLiteral("x"))));
    // What the editor refuses in a name still loads from a stored profile.
    EXPECT_FALSE(rule(QStringLiteral("a\tb"), QStringLiteral("x")).validationMessage());
}

TEST(RulesEditorTest, TheChosenItemBecomesAPatternBelowTheSource) {
    const QString source = QStringLiteral("/home/ada/site");
    const QString outside =
        QStringLiteral("Choisissez un élément situé dans le dossier local du profil.");
    const struct {
        const char* label;
        QString source;
        QString chosen;
        // The name already in the editor. A choice fills it from the last part of the path only
        // when it is empty or blank.
        QString name;
        QString pattern;
        // Read only in the rows without an error; a refused choice is checked against the name
        // from before it.
        QString expectedName;
        std::optional<QString> error;
    } cases[] = {
        {"a file, its name taken",
         source,
         QStringLiteral("/home/ada/site/private/config.php"),
         {},
         QStringLiteral("private/config.php"),
         QStringLiteral("config.php"),
         {}},
        {"a name already typed stays",
         source,
         QStringLiteral("/home/ada/site/private/config.php"),
         QStringLiteral("Réglages"),
         QStringLiteral("private/config.php"),
         QStringLiteral("Réglages"),
         {}},
        {"a blank name is replaced",
         source,
         QStringLiteral("/home/ada/site/logs"),
         QStringLiteral("  "),
         QStringLiteral("logs"),
         QStringLiteral("logs"),
         {}},
        {"the source with a trailing slash",
         QStringLiteral("/home/ada/site/"),
         QStringLiteral("/home/ada/site/private/config.php"),
         {},
         QStringLiteral("private/config.php"),
         QStringLiteral("config.php"),
         {}},
        {"dots cleaned, links not followed",
         QStringLiteral("/home/ada/./site"),
         QStringLiteral("/home/ada/site/a/../b/c.txt"),
         {},
         QStringLiteral("b/c.txt"),
         QStringLiteral("c.txt"),
         {}},
        {"accents written otherwise",
         QStringLiteral("/home/ada/Cafe\u0301"),
         QStringLiteral("/home/ada/Caf\u00e9/menu.html"),
         {},
         QStringLiteral("menu.html"),
         QStringLiteral("menu.html"),
         {}},
        {"the source itself", source, source, {}, QStringLiteral("old"), {}, outside},
        {"the source itself with a slash",
         source,
         source + u'/',
         {},
         QStringLiteral("old"),
         {},
         outside},
        {"a sibling sharing the start",
         source,
         QStringLiteral("/home/ada/site-old/a"),
         {},
         QStringLiteral("old"),
         {},
         outside},
        {"outside", source, QStringLiteral("/etc/passwd"), {}, QStringLiteral("old"), {}, outside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ProtectionRule rule = RulesViewModel::newRule();
        rule.name = c.name;
        // Gives the rule a pattern before the choice, so that the refused rows can show it was
        // left alone and not emptied.
        rule.pattern = QStringLiteral("old");
        // Both paths are cleaned and compared by whole folder names. "/home/ada/site/a/../b/c.txt"
        // becomes "b/c.txt" below the source, while "/home/ada/site-old/a" is outside although its
        // text starts with "/home/ada/site". An "é" written as one character or as "e" plus an
        // accent must match, and the source itself is no valid choice, since nothing would be left
        // as a pattern.
        const RulesViewModel::Chosen chosen =
            RulesViewModel::choose(rule, c.source, c.chosen, false);
        EXPECT_EQ(chosen.selectionError, c.error);
        EXPECT_EQ(chosen.rule.pattern, c.pattern);
        // On an error the whole edit is refused: the name stays as typed, just like the pattern.
        EXPECT_EQ(chosen.rule.name, c.error ? c.name : c.expectedName);
    }
    // The last argument marks a local target and changes only the wording, which then names the
    // source folder.
    EXPECT_EQ(
        RulesViewModel::choose(RulesViewModel::newRule(), source, QStringLiteral("/etc"), true)
            .selectionError,
        QStringLiteral("Choisissez un élément situé dans le dossier local source du profil."));
}

TEST(RulesEditorTest, ANewRuleIsAnEmptySwitchedOnFolderOfTheSite) {
    const ProtectionRule rule = RulesViewModel::newRule();
    EXPECT_TRUE(parseUuid(rule.id)) << rule.id.toStdString();
    // The id is in capitals, unlike the output of QUuid::toString(), which is in small letters and
    // would fail here.
    EXPECT_EQ(rule.id, rule.id.toUpper());
    EXPECT_EQ(rule.kind, RuleKind::directoryPath);
    EXPECT_EQ(rule.category, ProtectionCategory::siteData);
    EXPECT_TRUE(rule.name.isEmpty() && rule.pattern.isEmpty());
    EXPECT_TRUE(rule.isEnabled);
    EXPECT_FALSE(rule.legacyArea);
    // Rules are found by id, so two new ones must never share it; otherwise saving the second
    // would look like a change of the first.
    EXPECT_NE(RulesViewModel::newRule().id, rule.id);
    // An untouched form shows no message, yet its rule cannot be applied. Silence from
    // editorMessage therefore does not mean that the rule is ready to save; isApplicable has to be
    // asked too.
    EXPECT_FALSE(RulesViewModel::editorMessage(rule, false, std::nullopt));
    EXPECT_FALSE(RulesViewModel::isApplicable(rule));
}

TEST(RulesViewModelTest, TheAddButtonStopsAtFiveHundredRulesAndWhileBusy) {
    RulesModel r;
    RulesViewModel viewModel(*r.model);
    SyncProfile profile = r.model->profile();
    // The profile starts with two rules, so 497 more bring it to 499, one below the limit.
    for (int i = 0; i < 497; ++i)
        profile.protectionRules.push_back(
            customRule(QStringLiteral("custom.%1").arg(i), QStringLiteral("f%1").arg(i)));
    // Puts the whole profile in place at once instead of storing the rules one by one.
    AppModelTestAccess(*r.model).setProfile(profile);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.state().ruleCount, 499);
    EXPECT_TRUE(viewModel.state().canAdd());
    viewModel.store(customRule(QStringLiteral("custom.last"), QStringLiteral("last")));
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.state().ruleCount, 500);
    EXPECT_FALSE(viewModel.state().canAdd());
    // The 497 rules of the loop and "custom.last" are all siteData; the two rules the profile
    // began with belong to other categories.
    EXPECT_EQ(viewModel.state().categoryCounts[std::size_t(ProtectionCategory::siteData)], 498);

    // Back to 499 rules, so that canAdd() being false in the loop below is due to the phase and
    // not to the limit.
    r.model->removeProtectionRule(QStringLiteral("custom.last"));
    for (const auto phase : {AppPhase::Kind::testingConnection, AppPhase::Kind::analyzing,
                             AppPhase::Kind::transferring, AppPhase::Kind::stopping}) {
        AppModelTestAccess(*r.model).setPhase(phase);
        QCoreApplication::processEvents();
        EXPECT_FALSE(viewModel.state().canAdd());
        EXPECT_FALSE(viewModel.state().canEdit);
    }
    // Waiting for a confirmation and having failed are not busy phases: the rules can still be
    // edited there.
    for (const auto phase :
         {AppPhase::Kind::awaitingConfirmation, AppPhase::Kind::failed, AppPhase::Kind::ready}) {
        AppModelTestAccess(*r.model).setPhase(phase);
        QCoreApplication::processEvents();
        EXPECT_TRUE(viewModel.state().canEdit);
    }
    // Refused commands leave the rules as they are.
    AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::analyzing);
    // The phase was set without processing events, so the commands below must be refused by the
    // current phase, not by a state that is refreshed later.
    const auto before = r.model->profile().protectionRules;
    // The returned choice tells whether a confirmation is needed, not whether the rule was stored:
    // it is "store" here although the busy model takes nothing. Callers must not read it as
    // success.
    EXPECT_EQ(viewModel.save(customRule(QStringLiteral("custom.n"), QStringLiteral("n"))),
              Choice::store);
    // "custom.0" does exist in the profile, so a removal that went through would show in the
    // comparison below.
    viewModel.remove(QStringLiteral("custom.0"));
    EXPECT_EQ(r.model->profile().protectionRules, before);
}

TEST(RulesViewModelTest, AskedSavesWaitForTheConfirmation) {
    RulesModel r;
    RulesViewModel viewModel(*r.model);
    ProtectionRule rule = customRule(QStringLiteral("custom.a"), QStringLiteral("private"));
    // The id is not in the profile yet, so there is nothing to confirm and save stores the rule
    // itself.
    EXPECT_EQ(viewModel.save(rule), Choice::store);
    ASSERT_TRUE(viewModel.rule(rule.id));
    rule.pattern = QStringLiteral("public");
    // When the answer is "ask", save has written nothing. The caller keeps the edited rule and
    // hands it to store once the user agrees; store does not ask again.
    EXPECT_EQ(viewModel.save(rule), Choice::ask);
    EXPECT_EQ(viewModel.rule(rule.id)->pattern, QStringLiteral("private"));
    viewModel.store(rule);
    EXPECT_EQ(viewModel.rule(rule.id)->pattern, QStringLiteral("public"));
}

// Each category's list follows the profile by rows: an added rule is inserted where the
// profile keeps it, a switch changes its row, a removal removes it, and nothing resets.
TEST(ProtectionRulesModelTest, FollowsTheProfileByRows) {
    RulesModel r;
    RulesViewModel viewModel(*r.model);
    // Both lists come from one view model and one profile, and each shows a single category. They
    // are made without a parent, so the unique_ptr owns them.
    std::unique_ptr<ProtectionRulesModel> site(
        viewModel.makeRules(ProtectionCategory::siteData, nullptr));
    std::unique_ptr<ProtectionRulesModel> security(
        viewModel.makeRules(ProtectionCategory::security, nullptr));
    QAbstractItemModelTester siteTester(site.get(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester securityTester(security.get(),
                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(security->rowCount(), 1);
    EXPECT_TRUE(security->index(0).data(ProtectionRulesModel::isBuiltInRole).toBool());
    EXPECT_EQ(security->index(0).data(Qt::CheckStateRole), Qt::Checked);
    // A built-in rule reads as checked, but its box cannot be used, so a view offers no way to
    // switch it off.
    EXPECT_FALSE(security->flags(security->index(0)) & Qt::ItemIsUserCheckable);

    // Qt views drop their selection and current item on a reset, which is why the count must still
    // be zero at the end.
    QSignalSpy resets(site.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(site.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(site.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(site.get(), &QAbstractItemModel::dataChanged);
    for (const char* id : {"a", "b", "c"})
        viewModel.store(customRule(QString::fromLatin1(id), QString::fromLatin1(id)));
    ASSERT_EQ(site->rowCount(), 3);
    EXPECT_EQ(inserted.count(), 3);
    // The second argument of rowsInserted is the first new row: "c" is the third rule of the
    // category, so it comes in at row 2.
    EXPECT_EQ(inserted.at(2).at(1).toInt(), 2);

    // Goes straight to the model rather than through the view model: the list must follow the
    // profile whoever changes it.
    r.model->setProtectionRuleEnabled(QStringLiteral("b"), false);
    ASSERT_EQ(changed.count(), 1);
    // The first argument of dataChanged is the top left index, and "b" is at row 1. A single
    // signal shows that its neighbours were not announced as changed.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(site->index(1).data(Qt::CheckStateRole), Qt::Unchecked);

    // A move to another category leaves one card and comes into the other.
    ProtectionRule moved = *viewModel.rule(QStringLiteral("c"));
    moved.category = ProtectionCategory::security;
    // The id stays the same and only the category differs, so one store removes the row from the
    // site list and adds it to the security list, after the built-in rule at row 0.
    viewModel.store(moved);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(security->rowCount(), 2);
    EXPECT_EQ(security->index(1).data(ProtectionRulesModel::idRole), QStringLiteral("c"));

    r.model->removeProtectionRule(QStringLiteral("a"));
    // "c" moved away and "a" is now removed, which leaves "b", still switched off, as row 0.
    EXPECT_EQ(site->rowCount(), 1);
    EXPECT_EQ(site->index(0).data(ProtectionRulesModel::idRole), QStringLiteral("b"));
    EXPECT_EQ(resets.count(), 0);

    std::unique_ptr<ProtectionRulesModel> activity(
        viewModel.makeRules(ProtectionCategory::activity, nullptr));
    // The line under the name spells the rule out as the wildcards it stands for, while the
    // tooltip has just "log".
    EXPECT_EQ(activity->index(0).data(ProtectionRulesModel::patternLineRole),
              QStringLiteral("*.log, *.log.*"));
    EXPECT_EQ(activity->index(0).data(Qt::ToolTipRole), QStringLiteral("log"));
}

TEST(ExclusionsFormTest, TheMessageKeepsItsOrder) {
    const QString exists = QStringLiteral("Cette exclusion existe déjà.");
    const QString refusal =
        QStringLiteral("Les exclusions ne peuvent pas être modifiées pour le moment.");
    const struct {
        const char* label;
        RuleKind kind;
        QString pattern;
        // What the model answered to the last attempt to add, if it refused.
        std::optional<QString> addError;
        bool canEdit;
        bool local;
        std::optional<QString> expected;
        bool submits;
    } cases[] = {
        {"empty", RuleKind::directoryName, {}, {}, true, false, {}, false},
        {"spaces", RuleKind::directoryName, QStringLiteral("   "), {}, true, false, {}, false},
        {"spaces after a refusal",
         RuleKind::directoryName,
         QStringLiteral(" "),
         exists,
         true,
         false,
         {},
         false},
        {"valid", RuleKind::directoryName, QStringLiteral("cache"), {}, true, false, {}, true},
        {"the model's answer", RuleKind::directoryName, QStringLiteral("cache"), exists, true,
         false, exists, true},
        {"the page disabled", RuleKind::directoryName, QStringLiteral("cache"), exists, false,
         false, refusal, true},
        {"a wildcard",
         RuleKind::fileName,
         QStringLiteral("*.log"),
         {},
         true,
         false,
         patternMessage,
         false},
        {"a leading slash, server",
         RuleKind::directoryPath,
         QStringLiteral("/a"),
         {},
         true,
         false,
         relativeMessage,
         false},
        {"a leading slash, local target",
         RuleKind::directoryPath,
         QStringLiteral("/a"),
         {},
         true,
         true,
         relativeSourceMessage,
         false},
        {"a path for a name",
         RuleKind::fileName,
         QStringLiteral("site/logs"),
         {},
         true,
         true,
         nameOnlyMessage,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Blank text silences everything, even an earlier refusal. For a valid pattern, a page
        // that cannot be edited comes before the model's answer: with both present, the refusal to
        // edit is shown and not "existe déjà".
        EXPECT_EQ(
            ExclusionsViewModel::formMessage(c.kind, c.pattern, c.addError, c.canEdit, c.local),
            c.expected);
        // Depends on kind and pattern alone. "cache" can still be submitted after the model
        // refused it or while the page is disabled, so the caller has to look at canEdit itself.
        EXPECT_EQ(ExclusionsViewModel::canSubmit(c.kind, c.pattern), c.submits);
    }
}

TEST(ExclusionsViewModelTest, GroupsShowOnWhileOnePresetIsOn) {
    RulesModel r;
    ExclusionsViewModel viewModel(*r.model);
    // One entry for each group of suggestions, all of them on in a fresh profile.
    EXPECT_EQ(viewModel.state().suggestionsEnabled, (std::array{true, true, true, true}));
    SyncProfile profile = r.model->profile();
    for (ExclusionRule& rule : profile.exclusionRules) {
        // Leaves a single editor preset on. The group must still show as on, so one enabled rule
        // is enough.
        if (suggestionForRuleID(rule.id) == ExclusionSuggestion::editors)
            rule.isEnabled = rule.pattern == QStringLiteral(".zed");
        // Switches off the whole group, the only case in which it may show as off. Its entry is
        // the first one in the array compared below.
        if (suggestionForRuleID(rule.id) == ExclusionSuggestion::versionControl)
            rule.isEnabled = false;
    }
    AppModelTestAccess(*r.model).setProfile(profile);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.state().suggestionsEnabled, (std::array{false, true, true, true}));

    AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::transferring);
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewModel.state().canEdit);
    // add returns a text when it refuses and nothing when it succeeds. While busy it gives the
    // same sentence as the form's message.
    EXPECT_EQ(viewModel.add(RuleKind::fileName, QStringLiteral("notes.txt")),
              ExclusionsViewModel::refusalText());
    EXPECT_EQ(r.model->profile(), profile);
}

TEST(OwnExclusionsModelTest, FollowsTheProfileByRowsAndLeavesPresetsOut) {
    RulesModel r;
    ExclusionsViewModel viewModel(*r.model);
    std::unique_ptr<OwnExclusionsModel> own(viewModel.makeOwnExclusions(nullptr));
    QAbstractItemModelTester tester(own.get(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The profile already holds the presets, so an empty list shows that they are filtered out.
    EXPECT_EQ(own->rowCount(), 0);
    QSignalSpy resets(own.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(own.get(), &QAbstractItemModel::dataChanged);
    // A false result means no error text, so each of the three patterns was accepted.
    for (const char* pattern : {"a", "b", "c"})
        EXPECT_FALSE(viewModel.add(RuleKind::fileName, QString::fromLatin1(pattern)));
    ASSERT_EQ(own->rowCount(), 3);
    // The id is read back from the row because add does not return it.
    const QString middle = own->index(1).data(OwnExclusionsModel::idRole).toString();
    viewModel.setRuleEnabled(middle, false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(own->index(1).data(Qt::CheckStateRole), Qt::Unchecked);
    // Changes preset rules in the same profile. The list hears of the new profile but finds its
    // own rows equal, so it must not announce a change.
    viewModel.setSuggestionEnabled(ExclusionSuggestion::editors, false);
    EXPECT_EQ(changed.count(), 1) << "presets are not listed";
    viewModel.remove(middle);
    ASSERT_EQ(own->rowCount(), 2);
    // "c" moves up from row 2 to row 1 once the middle rule is gone.
    EXPECT_EQ(own->index(1).data(Qt::DisplayRole), QStringLiteral("c"));
    EXPECT_EQ(resets.count(), 0);
}

} // namespace
} // namespace vistrel
