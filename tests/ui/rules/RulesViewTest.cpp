// The protections page and its editor as a person drives them, on the real model: the cards
// and their rows, the add button at the limit, what waits while an operation runs, the
// questions before a protection weakens, the editor's fields, "Choisir…" and its keys.
#include "app/viewmodels/ProtectionRulesModel.h"
#include "ui/design/Card.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/SymbolIcon.h"
#include "ui/rules/ProtectionCategoryLabel.h"
#include "ui/rules/ProtectionRuleEditor.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RulePagesFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace vistrel {
namespace {

using Kind = ProtectionRuleKind;
using Category = ProtectionCategory;
using testing::customRule;

// Asked when an edit changes what an enabled rule covers. Switching a rule off uses a longer text,
// spelled out in its own test. Both are compared whole, so a change of wording has to be made here
// too.
const QString shortChangeMessage =
    QStringLiteral("Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés "
                   "lors d’un transfert. Une nouvelle analyse sera nécessaire.");

// Each test starts with a model but no page. Rules added before openRules() are there when the
// page is built; rules added afterwards test that an open page follows the profile.
class RulesViewTest : public testing::RulePagesFixture {
protected:
    // This makes the model with the default profile. A test that needs another profile calls
    // makeModel() again before it opens the page.
    void SetUp() override {
        RulePagesFixture::SetUp();
        makeModel();
    }
    // Works on a copy of the open profile, so calls add up: a second call keeps the rules of the
    // first. It replaces the whole list of profiles with this single one, so a test that needs a
    // second profile must set the list after calling it.
    void addRules(const std::vector<ProtectionRule>& rules) {
        SyncProfile edited = model->profile();
        for (const ProtectionRule& rule : rules)
            edited.protectionRules.push_back(rule);
        edited.protectionRules = normalizedProtectionRules(edited.protectionRules);
        // The same value goes into the list of profiles and into the open profile. The tests read
        // rules from both, and a difference between the two would make their checks meaningless.
        access().setProfiles({edited});
        access().setProfile(edited);
    }
    // Returns null for an id the profile doesn't hold, which is how the removal test sees that a
    // rule is gone. Use the pointer at once, as the callers here do, since a later change of the
    // profile may replace the list it points into.
    const ProtectionRule* stored(const QString& id) const {
        for (const ProtectionRule& rule : model->profile().protectionRules)
            if (rule.id == id)
                return &rule;
        return nullptr;
    }
    // Typed as a person types: the field's own edit, not set by the page.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->setText(text);
        // QLineEdit sends textEdited only for a person's own typing, not for setText(), so the
        // signal is sent by hand. Without it, code that listens for that signal would miss the new
        // text.
        Q_EMIT field->textEdited(text);
        settle();
    }
};

