// The "Modèles de règles" sheet as a person drives it, with the pointer and with the keyboard
// alone, on the real model over real files: renaming in place, exporting, deleting, the list
// following the saved templates by rows while a row is renamed, and an error the model raises
// under the open sheet, shown by the shell's alert above it.
#include "ui/rules/RuleTemplateManageSheet.h"

#include "app/viewmodels/RuleTemplateListModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "rules/RuleTemplateFile.h"
#include "ui/rules/RulePagesFixture.h"
#include "ui/rules/RuleTemplateRowDelegate.h"
#include "ui/shell/RootPrompts.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace vistrel {
namespace {

using Part = RowDelegate::Part;
using Sheet = RuleTemplateSheet;

constexpr int manageSheetFuse = 20000;

class RuleTemplateManageSheetTest : public testing::RulePagesFixture {
protected:
    void SetUp() override {
        RulePagesFixture::SetUp();
        makeModel(profile);
        first = saved(QStringLiteral("Premier"), 2);
        second = saved(QStringLiteral("Second"), 1);
        access().setRuleTemplates({first, second});
    }

    static RuleTemplate saved(const QString& name, int rules) {
        std::vector<ProtectionRule> protections;
        for (int i = 0; i < rules; ++i)
            protections.push_back(testing::customRule(QStringLiteral("custom.%1").arg(i),
                                                      QStringLiteral("file-%1.txt").arg(i)));
        RuleTemplate made = RuleTemplate::make(name, protections, {}, Date{790000000});
        made.id = QUuid::createUuid();
        return made;
    }

    RuleTemplateManageSheet* openSheet() {
        RulesView* page = openRules();
        menu = placeTemplates(page, ProfilePage::protections);
        menu->present(Sheet{Sheet::Kind::manage, {}, false});
        settle();
        auto* sheet = qobject_cast<RuleTemplateManageSheet*>(menu->sheet());
        EXPECT_NE(sheet, nullptr);
        return sheet;
    }

    static int rowOf(RuleTemplateManageSheet* sheet, const QUuid& id) {
        return sheet->templates()->indexOf(id).row();
    }
    static void clickOn(RuleTemplateManageSheet* sheet, const QUuid& id, Part part) {
        clickPart(sheet->list(), rowOf(sheet, id), part);
    }
    // A key where the keyboard sends it: to the widget that has the focus.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no widget takes the keys";
        QTest::keyClick(focused, key, modifiers);
        settle();
    }
    static void type(const QString& text) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no widget takes the keys";
        QTest::keyClicks(focused, text);
        settle();
    }
    // Offscreen, a menu or an alert that closes leaves no window active, where a desktop
    // hands the activation back to the window under it.
    static void backTo(QWidget* sheet) {
        settle();
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    }
    QString name(const QUuid& id) const {
        for (const RuleTemplate& kept : model->rules().ruleTemplates()) {
            if (kept.id == id)
                return kept.name;
        }
        return {};
    }

    RuleTemplate first;
    RuleTemplate second;
    RuleTemplatesMenu* menu = nullptr;
    QTemporaryDir folder;
};

TEST_F(RuleTemplateManageSheetTest, RenamesByReturnOrCheckAndClosesAfterTheLastDeletion) {
    RuleTemplateManageSheet* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->templates()->rowCount(), 2);

    clickOn(sheet, first.id, Part::rename);
    RuleTemplateNameEditor* editor = sheet->nameEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(sheet->renaming(), first.id);
    EXPECT_EQ(editor->field()->text(), QStringLiteral("Premier"));
    EXPECT_EQ(QApplication::focusWidget(), editor->field());
    editor->field()->setText(QStringLiteral(" \t "));
    settle();
    EXPECT_FALSE(editor->checkButton()->isEnabled());
    EXPECT_TRUE(editor->message()->isVisible());
    key(Qt::Key_Return);
    // Ignored while invalid: still renaming, "Terminé" not pressed.
    EXPECT_EQ(sheet->renaming(), first.id);
    EXPECT_EQ(menu->sheet(), sheet);
    EXPECT_EQ(name(first.id), QStringLiteral("Premier"));
    editor->field()->setText(QStringLiteral("Renommé"));
    settle();
    EXPECT_FALSE(editor->message()->isVisible());
    QSignalSpy saved(&model->rules(), &RulesFeatureModel::ruleTemplatesChanged);
    key(Qt::Key_Return);
    EXPECT_EQ(name(first.id), QStringLiteral("Renommé"));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(sheet->renaming());
    EXPECT_EQ(menu->sheet(), sheet);
    EXPECT_EQ(sheet->templates()->index(rowOf(sheet, first.id)).data().toString(),
              QStringLiteral("Renommé"));

    clickOn(sheet, second.id, Part::rename);
    ASSERT_NE(sheet->nameEditor(), nullptr);
    sheet->nameEditor()->field()->setText(QStringLiteral("Deuxième"));
    settle();
    click(sheet->nameEditor()->checkButton());
    EXPECT_EQ(name(second.id), QStringLiteral("Deuxième"));
    EXPECT_EQ(sheet->nameEditor(), nullptr);

    clickOn(sheet, first.id, Part::remove);
    ASSERT_NE(sheet->deletionAlert(), nullptr);
    EXPECT_EQ(sheet->deletionAlert()->windowTitle(),
              QStringLiteral("Supprimer le modèle « Renommé » ?"));
    click(sheet->deletionAlert()->confirmButton());
    EXPECT_EQ(model->rules().ruleTemplates().size(), 1u);
    EXPECT_EQ(menu->sheet(), sheet);
    EXPECT_EQ(sheet->templates()->rowCount(), 1);
    clickOn(sheet, second.id, Part::remove);
    click(sheet->deletionAlert()->confirmButton());
    EXPECT_TRUE(model->rules().ruleTemplates().empty());
    EXPECT_EQ(menu->sheet(), nullptr);
}

