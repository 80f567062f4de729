// The rule templates' menu, apply sheet, banner and sheet identities without their widgets,
// the apply preview as an item model that follows the profile and the mode by rows, and the
// manage sheet's list, which follows the saved templates by rows.
#include "app/viewmodels/RuleTemplatesViewModel.h"

#include "app/RulesTestFixture.h"
#include "app/viewmodels/RuleApplicationModel.h"
#include "app/viewmodels/RuleTemplateListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::customRule;
using testing::RulesModel;
using Item = RuleTemplatesViewModel::MenuItem;
using ItemStatus = RuleApplicationItem::Status;
using TemplatesVM = RuleTemplatesViewModel;

// Tests the rule templates in two parts. Static functions of RuleTemplatesViewModel turn a
// hand-filled State, a list of application items or a change report into menu entries, counts,
// titles and links. Two item models are then driven through the AppModel: RuleApplicationModel
// compares one template with the profile, and RuleTemplateListModel shows the saved templates
// through the view model; both must answer changes with row signals and no reset. This helper
// makes a template with one protection and one exclusion, its id and date fixed so that sheet
// identities can be written out.
RuleTemplate twoRuleTemplate(const QString& name = QStringLiteral("WordPress maison")) {
    return RuleTemplate::make(
        QUuid::fromString(QStringLiteral("{6f1c2a3e-0000-4000-8000-000000000001}")), name,
        {customRule(QStringLiteral("custom.cfg"), QStringLiteral("wp-config.php"))},
        {ExclusionRule{QStringLiteral("custom.cache"), ProtectionRuleKind::directoryName,
                       QStringLiteral("cache"), true}},
        Date{790000000});
}

// Reduces the menu to its kinds, so that the whole order, dividers included, is checked in one
// comparison without the texts.
std::vector<Item::Kind> kinds(const std::vector<Item>& items) {
    std::vector<Item::Kind> result;
    for (const Item& item : items)
        result.push_back(item.kind);
    return result;
}

// The kind must be in the list, since the result of the search is dereferenced unchecked. For a
// repeated kind it gives the first entry. The reference is into the vector passed in and ends with
// it.
const Item& find(const std::vector<Item>& items, Item::Kind kind) {
    return *std::find_if(items.begin(), items.end(),
                         [kind](const Item& item) { return item.kind == kind; });
}

TEST(RuleTemplatesMenuTest, ItemsFollowTheTemplatesAndTheCustomRules) {
    using K = Item::Kind;
    const std::vector<K> withoutTemplates{
        K::header,  K::applySuggestion, K::applySuggestion, K::applySuggestion, K::divider,
        K::save,    K::manage,          K::divider,         K::import,          K::exportRules,
        K::divider, K::header,          K::remove};
    // Saved templates only put a header and one entry each in front; the rest of the menu keeps
    // its order.
    std::vector<K> withTemplates{K::header, K::applyTemplate, K::applyTemplate};
    withTemplates.insert(withTemplates.end(), withoutTemplates.begin(), withoutTemplates.end());

    TemplatesVM::State state;
    state.canEdit = true;
    std::vector<Item> items = TemplatesVM::menuItems(state);
    EXPECT_EQ(kinds(items), withoutTemplates);
    EXPECT_EQ(items.front().text, QStringLiteral("Suggestions Vistrel"));
    EXPECT_FALSE(items.front().enabled);
    // Manage needs at least one saved template, and remove needs at least one custom rule. This
    // state has neither, while save stays available all the same.
    EXPECT_FALSE(find(items, K::manage).enabled);
    EXPECT_FALSE(find(items, K::remove).enabled);
    EXPECT_TRUE(find(items, K::save).enabled);

    state.templates = {
        TemplatesVM::TemplateEntry{QUuid::createUuid(), QStringLiteral("Un"), 1, 0},
        TemplatesVM::TemplateEntry{QUuid::createUuid(), QStringLiteral("%@ %d"), 0, 0}};
    // A single custom exclusion is enough to enable remove; no custom protection is set here.
    state.customExclusionCount = 1;
    items = TemplatesVM::menuItems(state);
    EXPECT_EQ(kinds(items), withTemplates);
    EXPECT_EQ(items[0].text, QStringLiteral("Appliquer un modèle"));
    EXPECT_EQ(items[1].text, QStringLiteral("Un (1 règle)"));
    // The entry carries the id, so the choice does not depend on the name, which need not be
    // unique or even readable.
    EXPECT_EQ(items[1].templateID, state.templates[0].id);
    // A name that looks like a format stays as typed; a template without a rule says 0.
    EXPECT_EQ(items[2].text, QStringLiteral("%@ %d (0 règles)"));
    EXPECT_TRUE(find(items, K::manage).enabled);
    EXPECT_TRUE(find(items, K::remove).enabled);

    // Busy: the whole button waits (its state), the entries keep their own rules.
    state.canEdit = false;
    // The entries must come out equal with canEdit false: it is not an input of menuItems, and
    // whoever shows the menu has to disable the button.
    EXPECT_EQ(TemplatesVM::menuItems(state), items);
}