// On a fresh profile two categories hold one built-in rule each and the other three are empty.
// Each card must show either its rules or its empty text, never both.
TEST_F(RulesViewTest, AllFiveCardsAndTheBuiltInsAlwaysShow) {
    RulesView* page = openRules();
    const Category order[] = {Category::security, Category::siteData, Category::clientData,
                              Category::activity, Category::archives};
    for (const Category category : order) {
        SCOPED_TRACE(rawValue(category).toStdString());
        ASSERT_TRUE(page->categoryCard(category)->isVisible());
        // One flag drives every expectation for a card: with a built-in rule the list shows, the
        // count is 1 and the title is in the primary colour; without one the empty text shows, the
        // count is 0 and the title is secondary.
        const bool builtIn = category == Category::security || category == Category::activity;
        EXPECT_EQ(page->rules(category)->isVisible(), builtIn);
        EXPECT_EQ(page->emptyCategoryText(category)->isVisible(), !builtIn);
        EXPECT_EQ(page->categoryCount(category)->text(), QString::number(builtIn ? 1 : 0));
        EXPECT_EQ(page->categoryLabel(category)->title()->palette().color(QPalette::WindowText),
                  designColor(builtIn ? DesignColor::primaryLabel : DesignColor::secondaryLabel,
                              page->palette()));
    }
    // The cards stand in their fixed order, the fixed rules last.
    for (int i = 1; i < 5; ++i)
        EXPECT_LT(page->categoryCard(order[i - 1])->y(), page->categoryCard(order[i])->y());
    EXPECT_LT(page->categoryCard(Category::archives)->y(), page->fixedRulesCard()->y());
    // A built-in rule has neither menu nor switch: a press there asks nothing.
    RowList* security = page->rules(Category::security);
    // The delegate says which areas of a row can be pressed. An empty answer for the built-in row
    // means that a mouse press has nothing to hit, so only the keys are left to try.
    auto* delegate = static_cast<RowDelegate*>(security->itemDelegate());
    EXPECT_TRUE(delegate
                    ->parts(security->visualRect(security->model()->index(0, 0)),
                            security->model()->index(0, 0))
                    .empty());
    // On a custom rule, Space asks about the switch and Menu opens the options, as later tests
    // show. Here the same two keys must do nothing.
    keyOnRow(security, 0, Qt::Key_Space);
    keyOnRow(security, 0, Qt::Key_Menu);
    EXPECT_FALSE(page->changeAlert());
    EXPECT_FALSE(page->optionsMenu());
    // The third fixed line depends on the destination. This is the wording for a server; the last
    // test checks the one for a local target folder.
    EXPECT_EQ(page->fixedRuleLines()[2]->text(),
              QStringLiteral("Un fichier distant inconnu n’est jamais supprimé."));
}

// The two built-in rules count towards the limit: 497 custom rules and 2 built-in ones make 499,
// which leaves room for exactly one more.
TEST_F(RulesViewTest, TheAddButtonStopsAtFiveHundredRules) {
    std::vector<ProtectionRule> rules;
    for (int i = 0; i < 497; ++i)
        rules.push_back(
            customRule(QStringLiteral("custom.%1").arg(i), QStringLiteral("f%1").arg(i)));
    addRules(rules);
    RulesView* page = openRules();
    // Guards the arithmetic of the test. If the number of built-in rules changed, or normalising
    // dropped a rule, the checks on either side of the limit would no longer test the limit.
    ASSERT_EQ(model->profile().protectionRules.size(), 499u);
    EXPECT_TRUE(page->addButton()->isEnabled());
    // The 500th rule arrives while the page is already open, so the button has to follow the
    // profile without the page being built again.
    addRules({customRule(QStringLiteral("custom.last"), QStringLiteral("last"))});
    settle();
    EXPECT_FALSE(page->addButton()->isEnabled());
    click(page->addButton());
    EXPECT_FALSE(page->editor());
}

// The phase is set directly and no real operation runs, so the test sees only how the page reacts
// to each phase.
TEST_F(RulesViewTest, EveryControlWaitsWhileAnOperationRuns) {
    addRules({customRule(QStringLiteral("custom.a"), QStringLiteral("a"))});
    RulesView* page = openRules();
    RowList* site = page->rules(Category::siteData);
    for (const auto phase : {AppPhase::Kind::testingConnection, AppPhase::Kind::analyzing,
                             AppPhase::Kind::transferring, AppPhase::Kind::stopping}) {
        SCOPED_TRACE(int(phase));
        access().setPhase(phase);
        settle();
        EXPECT_FALSE(page->addButton()->isEnabled());
        EXPECT_FALSE(site->isEnabled());
        EXPECT_TRUE(site->isVisible()) << "the rules stay in view";
        // First the way a person would try it, with a press on the switch of a disabled list.
        clickPart(site, 0, RowDelegate::Part::toggle);
        EXPECT_FALSE(page->changeAlert());
        // These calls go past the disabled controls and reach the page's own methods, which must
        // refuse by themselves. Disabling the widgets alone would not pass this part.
        page->toggle(QStringLiteral("custom.a"));
        page->edit(QStringLiteral("custom.a"));
        EXPECT_FALSE(page->changeAlert());
        EXPECT_FALSE(page->editor());
    }
    // These three phases don't count as a running operation, even the one that awaits a
    // confirmation. Each follows a phase already set, so this also proves that the controls come
    // back.
    for (const auto phase :
         {AppPhase::Kind::awaitingConfirmation, AppPhase::Kind::failed, AppPhase::Kind::ready}) {
        access().setPhase(phase);
        settle();
        EXPECT_TRUE(page->addButton()->isEnabled());
        EXPECT_TRUE(site->isEnabled());
    }
    // Without a saved profile, or while quitting, nothing may change either.
    access().setProfiles({});
    // The loop ended on the ready phase, so only the empty list of profiles can be what disables
    // the button here.
    settle();
    EXPECT_FALSE(page->addButton()->isEnabled());
}

