// The rule templates as a person drives them, on the real model over real files: the
// "Règles" menu and its import and export, the apply sheet in both modes, the removal sheet
// with and without its export, the save sheet, the change banner and the marks (the manage
// sheet has RuleTemplateManageSheetTest.cpp).
#include "app/RuleFileAccess.h"
#include "app/viewmodels/ProtectionRulesModel.h"
#include "app/viewmodels/RuleApplicationModel.h"
#include "core/WorkerPool.h"
#include "rules/RuleTemplateFile.h"
#include "support/ThreadGate.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/rules/RuleChangeBadge.h"
#include "ui/rules/RuleChangeBanner.h"
#include "ui/rules/RulePagesFixture.h"
#include "ui/rules/RuleRemovalSheet.h"
#include "ui/rules/RuleTemplateApplySheet.h"
#include "ui/rules/RuleTemplateSaveSheet.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace vistrel {
namespace {

using Kind = ProtectionRuleKind;
using Sheet = RuleTemplateSheet;

// The longest wait, in milliseconds, for anything that ends on a worker or behind a file dialog.
// qWaitFor() returns as soon as its condition holds, so the 20 seconds are spent only by a failing
// test.
constexpr int fuse = 20000;

class RuleTemplatesViewTest : public testing::RulePagesFixture {
protected:
    void SetUp() override {
        RulePagesFixture::SetUp();
        SyncProfile edited = testing::completeProfile(QStringLiteral("Site"));
        // a.txt is also in sample(), there under the id custom.a2. The template still finds it
        // present, since rules are matched by what they say and not by id.
        edited.protectionRules.push_back(
            testing::customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
        // Neither this folder nor the cache exclusion below is in sample(), so these are the two
        // rules that replacing takes away.
        edited.protectionRules.push_back(testing::customRule(
            QStringLiteral("custom.b"), QStringLiteral("private"), Kind::directoryPath));
        edited.exclusionRules.push_back(ExclusionRule{
            QStringLiteral("custom.cache"), Kind::directoryName, QStringLiteral("cache"), true});
        makeModel(edited);
    }

    RuleTemplatesMenu* openProtections() {
        RulesView* page = openRules();
        return placeTemplates(page, ProfilePage::protections);
    }

    // Finds an entry by its exact French text, including the single "…" character.
    static QAction* entry(RuleTemplatesMenu* menu, const QString& text) {
        // Emitting the signal by hand prepares the entries as a real opening would, without a
        // popup on screen.
        Q_EMIT menu->entries()->aboutToShow();
        for (QAction* action : menu->entries()->actions()) {
            if (action->text() == text)
                return action;
        }
        // ADD_FAILURE records the failure and lets the function return; the fatal ASSERT macros
        // cannot be used in a function that returns a value.
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    // Puts the bytes in the test's own folder and returns the full path, ready to be a picker's
    // answer. The QFile closes as the function returns, so the content is flushed before anyone
    // reads the path.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static RuleTemplate sample() {
        // The name carries a format placeholder and a tag, to catch any title that fills in values
        // after inserting the name or that reads it as rich text.
        return RuleTemplate::make(
            QStringLiteral("Modèle %@ <b>"),
            {testing::customRule(QStringLiteral("custom.cfg"), QStringLiteral("wp-config.php")),
             testing::customRule(QStringLiteral("custom.a2"), QStringLiteral("a.txt"))},
            {ExclusionRule{QStringLiteral("custom.node"), Kind::directoryName,
                           QStringLiteral("node_modules"), true}},
            Date{790000000});
    }

    // Gives the open sheet as the expected type, or null when no sheet is open or it is of another
    // type, so a caller checks one pointer for both.
    template <class SheetType>
    SheetType* shown(RuleTemplatesMenu* menu) {
        settle();
        return qobject_cast<SheetType*>(menu->sheet());
    }

    // gtest builds a new fixture for each test, so each has an empty folder, deleted with its
    // files when the fixture goes.
    QTemporaryDir folder;
};

TEST_F(RuleTemplatesViewTest, AValidImportOpensTheApplySheetAndAnOversizedOneOpensNothing) {
    RuleTemplatesMenu* menu = openProtections();
    ASSERT_NE(menu, nullptr);
    filePicker->answer = {
        write(QStringLiteral("rules.vistrelrules"), RuleTemplateFile::exportTemplate(sample()))};
    entry(menu, QStringLiteral("Importer un fichier de règles…"))->trigger();
    // The file is read on a worker, so the sheet appears some turns after the entry is triggered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->sheet() != nullptr; }, fuse));
    ASSERT_EQ(filePicker->requests.size(), 1u);
    EXPECT_EQ(filePicker->requests[0].nameFilters,
              (QStringList{QStringLiteral("*.vistrelrules"), QStringLiteral("*.json")}));
    // The sheet's identity begins with its kind and ends with the replace flag: an import opens in
    // add mode.
    EXPECT_TRUE(menu->sheetID()->startsWith(QStringLiteral("apply:")));
    EXPECT_TRUE(menu->sheetID()->endsWith(QStringLiteral(":false")));
    auto* apply = qobject_cast<RuleTemplateApplySheet*>(menu->sheet());
    ASSERT_NE(apply, nullptr);
    EXPECT_TRUE(apply->addMode()->isChecked());
    // The name shows as written: no value filled into it, no markup read.
    EXPECT_EQ(apply->title()->text(), QStringLiteral("Appliquer « Modèle %@ <b> » à « Site »"));
    // Importing only shows the template; it is not kept among the saved ones.
    EXPECT_TRUE(model->ruleTemplates().empty());
    click(apply->cancelButton());
    EXPECT_EQ(menu->sheet(), nullptr);

    // One byte over the limit, the smallest file that has to be refused for its size.
    filePicker->answer = {write(QStringLiteral("big.vistrelrules"),
                                QByteArray(RuleTemplateFile::maximumFileBytes + 1, ' '))};
    entry(menu, QStringLiteral("Importer un fichier de règles…"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->errorMessage().has_value(); }, fuse));
    settle();
    EXPECT_EQ(menu->sheet(), nullptr);
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Ce fichier de règles n’est pas valide. "
                                                    "Aucune règle n’a été ajoutée."));

    // A FIFO is refused unread, and nothing waits for a writer.
    const QString fifo = folder.filePath(QStringLiteral("fifo.vistrelrules"));
    // Nobody opens this FIFO for writing, so an ordinary blocking open for reading would never
    // return and the wait below would run out.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The message of the oversized file is still set. Without this reset the next wait would end
    // at once on the old text.
    access().setErrorMessage(std::nullopt);
    filePicker->answer = {fifo};
    entry(menu, QStringLiteral("Importer un fichier de règles…"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->errorMessage().has_value(); }, fuse));
    // This wording differs from the one for invalid content: here the file could not be read at
    // all.
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Le fichier de règles n’a pas pu être lu."));
    EXPECT_EQ(menu->sheet(), nullptr);
}

