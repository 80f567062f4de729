// The exclusions page as a person drives it, on the real model: the preset groups, the own
// exclusions with their form and removal, the option, what waits while an operation runs, and
// the form's answer when the model refuses.
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/Switch.h"
#include "ui/rules/ExclusionAddSheet.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RulePagesFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vistrel {
namespace {

using Kind = ProtectionRuleKind;

// The tests click, type and press keys on the real page, then read back both the widgets and
// model->profile(), so a page that merely looks right still fails. Opening the page with
// openExclusions() comes first in each test, because the helpers below depend on it. Steps that
// change the model directly are followed by settle() before the widgets are read.
class ExclusionsViewTest : public testing::RulePagesFixture {
protected:
    void SetUp() override {
        RulePagesFixture::SetUp();
        makeModel();
    }
    // Presets and own exclusions share one vector in the profile and are told apart by rule id
    // alone. The filter keeps the profile's order, so own()[1] is the second own exclusion. The
    // result is a copy: call it again after a change, since an earlier result doesn't follow the
    // model.
    std::vector<ExclusionRule> own() const {
        std::vector<ExclusionRule> rules;
        for (const ExclusionRule& rule : model->profile().exclusionRules)
            if (!suggestionForRuleID(rule.id))
                rules.push_back(rule);
        return rules;
    }
    // The cast is unchecked, so it holds only while the exclusions page is the open one. Call
    // openExclusions() before this.
    ExclusionsViewModel& exclusions() {
        return *static_cast<ExclusionsViewModel*>(viewModel.get());
    }
    // Gives whatever sheet the page reports after the click, which is null if none opened. Tests
    // keep the pointer to tell later whether the same sheet is still open.
    ExclusionAddSheet* openSheet(ExclusionsView* page) {
        click(page->addButton());
        return page->addSheet();
    }
    // Typed as a person types: the field's own edit, not set by the page.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        // setText replaces the whole text, so a second call doesn't append to the first. It emits
        // textChanged but not textEdited, which is why the next line emits that by hand; a form
        // listening for edits would otherwise hear nothing.
        field->setText(text);
        Q_EMIT field->textEdited(text);
        settle();
    }
};

// Follows one exclusion from the empty page to the stored rule, then opens the form again to see
// that nothing of the first entry is left in it.
TEST_F(ExclusionsViewTest, AddingClosesOnceAddedAndTheFormStartsAfresh) {
    ExclusionsView* page = openExclusions();
    // The empty text and the list take turns: one is visible while the other is hidden, and they
    // swap once the first own exclusion is stored.
    EXPECT_TRUE(page->emptyText()->isVisible());
    EXPECT_FALSE(page->ownExclusions()->isVisible());
    ExclusionAddSheet* sheet = openSheet(page);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->width(), ExclusionAddSheet::sheetWidth);
    EXPECT_EQ(sheet->kindMenu()->currentText(), QStringLiteral("Tous les dossiers de ce nom"));
    EXPECT_EQ(sheet->patternField()->placeholderText(), QStringLiteral("archives"));
    EXPECT_FALSE(sheet->addButton()->isEnabled());

    type(sheet->patternField(), QStringLiteral("cache"));
    ASSERT_TRUE(sheet->addButton()->isEnabled());
    // Return in the field is used instead of a click, so this also covers the keyboard way to
    // submit. The check above matters, as a disabled button would mean the pattern was not
    // accepted yet.
    QTest::keyClick(sheet->patternField(), Qt::Key_Return);
    settle();
    // A null addSheet() is how the page tells that the form is gone. The old pointer must not be
    // used from here on, hence the new assignment below.
    EXPECT_FALSE(page->addSheet());
    ASSERT_EQ(own().size(), 1u);
    EXPECT_EQ(own().front().pattern, QStringLiteral("cache"));
    EXPECT_TRUE(page->ownExclusions()->isVisible());
    EXPECT_FALSE(page->emptyText()->isVisible());

    sheet = openSheet(page);
    EXPECT_EQ(sheet->kindMenu()->currentText(), QStringLiteral("Tous les dossiers de ce nom"));
    EXPECT_TRUE(sheet->patternField()->text().isEmpty());
}

