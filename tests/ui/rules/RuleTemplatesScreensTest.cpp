// The rule templates as a person sees them, each state pictured by the shared harness in
// French light and dark, Italian and the long-text table, and checked for cut-off texts: the
// "Règles" menu, both pages with the change banner and the marks, and the apply, removal,
// save and manage sheets with their questions and messages.
#include "app/viewmodels/RuleApplicationModel.h"
#include "ui/rules/RuleChangeBanner.h"
#include "ui/rules/RulePagesFixture.h"
#include "ui/rules/RuleRemovalSheet.h"
#include "ui/rules/RuleTemplateApplySheet.h"
#include "ui/rules/RuleTemplateManageSheet.h"
#include "ui/rules/RuleTemplateRowDelegate.h"
#include "ui/rules/RuleTemplateSaveSheet.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace vistrel {
namespace {

using testing::customRule;
using Kind = ProtectionRuleKind;
using Sheet = RuleTemplateSheet;

// Every test brings a menu, page or sheet to a named state and hands it to one of two helpers.
// picture() serves a widget that stays open while the variants change around it; pictureOpened()
// serves a popup or alert, which is opened and closed once per variant. The profile built in SetUp
// and the template from siteTemplate() overlap on purpose, and the states pictured depend on that
// overlap, so a rule changed in one has to be weighed against the other.
class RuleTemplatesScreensTest : public testing::RulePagesFixture {
protected:
    void SetUp() override {
        RulePagesFixture::SetUp();
        SyncProfile edited = testing::completeProfile(QStringLiteral("Boutique en ligne"));
        // This rule has the same pattern and kind as the first rule of siteTemplate() but another
        // id. Being off here, it is the one that applying the template turns back on.
        ProtectionRule off = customRule(QStringLiteral("custom.uploads"),
                                        QStringLiteral("wp-content/uploads"), Kind::directoryPath);
        // The user's own names, shown as written in every language.
        off.name = QStringLiteral("Photos envoyées");
        off.isEnabled = false;
        edited.protectionRules.push_back(off);
        ProtectionRule env = customRule(QStringLiteral("custom.env"), QStringLiteral(".env"));
        env.name = QStringLiteral("Fichier .env");
        edited.protectionRules.push_back(env);
        ProtectionRule old = customRule(QStringLiteral("custom.old"), QStringLiteral("ancien-site"),
                                        Kind::directoryPath);
        old.name = QStringLiteral("Ancien site");
        edited.protectionRules.push_back(old);
        edited.exclusionRules.push_back(ExclusionRule{
            QStringLiteral("custom.psd"), Kind::fileExtension, QStringLiteral("psd"), true});
        edited.exclusionRules.push_back(ExclusionRule{QStringLiteral("custom.node"),
                                                      Kind::directoryName,
                                                      QStringLiteral("node_modules"), true});
        // The model is made last, from the finished profile: three custom protections and two
        // custom exclusions, the numbers behind the "removal-3-and-2" state.
        makeModel(edited);
    }

    void picture(QWidget& shown, const QString& state) {
        settle();
        // More than 20 distinct colours are asked of each variant's image, so a widget that
        // rendered as a flat surface fails here. The check does not stop at the first bad variant,
        // and the message names the state.
        for (const QImage& image : testing::pictureStandardVariants(shown, state))
            EXPECT_GT(testing::distinctColours(image), 20) << state.toStdString() << " looks blank";
    }
    // `over` is the window the opened part words itself in: the page's, or an open sheet's.
    void pictureOpened(const QString& state, const std::function<QWidget*()>& open,
                       const std::function<void(QWidget*)>& close, QWidget* over = nullptr) {
        QWidget& target = over ? *over : *window;
        // The order inside the loop matters: the variant is set on the target before open() runs,
        // because the part takes its language as it opens. It is then pictured, closed and
        // settled, so the next turn starts with nothing left open.
        for (const testing::PictureVariant& variant : testing::picturedVariants()) {
            testing::applyVariant(target, variant);
            QWidget* shown = open();
            // A null widget ends this helper with a fatal failure, which gtest allows only in a
            // function returning void; the calling test goes on with its next line.
            ASSERT_TRUE(shown) << state.toStdString();
            testing::pictureState(*shown, state, variant);
            close(shown);
            settle();
        }
        // The target goes back to the first standard variant, so whatever the test does next does
        // not start in the last language or theme pictured.
        testing::applyVariant(target, testing::standardVariants().front());
    }
    void pictureMenu(RuleTemplatesMenu* menu, const QString& state) {
        pictureOpened(
            state,
            [menu]() -> QWidget* {
                // popup() returns at once, where exec() would hold the loop until someone closed
                // the menu. The point (0, height) places it just under the button's left edge.
                menu->entries()->popup(menu->mapToGlobal(QPoint(0, menu->height())));
                settle();
                return menu->entries();
            },
            [](QWidget* shown) { shown->close(); });
    }