// One letter under 300,000 marks is one character to a count of graphemes: a file naming a rule
// so, 600 KB, is refused with the file's text before any sheet would lay it out.
TEST_F(RuleTemplatesViewTest, ARuleNamedByOneLetterUnderThousandsOfMarksIsRefused) {
    RuleTemplatesMenu* menu = openProtections();
    ASSERT_NE(menu, nullptr);
    const SyncProfile before = model->profile();
    // The accent U+0301 takes two bytes in UTF-8, so the name is 1 + 2 × 300,000 = 600,001 bytes,
    // yet a reader sees a single letter.
    const QString heavy = QStringLiteral("a") + QStringLiteral("\u0301").repeated(300'000);
    // The file starts as a valid export and only one name is changed, so nothing else in it can
    // explain the refusal.
    QJsonObject envelope =
        QJsonDocument::fromJson(RuleTemplateFile::exportTemplate(sample())).object();
    QJsonArray rules = envelope.value(QStringLiteral("protectionRules")).toArray();
    // Qt's JSON values are copies: the changed rule must be put back in the array, and the array
    // back in the envelope, or the file would keep the old name.
    QJsonObject first = rules.at(0).toObject();
    first.insert(QStringLiteral("name"), heavy);
    rules.replace(0, first);
    envelope.insert(QStringLiteral("protectionRules"), rules);
    const QByteArray bytes = QJsonDocument(envelope).toJson();
    // The file stays under the size limit, which shows that the refusal below is due to the name
    // and not to the check on the file's length.
    ASSERT_LT(bytes.size(), RuleTemplateFile::maximumFileBytes);
    filePicker->answer = {write(QStringLiteral("heavy.vistrelrules"), bytes)};
    entry(menu, QStringLiteral("Importer un fichier de règles…"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->errorMessage().has_value(); }, fuse));
    settle();
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Ce fichier de règles n’est pas valide. "
                                                    "Aucune règle n’a été ajoutée."));
    EXPECT_EQ(menu->sheet(), nullptr);
    EXPECT_TRUE(model->ruleTemplates().empty());
    // The whole profile is compared, so a partly applied import would show too.
    EXPECT_EQ(model->profile(), before);
}