TEST_F(ExclusionsViewTest, ATwinStaysInTheOpenSheetUntilThePatternChanges) {
    ExclusionsView* page = openExclusions();
    // add() returns something that tests true on refusal, so false means the exclusion was stored.
    ASSERT_FALSE(exclusions().add(Kind::fileName, QStringLiteral("Café.md")));
    settle();
    const QString exists = QStringLiteral("Cette exclusion existe déjà.");
    ExclusionAddSheet* sheet = openSheet(page);
    // The enum value doubles as the menu index, so the menu's entries must stay in the order of
    // ProtectionRuleKind.
    sheet->kindMenu()->setCurrentIndex(int(Kind::fileName));
    // Letter case and the decomposed accent are the same name.
    for (const QString& twin : {QStringLiteral("CAFÉ.md"), QStringLiteral("Cafe\u0301.md")}) {
        type(sheet->patternField(), twin);
        click(sheet->addButton());
        // Comparing pointers shows that the sheet stayed open, rather than closing and being
        // replaced by a new one.
        ASSERT_EQ(page->addSheet(), sheet);
        EXPECT_TRUE(sheet->messageLine()->isVisible());
        EXPECT_EQ(sheet->messageLine()->text(), exists);
    }
    // One letter shorter than the stored name, so no longer a twin. The message has to go on the
    // edit itself, without another attempt to add.
    type(sheet->patternField(), QStringLiteral("Cafe\u0301.m"));
    EXPECT_FALSE(sheet->messageLine()->isVisible());
    // A preset counts, its group switched off or not.
    click(page->suggestionSwitch(ExclusionSuggestion::versionControl));
    sheet->kindMenu()->setCurrentIndex(int(Kind::directoryName));
    // The kind is part of the match: .git is entered as a folder name, the way the preset holds
    // it.
    type(sheet->patternField(), QStringLiteral(".git"));
    click(sheet->addButton());
    EXPECT_EQ(sheet->messageLine()->text(), exists);
    // The one is Café.md from the start. own() leaves presets out, so a refused .git adds nothing
    // to the count.
    EXPECT_EQ(own().size(), 1u);
}

