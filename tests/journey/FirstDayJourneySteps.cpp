// The later steps of the first-day journey: a protection rule, the settings' look and language,
// an archive taken through a reset, and the server stopped in the middle of a transfer. Each is
// driven with mouse and keys only and checked on the real folders, servers and keyring.
#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveStore.h"
#include "core/LocalizedText.h"
#include "journey/FirstDayJourney.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SecretServiceTestSupport.h"
#include "ui/archives/ArchiveImportPreview.h"
#include "ui/archives/ArchivePasswordSheet.h"
#include "ui/archives/ArchiveUnlockSheet.h"
#include "ui/archives/ConfigurationArchivePage.h"
#include "ui/archives/ConfigurationResetSheet.h"
#include "ui/deployment/DeploymentPathsCard.h"
#include "ui/profiles/DefaultProfilePicker.h"
#include "ui/profiles/ProfileCard.h"
#include "ui/rules/ProtectionRuleEditor.h"
#include "ui/rules/RulesView.h"
#include "ui/settings/GeneralSettingsPage.h"
#include "ui/settings/SettingsPages.h"
#include "ui/settings/SettingsView.h"

#include <QFile>
#include <QPalette>

namespace vistrel::journey {

namespace {

// Typed into the password sheet, handed to readFile to open the exported file, and typed again at
// the import, so all three must use this one text.
const QString archivePassword = QStringLiteral("le cheval de Troie");

// The constant goes in without a length, so fromUtf16 reads up to its terminating null. Every
// keyring count in these steps looks under this service name.
QString keyringService() {
    return QString::fromUtf16(connectionPasswordService);
}

// Temporary upload names left in `names`.
QStringList temporaryNames(const QStringList& names) {
    // The filter is a case-sensitive substring match, so a hit anywhere in a path counts, whatever
    // the folder or the rest of the name.
    return names.filter(QStringLiteral(".vistrel-temp-"));
}

} // namespace

// A failed assertion here leaves this helper and not its caller, which carries on with whatever
// profile is current. The check against the model is what makes the wrong profile visible in the
// test's output.
void FirstDayJourney::chooseProfile(const QString& name) {
    openSection(QStringLiteral("Profils"));
    pick(page<ProfileView>().profileCard()->picker(), name);
    ASSERT_EQ(model->profile().name, name);
}

// Fills in what an import leaves out: the password on the first tab, the folder on the second. It
// ends on the first tab again, where the caller finds the connection test button. The profile also
// stays the chosen one, so the order in which profiles are completed decides which one the
// following steps work on.
void FirstDayJourney::completeImportedProfile(const QString& name, const QString& password,
                                              const QString& folder) {
    chooseProfile(name);
    auto& profiles = page<ProfileView>();
    openTab(profiles, 0);
    type(profiles.findChild<ConnectionView*>()->passwordField(), password);
    openTab(profiles, 1);
    // The chooser's reply has to be in place before the button is clicked, since the click is what
    // asks for it.
    chooser->answer = folder;
    click(profiles.findChild<LocationView*>()->sourceColumn()->chooseButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->profile().sourcePath == folder; }, bound));
    openTab(profiles, 0);
}