TEST_F(RuleTemplatesViewTest, TheImportReadsOnAWorkerWhileTheInterfaceKeepsRunning) {
    // The gate is shared with the reader's lambda, so it lives as long as either the test or the
    // reader holds it.
    auto gate = std::make_shared<testing::ThreadGate>();
    // The real reader still does the work, but only once the gate opens, which keeps the import
    // halfway for as long as the test needs.
    services.services.readRuleFile = [gate](const QString& path) {
        gate->wait();
        return readRuleTemplateFile(path);
    };
    // The model from SetUp was made before the reader was replaced, so it is made again with the
    // new one.
    makeModel(profile);
    RuleTemplatesMenu* menu = openProtections();
    filePicker->answer = {
        write(QStringLiteral("rules.vistrelrules"), RuleTemplateFile::exportTemplate(sample()))};
    entry(menu, QStringLiteral("Importer un fichier de règles…"))->trigger();

    // A zero timer and a queued call both need a running event loop. If the file were read on the
    // interface thread, the closed gate would hold that thread and neither could run.
    bool timerRan = false;
    bool eventRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    QMetaObject::invokeMethod(
        qApp, [&] { eventRan = true; }, Qt::QueuedConnection);
    settle();
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(eventRan);
    // The gate is still closed, so the absence of a sheet shows that the import has not finished,
    // and the two flags were set while it was pending.
    EXPECT_EQ(menu->sheet(), nullptr);

    gate->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->sheet() != nullptr; }, fuse));
    EXPECT_NE(qobject_cast<RuleTemplateApplySheet*>(menu->sheet()), nullptr);
}

TEST_F(RuleTemplatesViewTest, ApplyingAddsTheTickedLinesAndReplacingAsksFirst) {
    RuleTemplatesMenu* menu = openProtections();
    const RuleTemplate applied = sample();
    menu->present(Sheet::apply(applied, false));
    auto* sheet = shown<RuleTemplateApplySheet>(menu);
    ASSERT_NE(sheet, nullptr);
    // wp-config.php is new, a.txt is already there, node_modules is new.
    EXPECT_EQ(sheet->confirmButton()->text(), QStringLiteral("Ajouter 2 règles"));
    // Row 2, counted from 0, is the node_modules line. Unticking it leaves wp-config.php alone to
    // add, hence the singular on the button.
    clickPart(sheet->preview(), 2, RowDelegate::Part::toggle);
    EXPECT_EQ(sheet->confirmButton()->text(), QStringLiteral("Ajouter 1 règle"));

    // The other mode ticks every line again and shows the removals.
    click(sheet->replaceMode());
    EXPECT_TRUE(sheet->lines()->skipped().empty());
    // Added are wp-config.php and node_modules; removed are the private folder and the cache
    // exclusion. a.txt is on both sides and counts in neither number.
    EXPECT_EQ(sheet->confirmButton()->text(), QStringLiteral("Remplacer : 2 ajoutées, 2 retirées"));
    click(sheet->addMode());
    // Going to the other mode and back has ticked the line again, so it is unticked once more
    // before confirming.
    clickPart(sheet->preview(), 2, RowDelegate::Part::toggle);
    click(sheet->confirmButton());
    EXPECT_EQ(menu->sheet(), nullptr);
    const auto& rules = model->profile().protectionRules;
    EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [](const ProtectionRule& r) {
        return r.pattern == QStringLiteral("wp-config.php");
    }));
    const auto& exclusions = model->profile().exclusionRules;
    // The line left unticked must not reach the profile.
    EXPECT_FALSE(std::any_of(exclusions.begin(), exclusions.end(), [](const ExclusionRule& r) {
        return r.pattern == QStringLiteral("node_modules");
    }));

    // Replacing: the alert comes before anything changes; its "Annuler" keeps all.
    menu->present(Sheet::apply(applied, true));
    sheet = shown<RuleTemplateApplySheet>(menu);
    ASSERT_NE(sheet, nullptr);
    // Taken after the first application, so it already holds wp-config.php; the comparison is
    // about the cancelled replacement alone.
    const SyncProfile before = model->profile();
    click(sheet->confirmButton());
    ASSERT_NE(sheet->replacementAlert(), nullptr);
    click(sheet->replacementAlert()->cancelButton());
    EXPECT_EQ(model->profile(), before);
    EXPECT_EQ(menu->sheet(), sheet);
    // The first alert was cancelled, so the sheet has to ask again, and the alert is fetched anew
    // for the second answer.
    click(sheet->confirmButton());
    click(sheet->replacementAlert()->confirmButton());
    EXPECT_EQ(menu->sheet(), nullptr);
    // custom.b is the private folder, which the template lacks. Its absence shows that this time
    // the replacement took place.
    EXPECT_FALSE(std::any_of(
        model->profile().protectionRules.begin(), model->profile().protectionRules.end(),
        [](const ProtectionRule& r) { return r.id == QStringLiteral("custom.b"); }));
    ASSERT_TRUE(model->ruleChange());
    // The change keeps the template's name, which the banner's title is worded from.
    EXPECT_EQ(model->ruleChange()->templateName, applied.name);
}

