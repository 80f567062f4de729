// What the rule editor and the exclusion form do with input a rule may not hold: each case
// shows its own message, the button waits, and neither Return nor the button stores anything
// (the profile, the saved list and the plan stay as they were).
#include "ui/rules/ExclusionAddSheet.h"
#include "ui/rules/ProtectionRuleEditor.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RulePagesFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vistrel {
namespace {

using Kind = ProtectionRuleKind;

// These texts are compared letter for letter with what the forms show. This one answers for more
// than wildcards: spaces in the editor, a backslash, a line break, a NUL and patterns that are too
// long get it too.
const QString pattern =
    QStringLiteral("Saisissez un chemin ou un nom sans caractère générique (* ou ?).");
// Meant for the shape of a path, such as "/", "..", "a/../b" or "a//b", where the characters
// themselves are allowed.
const QString relative =
    QStringLiteral("Utilisez un chemin relatif au dossier local, sans / initial, . ni ...");
const QString nameOnly = QStringLiteral("Saisissez uniquement un nom, sans chemin de dossier.");
// The editor's one answer to a refused name, whether it is blank, too long or holds a control
// character.
const QString nameMessage = QStringLiteral("Donnez un nom de 1 à 100 caractères à la protection.");

// Each test starts with a plan of one change awaiting confirmation. A form that stored something
// by mistake can then be caught by the profile, the saved list, the plan or the need for saving.
class RuleFormsBadInputTest : public testing::RulePagesFixture {
protected:
    void SetUp() override {
        RulePagesFixture::SetUp();
        makeModel();
        SyncChange change;
        change.relativePath = QStringLiteral("index.html");
        access().setChanges({change});
        access().setPhase(AppPhase::Kind::awaitingConfirmation);
        // Read last, once the setup is done, so it is the value that a refused form must leave
        // alone.
        needsSaving = model->configurationNeedsSaving();
    }
    // The text as a paste gives it, so line breaks and NUL reach the field as they are.
    static void paste(QLineEdit* field, const QString& text) {
        field->setFocus();
        // Ctrl+V inserts at the cursor, so the old text has to go first. For the empty case this
        // is what leaves the field empty, as the paste then adds nothing.
        field->clear();
        if (text.contains(u'\n') || text.contains(QChar(0))) {
            field->setText(text);
            // setText alone doesn't emit textEdited. The signal carries the field's own text,
            // which is what the form will read, not the argument.
            Q_EMIT field->textEdited(field->text());
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        settle();
    }
    // Both the edited profile and the first saved one are compared with the same copy, so the two
    // must be equal when the caller takes it. The single change is the one planned in SetUp.
    void expectNothingStored(const SyncProfile& before) {
        EXPECT_EQ(model->profile(), before);
        EXPECT_EQ(model->profiles().front(), before);
        EXPECT_EQ(model->changes().size(), 1u);
        EXPECT_EQ(model->configurationNeedsSaving(), needsSaving);
    }
    bool needsSaving = false;
};

// The two optionals hold the message expected from each form. An empty one means that no message
// is shown, not that the pattern is accepted: the button must stay disabled in every case.
struct PatternCase {
    const char* label;
    QString text;
    Kind kind;
    std::optional<QString> editor;
    std::optional<QString> exclusion;
};

// The forms differ on one entry, three spaces: the editor shows a message while the exclusion form
// stays silent. An empty pattern is silent in both.
std::vector<PatternCase> patternCases() {
    QString graphemes;
    // Each pass adds one accented letter made of two UTF-16 units, giving 1,025 characters as read
    // but a QString of length 2,050.
    for (int i = 0; i < 1025; ++i)
        graphemes += QStringLiteral("e\u0301");
    return {
        {"empty", {}, Kind::directoryPath, {}, {}},
        {"spaces", QStringLiteral("   "), Kind::directoryPath, pattern, {}},
        {"a slash", QStringLiteral("/"), Kind::directoryPath, relative, relative},
        {"a dot", QStringLiteral("."), Kind::directoryPath, relative, relative},
        {"two dots", QStringLiteral(".."), Kind::directoryPath, relative, relative},
        {"a step up", QStringLiteral("a/../b"), Kind::directoryPath, relative, relative},
        {"a doubled slash", QStringLiteral("a//b"), Kind::directoryPath, relative, relative},
        {"a star", QStringLiteral("*"), Kind::directoryPath, pattern, pattern},
        {"a question mark", QStringLiteral("?"), Kind::directoryPath, pattern, pattern},
        {"a backslash", QStringLiteral("a\\b"), Kind::directoryPath, pattern, pattern},
        {"a line break", QStringLiteral("a\nb"), Kind::directoryPath, pattern, pattern},
        {"a NUL", QStringLiteral("a") + QChar(0) + u'b', Kind::directoryPath, pattern, pattern},
        {"a path for a name", QStringLiteral("site/logs"), Kind::fileName, nameOnly, nameOnly},
        {"dots as an extension", QStringLiteral("..."), Kind::fileExtension, pattern, pattern},
        {"1,025 characters", graphemes, Kind::directoryPath, pattern, pattern},
        {"100,000 pasted characters", QString(100'000, u'x'), Kind::directoryPath, pattern,
         pattern},
    };
}

TEST_F(RuleFormsBadInputTest, EditorAndExclusionFormRefuseEachPatternWithItsMessage) {
    RulesView* rules = openRules();
    // One copy serves both loops, as no case may change the profile.
    const SyncProfile before = model->profile();
    for (const PatternCase& c : patternCases()) {
        SCOPED_TRACE(c.label);
        // A new sheet for each case, so no text or message from the one before can decide the
        // result.
        rules->openNewRule();
        settle();
        ProtectionRuleEditor* editor = rules->editor();
        ASSERT_TRUE(editor);
        editor->kindMenu()->setCurrentIndex(int(c.kind));
        // setCurrentIndex doesn't emit activated, which Qt keeps for a choice made by the user, so
        // it is sent by hand.
        Q_EMIT editor->kindMenu()->activated(int(c.kind));
        // A good name goes in first, so the pattern alone can hold the button back.
        paste(editor->nameField(), QStringLiteral("Règle"));
        paste(editor->patternField(), c.text);
        EXPECT_EQ(editor->messageLine()->isVisible(), c.editor.has_value());
        if (c.editor) {
            EXPECT_EQ(editor->messageLine()->text(), *c.editor);
        }
        EXPECT_FALSE(editor->applyButton()->isEnabled());
        QTest::keyClick(editor->patternField(), Qt::Key_Return);
        settle();
        // An assertion that stops the test, because the lines below go on using this pointer and
        // it must still be the open sheet.
        ASSERT_EQ(rules->editor(), editor) << "the sheet stays open";
        // click() on a disabled button does nothing in Qt. Together with Return above, this tries
        // both ways to submit.
        editor->applyButton()->click();
        settle();
        expectNothingStored(before);
        // The refused sheet is closed by hand, since nothing else in the loop does it before the
        // next one opens.
        editor->reject();
        settle();
    }

    ExclusionsView* exclusions = openExclusions();
    for (const PatternCase& c : patternCases()) {
        SCOPED_TRACE(c.label);
        exclusions->openAddSheet();
        settle();
        ExclusionAddSheet* sheet = exclusions->addSheet();
        ASSERT_TRUE(sheet);
        sheet->kindMenu()->setCurrentIndex(int(c.kind));
        paste(sheet->patternField(), c.text);
        // Checked in both directions: a missing message fails, and so does one shown where the
        // form should stay silent.
        EXPECT_EQ(sheet->messageLine()->isVisible(), c.exclusion.has_value());
        if (c.exclusion) {
            EXPECT_EQ(sheet->messageLine()->text(), *c.exclusion);
        }
        EXPECT_FALSE(sheet->addButton()->isEnabled());
        QTest::keyClick(sheet->patternField(), Qt::Key_Return);
        settle();
        ASSERT_EQ(exclusions->addSheet(), sheet);
        sheet->addButton()->click();
        settle();
        expectNothingStored(before);
        sheet->reject();
        settle();
    }
}

// The name is tested with a good pattern already in place, so the button and the message depend on
// the name alone.
TEST_F(RuleFormsBadInputTest, TheEditorRefusesNamesNoListShouldShow) {
    QString hundred;
    // Each emoji is a person, a skin tone, a joiner and a laptop: seven UTF-16 units read as one
    // character. The name is thus 700 units long and still accepted as 100 characters, while 101
    // plain letters are refused.
    for (int i = 0; i < 100; ++i)
        hundred += QStringLiteral("🧑🏽‍💻");
    const struct {
        const char* label;
        QString name;
        bool accepted;
    } cases[] = {
        {"blank", QStringLiteral("   "), false},
        {"101 characters", QString(101, u'n'), false},
        {"100 emoji sequences", hundred, true},
        {"a line break", QStringLiteral("a\nb"), false},
        {"a NUL", QStringLiteral("a") + QChar(0), false},
        {"a tab", QStringLiteral("a\tb"), false},
        {"an escape", QStringLiteral("a\x1b[31m"), false},
        {"a C1 control", QStringLiteral("a\u009bb"), false},
    };
    RulesView* rules = openRules();
    const SyncProfile before = model->profile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        rules->openNewRule();
        settle();
        ProtectionRuleEditor* editor = rules->editor();
        ASSERT_TRUE(editor);
        paste(editor->patternField(), QStringLiteral("private"));
        paste(editor->nameField(), c.name);
        EXPECT_EQ(editor->applyButton()->isEnabled(), c.accepted);
        // Button and message are opposites here: a refused name always says why, and an accepted
        // one shows nothing.
        EXPECT_EQ(editor->messageLine()->isVisible(), !c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(editor->messageLine()->text(), nameMessage);
            // Return is pressed for refused names only. The accepted name is dropped by reject()
            // below, so nothing is stored and the copy taken before the loop stays valid.
            QTest::keyClick(editor->nameField(), Qt::Key_Return);
            settle();
            expectNothingStored(before);
        }
        editor->reject();
        settle();
    }
}

} // namespace
} // namespace vistrel