    // The template a site kept: the uploads (off in the profile), a page to keep, and the
    // caches; its name says what the menu and the sheets do with a long one.
    static RuleTemplate siteTemplate() {
        ProtectionRule uploads = customRule(
            QStringLiteral("custom.t1"), QStringLiteral("wp-content/uploads"), Kind::directoryPath);
        ProtectionRule config =
            customRule(QStringLiteral("custom.t2"), QStringLiteral("wp-config.php"));
        ProtectionRule env = customRule(QStringLiteral("custom.t3"), QStringLiteral(".env"));
        // The id is fixed, so separate calls give templates with the same identity: the deletion
        // question below finds its row from a fresh siteTemplate().
        return RuleTemplate::make(
            QUuid::fromString(QStringLiteral("{0b4c1e2d-0000-4000-8000-00000000000a}")),
            QStringLiteral("WordPress de l’agence, boutiques et catalogues saisonniers"),
            {uploads, config, env},
            {ExclusionRule{QStringLiteral("custom.t4"), Kind::fileExtension,
                           QStringLiteral("..sketch"), true},
             ExclusionRule{QStringLiteral("custom.t5"), Kind::directoryName,
                           QStringLiteral("node_modules"), true}},
            Date{790000000});
    }
};

TEST_F(RuleTemplatesScreensTest, MenuAndBanners) {
    RulesView* rules = openRules(QSize(900, 1500));
    RuleTemplatesMenu* menu = placeTemplates(rules, ProfilePage::protections);
    ASSERT_TRUE(menu);
    pictureMenu(menu, QStringLiteral("menu-without-templates"));
    access().setRuleTemplates({siteTemplate()});
    settle();
    pictureMenu(menu, QStringLiteral("menu-with-templates"));
    access().setPhase(AppPhase::Kind::analyzing);
    picture(*window, QStringLiteral("menu-disabled-while-busy"));
    // Back to ready before applying: apply() returns false and changes nothing while an analysis
    // runs.
    access().setPhase(AppPhase::Kind::ready);
    settle();

    // The template brings one rule back on and adds the others: the green banner, the marks.
    const RuleTemplate applied = siteTemplate();
    // The change goes straight to the view model, with no sheet in the way; the false asks for
    // adding, so rules missing from the template stay in the profile. Of its protections only
    // wp-config.php is new, since .env is already there and on.
    ASSERT_TRUE(
        templates().apply(applicationItems(applied, model->profile(), false), applied.name));
    picture(*window, QStringLiteral("protections-green-banner"));

    // The change is held by the model and not by a page, so the exclusions page opened afterwards
    // shows the same green banner.
    ExclusionsView* exclusions = openExclusions(QSize(900, 1400));
    placeTemplates(exclusions, ProfilePage::exclusions);
    picture(*window, QStringLiteral("exclusions-green-banner"));

    // The first flag stands for the protections, the second for the exclusions. Only protections
    // go here, so the exclusions page is pictured telling of a change made to the other family.
    ASSERT_TRUE(templates().removeCustomRules(true, false));
    picture(*window, QStringLiteral("exclusions-orange-banner"));
}

TEST_F(RuleTemplatesScreensTest, ApplySheet) {
    RulesView* rules = openRules();
    RuleTemplatesMenu* menu = placeTemplates(rules, ProfilePage::protections);
    menu->present(Sheet::apply(siteTemplate(), false));
    settle();
    auto* sheet = qobject_cast<RuleTemplateApplySheet*>(menu->sheet());
    ASSERT_TRUE(sheet);
    picture(*sheet, QStringLiteral("apply-adding"));
    // The same open sheet changes mode; nothing is applied by this.
    sheet->setReplacing(true);
    picture(*sheet, QStringLiteral("apply-replacing"));
    // confirm() in replace mode only raises the question. Rejecting it after each picture leaves
    // the profile untouched and lets the next variant ask again, and passing the sheet as the last
    // argument makes the variants apply to it.
    pictureOpened(
        QStringLiteral("apply-replacement-alert"),
        [&]() -> QWidget* {
            sheet->confirm();
            return sheet->replacementAlert();
        },
        [](QWidget* alert) { static_cast<QDialog*>(alert)->reject(); }, sheet);
    sheet->reject();
    settle();

    // Everything of this template is already in the profile, and on.
    const RuleTemplate present =
        RuleTemplate::make(QStringLiteral("Déjà là"),
                           {customRule(QStringLiteral("custom.p1"), QStringLiteral(".env"))},
                           {ExclusionRule{QStringLiteral("custom.p2"), Kind::fileExtension,
                                          QStringLiteral("psd"), true}},
                           Date{790000000});
    menu->present(Sheet::apply(present, false));
    settle();
    // The pointer is fetched again because the first sheet was rejected and this is another
    // dialog.
    sheet = qobject_cast<RuleTemplateApplySheet*>(menu->sheet());
    ASSERT_TRUE(sheet);
    picture(*sheet, QStringLiteral("apply-all-present"));
}

TEST_F(RuleTemplatesScreensTest, RemovalSheet) {
    RulesView* rules = openRules();
    RuleTemplatesMenu* menu = placeTemplates(rules, ProfilePage::protections);
    menu->present(Sheet{Sheet::Kind::remove, {}, false});
    settle();
    auto* sheet = qobject_cast<RuleRemovalSheet*>(menu->sheet());
    ASSERT_TRUE(sheet);
    // Three protections and two exclusions, as SetUp added them.
    picture(*sheet, QStringLiteral("removal-3-and-2"));
    // With both boxes cleared, no family is left to remove.
    sheet->protections().box->setChecked(false);
    sheet->exclusions().box->setChecked(false);
    picture(*sheet, QStringLiteral("removal-both-unticked"));
    sheet->protections().box->setChecked(true);
    sheet->exclusions().box->setChecked(true);
    savePicker->answer = std::nullopt;
    // The phase changes while the save dialog is open, after the click was accepted. The file can
    // still be written, but the removal that follows is refused and the sheet says so in its
    // message line.
    savePicker->whileOpen = [this] { access().setPhase(AppPhase::Kind::analyzing); };
    savePicker->answer = services.folder.filePath(QStringLiteral("Boutique.vistrelrules"));
    sheet->exportButton()->click();
    // The file is written on a worker, so the message comes some turns after the click; the wait
    // ends as soon as it shows, or fails after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->messageLine()->isVisible(); }, 20000));
    picture(*sheet, QStringLiteral("removal-refused"));
    access().setPhase(AppPhase::Kind::ready);
    // The refused sheet is closed first, because presenting a sheet of the same identity keeps the
    // one already open.
    sheet->reject();
    settle();

    // This time only the exclusions go, leaving a sheet with three protections and an empty second
    // family.
    ASSERT_TRUE(templates().removeCustomRules(false, true));
    settle();
    menu->present(Sheet{Sheet::Kind::remove, {}, false});
    settle();
    sheet = qobject_cast<RuleRemovalSheet*>(menu->sheet());
    ASSERT_TRUE(sheet);
    picture(*sheet, QStringLiteral("removal-without-exclusions"));
}

TEST_F(RuleTemplatesScreensTest, SaveAndManageSheets) {
    RulesView* rules = openRules();
    RuleTemplatesMenu* menu = placeTemplates(rules, ProfilePage::protections);
    menu->present(Sheet{Sheet::Kind::save, {}, false});
    settle();
    auto* save = qobject_cast<RuleTemplateSaveSheet*>(menu->sheet());
    ASSERT_TRUE(save);
    picture(*save, QStringLiteral("save-prefilled"));
    save->nameField()->clear();
    picture(*save, QStringLiteral("save-blank"));
    // A tab is not accepted in a template name, so this text brings up the message under the
    // field.
    save->nameField()->setText(QStringLiteral("Nom\tavec tabulation"));
    picture(*save, QStringLiteral("save-name-message"));
    save->reject();
    settle();

    RuleTemplate second = siteTemplate();
    // The copy needs an id of its own, because renaming and deletion address a template by id and
    // not by name.
    second.id = QUuid::fromString(QStringLiteral("{0b4c1e2d-0000-4000-8000-00000000000b}"));
    second.name = QStringLiteral("Laravel");
    access().setRuleTemplates({siteTemplate(), second});
    settle();
    menu->present(Sheet{Sheet::Kind::manage, {}, false});
    settle();
    auto* manage = qobject_cast<RuleTemplateManageSheet*>(menu->sheet());
    ASSERT_TRUE(manage);
    picture(*manage, QStringLiteral("manage-long-name"));
    manage->startRename(second.id);
    picture(*manage, QStringLiteral("manage-rename"));
    ASSERT_TRUE(manage->nameEditor());
    // The emptied field is pictured before anything is committed, so the message comes from the
    // typing itself.
    manage->nameEditor()->field()->clear();
    picture(*manage, QStringLiteral("manage-rename-message"));
    manage->commitRename();
    pictureOpened(
        QStringLiteral("manage-deletion-alert"),
        [&]() -> QWidget* {
            // The question is asked again for each variant and rejected each time, so the template
            // is still listed for the next one.
            manage->askDeletion(siteTemplate().id);
            return manage->deletionAlert();
        },
        [](QWidget* alert) { static_cast<QDialog*>(alert)->reject(); }, manage);
    // A row's options, as Menu or Shift+F10 opens them.
    pictureOpened(
        QStringLiteral("manage-options"),
        [&]() -> QWidget* {
            // Row 0 receives the key itself, so the options open by the keyboard's path and not by
            // a direct call.
            keyOnRow(manage->list(), 0, Qt::Key_Menu);
            return manage->options();
        },
        [](QWidget* options) { options->close(); }, manage);
}

} // namespace
} // namespace vistrel