// Only the weakening direction asks. The test goes through cancel, then confirm, then switching on
// again, and checks the stored rule after each step.
TEST_F(RulesViewTest, TurningASwitchOffAsksAndCancellingLeavesItOn) {
    addRules({customRule(QStringLiteral("custom.a"), QStringLiteral("a"))});
    RulesView* page = openRules();
    RowList* site = page->rules(Category::siteData);
    clickPart(site, 0, RowDelegate::Part::toggle);
    RuleAlert* alert = page->changeAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    // This text is longer than shortChangeMessage: it adds that the rule stays off until it is
    // turned on again, and points to the session page for a single transfer.
    EXPECT_EQ(alert->text(),
              QStringLiteral("Les éléments qui ne seront plus protégés pourront être modifiés ou "
                             "supprimés lors d’un transfert. La protection restera désactivée "
                             "jusqu’à ce que vous la réactiviez. Pour un envoi ponctuel, utilisez "
                             "plutôt Cette session. Une nouvelle analyse sera nécessaire."));
    // The roles matter as well as the texts: they tell the platform's dialog which button backs
    // out and which one does the damage.
    EXPECT_EQ(alert->buttonRole(alert->cancelButton()), QMessageBox::RejectRole);
    EXPECT_EQ(alert->buttonRole(alert->confirmButton()), QMessageBox::DestructiveRole);
    // While the question is open nothing has changed yet, neither the stored rule nor the state
    // the row shows. A switch that moved at the press would fail the next check.
    EXPECT_TRUE(stored(QStringLiteral("custom.a"))->isEnabled);
    EXPECT_EQ(site->model()->index(0, 0).data(Qt::CheckStateRole), Qt::Checked);
    // The confirmation waits, live, while an analysis runs.
    access().setPhase(AppPhase::Kind::analyzing);
    settle();
    // The question was opened while the model was ready, so its button must follow the phase after
    // opening and not just take the state it found.
    EXPECT_FALSE(alert->confirmButton()->isEnabled());
    access().setPhase(AppPhase::Kind::ready);
    settle();
    click(alert->cancelButton());
    EXPECT_FALSE(page->changeAlert());
    EXPECT_TRUE(stored(QStringLiteral("custom.a"))->isEnabled);

    // Space on the row asks the same; confirmed, the rule is switched off and stored.
    keyOnRow(site, 0, Qt::Key_Space);
    ASSERT_TRUE(page->changeAlert());
    click(page->changeAlert()->confirmButton());
    // The pointer is looked up afresh each time, because the confirmation has changed the profile
    // since the last look.
    EXPECT_FALSE(stored(QStringLiteral("custom.a"))->isEnabled);
    // The open profile alone isn't enough: the change must also reach the list of profiles. The
    // custom rule is expected last, after the built-in ones.
    EXPECT_EQ(model->profiles().front().protectionRules.back().isEnabled, false);
    // On again at once, without a question.
    clickPart(site, 0, RowDelegate::Part::toggle);
    EXPECT_FALSE(page->changeAlert());
    EXPECT_TRUE(stored(QStringLiteral("custom.a"))->isEnabled);
}