TEST_F(RuleTemplateManageSheetTest, EveryActionOfARowAnswersTheKeyboard) {
    RuleTemplateManageSheet* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    sheet->list()->setFocus(Qt::TabFocusReason);
    sheet->list()->setCurrentIndex(sheet->templates()->index(rowOf(sheet, second.id)));

    // F2 renames; Tab leads from the field to the check button, Space presses it.
    key(Qt::Key_F2);
    ASSERT_NE(sheet->nameEditor(), nullptr);
    EXPECT_EQ(sheet->renaming(), second.id);
    type(QStringLiteral("Clavier"));
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sheet->nameEditor()->checkButton());
    EXPECT_EQ(sheet->nameEditor()->checkButton()->accessibleName(), QStringLiteral("Renommer"));
    key(Qt::Key_Space);
    EXPECT_EQ(name(second.id), QStringLiteral("Clavier"));
    // The list has the keys again, on the renamed row; Return renames it again.
    EXPECT_EQ(QApplication::focusWidget(), sheet->list());
    key(Qt::Key_Return);
    ASSERT_EQ(sheet->renaming(), second.id);
    EXPECT_EQ(sheet->nameEditor()->field()->selectedText(), QStringLiteral("Clavier"));
    type(QStringLiteral("Deux fois"));
    key(Qt::Key_Return);
    EXPECT_EQ(name(second.id), QStringLiteral("Deux fois"));
    EXPECT_EQ(menu->sheet(), sheet);

    // Shift+F10 opens the row's options, each action named as its button.
    key(Qt::Key_F10, Qt::ShiftModifier);
    QMenu* options = sheet->options();
    ASSERT_NE(options, nullptr);
    QStringList labels;
    for (QAction* action : options->actions())
        labels << action->text();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Renommer"), QStringLiteral("Exporter"),
                                   QStringLiteral("Supprimer le modèle")}));
    const QString target = folder.filePath(QStringLiteral("Deux fois.vistrelrules"));
    savePicker->answer = target;
    for (const Qt::Key step : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(options, step);
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(target); }, manageSheetFuse));
    ASSERT_EQ(savePicker->requests.size(), 1u);
    EXPECT_EQ(savePicker->requests[0].proposedName, QStringLiteral("Deux fois.vistrelrules"));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(RuleTemplateFile::importTemplate(written.readAll(), Date{790000000}).name,
              QStringLiteral("Deux fois"));

    // Delete asks first; Escape keeps the template, Space on "Supprimer" deletes it.
    backTo(sheet);
    EXPECT_EQ(QApplication::focusWidget(), sheet->list());
    key(Qt::Key_Delete);
    ASSERT_NE(sheet->deletionAlert(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet->deletionAlert()));
    key(Qt::Key_Escape);
    EXPECT_EQ(sheet->deletionAlert(), nullptr);
    EXPECT_EQ(model->rules().ruleTemplates().size(), 2u);
    backTo(sheet);
    key(Qt::Key_Delete);
    ASSERT_NE(sheet->deletionAlert(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet->deletionAlert()));
    sheet->deletionAlert()->confirmButton()->setFocus();
    key(Qt::Key_Space);
    ASSERT_EQ(model->rules().ruleTemplates().size(), 1u);
    EXPECT_EQ(model->rules().ruleTemplates()[0].id, first.id);
}