TEST_F(RuleTemplatesViewTest, AnOperationStartedUnderTheReplacementAlertKeepsTheSheetOpen) {
    RuleTemplatesMenu* menu = openProtections();
    menu->present(Sheet::apply(sample(), true));
    auto* sheet = shown<RuleTemplateApplySheet>(menu);
    ASSERT_NE(sheet, nullptr);
    click(sheet->confirmButton());
    RuleAlert* alert = sheet->replacementAlert();
    ASSERT_NE(alert, nullptr);
    const SyncProfile before = model->profile();
    // The analysis starts once the question is already on screen, so both dialogs have to react to
    // a phase that changed beneath them.
    access().setPhase(AppPhase::Kind::analyzing);
    settle();
    EXPECT_FALSE(alert->confirmButton()->isEnabled());
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    // A press that still reaches the model changes nothing, and the sheet stays.
    EXPECT_FALSE(templates().apply(
        RuleTemplatesViewModel::applySelection(sheet->lines()->items(), sheet->lines()->skipped())
            .selected,
        sample().name));
    // click() on a disabled button does nothing in Qt, so this confirms from the person's side
    // what the call above showed for the model.
    alert->confirmButton()->click();
    settle();
    EXPECT_EQ(model->profile(), before);
    EXPECT_EQ(menu->sheet(), sheet);
}

TEST_F(RuleTemplatesViewTest, ExportThenRemoveWritesBothFamiliesAndRemovesOnlyTheTicked) {
    RuleTemplatesMenu* menu = openProtections();
    const QString target = folder.filePath(QStringLiteral("Site.vistrelrules"));
    savePicker->answer = target;
    menu->present(Sheet{Sheet::Kind::remove, {}, false});
    auto* sheet = shown<RuleRemovalSheet>(menu);
    ASSERT_NE(sheet, nullptr);
    // Both families are ticked when the sheet opens: two protections and one exclusion.
    EXPECT_EQ(sheet->removeButton()->text(), QStringLiteral("Retirer 3 règles"));
    // Unticking the protections leaves only the cache exclusion to remove.
    sheet->protections().box->click();
    settle();
    EXPECT_EQ(sheet->removeButton()->text(), QStringLiteral("Retirer 1 règle"));
    click(sheet->exportButton());
    // The sheet closes after the file is written and the rules are removed, so its going is the
    // signal that both are done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->sheet() == nullptr; }, fuse));
    ASSERT_EQ(savePicker->requests.size(), 1u);
    // The proposed name is the profile's name followed by the suffix.
    EXPECT_EQ(savePicker->requests[0].proposedName, QStringLiteral("Site.vistrelrules"));
    EXPECT_EQ(savePicker->requests[0].defaultSuffix, QStringLiteral("vistrelrules"));
    // The unticked family keeps its two rules; the ticked one is emptied.
    EXPECT_EQ(model->customProtectionRuleCount(), 2);
    EXPECT_EQ(model->customExclusionRuleCount(), 0);

    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const RuleTemplate back = RuleTemplateFile::importTemplate(written.readAll(), Date{790000000});
    // The ticks choose what is removed, not what is exported: the file holds both protections
    // although they stayed in the profile.
    EXPECT_EQ(back.protectionRules.size(), 2u);
    EXPECT_EQ(back.exclusionRules.size(), 1u);
}