// Covers the menu by key and by press, then both answers to the removal question: cancelling keeps
// the rule, confirming takes it out of the profile.
TEST_F(RulesViewTest, TheOptionsEditOrAskToRemove) {
    addRules({customRule(QStringLiteral("custom.a"), QStringLiteral("a"))});
    RulesView* page = openRules();
    RowList* site = page->rules(Category::siteData);
    // Menu and Shift+F10 open the options as a press on "…" does.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        keyOnRow(site, 0, key, modifiers);
        ASSERT_TRUE(page->optionsMenu());
        EXPECT_TRUE(page->optionsMenu()->isVisible());
        // The menu is closed between the two keys, so one left over from the first can't satisfy
        // the checks for the second.
        page->optionsMenu()->close();
        settle();
    }
    clickPart(site, 0, RowDelegate::Part::options);
    ASSERT_TRUE(page->optionsMenu());
    const QList<QAction*> actions = page->optionsMenu()->actions();
    // The removal action is triggered by its position below, so the number and the order of the
    // actions are settled first.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Modifier"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Retirer la protection"));
    actions[1]->trigger();
    settle();
    RuleAlert* removal = page->removalAlert();
    ASSERT_TRUE(removal);
    EXPECT_EQ(removal->confirmButton()->text(), QStringLiteral("Retirer la protection"));
    click(removal->cancelButton());
    ASSERT_TRUE(stored(QStringLiteral("custom.a")));
    // Opens the question straight from the page this time, without going through the menu again.
    page->askRemoval(QStringLiteral("custom.a"));
    click(page->removalAlert()->confirmButton());
    EXPECT_FALSE(stored(QStringLiteral("custom.a")));
    // It was the only rule in its category, so the list hides again, as it does for the empty
    // categories in the first test.
    EXPECT_FALSE(site->isVisible());
}