// A form that heard nothing closed as if the exclusion were added, and the next deployment
// sent the item.
TEST_F(ExclusionsViewTest, AnOperationStartedWhileTheSheetIsOpenKeepsItOpenAndSaysSo) {
    ExclusionsView* page = openExclusions();
    ExclusionAddSheet* sheet = openSheet(page);
    type(sheet->patternField(), QStringLiteral("secret.txt"));
    // A copy taken before the phase changes, so it can be compared after the refused attempt.
    const SyncProfile before = model->profile();
    // The pattern is typed first and is acceptable, so what blocks the form from here on is the
    // phase alone.
    access().setPhase(AppPhase::Kind::analyzing);
    settle();
    // Return can reach the form even when its button is disabled, so this way in needs its own
    // refusal.
    QTest::keyClick(sheet->patternField(), Qt::Key_Return);
    settle();
    ASSERT_EQ(page->addSheet(), sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(sheet->messageLine()->isVisible());
    EXPECT_EQ(sheet->messageLine()->text(),
              QStringLiteral("Les exclusions ne peuvent pas être modifiées pour le moment."));
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    EXPECT_EQ(model->profile(), before);
    // The saved list is checked as well as the edited profile, since a change could reach one
    // without the other.
    EXPECT_EQ(model->profiles().front(), profile);

    // Once the analysis ends the same Return adds it.
    access().setPhase(AppPhase::Kind::awaitingConfirmation);
    settle();
    EXPECT_FALSE(sheet->messageLine()->isVisible());
    // Nothing is typed again: the refused attempt must have kept the pattern in the field for this
    // to add it.
    QTest::keyClick(sheet->patternField(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(page->addSheet());
    EXPECT_EQ(own().size(), 1u);
}

// Goes through both ways to ask for removal, by mouse and by key, and both answers. Three rules
// are used so that a wrong row would show up in the question's text or in what is left.
TEST_F(ExclusionsViewTest, RemovalIsAskedWithThePatternAndItsDestination) {
    ExclusionsView* page = openExclusions();
    for (const char* pattern : {"a", "b", "c"})
        ASSERT_FALSE(exclusions().add(Kind::fileName, QString::fromLatin1(pattern)));
    settle();
    RowList* list = page->ownExclusions();
    ASSERT_EQ(list->model()->rowCount(), 3);
    // Rows count from zero in the order of adding, so row 1 is "b", the name the question must
    // show.
    clickPart(list, 1, RowDelegate::Part::remove);
    RuleAlert* alert = page->removalAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Retirer cette exclusion ?"));
    EXPECT_EQ(alert->text(),
              QStringLiteral("« b » pourra de nouveau être envoyé sur le serveur, et un élément "
                             "déjà présent remplacé ou supprimé, après une nouvelle analyse. "
                             "Aucun fichier n’est supprimé maintenant."));
    click(alert->cancelButton());
    EXPECT_EQ(own().size(), 3u);
    // Delete on the current row asks the same.
    keyOnRow(list, 1, Qt::Key_Delete);
    // Cancelling must not use up the question: the same row has to be able to raise it a second
    // time.
    ASSERT_TRUE(page->removalAlert());
    click(page->removalAlert()->confirmButton());
    ASSERT_EQ(own().size(), 2u);
    // Removing "b" from a, b, c leaves a, c, so index 1 is now "c".
    EXPECT_EQ(own()[1].pattern, QStringLiteral("c"));

    // A switch and Space change one rule; the list keeps its rows.
    clickPart(list, 0, RowDelegate::Part::toggle);
    EXPECT_FALSE(own()[0].isEnabled);
    keyOnRow(list, 0, Qt::Key_Space);
    EXPECT_TRUE(own()[0].isEnabled);

    // The profile is copied, changed in its protocol and put back, so the rules and their ids stay
    // and own()[0] is still "a". The question's words must follow the destination.
    SyncProfile local = model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    access().setProfile(local);
    settle();
    page->askRemoval(own()[0].id);
    ASSERT_TRUE(page->removalAlert());
    EXPECT_TRUE(page->removalAlert()->text().startsWith(
        QStringLiteral("« a » pourra de nouveau être copié dans le dossier local cible")));
}

TEST_F(ExclusionsViewTest, GroupsAndTheOptionFollowTheModel) {
    ExclusionsView* page = openExclusions();
    // The pointer is used again after the click, so the page has to keep this switch while its
    // state changes.
    Switch* editors = page->suggestionSwitch(ExclusionSuggestion::editors);
    EXPECT_TRUE(editors->isChecked());
    EXPECT_EQ(editors->accessibleName(), QStringLiteral("Réglages d’éditeurs"));
    click(editors);
    EXPECT_FALSE(editors->isChecked());
    // One switch stands for a group of rules, so each rule whose id leads back to the editors
    // group must be off. Rules of other groups are passed over.
    for (const ExclusionRule& rule : model->profile().exclusionRules) {
        if (suggestionForRuleID(rule.id) == ExclusionSuggestion::editors) {
            EXPECT_FALSE(rule.isEnabled);
        }
    }

    EXPECT_FALSE(page->optionSwitch()->isChecked());
    EXPECT_EQ(page->optionSwitch()->accessibleName(),
              QStringLiteral("Autoriser la modification des éléments exclus sur le serveur"));
    click(page->optionSwitch());
    EXPECT_TRUE(model->profile().showsRemoteExcludedItems);
    // Another destination: other words, the same value.
    SyncProfile local = model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    access().setProfile(local);
    settle();
    EXPECT_EQ(page->optionTitle()->text(),
              QStringLiteral("Autoriser la modification des éléments exclus dans le dossier local "
                             "cible"));
    // The new wording must not reset the value switched on above.
    EXPECT_TRUE(page->optionSwitch()->isChecked());
}

TEST_F(ExclusionsViewTest, EveryControlWaitsWhileAnOperationRunsOrTheProgramQuits) {
    ExclusionsView* page = openExclusions();
    ASSERT_FALSE(exclusions().add(Kind::fileName, QStringLiteral("a")));
    settle();
    // Asks the page for its controls on each call, so a widget replaced after a change of state
    // isn't checked through an old pointer.
    const auto controls = [&] {
        std::vector<QWidget*> all{page->addButton(), page->ownExclusions(), page->optionSwitch()};
        for (const ExclusionSuggestion group : allExclusionSuggestions)
            all.push_back(page->suggestionSwitch(group));
        return all;
    };
    // Each entry names one condition and the action that brings it about. The name goes into the
    // trace, so a failure tells which condition let a control through.
    const std::vector<std::pair<const char*, std::function<void()>>> spoils{
        {"testing", [&] { access().setPhase(AppPhase::Kind::testingConnection); }},
        {"analyzing", [&] { access().setPhase(AppPhase::Kind::analyzing); }},
        {"transferring", [&] { access().setPhase(AppPhase::Kind::transferring); }},
        {"stopping", [&] { access().setPhase(AppPhase::Kind::stopping); }},
        {"quitting", [&] { model->beginQuitting(); }},
        {"no saved profile", [&] { access().setProfiles({}); }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        spoil();
        settle();
        for (QWidget* control : controls()) {
            // Waiting means disabled but still shown: a control that hides instead would fail the
            // next check.
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
            EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        }
        // Taken after the condition is set, so the comparison measures the two clicks below and
        // not the condition's own effect.
        const SyncProfile before = model->profile();
        click(page->optionSwitch());
        clickPart(page->ownExclusions(), 0, RowDelegate::Part::toggle);
        EXPECT_EQ(model->profile(), before);
        EXPECT_FALSE(page->addSheet());
        // All three states are put back whichever one was changed, so the next condition is tested
        // alone.
        access().setPhase(AppPhase::Kind::ready);
        model->cancelQuitting();
        access().setProfiles({profile});
        settle();
    }
}

TEST_F(ExclusionsViewTest, AnotherProfileClosesTheFormAndTheQuestion) {
    const SyncProfile other = testing::completeProfile(QStringLiteral("Autre"));
    // Both profiles are in place before the page opens, so the later selectProfile() has an id to
    // find.
    access().setProfiles({profile, other});
    ExclusionsView* page = openExclusions();
    ASSERT_FALSE(exclusions().add(Kind::fileName, QStringLiteral("a")));
    settle();
    ASSERT_TRUE(openSheet(page));
    // Called directly, without a click on the row, so that the form and the question are open
    // together when the profile changes.
    page->askRemoval(own().front().id);
    ASSERT_TRUE(page->removalAlert());
    model->selectProfile(other.id);
    settle();
    EXPECT_FALSE(page->addSheet());
    EXPECT_FALSE(page->removalAlert());
}

TEST_F(ExclusionsViewTest, TheFormsTabOrderFollowsItsReading) {
    ExclusionsView* page = openExclusions();
    ExclusionAddSheet* sheet = openSheet(page);
    // A pattern enables the add button, the state in which a person would tab to it.
    type(sheet->patternField(), QStringLiteral("x"));
    sheet->kindMenu()->setFocus();
    QWidget* at = sheet->kindMenu();
    // The casts give the braced list a single element type; three different pointer types would
    // not compile here.
    for (QWidget* next : {static_cast<QWidget*>(sheet->patternField()),
                          static_cast<QWidget*>(sheet->cancelButton()),
                          static_cast<QWidget*>(sheet->addButton())}) {
        at = at->nextInFocusChain();
        // The focus chain is a ring through every widget of the window, including labels and
        // hidden ones. Those Tab would not stop at are skipped before comparing.
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible())
            at = at->nextInFocusChain();
        EXPECT_EQ(at, next) << next->objectName().toStdString();
    }
    // Escape closes it and keeps nothing.
    QTest::keyClick(sheet->patternField(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(page->addSheet());
    EXPECT_TRUE(own().empty());
}

} // namespace
} // namespace vistrel