TEST_F(RuleTemplatesViewTest, AnOperationStartedWhileTheSaveDialogIsOpenRemovesNothing) {
    RuleTemplatesMenu* menu = openProtections();
    const QString target = folder.filePath(QStringLiteral("Site.vistrelrules"));
    savePicker->answer = target;
    // The phase changes between the press and the picker's answer, so a check made only at the
    // press would miss it.
    savePicker->whileOpen = [this] { access().setPhase(AppPhase::Kind::analyzing); };
    menu->present(Sheet{Sheet::Kind::remove, {}, false});
    auto* sheet = shown<RuleRemovalSheet>(menu);
    ASSERT_NE(sheet, nullptr);
    click(sheet->exportButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->messageLine()->isVisible(); }, fuse));
    // The file is written all the same. Only the removal depends on the phase, and the export
    // stays available to the user.
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(model->customProtectionRuleCount(), 2);
    EXPECT_EQ(model->customExclusionRuleCount(), 1);
    EXPECT_EQ(menu->sheet(), sheet);
    EXPECT_EQ(sheet->messageLine()->text(),
              QStringLiteral("Les règles n’ont pas été retirées : une opération est en cours."));
}

// While the save dialog is held open, a sync changes the edited profile's rules or puts
// another profile in its place: once the file is written, nothing is removed (the removal
// would reach every computer), the sheet stays open and says why.
TEST_F(RuleTemplatesViewTest, AProfileChangedWhileTheSaveDialogIsOpenLosesNoRule) {
    const SyncProfile exported = model->profile();
    // The copies keep the profile's identity, so the model sees the same profile with other rules.
    SyncProfile added = exported;
    added.exclusionRules.push_back(ExclusionRule{QStringLiteral("custom.synced"),
                                                 Kind::directoryName, QStringLiteral("tmp"), true});
    SyncProfile changed = exported;
    // The last protection is custom.b. Only its pattern changes, so its id and the number of rules
    // stay the same: comparing ids or counts would not notice.
    changed.protectionRules.back().pattern = QStringLiteral("private2");
    // The reverse case: the rules are equal and the profile is another one, so comparing the rules
    // alone would not be enough.
    SyncProfile other = testing::completeProfile(QStringLiteral("Blog"));
    other.protectionRules = exported.protectionRules;
    other.exclusionRules = exported.exclusionRules;
    // Another profile closes the sheet, as any change of profile does; the export goes on.
    const struct {
        const char* what;
        SyncProfile meanwhile;
        bool staysOpen;
    } cases[] = {
        {"an exclusion added", added, true},
        {"a protection changed", changed, true},
        {"another profile with the same rules", other, false},
    };
    RuleTemplatesMenu* menu = openProtections();
    ASSERT_NE(menu, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again from the exported rules, whatever the case before left in the
        // model.
        access().setProfile(exported);
        settle();
        // Each case writes under its own name, so a file from an earlier case cannot satisfy the
        // wait for this one.
        const QString target =
            folder.filePath(QStringLiteral("%1.vistrelrules").arg(QString::fromUtf8(c.what)));
        savePicker->answer = target;
        // Emptied so that one request, waited for below, means this case's dialog.
        savePicker->requests.clear();
        // With the gate closed the dialog stays open until the test has changed the profile.
        savePicker->gate.close();
        menu->present(Sheet{Sheet::Kind::remove, {}, false});
        // A guarded pointer, because one case expects the sheet to be destroyed: it then turns
        // null where a plain pointer would dangle.
        const QPointer<RuleRemovalSheet> sheet = shown<RuleRemovalSheet>(menu);
        ASSERT_NE(sheet, nullptr);
        click(sheet->exportButton());
        // The profile may change only once the dialog has been asked for; earlier, the export
        // would not yet be under way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return savePicker->requests.size() == 1; }, fuse));
        access().setProfile(c.meanwhile);
        settle();
        EXPECT_EQ(!sheet.isNull(), c.staysOpen);
        savePicker->gate.open();
        // The removal follows the write on the turn the write's answer comes back: the write
        // done on its worker, that turn is the next.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(target); }, fuse));
        // The file can be seen before the worker has finished with it. Waiting for the pool, then
        // settling, delivers the answer and whatever removal would follow it.
        services.services.workers->waitForDone();
        settle();
        // Equality with the profile put in meanwhile shows that the late answer took nothing from
        // it.
        EXPECT_EQ(model->profile(), c.meanwhile);
        if (c.staysOpen) {
            ASSERT_FALSE(sheet.isNull());
            EXPECT_EQ(menu->sheet(), sheet.data());
            EXPECT_EQ(sheet->messageLine()->text(),
                      QStringLiteral("Les règles n’ont pas été retirées : le profil a changé "
                                     "pendant l’exportation."));
            // Closed before the next turn, which would otherwise be given this same sheet again.
            click(sheet->cancelButton());
            settle();
        }
    }

    // Unchanged, the same export removes the rules it wrote.
    access().setProfile(exported);
    settle();
    // The gate was left open by the loop, so this dialog answers without being held.
    savePicker->answer = folder.filePath(QStringLiteral("unchanged.vistrelrules"));
    menu->present(Sheet{Sheet::Kind::remove, {}, false});
    auto* sheet = shown<RuleRemovalSheet>(menu);
    ASSERT_NE(sheet, nullptr);
    click(sheet->exportButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->sheet() == nullptr; }, fuse));
    EXPECT_EQ(model->customProtectionRuleCount(), 0);
    EXPECT_EQ(model->customExclusionRuleCount(), 0);
}