// Follows the editor from untouched, through half filled, to valid, and then checks what was
// stored.
TEST_F(RulesViewTest, ANewRuleIsStoredAtOnceAndItsFieldsStartEmpty) {
    RulesView* page = openRules();
    click(page->addButton());
    ProtectionRuleEditor* editor = page->editor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowModality(), Qt::WindowModal);
    EXPECT_EQ(editor->width(), ProtectionRuleEditor::sheetWidth);
    // A new rule starts as a folder with its content, in the site's data. The example in the
    // pattern field belongs to that kind and changes with it.
    EXPECT_EQ(editor->kindMenu()->currentText(), QStringLiteral("Un dossier et son contenu"));
    EXPECT_EQ(editor->categoryMenu()->currentText(), QStringLiteral("Données du site"));
    EXPECT_TRUE(editor->nameField()->text().isEmpty());
    EXPECT_TRUE(editor->patternField()->text().isEmpty());
    EXPECT_EQ(editor->patternField()->placeholderText(), QStringLiteral("private/archives"));
    // An untouched editor isn't scolded: the button is disabled but no message explains why until
    // something has been typed.
    EXPECT_FALSE(editor->messageLine()->isVisible());
    EXPECT_FALSE(editor->applyButton()->isEnabled());

    // A pattern before a name: the name's message, in orange, and still no button.
    type(editor->patternField(), QStringLiteral("private/archives"));
    EXPECT_EQ(editor->messageLine()->text(),
              QStringLiteral("Donnez un nom de 1 à 100 caractères à la protection."));
    EXPECT_FALSE(editor->applyButton()->isEnabled());
    type(editor->nameField(), QStringLiteral("Archives"));
    EXPECT_FALSE(editor->messageLine()->isVisible());
    ASSERT_TRUE(editor->applyButton()->isEnabled());
    // Return in a field applies once, and the sheet closes.
    const std::size_t before = model->profile().protectionRules.size();
    // Return could reach both the field and a default button. The size going up by exactly one,
    // and not by two, proves that the rule was applied a single time.
    QTest::keyClick(editor->nameField(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(page->editor());
    // A new rule only adds protection, so there is nothing to ask.
    EXPECT_FALSE(page->changeAlert());
    ASSERT_EQ(model->profile().protectionRules.size(), before + 1);
    EXPECT_EQ(model->profile().protectionRules.back().pattern, QStringLiteral("private/archives"));
    EXPECT_TRUE(page->rules(Category::siteData)->isVisible());
}

// Three edits of one rule: a name, which changes nothing covered; a pattern that is cancelled; and
// a pattern that is confirmed.
TEST_F(RulesViewTest, AnEditOfWhatIsCoveredAsksOnlyOnceTheEditorIsClosed) {
    addRules(
        {customRule(QStringLiteral("custom.a"), QStringLiteral("private"), Kind::directoryPath)});
    RulesView* page = openRules();
    page->edit(QStringLiteral("custom.a"));
    ASSERT_TRUE(page->editor());
    // A new name alone is stored without a question.
    type(page->editor()->nameField(), QStringLiteral("Privé"));
    click(page->editor()->applyButton());
    EXPECT_FALSE(page->changeAlert());
    EXPECT_EQ(stored(QStringLiteral("custom.a"))->name, QStringLiteral("Privé"));

    // The pattern in capitals asks, with the short message; "Annuler" drops the edit.
    page->edit(QStringLiteral("custom.a"));
    // Only the case of one letter differs from the stored pattern, and that already counts as a
    // change of what is covered.
    type(page->editor()->patternField(), QStringLiteral("Private"));
    click(page->editor()->applyButton());
    // The editor must be gone by the time the question shows, so that two window-modal sheets are
    // never open together.
    EXPECT_FALSE(page->editor());
    ASSERT_TRUE(page->changeAlert());
    EXPECT_EQ(page->changeAlert()->text(), shortChangeMessage);
    click(page->changeAlert()->cancelButton());
    // Cancelling the question drops the whole edit: the stored pattern is still the old one, and
    // the closed editor doesn't come back.
    EXPECT_EQ(stored(QStringLiteral("custom.a"))->pattern, QStringLiteral("private"));

    page->edit(QStringLiteral("custom.a"));
    type(page->editor()->patternField(), QStringLiteral("public"));
    click(page->editor()->applyButton());
    click(page->changeAlert()->confirmButton());
    EXPECT_EQ(stored(QStringLiteral("custom.a"))->pattern, QStringLiteral("public"));
}

// Walks through the five kinds in one open editor, then looks at the category and the icon that
// result.
TEST_F(RulesViewTest, TheKindDecidesChoisirAndAnExtensionIsAnActivity) {
    RulesView* page = openRules();
    click(page->addButton());
    ProtectionRuleEditor* editor = page->editor();
    EXPECT_TRUE(editor->chooseButton()->isVisible());
    // Kinds that name a path inside the profile offer the button; kinds that match a bare name or
    // an extension don't. The extension must stay last, because the check after the loop relies on
    // the category it leaves behind.
    const struct {
        Kind kind;
        bool choose;
        const char* placeholder;
    } kinds[] = {
        {Kind::exactFile, true, "private/config.php"},
        {Kind::directoryPath, true, "private/archives"},
        {Kind::directoryName, false, "archives"},
        {Kind::fileName, false, "secret.key"},
        {Kind::fileExtension, false, "log"},
    };
    for (const auto& k : kinds) {
        // The enum's value is used as the index, so the menu has to list the kinds in the order of
        // the enum.
        editor->kindMenu()->setCurrentIndex(int(k.kind));
        // QComboBox sends activated only when a person picks an item, not for setCurrentIndex(),
        // so the signal is sent by hand here and below.
        Q_EMIT editor->kindMenu()->activated(int(k.kind));
        settle();
        EXPECT_EQ(editor->chooseButton()->isVisible(), k.choose);
        EXPECT_EQ(editor->patternField()->placeholderText(), QString::fromLatin1(k.placeholder));
    }
    // The editor started in the site's data, so it was picking the extension that moved the
    // category.
    EXPECT_EQ(editor->rule().category, Category::activity);
    editor->kindMenu()->setCurrentIndex(int(Kind::fileName));
    Q_EMIT editor->kindMenu()->activated(int(Kind::fileName));
    EXPECT_EQ(editor->rule().category, Category::activity) << "leaving it keeps the category";
    // The title's icon follows the category and the kind.
    editor->categoryMenu()->setCurrentIndex(int(Category::security));
    Q_EMIT editor->categoryMenu()->activated(int(Category::security));
    // The kind is still a file name at this point; with the security category the icon becomes the
    // key.
    EXPECT_EQ(editor->titleIcon()->symbol(), Symbol::key);
}

TEST_F(RulesViewTest, ChoisirRelativisesTheChosenItemAndSaysWhenItIsOutside) {
    RulesView* page = openRules();
    click(page->addButton());
    ProtectionRuleEditor* editor = page->editor();
    editor->kindMenu()->setCurrentIndex(int(Kind::exactFile));
    Q_EMIT editor->kindMenu()->activated(int(Kind::exactFile));

    filePicker->answer = {QStringLiteral("/home/ada/site/private/config.php")};
    click(editor->chooseButton());
    settle();
    ASSERT_EQ(filePicker->requests.size(), 1u);
    // The dialog opens in the profile's source folder, the same folder the chosen path is made
    // relative to.
    EXPECT_EQ(filePicker->requests[0].startFolder, QStringLiteral("/home/ada/site"));
    EXPECT_TRUE(filePicker->requests[0].showsHiddenFiles);
    EXPECT_FALSE(filePicker->requests[0].allowsSeveral);
    // The source folder is cut from the answer: "/home/ada/site/private/config.php" becomes
    // "private/config.php". The name was still empty, so it takes the last part, "config.php".
    EXPECT_EQ(editor->patternField()->text(), QStringLiteral("private/config.php"));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("config.php"));

    filePicker->answer = {QStringLiteral("/etc/passwd")};
    click(editor->chooseButton());
    settle();
    // A path outside the source folder can't be expressed as a pattern, so the earlier pattern
    // stays and only the message appears.
    EXPECT_EQ(editor->patternField()->text(), QStringLiteral("private/config.php"));
    EXPECT_EQ(editor->messageLine()->text(),
              QStringLiteral("Choisissez un élément situé dans le dossier local du profil."));
    // A change of kind clears it; a folder is chosen in the folder dialog, no folder made.
    editor->kindMenu()->setCurrentIndex(int(Kind::directoryPath));
    Q_EMIT editor->kindMenu()->activated(int(Kind::directoryPath));
    settle();
    EXPECT_FALSE(editor->messageLine()->isVisible());
    folderChooser->answer = QStringLiteral("/home/ada/site/uploads");
    click(editor->chooseButton());
    settle();
    ASSERT_EQ(folderChooser->requests.size(), 1u);
    EXPECT_FALSE(folderChooser->requests[0].allowsNewFolders);
    EXPECT_TRUE(folderChooser->requests[0].showsHiddenFiles);
    EXPECT_EQ(editor->patternField()->text(), QStringLiteral("uploads"));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("config.php")) << "a name stays";

    // An answer that comes after the sheet closed changes nothing.
    folderChooser->gate.close();
    click(editor->chooseButton());
    click(editor->cancelButton());
    EXPECT_FALSE(page->editor());
    folderChooser->gate.open();
    settle();
}