// Adds the rule through the editor, then shows its effect by changing one file on each side of it
// and deploying both. The rule is left in the profile at the end.
void FirstDayJourney::protectWithARule() {
    // "pages/archives" protected from the profile's rules page.
    openSection(QStringLiteral("Profils"));
    auto& profiles = page<ProfileView>();
    openTab(profiles, 3);
    auto* rules = profiles.findChild<RulesView*>();
    ASSERT_NE(rules, nullptr);
    click(rules->addButton());
    ProtectionRuleEditor* editor = rules->editor();
    ASSERT_NE(editor, nullptr);
    // The kind is checked but not picked: the pattern typed below is a folder, so the step relies
    // on the editor opening with this kind already selected.
    EXPECT_EQ(editor->kindMenu()->currentText(), QStringLiteral("Un dossier et son contenu"));
    type(editor->nameField(), QStringLiteral("Archives du site"));
    type(editor->patternField(), QStringLiteral("pages/archives"));
    testing::pictureStandardVariants(*editor, QStringLiteral("08-rule-editor"));
    click(editor->applyButton());
    ASSERT_EQ(rules->editor(), nullptr);
    ASSERT_EQ(rules->changeAlert(), nullptr) << "a new protection asks nothing";
    ASSERT_FALSE(model->profile().protectionRules.empty());
    EXPECT_EQ(model->profile().protectionRules.back().pattern, QStringLiteral("pages/archives"));
    picture("08", "rule-added");
    openTab(profiles, 0);

    // A file under it and one beside it changed: only the second is published.
    const QString guarded = site[2];
    // The two files are taken by index, so the assertions below guard against a reordered site
    // list that would put both on the same side of the rule and make the comparison mean nothing.
    const QString open = site[4];
    ASSERT_TRUE(guarded.startsWith(QStringLiteral("pages/archives/")));
    ASSERT_FALSE(open.startsWith(QStringLiteral("pages/archives/")));
    // Read before the deployment, as the later check compares the served copy with itself over
    // time and not with a fixed text.
    const QByteArray servedBefore = served->content(guarded);
    testing::writeBytes(source() + u'/' + guarded, "changed under the rule");
    testing::writeBytes(source() + u'/' + open, "changed beside the rule");
    openSection(QStringLiteral("Auto-déploiement"));
    auto& deployment = page<DeploymentView>();
    press(deployment.actionBar()->analysisButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
        << model->statusDetail().toStdString();
    PlanCard& plan = *deployment.planCardSlot()->findChild<PlanCard*>();
    // The trailing underscore is there because "protected" is a C++ keyword.
    PlanGroupSection& guardedItems = *plan.section(ChangeGroup::protected_);
    ASSERT_TRUE(guardedItems.isVisible());
    EXPECT_TRUE(guardedItems.title()->text().contains(QStringLiteral("(1)")))
        << guardedItems.title()->text().toStdString();
    // The rows are read after the toggle has been clicked, and the assertion on the list's
    // visibility makes sure that the click opened the section and did not close it.
    click(guardedItems.toggle());
    PlanListView& guardedRows = *guardedItems.list();
    ASSERT_TRUE(guardedRows.isVisible());
    // The protected folder stands for what it holds.
    ASSERT_EQ(guardedRows.model()->rowCount(), 1);
    EXPECT_EQ(guardedRows.model()->index(0, 0).data(RelativePathRole).toString(),
              QStringLiteral("pages/archives"));
    // Collected into a list and tested with contains, so other files waiting to be modified do not
    // disturb the check.
    QStringList modified;
    QAbstractItemModel& modifications = *plan.section(ChangeGroup::modify)->list()->model();
    for (int row = 0; row < modifications.rowCount(); ++row)
        modified << modifications.index(row, 0).data(RelativePathRole).toString();
    EXPECT_TRUE(modified.contains(open)) << modified.join(u' ').toStdString();
    EXPECT_FALSE(modified.contains(guarded));
    picture("08", "plan-with-protected");
    press(deployment.actionBar()->transferButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::completed)
        << model->statusDetail().toStdString();
    EXPECT_EQ(served->content(guarded), servedBefore) << "the served copy stays as it was";
    EXPECT_EQ(served->content(open), "changed beside the rule");
    picture("08", "deployed-around-the-rule");
}

// The whole step leans on the window being light and French at its start, and it puts both back at
// its end because picks are made by visible text.
void FirstDayJourney::followTheSettings() {
    openSection(QStringLiteral("Réglages"));
    auto& settings = page<SettingsView>();
    GeneralSettingsPage& general = *settings.generalPage();
    ASSERT_TRUE(general.isVisible());
    // The look waits while the last changes are being saved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return general.themePicker()->isEnabled(); }, bound));
    // The palette is read afresh at each call, so the same lambda serves before and after a
    // change. Lightness runs from 0 to 255: a white window gives 255 and counts as light, a grey
    // of 32 counts as dark.
    const auto windowIsDark = [&] {
        return program->window().palette().color(QPalette::Window).lightness() < 128;
    };
    // Without a light start, the dark check after the pick would pass even if the pick did
    // nothing.
    ASSERT_FALSE(windowIsDark());

    // Dark, then Italian: the window follows each at once.
    pick(general.themePicker(), QStringLiteral("Sombre"));
    EXPECT_EQ(model->appAppearance(), AppAppearance::dark);
    EXPECT_TRUE(windowIsDark());
    pick(general.languagePicker(), nativeName(AppLanguage::italian));
    EXPECT_EQ(model->appLanguage(), AppLanguage::italian);
    // This pointer is used again after the return to French, so the sidebar has to rename its
    // entries within the same list widget.
    QListWidget* sections = root().sidebar()->sectionList();
    const QString italianHistory =
        localizedText(QStringLiteral("Historique"), AppLanguage::italian);
    // If the translation were missing and the French text came back, the sidebar check below would
    // pass without any change of language.
    ASSERT_NE(italianHistory, QStringLiteral("Historique"));
    EXPECT_FALSE(sections->findItems(italianHistory, Qt::MatchExactly).isEmpty());
    EXPECT_EQ(settings.title()->text(),
              localizedText(QStringLiteral("Réglages"), AppLanguage::italian));
    EXPECT_EQ(general.themePicker()->currentText(),
              localizedText(QStringLiteral("Sombre"), AppLanguage::italian));
    picture("12", "dark-italian");

    // Back to French and the light look, which the later steps read.
    pick(general.languagePicker(), nativeName(AppLanguage::french));
    // The language goes back first: the theme picker's entries are translated too, and "Clair" can
    // be found by its French text once the window is French again.
    pick(general.themePicker(), QStringLiteral("Clair"));
    EXPECT_EQ(model->appLanguage(), AppLanguage::french);
    EXPECT_FALSE(windowIsDark());
    EXPECT_FALSE(sections->findItems(QStringLiteral("Historique"), Qt::MatchExactly).isEmpty());
}

// Takes two profiles through export, reset and import, then makes them usable again. The keyring
// is counted at each stage: one password per profile at the start, none after the reset, none
// after the import, and one for the SFTP profile once it has been deployed.
void FirstDayJourney::archiveResetAndImport() {
    ASSERT_EQ(model->profiles().size(), 2u);
    // A copy, since the reset empties the model's own list while the names, server settings and
    // keyring accounts are still needed for the later comparisons.
    const std::vector<SyncProfile> before = model->profiles();
    for (const SyncProfile& profile : before)
        ASSERT_EQ(testing::secretItemCount(keyringService(), profile.credentialAccount()), 1)
            << "the password of " << profile.name.toStdString() << " is in the keyring";

    // Encryption turned on with a password, then the export.
    openSection(QStringLiteral("Réglages"));
    // Held as a pointer, as is the archive page, because both are looked up again after the reset.
    auto* settings = &page<SettingsView>();
    click(settings->tabBar()->tab(3));
    ConfigurationArchivePage* archives = settings->dataPage()->archivePage();
    ASSERT_TRUE(archives->isVisible());
    // The page waits while anything of the model runs (a connection check of the profile).
    ASSERT_TRUE(QTest::qWaitFor([&] { return archives->passwordButton()->isEnabled(); }, bound));
    click(archives->passwordButton());
    auto* password = qobject_cast<ArchivePasswordSheet*>(archives->sheet());
    ASSERT_NE(password, nullptr);
    type(password->passwordField(), archivePassword);
    type(password->confirmationField(), archivePassword);
    testing::pictureStandardVariants(*password, QStringLiteral("13-archive-password"));
    click(password->confirmButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return archives->sheet() == nullptr && model->archives().archiveEncryptionEnabled();
        },
        bound));
    const QString exported = home.folder.path() + QStringLiteral("/journey.vistrel");
    savePicker->answer = exported;
    testing::settleOperation(*model);
    ASSERT_TRUE(QTest::qWaitFor([&] { return archives->exportButton()->isEnabled(); }, bound))
        << int(model->phase().kind()) << model->archives().archiveOperationInProgress();
    click(archives->exportButton());
    // The file can exist while the export is still at work on it, so the wait also asks for the
    // operation's end before the content is read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(exported) && !model->archives().archiveOperationInProgress(); },
        bound));
    ASSERT_EQ(model->errorMessage(), std::nullopt);
    QFile archive(exported);
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    const QByteArray written = archive.readAll();
    for (const QString& secret : {server.password, ftp.password, source(), secondSite()})
        EXPECT_FALSE(written.contains(secret.toUtf8())) << "the archive is encrypted";
    // Searching the raw bytes cannot tell a value that was left out from one that is merely
    // encrypted. The archive is therefore opened with its password and the profiles themselves are
    // checked for folder, bookmark and pinned key.
    for (const SyncProfile& profile :
         importedProfiles(ConfigurationArchiveStore::readFile(exported, archivePassword))) {
        EXPECT_TRUE(profile.sourcePath.isEmpty()) << profile.name.toStdString();
        EXPECT_EQ(profile.sourceBookmark, std::nullopt) << profile.name.toStdString();
        EXPECT_EQ(profile.pinnedHostKeyFingerprint, std::nullopt) << profile.name.toStdString();
    }
    picture("13", "exported");

    // The reset, once the word is typed: no profile, and no password left in the keyring.
    click(settings->dataPage()->resetButton());
    auto* reset = qobject_cast<ConfigurationResetSheet*>(settings->resetSheet());
    ASSERT_NE(reset, nullptr);
    type(reset->wordField(), QStringLiteral("EFFACER"));
    testing::pictureStandardVariants(*reset, QStringLiteral("13-reset"));
    click(reset->eraseButton());
    // Both conditions are needed: an empty list alone could be seen while the reset is still
    // running, and the keyring is counted right after this.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !model->isResettingConfiguration() && model->profiles().empty(); }, bound));
    settle();
    for (const SyncProfile& profile : before)
        EXPECT_EQ(testing::secretItemCount(keyringService(), profile.credentialAccount()), 0)
            << "the reset erased the password of " << profile.name.toStdString();
    // A reset computer starts with the tour again.
    if (QWidget* tour = program->windows.window(QStringLiteral("welcome"));
        tour && tour->isVisible())
        click(tour->findChild<WelcomeView*>()->startButton());
    // The tour is a window of its own and may have been the active one. The main window is made
    // active again before the steps that follow drive it.
    QApplication::setActiveWindow(&program->window());

    // The import, with the archive's password.
    openSection(QStringLiteral("Réglages"));
    settings = &page<SettingsView>();
    click(settings->tabBar()->tab(3));
    archives = settings->dataPage()->archivePage();
    openPicker->answer = {exported};
    click(archives->importButton());
    // The page shows its sheets through one accessor, so the cast tells which one is up: it stays
    // null until the unlock sheet arrives, and the wait leaves the pointer set. The preview below
    // is awaited in the same way.
    ArchiveUnlockSheet* unlock = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (unlock = qobject_cast<ArchiveUnlockSheet*>(archives->sheet())) != nullptr; },
        bound));
    // The sheet may come while the model still ends the reading that asked for the password;
    // it takes the password once that is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return unlock->passwordField()->isEnabled(); }, bound));
    type(unlock->passwordField(), archivePassword);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unlock->unlockButton()->isEnabled(); }, bound));
    click(unlock->unlockButton());
    ArchiveImportPreview* preview = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (preview = qobject_cast<ArchiveImportPreview*>(archives->sheet())) != nullptr;
        },
        bound));
    testing::pictureStandardVariants(*preview, QStringLiteral("13-import-preview"));
    click(preview->importButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return model->profiles().size() == 2 && !model->archives().archiveOperationInProgress();
        },
        bound));
    // Pictured once the imported library is saved and the page answers again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return archives->exportButton()->isEnabled(); }, bound));
    picture("13", "imported");

    // Both back by name and server settings; no folder, pin or password came with them.
    for (const SyncProfile& earlier : before) {
        const auto found =
            std::find_if(model->profiles().begin(), model->profiles().end(),
                         [&](const SyncProfile& profile) { return profile.name == earlier.name; });
        ASSERT_NE(found, model->profiles().end()) << earlier.name.toStdString();
        EXPECT_EQ(found->connectionProtocol, earlier.connectionProtocol);
        EXPECT_EQ(found->host, earlier.host);
        EXPECT_EQ(found->port, earlier.port);
        EXPECT_EQ(found->username, earlier.username);
        EXPECT_EQ(found->remoteRoot, earlier.remoteRoot);
        EXPECT_TRUE(found->sourcePath.isEmpty());
        EXPECT_EQ(found->pinnedHostKeyFingerprint, std::nullopt);
        // Asked for the imported profile's own account, which holds even if that account differs
        // from the one it had before the reset.
        EXPECT_EQ(testing::secretItemCount(keyringService(), found->credentialAccount()), 0);
    }

    // Their folders and passwords typed again, the server's key trusted again, and the SFTP
    // profile deployed.
    const QString ftps = before[1].name;
    completeImportedProfile(ftps, ftp.password, secondSite());
    // Completed last so that the SFTP profile is the current one for the connection test, the
    // deployment and the account read at the end.
    const QString sftp = before[0].name;
    completeImportedProfile(sftp, server.password, source());
    click(page<ProfileView>().findChild<ConnectionView*>()->testButton());
    RootPrompts& prompts = program->prompts();
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.hostKeyAlert() != nullptr; }, bound))
        << model->statusDetail().toStdString();
    click(buttonReading(prompts.hostKeyAlert(), QStringLiteral("Faire confiance")));
    waitUntilTrusted();
    testing::writeBytes(source() + u'/' + site[7], "changed after the import");
    openSection(QStringLiteral("Auto-déploiement"));
    analyseAndTransfer(false, "13");
    EXPECT_EQ(served->content(site[7]), "changed after the import");
    const QString account = model->profile().credentialAccount();
    // The count was 0 after the import, so reaching 1 shows a fresh entry. It is awaited because
    // the password may be stored a little after the deployment ends.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return testing::secretItemCount(keyringService(), account) == 1; }, bound))
        << "the password typed again is kept";
}