TEST(RuleTemplatesMenuTest, SuggestionEntriesAreNamedInTheLanguage) {
    TemplatesVM::State state;
    state.language = AppLanguage::english;
    // The state holds no templates and no rules, so the suggestions must be listed whatever the
    // profile contains.
    const std::vector<Item> items = TemplatesVM::menuItems(state);
    std::vector<RuleTemplateSuggestion> listed;
    for (const Item& item : items) {
        if (item.kind != Item::Kind::applySuggestion)
            continue;
        // Each entry of this kind must carry its suggestion; an empty one could not be
        // dereferenced here.
        listed.push_back(*item.suggestion);
        const RuleTemplate built = suggestionTemplate(*item.suggestion, AppLanguage::english);
        // The entry must announce the template that choosing it would build. Only the start is
        // compared, as more text may follow the name.
        EXPECT_TRUE(item.text.startsWith(built.name)) << item.text.toStdString();
    }
    // Each suggestion appears once, in the order of allRuleTemplateSuggestions.
    EXPECT_EQ(listed, std::vector<RuleTemplateSuggestion>(allRuleTemplateSuggestions.begin(),
                                                          allRuleTemplateSuggestions.end()));
}

TEST(RuleTemplateSheetTest, IdentityTellsTemplatesAndModesApart) {
    const RuleTemplate t = twoRuleTemplate();
    // The identity holds the template's id, in capitals and without braces, and the mode. Adding
    // and replacing with one template are therefore two different sheets.
    EXPECT_EQ(RuleTemplateSheet::apply(t, false).id(),
              QStringLiteral("apply:6F1C2A3E-0000-4000-8000-000000000001:false"));
    EXPECT_EQ(RuleTemplateSheet::apply(t, true).id(),
              QStringLiteral("apply:6F1C2A3E-0000-4000-8000-000000000001:true"));
    // The sheets that are not about one template are identified by their kind alone.
    EXPECT_EQ((RuleTemplateSheet{RuleTemplateSheet::Kind::save, {}, false}.id()),
              QStringLiteral("save"));
    EXPECT_EQ((RuleTemplateSheet{RuleTemplateSheet::Kind::manage, {}, false}.id()),
              QStringLiteral("manage"));
    EXPECT_EQ((RuleTemplateSheet{RuleTemplateSheet::Kind::remove, {}, false}.id()),
              QStringLiteral("remove"));
}