// A chosen path is made relative to the source folder, so without one the button can't give a
// pattern. It stays visible, because the default kind does offer it, but it is disabled.
TEST_F(RulesViewTest, ChoisirWaitsWithoutASourceFolder) {
    SyncProfile noSource = testing::completeProfile(QStringLiteral("Site"));
    noSource.sourcePath.clear();
    makeModel(noSource);
    RulesView* page = openRules();
    click(page->addButton());
    EXPECT_TRUE(page->editor()->chooseButton()->isVisible());
    EXPECT_FALSE(page->editor()->chooseButton()->isEnabled());
}

// The editor and the questions belong to the profile they were opened for. A change of profile
// must drop them, or an answer could land on the wrong one.
TEST_F(RulesViewTest, AnotherProfileClosesTheEditorTheQuestionsAndTheMenu) {
    addRules({customRule(QStringLiteral("custom.a"), QStringLiteral("a"))});
    const SyncProfile other = testing::completeProfile(QStringLiteral("Autre"));
    // This must come after addRules(), which would reduce the list to one profile again.
    access().setProfiles({model->profile(), other});
    RulesView* page = openRules();
    // Goes to the other profile and back, so the checks that follow also prove that returning
    // doesn't reopen what was closed, and the next step finds its rule again.
    const auto selectOther = [&] {
        model->selectProfile(other.id);
        settle();
        model->selectProfile(profile.id);
        settle();
    };
    click(page->addButton());
    ASSERT_TRUE(page->editor());
    selectOther();
    EXPECT_FALSE(page->editor());
    clickPart(page->rules(Category::siteData), 0, RowDelegate::Part::toggle);
    ASSERT_TRUE(page->changeAlert());
    selectOther();
    EXPECT_FALSE(page->changeAlert());
    page->askRemoval(QStringLiteral("custom.a"));
    ASSERT_TRUE(page->removalAlert());
    selectOther();
    EXPECT_FALSE(page->removalAlert());
    // None of the dropped questions counted as a yes: the rule is still there and still on.
    EXPECT_TRUE(stored(QStringLiteral("custom.a"))->isEnabled);
}