TEST_F(RuleTemplatesViewTest, ACancelledOrRefusedSaveDialogChangesNothing) {
    RuleTemplatesMenu* menu = openProtections();
    // No path stands for a dialog the person cancelled.
    savePicker->answer = std::nullopt;
    menu->present(Sheet{Sheet::Kind::remove, {}, false});
    auto* sheet = shown<RuleRemovalSheet>(menu);
    ASSERT_NE(sheet, nullptr);
    click(sheet->exportButton());
    // Cancelling leaves neither a message nor an error to wait for, so the wait is on the export
    // button being usable.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->exportButton()->isEnabled(); }, fuse));
    EXPECT_EQ(menu->sheet(), sheet);
    EXPECT_FALSE(sheet->messageLine()->isVisible());
    EXPECT_FALSE(model->errorMessage());
    EXPECT_EQ(model->customProtectionRuleCount(), 2);

    // A folder where the file should go: the text, and still every rule.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.vistrelrules")));
    savePicker->answer = folder.filePath(QStringLiteral("taken.vistrelrules"));
    click(sheet->exportButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->errorMessage().has_value(); }, fuse));
    settle();
    // A failed write is told through the model's error message, and the sheet stays so that
    // another place can be chosen.
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("Le fichier de règles n’a pas pu être enregistré."));
    EXPECT_EQ(menu->sheet(), sheet);
    EXPECT_EQ(model->customExclusionRuleCount(), 1);
}