TEST_F(RuleTemplateManageSheetTest, WhileTheModelTakesNoChangeNothingActsAndTheDraftStays) {
    RuleTemplateManageSheet* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->startRename(first.id);
    ASSERT_NE(sheet->nameEditor(), nullptr);
    sheet->nameEditor()->field()->setText(QStringLiteral("Brouillon"));
    access().setPhase(AppPhase::Kind::analyzing);
    settle();

    // The draft is kept, and neither Return nor the check button sends it.
    RuleTemplateNameEditor* editor = sheet->nameEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->field()->text(), QStringLiteral("Brouillon"));
    EXPECT_FALSE(editor->checkButton()->isEnabled());
    editor->field()->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(name(first.id), QStringLiteral("Premier"));
    EXPECT_EQ(sheet->renaming(), first.id);

    // No part of a row answers, nor its keys.
    const QModelIndex row = sheet->templates()->index(rowOf(sheet, second.id));
    EXPECT_TRUE(sheet->delegate()->parts(sheet->list()->visualRect(row), row).empty());
    keyOnRow(sheet->list(), row.row(), Qt::Key_Delete);
    keyOnRow(sheet->list(), row.row(), Qt::Key_F10, Qt::ShiftModifier);
    keyOnRow(sheet->list(), row.row(), Qt::Key_F2);
    EXPECT_EQ(sheet->deletionAlert(), nullptr);
    EXPECT_EQ(sheet->options(), nullptr);
    EXPECT_EQ(sheet->renaming(), first.id);

    access().setPhase(AppPhase::Kind::ready);
    settle();
    EXPECT_TRUE(sheet->nameEditor()->checkButton()->isEnabled());
    click(sheet->nameEditor()->checkButton());
    EXPECT_EQ(name(first.id), QStringLiteral("Brouillon"));
}

TEST_F(RuleTemplateManageSheetTest, TheListFollowsTheSavedTemplatesByRowsWhileARowIsRenamed) {
    RuleTemplateManageSheet* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    QSignalSpy resets(sheet->templates(), &QAbstractItemModel::modelReset);
    sheet->startRename(second.id);
    sheet->nameEditor()->field()->setText(QStringLiteral("En cours"));
    RuleTemplateNameEditor* editor = sheet->nameEditor();

    // Another window adds one before it, renames the other and drops it: the row being
    // renamed keeps its editor and its draft throughout.
    const RuleTemplate third = saved(QStringLiteral("Troisième"), 3);
    RuleTemplate renamed = first;
    renamed.name = QStringLiteral("Ailleurs");
    for (const std::vector<RuleTemplate>& list :
         {std::vector{third, first, second}, std::vector{third, renamed, second},
          std::vector{second, third}}) {
        access().setRuleTemplates(list);
        settle();
        ASSERT_EQ(sheet->templates()->rowCount(), int(list.size()));
        for (std::size_t row = 0; row < list.size(); ++row)
            EXPECT_EQ(sheet->templates()->index(int(row)).data().toString(), list[row].name);
        EXPECT_EQ(sheet->nameEditor(), editor);
        EXPECT_EQ(sheet->renaming(), second.id);
        EXPECT_EQ(editor->field()->text(), QStringLiteral("En cours"));
    }
    EXPECT_EQ(resets.count(), 0);

    // The template renamed goes away under its editor: rename mode ends with it.
    access().setRuleTemplates({third});
    settle();
    EXPECT_FALSE(sheet->renaming());
    EXPECT_EQ(sheet->nameEditor(), nullptr);
    EXPECT_EQ(menu->sheet(), sheet);
}

// The shell shows the model's error in its alert; with a rule templates sheet open, the alert
// comes above it, the keyboard dismisses it, and the sheet takes the keys again and finishes.
TEST_F(RuleTemplateManageSheetTest,
       AnErrorRaisedUnderTheOpenSheetShowsAboveItAndTheSheetWorksAfter) {
    RuleTemplateManageSheet* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    model->selectSection(AppSection::profiles);
    const ViewModelFactory factory(*model);
    auto* prompts = new RootPrompts(factory, window.get());
    settle();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    sheet->list()->setFocus(Qt::TabFocusReason);
    sheet->list()->setCurrentIndex(sheet->templates()->index(rowOf(sheet, first.id)));

    // The export's target is a folder: the model says the file could not be written.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.vistrelrules")));
    savePicker->answer = folder.filePath(QStringLiteral("taken.vistrelrules"));
    key(Qt::Key_Menu);
    ASSERT_NE(sheet->options(), nullptr);
    for (const Qt::Key step : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(sheet->options(), step);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts->errorAlert() != nullptr; }, manageSheetFuse));
    QMessageBox* alert = prompts->errorAlert();
    ASSERT_TRUE(QTest::qWaitForWindowActive(alert));
    EXPECT_EQ(alert->informativeText(),
              QStringLiteral("Le fichier de règles n’a pas pu être enregistré."));
    EXPECT_EQ(QApplication::activeModalWidget(), alert);
    EXPECT_EQ(alert->parentWidget(), window.get());
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    EXPECT_EQ(menu->sheet(), sheet);

    key(Qt::Key_Escape);
    EXPECT_EQ(prompts->errorAlert(), nullptr);
    EXPECT_FALSE(model->errorMessage());
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(QApplication::activeModalWidget(), sheet);
    EXPECT_EQ(QApplication::focusWidget(), sheet->list());

    // The sheet still renames from the keyboard, then closes with "Terminé".
    key(Qt::Key_Return);
    ASSERT_EQ(sheet->renaming(), first.id);
    type(QStringLiteral("Apres l'erreur"));
    key(Qt::Key_Return);
    EXPECT_EQ(name(first.id), QStringLiteral("Apres l'erreur"));
    sheet->doneButton()->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(menu->sheet(), nullptr);
}

} // namespace
} // namespace vistrel