TEST(RuleApplySelectionTest, CountsAndTitlesFollowTicksAndMode) {
    // Every item gets the same rule, since only the id and the status matter for the counts.
    const auto item = [](const char* id, ItemStatus status) {
        return RuleApplicationItem{QString::fromLatin1(id),
                                   customRule(QStringLiteral("x"), QStringLiteral("x")), status};
    };
    // One item for each status. New and switched-off rules count as additions, a removed one as a
    // removal, and a rule already present as neither.
    const std::vector<RuleApplicationItem> items{
        item("protection:a", ItemStatus::new_), item("protection:b", ItemStatus::disabledInProfile),
        item("protection:c", ItemStatus::present),
        item("remove-protection:d", ItemStatus::removed)};
    const struct {
        const char* name;
        std::set<QString> skipped;
        bool replacing;
        int add, remove;
        QString title;
    } cases[] = {
        {"adding, all ticked", {}, false, 2, 1, QStringLiteral("Ajouter 2 règles")},
        {"one unticked",
         {QStringLiteral("protection:a")},
         false,
         1,
         1,
         QStringLiteral("Ajouter 1 règle")},
        {"both unticked",
         {QStringLiteral("protection:a"), QStringLiteral("protection:b")},
         false,
         0,
         1,
         QStringLiteral("Ajouter 0 règles")},
        {"replacing", {}, true, 2, 1, QStringLiteral("Remplacer : 2 ajoutées, 1 retirée")},
        // A removal line cannot be unticked, whatever the set holds.
        {"removal kept",
         {QStringLiteral("remove-protection:d")},
         true,
         2,
         1,
         QStringLiteral("Remplacer : 2 ajoutées, 1 retirée")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With nothing skipped, "a" and "b" are the 2 additions and "d" the 1 removal, so 3 ids
        // are selected; "c" never counts. Skipping "a" leaves 1 addition and 2 ids.
        const TemplatesVM::ApplySelection selection = TemplatesVM::applySelection(items, c.skipped);
        EXPECT_EQ(selection.addCount, c.add);
        EXPECT_EQ(selection.removeCount, c.remove);
        EXPECT_EQ(int(selection.selected.size()), c.add + c.remove);
        // The adding title leaves the removal count out even though it is passed as 1. Only the
        // replacing title names both numbers.
        EXPECT_EQ(TemplatesVM::applyTitle(c.replacing, selection.addCount, selection.removeCount,
                                          AppLanguage::french),
                  c.title);
    }
    // The participles follow another rule than the noun: "0 ajoutée" is singular and "2 ajoutées"
    // plural, whereas "0 règles" is plural.
    EXPECT_EQ(TemplatesVM::applyTitle(true, 0, 0, AppLanguage::french),
              QStringLiteral("Remplacer : 0 ajoutée, 0 retirée"));
    EXPECT_EQ(TemplatesVM::applyTitle(true, 1, 3, AppLanguage::english),
              QStringLiteral("Replace: 1 added, 3 removed"));
    EXPECT_EQ(TemplatesVM::removeTitle(1, AppLanguage::french), QStringLiteral("Retirer 1 règle"));
    EXPECT_EQ(TemplatesVM::removeTitle(5, AppLanguage::french), QStringLiteral("Retirer 5 règles"));
    EXPECT_EQ(TemplatesVM::removeTitle(0, AppLanguage::french), QStringLiteral("Retirer 0 règles"));
}

TEST(RuleChangeBannerRulesTest, LinkLeadsToTheOtherPageOnlyWhenItsFamilyChanged) {
    RuleChangeReport protectionsOnly;
    protectionsOnly.protections.added = 1;
    RuleChangeReport both = protectionsOnly;
    both.exclusions.removed = 2;
    const struct {
        const char* name;
        RuleChangeReport report;
        ProfilePage page;
        std::optional<ProfilePage> expected;
    } cases[] = {
        {"protections page, protections only", protectionsOnly, ProfilePage::protections,
         std::nullopt},
        {"exclusions page, protections only", protectionsOnly, ProfilePage::exclusions,
         ProfilePage::protections},
        {"protections page, both", both, ProfilePage::protections, ProfilePage::exclusions},
        {"another page", both, ProfilePage::session, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A link is given only on one of the two rule pages, and only if the other page's family
        // changed. With protections alone changed, the exclusions page links to protections and
        // the protections page to nothing; on the session page there is no link even when both
        // changed.
        EXPECT_EQ(TemplatesVM::linkTarget(c.report, c.page), c.expected);
    }
    // The name must come out as typed: neither the tags nor the format sign may be interpreted on
    // the way into the title.
    both.templateName = QStringLiteral("<b>%@</b>");
    EXPECT_EQ(TemplatesVM::bannerTitle(both, AppLanguage::french),
              QStringLiteral("Règles « <b>%@</b> » appliquées"));
    // The title depends on the template's name, not on the counts: this report has one protection
    // added, but without a name it reads as a removal.
    EXPECT_EQ(TemplatesVM::bannerTitle(protectionsOnly, AppLanguage::french),
              QStringLiteral("Règles personnalisées retirées"));
}

TEST(RuleApplicationModelTest, FollowsTicksModeAndProfileByRows) {
    RulesModel r;
    SyncProfile edited = r.model->profile();
    // The same rule as in the template but switched off, which is what gives the first line its
    // disabledInProfile status.
    ProtectionRule off = customRule(QStringLiteral("custom.cfg"), QStringLiteral("wp-config.php"));
    off.isEnabled = false;
    edited.protectionRules.push_back(off);
    edited.protectionRules.push_back(
        customRule(QStringLiteral("custom.old"), QStringLiteral("old")));
    AppModelTestAccess(*r.model).setProfile(edited);

    RuleApplicationModel lines(*r.model, twoRuleTemplate(), false);
    QAbstractItemModelTester tester(&lines, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&lines, &QAbstractItemModel::modelReset);
    // Two lines, one for each rule of the template. "custom.old" is only in the profile, so it has
    // no line while adding.
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.index(0).data(RuleApplicationModel::statusRole).toInt(),
              int(ItemStatus::disabledInProfile));
    EXPECT_EQ(lines.index(0).data(RuleApplicationModel::sectionTitleRole).toString(),
              QStringLiteral("Protections"));
    EXPECT_EQ(lines.index(1).data(RuleApplicationModel::sectionTitleRole).toString(),
              QStringLiteral("Exclusions"));
    EXPECT_EQ(lines.index(1).data(Qt::CheckStateRole), Qt::Checked);

    ASSERT_TRUE(lines.setData(lines.index(1), Qt::Unchecked, Qt::CheckStateRole));
    // The ids are prefixed by family, so a protection and an exclusion with the same rule id could
    // not be confused in the set.
    EXPECT_EQ(lines.skipped(), std::set<QString>{QStringLiteral("exclusion:custom.cache")});

    // Replacing adds the removal of the custom rule the template lacks, and ticks all again.
    lines.setReplacing(true);
    // The removal joins the protections, so the lines are now "custom.cfg", the removal of
    // "custom.old" and the exclusion, which moves from row 1 to row 2.
    ASSERT_EQ(lines.rowCount(), 3);
    EXPECT_TRUE(lines.skipped().empty());
    EXPECT_EQ(lines.index(1).data(RuleApplicationModel::idRole).toString(),
              QStringLiteral("remove-protection:custom.old"));
    // A removal has no box and refuses to be unticked, which matches applySelection counting it
    // whatever was skipped.
    EXPECT_FALSE(lines.index(1).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(lines.setData(lines.index(1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(lines.index(2).data(Qt::CheckStateRole), Qt::Checked);

    // The profile switches the rule on elsewhere: that line becomes present, unticked.
    r.model->setProtectionRuleEnabled(QStringLiteral("custom.cfg"), true);
    EXPECT_EQ(lines.index(0).data(RuleApplicationModel::statusRole).toInt(),
              int(ItemStatus::present));
    // The rule is already in force, so there is nothing left to add: the line stays for
    // information, unticked and disabled, where it was ticked by default before.
    EXPECT_EQ(lines.index(0).data(Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_FALSE(lines.index(0).flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(lines.index(0).data(RuleApplicationModel::statusTextRole).toString(),
              QStringLiteral("déjà protégé"));
    // Covers the untick, the change of mode and the change of profile together.
    EXPECT_EQ(resets.count(), 0);
}

// Pads the number to two digits, so that 1 ends the id with "01" and the last group keeps its
// twelve digits. Numbers from 0 to 99 give valid, distinct ids. All these templates hold the same
// single protection.
RuleTemplate savedTemplate(int number, const QString& name) {
    return RuleTemplate::make(
        QUuid::fromString(QStringLiteral("{6f1c2a3e-0000-4000-8000-0000000000%1}")
                              .arg(number, 2, 10, QLatin1Char('0'))),
        name, {customRule(QStringLiteral("custom.cfg"), QStringLiteral("wp-config.php"))}, {},
        Date{790000000});
}

TEST(RuleTemplateListModelTest, FollowsTheSavedTemplatesByRowsAndRenamesOnlyWhatTheModelTakes) {
    RulesModel r;
    AppModelTestAccess access(*r.model);
    const RuleTemplate a = savedTemplate(1, QStringLiteral("A")),
                       b = savedTemplate(2, QStringLiteral("B")),
                       c = savedTemplate(3, QStringLiteral("C")),
                       d = savedTemplate(4, QStringLiteral("D")),
                       e = savedTemplate(5, QStringLiteral("E"));
    // Keeps the id of "C", which is why the list must see a changed row and not one row leaving
    // and another coming.
    RuleTemplate renamed = c;
    renamed.name = QStringLiteral("C renommé");
    // Saved before the view model and the list exist, so the list starts with "A" and "B" and the
    // spies see only the later steps.
    access.setRuleTemplates({a, b});
    TemplatesVM viewModel(*r.model);
    RuleTemplateListModel list(viewModel);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&list, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // Adds up the rows covered by the signals, from first to last. The steps then hold whether the
    // model announces neighbouring rows together or one by one.
    const auto rows = [](const QSignalSpy& spy) {
        int total = 0;
        for (const QList<QVariant>& call : spy)
            total += call[2].toInt() - call[1].toInt() + 1;
        return total;
    };

    // Each step starts from the list the one before it left. Reordering turns A, C, B into B, A,
    // C, which takes one move of "B" from row 2 to row 0.
    const struct {
        const char* what;
        std::vector<RuleTemplate> saved;
        int inserted, removed, moved, changed;
    } steps[] = {
        {"one added between", {a, c, b}, 1, 0, 0, 0},
        {"one renamed", {a, renamed, b}, 0, 0, 0, 1},
        {"reordered", {b, a, renamed}, 0, 0, 1, 0},
        {"two removed apart", {a}, 0, 2, 0, 0},
        {"none left", {}, 0, 1, 0, 0},
        {"another list", {d, e}, 2, 0, 0, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // The counts are for one step alone, so what the previous one left has to go.
        for (QSignalSpy* spy : {&inserted, &removed, &moved, &changed})
            spy->clear();
        access.setRuleTemplates(step.saved);
        // The list catches up with the saved templates once queued events have run.
        QCoreApplication::processEvents();
        // An assertion and not an expectation: the rows are read by number below and have to
        // exist.
        ASSERT_EQ(list.rowCount(), int(step.saved.size()));
        for (std::size_t row = 0; row < step.saved.size(); ++row) {
            EXPECT_EQ(list.index(int(row)).data().toString(), step.saved[row].name);
            EXPECT_EQ(list.index(int(row)).data(RuleTemplateListModel::idRole).toUuid(),
                      step.saved[row].id);
            // Looking a template up by id must lead back to the same row, also after moves and
            // removals.
            EXPECT_EQ(list.indexOf(step.saved[row].id).row(), int(row));
        }
        // Inserted and removed are compared in rows, moved and changed in signals. In "two removed
        // apart", "B" at row 0 and "C" at row 2 are not neighbours, so two signals are needed for
        // the 2 rows.
        EXPECT_EQ(rows(inserted), step.inserted);
        EXPECT_EQ(rows(removed), step.removed);
        EXPECT_EQ(int(moved.count()), step.moved);
        EXPECT_EQ(int(changed.count()), step.changed);
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(list.index(0).data(RuleTemplateListModel::protectionCountRole).toInt(), 1);
    EXPECT_EQ(list.index(0).data(RuleTemplateListModel::exclusionCountRole).toInt(), 0);

    // A name the templates' rule refuses is not sent; a good one renames the template.
    const QModelIndex first = list.index(0);
    // This plain index is used until the end of the test. That holds because no row is inserted,
    // removed or moved from here on.
    ASSERT_TRUE(first.flags() & Qt::ItemIsEditable);
    // Empty, blank, too long at 101 characters, and holding a control character. Each must be
    // refused by setData itself, leaving the saved name alone.
    for (const QString& refused :
         {QString(), QStringLiteral("  "), QString(101, u'x'), QStringLiteral("a\tb")}) {
        EXPECT_FALSE(list.setData(first, refused, Qt::EditRole)) << refused.toStdString();
    }
    EXPECT_EQ(r.model->ruleTemplates()[0].name, QStringLiteral("D"));
    // The new name is in the AppModel as soon as setData returns; the row shows it after events
    // have been processed, when the saved templates come back to the list.
    ASSERT_TRUE(list.setData(first, QStringLiteral("D neuf"), Qt::EditRole));
    EXPECT_EQ(r.model->ruleTemplates()[0].name, QStringLiteral("D neuf"));
    QCoreApplication::processEvents();
    EXPECT_EQ(first.data().toString(), QStringLiteral("D neuf"));

    // While an operation runs, every row says so at once and no rename goes through.
    changed.clear();
    access.setPhase(AppPhase::Kind::analyzing);
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    // One signal spans rows 0 to 1, the whole list, because the change of phase alters the flags
    // of every row and a view has to ask for them again.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    EXPECT_FALSE(first.flags() & Qt::ItemIsEditable);
    // The refusal must come from setData too and not only from the flags, as an editor opened
    // before the operation began could still commit its text.
    EXPECT_FALSE(list.setData(first, QStringLiteral("Pendant l’analyse"), Qt::EditRole));
    EXPECT_EQ(r.model->ruleTemplates()[0].name, QStringLiteral("D neuf"));
    EXPECT_EQ(resets.count(), 0);
}

} // namespace
} // namespace vistrel