TEST_F(RuleTemplatesViewTest, SavingChecksTheNameAsTheModelDoes) {
    RuleTemplatesMenu* menu = openProtections();
    menu->present(Sheet{Sheet::Kind::save, {}, false});
    auto* sheet = shown<RuleTemplateSaveSheet>(menu);
    ASSERT_NE(sheet, nullptr);
    // The field opens with the profile's name, which is already acceptable.
    EXPECT_EQ(sheet->nameField()->text(), QStringLiteral("Site"));
    EXPECT_FALSE(sheet->nameMessage()->isVisible());
    // Each of these is a thumb and a skin tone, two code points and four UTF-16 units, but one
    // character to the eye. A hundred of them make 400 units and are still accepted, so the limit
    // of 100 counts graphemes.
    QString emoji;
    for (int i = 0; i < 100; ++i)
        emoji += QString::fromUtf8("👍🏽");
    // The refused names are blank, too long by one, or hold a control character. The path is
    // accepted because a name is only text; it becomes harmless to a file system when the file
    // name is derived, as the last check shows.
    const struct {
        const char* name;
        QString typed;
        bool accepted;
    } cases[] = {
        {"blank", QString(), false},
        {"spaces", QStringLiteral("   "), false},
        {"101 graphemes", QString(101, u'a'), false},
        {"tab", QStringLiteral("a\tb"), false},
        {"line break", QStringLiteral("a\nb"), false},
        {"escape", QStringLiteral("a\u001Bb"), false},
        {"100 emoji sequences", emoji, true},
        {"a path", QStringLiteral("../../etc/passwd"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sheet->nameField()->setText(c.typed);
        settle();
        EXPECT_EQ(sheet->saveButton()->isEnabled(), c.accepted);
        EXPECT_EQ(sheet->nameMessage()->isVisible(), !c.accepted);
        if (!c.accepted) {
            sheet->nameField()->setFocus();
            // Return is a second way to save, so it is tried for each refused name too: a disabled
            // button alone would not show that the key is stopped.
            QTest::keyClick(sheet->nameField(), Qt::Key_Return);
            settle();
            EXPECT_TRUE(model->ruleTemplates().empty());
        }
    }
    // Return saves once, and the sheet closes.
    sheet->nameField()->setText(QStringLiteral("../../etc/passwd"));
    sheet->nameField()->setFocus();
    QTest::keyClick(sheet->nameField(), Qt::Key_Return);
    settle();
    // Exactly one: the refused names left nothing, and Return did not save twice.
    ASSERT_EQ(model->ruleTemplates().size(), 1u);
    EXPECT_EQ(menu->sheet(), nullptr);
    // Each slash becomes a hyphen, so "../../etc/passwd" gives "..-..-etc-passwd" and cannot lead
    // to another folder.
    EXPECT_EQ(RuleTemplateFile::fileName(model->ruleTemplates().front()),
              QStringLiteral("..-..-etc-passwd.vistrelrules"));
}

TEST_F(RuleTemplatesViewTest, TheBannerAndMarksLastUntilHiddenAnalysedOrAnotherProfile) {
    RulesView* page = openRules();
    RuleTemplatesMenu* menu = placeTemplates(page, ProfilePage::protections);
    auto* banner = page->findChild<RuleChangeBanner*>();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
    menu->present(Sheet::apply(sample(), false));
    auto* sheet = shown<RuleTemplateApplySheet>(menu);
    ASSERT_NE(sheet, nullptr);
    click(sheet->confirmButton());
    settle();
    ASSERT_TRUE(banner->isVisible());
    // False means the banner tells of rules applied and not of rules removed.
    EXPECT_FALSE(banner->removedRules());
    EXPECT_EQ(banner->title()->text(), QStringLiteral("Règles « Modèle %@ <b> » appliquées"));
    // wp-config.php is the protection added and node_modules the exclusion. a.txt was already
    // present, so it is not counted.
    EXPECT_EQ(banner->summary()->text(),
              QStringLiteral("Protections : 1 ajoutée. Exclusions : 1 ajoutée. Relancez "
                             "l’analyse avant tout transfert."));
    // The change also touched the exclusions, so the banner on the protections page offers a way
    // there.
    ASSERT_TRUE(banner->link()->isVisible());
    RowList* list = page->rules(ProtectionCategory::siteData);
    // Reads the mark of every row from the list's model at each call, so the same lambda serves
    // before and after the banner is hidden.
    const auto badges = [list] {
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << list->model()
                         ->index(row, 0)
                         .data(ProtectionRulesModel::changeBadgeRole)
                         .toString();
        return shown;
    };
    EXPECT_TRUE(badges().contains(QStringLiteral("Nouveau")));

    click(banner->link());
    // The link moves the selected page; the banner stays until it is closed or its change ends.
    EXPECT_EQ(model->selectedProfilePage(), ProfilePage::exclusions);

    click(banner->closeButton());
    EXPECT_FALSE(banner->isVisible());
    // The banner and the marks describe the same change, so closing one clears the other.
    EXPECT_FALSE(badges().contains(QStringLiteral("Nouveau")));

    // Removing custom rules: the orange banner, until an analysis starts.
    menu->present(Sheet{Sheet::Kind::remove, {}, false});
    auto* removal = shown<RuleRemovalSheet>(menu);
    ASSERT_NE(removal, nullptr);
    click(removal->removeButton());
    ASSERT_TRUE(banner->isVisible());
    EXPECT_TRUE(banner->removedRules());
    EXPECT_EQ(banner->title()->text(), QStringLiteral("Règles personnalisées retirées"));
    // An analysis takes the new rules into account, so the reminder to run one goes away as it
    // starts.
    model->startAnalysis(false);
    settle();
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(RuleTemplatesViewTest, AnotherProfileTakesTheBannerAway) {
    RulesView* page = openRules();
    RuleTemplatesMenu* menu = placeTemplates(page, ProfilePage::protections);
    auto* banner = page->findChild<RuleChangeBanner*>();
    ASSERT_NE(banner, nullptr);
    // Removed through the view model, since this test is about what happens to the banner
    // afterwards.
    ASSERT_TRUE(templates().removeCustomRules(true, true));
    settle();
    ASSERT_TRUE(banner->isVisible());
    // Opened only to check that a sheet does not outlive the profile it was opened for.
    menu->present(Sheet{Sheet::Kind::save, {}, false});
    settle();
    ASSERT_NE(menu->sheet(), nullptr);

    const SyncProfile other = testing::completeProfile(QStringLiteral("Autre"));
    // Both profiles are listed before the second is selected by its id.
    access().setProfiles({model->profile(), other});
    model->loadSelectedProfile(other.id);
    settle();
    EXPECT_FALSE(model->ruleChange());
    EXPECT_FALSE(banner->isVisible());
    // A sheet opened for the rules of the profile before is gone with it.
    EXPECT_EQ(menu->sheet(), nullptr);
}

TEST_F(RuleTemplatesViewTest, TheMenuWaitsWhileBusyAndItsEntriesFollowTheProfile) {
    RuleTemplatesMenu* menu = openProtections();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->toolTip(), QStringLiteral("Modèles de règles"));
    // No template is saved yet, so there is nothing to manage, while the profile's custom rules
    // can be removed.
    EXPECT_FALSE(entry(menu, QStringLiteral("Gérer les modèles…"))->isEnabled());
    EXPECT_TRUE(entry(menu, QStringLiteral("Retirer les règles personnalisées…"))->isEnabled());
    // Each phase in which work is running is tried, with no return to ready in between.
    for (const AppPhase::Kind busy : {AppPhase::Kind::testingConnection, AppPhase::Kind::analyzing,
                                      AppPhase::Kind::transferring, AppPhase::Kind::stopping}) {
        access().setPhase(busy);
        settle();
        EXPECT_FALSE(menu->isEnabled());
        // A sheet asked for meanwhile does not open.
        menu->present(Sheet{Sheet::Kind::save, {}, false});
        EXPECT_EQ(menu->sheet(), nullptr);
    }
    access().setPhase(AppPhase::Kind::ready);
    settle();
    EXPECT_TRUE(menu->isEnabled());
    // One sheet at a time: the same identity keeps it, another replaces it.
    const RuleTemplate shownTemplate = sample();
    menu->present(Sheet::apply(shownTemplate, false));
    // The pointer is kept to tell the same dialog from a new one showing the same template.
    QDialog* first = menu->sheet();
    menu->present(Sheet::apply(shownTemplate, false));
    EXPECT_EQ(menu->sheet(), first);
    // The replace flag is part of the identity, so the same template in the other mode counts as
    // another sheet.
    menu->present(Sheet::apply(shownTemplate, true));
    settle();
    EXPECT_NE(menu->sheet(), first);
    EXPECT_EQ(menu->sheetID(), Sheet::apply(shownTemplate, true).id());
    menu->present(Sheet{Sheet::Kind::save, {}, false});
    settle();
    EXPECT_NE(qobject_cast<RuleTemplateSaveSheet*>(menu->sheet()), nullptr);
}

} // namespace
} // namespace vistrel