// Cuts the connection at a known point of a transfer and then retries. The relay is what stops and
// starts, while the results are read from the served folder itself, so they can be checked while
// the server is out of reach.
void FirstDayJourney::stopTheServerDuringATransfer() {
    ASSERT_EQ(model->profile().connectionProtocol, RemoteProtocol::sftp);
    // Nine files changed, of a size that takes a moment each, none of them protected.
    QStringList changed;
    QMap<QString, QByteArray> contents;
    for (int i = 30; i < 44; ++i) {
        if (site[i].startsWith(QStringLiteral("pages/archives/")))
            continue;
        // Each block is 16 bytes of number and 1008 of one letter, so 256 blocks make 256 KiB. For
        // i = 30 the first block reads 30000 after eleven dots, followed by the letter e, and the
        // last is numbered 30255. Block numbers stay under 1000, so no two files share a number
        // and a mixed-up or cut file cannot match.
        QByteArray bytes;
        for (int block = 0; bytes.size() < 256 * 1024; ++block)
            bytes += QByteArray::number(i * 1000 + block).rightJustified(16, '.') +
                     QByteArray(1008, char('a' + i % 26));
        testing::writeBytes(source() + u'/' + site[i], bytes);
        changed << site[i];
        contents.insert(site[i], bytes);
    }
    // Compares whole contents at each call, so a missing or half-written file does not count as
    // done.
    const auto done = [&] {
        int count = 0;
        for (const QString& path : changed)
            count += served->content(path) == contents.value(path) ? 1 : 0;
        return count;
    };
    auto& deployment = page<DeploymentView>();
    press(deployment.actionBar()->analysisButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
        << model->statusDetail().toStdString();

    // Held once a first file is done, then the server goes.
    gates->succeededReported = 0;
    // The count is cleared and the hold armed before the click. A count left from an earlier
    // transfer would end the wait below at once, and a hold set after the click could come too
    // late.
    gates->succeededBeforeHold = 1;
    gates->events.close();
    click(deployment.actionBar()->transferButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gates->succeededReported >= 1; }, bound));
    picture("14", "transfer-held");
    // The relay stops while the transfer is still held. Opening the gate first could let the
    // remaining files through before the connection is lost.
    relay->stop();
    gates->succeededBeforeHold = -1;
    gates->events.open();
    testing::settleOperation(*model);
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::partialFailure)
        << model->statusDetail().toStdString();
    // Said in the window: the lost connection's banner and the paths card's summary.
    EXPECT_FALSE(deployment.errorList()->banners().empty());
    EXPECT_EQ(deployment.pathsCard()->summaryLabel()->text(),
              QStringLiteral("Analyse terminée • certains transferts sont à relancer"));
    // At least one and fewer than all: the two bounds together show that the cut fell in the
    // middle of the transfer.
    const int before = done();
    EXPECT_GE(before, 1) << "the files done before the server went stay done";
    EXPECT_LT(before, changed.size());
    EXPECT_EQ(temporaryNames(served->tree()), QStringList());
    picture("14", "partial-failure");

    // The server back: the retry carries the rest, and no temporary upload stays behind.
    relay->start();
    // Started from the partial failure with no new analysis, so the retry has to work from the
    // plan already there.
    press(deployment.actionBar()->transferButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::completed)
        << model->statusDetail().toStdString();
    // Counts the files sent before the cut as well, so the retry must also have left those intact.
    EXPECT_EQ(done(), changed.size());
    EXPECT_EQ(temporaryNames(served->tree()), QStringList());
    picture("14", "retried");
}

} // namespace vistrel::journey