// The confirming button isn't in the list because it is disabled while the fields are empty, and
// Tab passes over it.
TEST_F(RulesViewTest, TheEditorsTabOrderFollowsItsReading) {
    RulesView* page = openRules();
    click(page->addButton());
    ProtectionRuleEditor* editor = page->editor();
    editor->nameField()->setFocus();
    const std::vector<QWidget*> order{editor->kindMenu(), editor->patternField(),
                                      editor->chooseButton(), editor->categoryMenu(),
                                      editor->cancelButton()};
    QWidget* at = editor->nameField();
    for (QWidget* next : order) {
        at = at->nextInFocusChain();
        // nextInFocusChain() gives every widget in the chain, including those that Tab would skip.
        // The loop passes over hidden and disabled ones and those that don't take Tab.
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible() || !at->isEnabled())
            at = at->nextInFocusChain();
        EXPECT_EQ(at, next) << next->objectName().toStdString();
    }
}

TEST_F(RulesViewTest, HelpAndWordingFollowTheProfileAndItsDestination) {
    RulesView* page = openRules();
    InfoPopoverButton* help = page->header()->helpButton();
    help->showHelp();
    ASSERT_TRUE(help->popover());
    // The help is read from the button's accessible description, so the check covers what a screen
    // reader is given.
    EXPECT_TRUE(help->button()->accessibleDescription().startsWith(
        QStringLiteral("Ces protections s’appliquent uniquement au profil « Site ».")));
    EXPECT_TRUE(help->button()->accessibleDescription().contains(QStringLiteral("sur le serveur")));
    SyncProfile local = model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    // A name with markup and a placeholder in it must come out letter for letter. Text inserted
    // before a further arg() call would have its "%1" replaced.
    local.name = QStringLiteral("<b>%1</b>");
    // The help is still open when the profile changes, so its text has to follow without being
    // shown again.
    access().setProfile(local);
    settle();
    EXPECT_TRUE(help->button()->accessibleDescription().startsWith(
        QStringLiteral("Ces protections s’appliquent uniquement au profil « <b>%1</b> ».")));
    EXPECT_TRUE(help->button()->accessibleDescription().contains(
        QStringLiteral("dans le dossier local cible")));
    EXPECT_EQ(page->fixedRuleLines()[2]->text(),
              QStringLiteral("Un fichier inconnu du dossier local cible n’est jamais supprimé."));
    help->hideHelp();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Profils"));
    // A second page on the same view model, made with false as its last argument, carries its own
    // title instead of the one shared with the profile pages.
    RulesView standalone(*static_cast<RulesViewModel*>(viewModel.get()), false);
    setEnvironmentLanguage(&standalone, AppLanguage::french);
    EXPECT_EQ(standalone.windowTitle(), QStringLiteral("Protection"));
}

} // namespace
} // namespace vistrel
