// The Deployment page and the confirmation card of manual transfers, on the real model: when
// they take no change, what their switches and the conflict policy write, and their wording for
// a server and for a local target folder.
#include "ui/profiles/ProfileDeploymentView.h"

#include "support/WidgetDriving.h"
#include "ui/design/Card.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ManualTransferConfirmationCard.h"
#include "ui/profiles/ProfileViewFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace vistrel {
namespace {

using testing::pick;

using testing::click;
using testing::ProfileViewFixture;
using testing::sftpProfile;

// The Deployment page of the editor, shown.
struct DeploymentPage : ProfileViewFixture {
    // Selects the page and lets the view settle before looking it up. The cast gives null if the
    // view holds another type for that page, which the first test checks before using it.
    explicit DeploymentPage(SyncProfile profile = sftpProfile())
        : ProfileViewFixture({std::move(profile)}) {
        model->selectProfilePage(ProfilePage::deployment);
        settle();
        page = qobject_cast<ProfileDeploymentView*>(view->page(ProfilePage::deployment));
    }
    // Borrowed from the view, which the base fixture holds; do not delete it.
    ProfileDeploymentView* page = nullptr;
};

// Each case puts the model in one state and expects the three cards to be enabled or disabled
// together. A plan waiting for confirmation still allows changes, while a connection test, a stop,
// quitting or a missing profile does not.
TEST(ProfileDeploymentViewTest, TheCardsTakeNoChangeWhileTheModelWouldRefuseIt) {
    struct Case {
        const char* name;
        std::function<void(ProfileViewFixture&)> arrange;
        bool locked;
    };
    // The lambdas take the base fixture, so they reach the model through access() and do not
    // depend on the page. "ready" arranges nothing and proves that the cards start out enabled;
    // without it, cards that were disabled throughout would pass the locked cases.
    const std::vector<Case> cases{
        {"ready", [](ProfileViewFixture&) {}, false},
        {"plan waiting for confirmation",
         [](ProfileViewFixture& f) { f.access().setPhase(AppPhase::Kind::awaitingConfirmation); },
         false},
        {"testing",
         [](ProfileViewFixture& f) { f.access().setPhase(AppPhase::Kind::testingConnection); },
         true},
        {"stopping", [](ProfileViewFixture& f) { f.access().setPhase(AppPhase::Kind::stopping); },
         true},
        {"quitting", [](ProfileViewFixture& f) { f.access().setIsTerminating(true); }, true},
        {"no selected profile",
         [](ProfileViewFixture& f) { f.access().setSelectedProfileID(std::nullopt); }, true},
    };
    // A new page for each case, so that a phase or a quitting flag set by one does not lock the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeploymentPage f;
        ASSERT_NE(f.page, nullptr);
        c.arrange(f);
        f.settle();
        EXPECT_EQ(f.page->combinedCard()->isEnabled(), !c.locked);
        EXPECT_EQ(f.page->conflictCard()->isEnabled(), !c.locked);
        EXPECT_EQ(f.page->manualCard()->isEnabled(), !c.locked);
    }
}

// Follows one profile through three clicks: confirmation off, one-button mode on, one-button mode
// off. The earlier choice to skip the confirmation must not come back at the end, or transfers
// would start unconfirmed without the user having asked again.
TEST(ProfileDeploymentViewTest, TheOneButtonModeTurnsTransfersWithoutConfirmationOff) {
    SyncProfile profile = sftpProfile();
    profile.combinedTransferEnabled = false;
    DeploymentPage f(profile);
    Switch* combined = f.page->combinedSwitch();
    Switch* without = f.page->withoutConfirmationSwitch();
    ASSERT_FALSE(combined->isChecked());
    ASSERT_TRUE(without->isEnabled());
    click(without);
    f.settle();
    EXPECT_TRUE(without->isChecked());
    // The switch is the reverse of the field it writes: checked means that confirmAutoTransfer is
    // false.
    EXPECT_FALSE(f.model->profile().confirmAutoTransfer);

    click(combined);
    f.settle();
    // The field is optional, so an unset value counts as off here and fails the check.
    EXPECT_TRUE(f.model->profile().combinedTransferEnabled.value_or(false));
    // Turning the one-button mode on both clears this switch and disables it, and the text beside
    // it then explains why it cannot be used.
    EXPECT_FALSE(without->isChecked());
    EXPECT_FALSE(without->isEnabled());
    EXPECT_EQ(f.page->withoutConfirmationText()->text(),
              QStringLiteral("Disponible quand Analyser et transférer est désactivé : ce mode ne "
                             "demande déjà aucune confirmation."));
    click(combined);
    f.settle();
    // Back to two buttons, the confirmation window included again.
    EXPECT_FALSE(without->isChecked());
    EXPECT_TRUE(without->isEnabled());
    EXPECT_TRUE(f.model->profile().confirmAutoTransfer);
    // The file is read back below, so the pending saves have to finish first; otherwise an earlier
    // state could be loaded.
    f.settleSaves();
    const ProfileConfiguration saved =
        testing::waitFor(f.fakes.services.configStore->loadConfiguration(false));
    // Compared with an optional that holds false, so the choice has to be stored explicitly: an
    // unset value would fail.
    EXPECT_EQ(saved.profiles.front().combinedTransferEnabled, std::optional(false));
    EXPECT_TRUE(saved.profiles.front().confirmAutoTransfer);
}

// A single plan is arranged and the policy picked twice. The first pick must leave the plan and
// its status alone; the second changes the policy, so the plan computed under the old one no
// longer holds and has to go.
TEST(ProfileDeploymentViewTest, OnlyAnotherPolicyDiscardsThePlan) {
    DeploymentPage f;
    SyncChange change;
    change.relativePath = QStringLiteral("index.html");
    change.action = ChangeAction::add;
    change.isSelected = true;
    // Puts a finished analysis into the model directly, with one added file and its summary, so no
    // transport is needed.
    const auto arrangePlan = [&] {
        f.access().setChanges({change});
        f.access().setStatusDetail(QStringLiteral("1 ajout"));
        f.settle();
    };
    arrangePlan();
    QComboBox* menu = f.page->policyMenu();
    // Picks the policy the profile already has. The entry is found by the enum value stored as its
    // data, so reordering the menu does not break this test. Choosing the same entry again must
    // not cost the user an analysis.
    pick(menu, menu->findData(int(AutoRemoteConflictPolicy::local)));
    f.settle();
    EXPECT_EQ(f.model->changes().size(), 1u);
    EXPECT_EQ(f.model->statusDetail(), QStringLiteral("1 ajout"));

    pick(menu, menu->findData(int(AutoRemoteConflictPolicy::ask)));
    f.settle();
    EXPECT_EQ(f.model->profile().autoRemoteConflictPolicy, AutoRemoteConflictPolicy::ask);
    // The list is emptied and the status replaced, so no transfer can start from changes that were
    // decided under the former policy.
    EXPECT_TRUE(f.model->changes().empty());
    EXPECT_EQ(f.model->statusDetail(),
              QStringLiteral("Protection modifiée. Relancez l’analyse avant tout transfert."));
    EXPECT_EQ(f.page->policyExplanation()->text(),
              QStringLiteral("Présente les conflits après chaque analyse pour choisir la version "
                             "à conserver avant le transfert."));
}

// Checks the same widgets against two full sets of texts, switching one live page from SFTP to
// local and then to FTP. Coming back matters too: a text updated in one direction only would fail
// the last comparison.
TEST(ProfileDeploymentViewTest, EveryTextNamesTheKindOfDestination) {
    // Both sets below are filled by position, so a field added or moved here has to be added or
    // moved in each of them.
    struct Words {
        QString conflictTitle, conflictText, localEntry, remoteEntry, explanation, without, upload,
            download;
    };
    const Words server{
        QStringLiteral("Fichier modifié sur le serveur depuis le dernier envoi"),
        QStringLiteral(
            "Quand un fichier déjà publié par Vistrel a été changé ou supprimé sur le serveur par "
            "quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées."),
        QStringLiteral("Conserver la version locale"),
        QStringLiteral("Conserver la version distante"),
        QStringLiteral(
            "La version locale fait référence en cas de conflit, y compris si le fichier a été "
            "supprimé localement. Les protections restent appliquées."),
        QStringLiteral(
            "Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « "
            "Confirmer "
            "le déploiement ». Relisez le plan avant : les suppressions sont définitives."),
        QStringLiteral("Dossier local → Dossier distant"),
        QStringLiteral("Dossier distant → Dossier local")};
    // Beyond the names of the folders, the warning about deletions differs: they are final on a
    // server, while a local target sends the files to the trash or to the replaced versions.
    const Words local{
        QStringLiteral("Fichier modifié dans le dossier local cible depuis la dernière copie"),
        QStringLiteral(
            "Quand un fichier déjà copié par Vistrel a été changé ou supprimé dans le dossier "
            "local "
            "cible par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent "
            "appliquées."),
        QStringLiteral("Conserver la version de la source"),
        QStringLiteral("Conserver la version de la cible"),
        QStringLiteral(
            "La version du dossier local source fait référence en cas de conflit, y compris si le "
            "fichier y a été supprimé. Les protections restent appliquées."),
        QStringLiteral("Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre "
                       "« Confirmer "
                       "le déploiement ». Relisez le plan avant : les fichiers supprimés vont dans "
                       "la Corbeille "
                       "ou dans « Versions remplacées », jamais effacés."),
        QStringLiteral("Dossier local source → Dossier local cible"),
        QStringLiteral("Dossier local cible → Dossier local source")};
    SyncProfile profile = sftpProfile();
    // In one-button mode the text under the switch explains why it is unavailable, so the warning
    // compared below shows only with that mode off.
    profile.combinedTransferEnabled = false;
    DeploymentPage f(profile);
    // Looks the labels up at each call, on the same page, so it sees texts rewritten in place
    // after a protocol change.
    const auto expectWords = [&](const Words& words) {
        EXPECT_EQ(f.page->conflictTitle()->text(), words.conflictTitle);
        EXPECT_EQ(f.page->conflictText()->text(), words.conflictText);
        QComboBox* menu = f.page->policyMenu();
        EXPECT_EQ(menu->itemText(0), words.localEntry);
        EXPECT_EQ(menu->itemText(1), words.remoteEntry);
        // The third entry names no side, so it stays the same for both kinds of destination.
        EXPECT_EQ(menu->itemText(2), QStringLiteral("Demander à chaque analyse"));
        EXPECT_EQ(f.page->policyExplanation()->text(), words.explanation);
        EXPECT_EQ(f.page->withoutConfirmationText()->text(), words.without);
        EXPECT_EQ(f.page->manualCard()->uploadText()->text(), words.upload);
        EXPECT_EQ(f.page->manualCard()->downloadText()->text(), words.download);
        // The switch carries the direction as its own label too, which is what a screen reader
        // announces, so it has to follow the protocol like the visible text.
        EXPECT_EQ(f.page->manualCard()->uploadSwitch()->label(), words.upload);
    };
    expectWords(server);
    // Switched on the Connection page: the wording follows at once.
    f.model->changeProtocol(RemoteProtocol::local);
    f.settle();
    expectWords(local);
    f.model->changeProtocol(RemoteProtocol::ftp);
    f.settle();
    expectWords(server);
}

// Two cards of the same class work on one model: the page's writes the profile, the other a choice
// for the session. Each switch shows the value in force for its card, so a profile change shows
// through on the session card until that card overrides it.
TEST(ProfileDeploymentViewTest, TheConfirmationCardWritesTheProfileOrTheSession) {
    DeploymentPage f;
    ManualTransferConfirmationCard* profileCard = f.page->manualCard();
    // True makes it the session card. It has no parent and is declared after the fixture, so it is
    // destroyed first, before the view model it uses.
    ManualTransferConfirmationCard session(f.view->viewModel(), true);
    f.settle();
    ASSERT_NE(session.resetButton(), nullptr);
    EXPECT_EQ(profileCard->resetButton(), nullptr);
    // Nothing is overridden yet, so there is nothing to reset.
    EXPECT_FALSE(session.resetButton()->isEnabled());

    click(profileCard->downloadSwitch());
    f.settle();
    EXPECT_FALSE(f.model->profile().confirmManualDownload);
    // No session choice: the session card shows the profile's.
    EXPECT_FALSE(session.downloadSwitch()->isChecked());

    // The session card's switch overrides for the session only.
    session.uploadSwitch()->click();
    f.settle();
    // The two values now differ: the model answers false for this session while the profile still
    // says true, and each card shows its own side.
    EXPECT_FALSE(f.model->confirmsManualUpload());
    EXPECT_TRUE(f.model->profile().confirmManualUpload);
    EXPECT_TRUE(profileCard->uploadSwitch()->isChecked());
    EXPECT_FALSE(session.uploadSwitch()->isChecked());
    EXPECT_TRUE(session.resetButton()->isEnabled());
    // Drops the session's choice instead of setting a new one. Upload goes back to the profile's
    // true, and the button disables itself again.
    session.resetButton()->click();
    f.settle();
    EXPECT_TRUE(f.model->confirmsManualUpload());
    EXPECT_TRUE(session.uploadSwitch()->isChecked());
    EXPECT_FALSE(session.resetButton()->isEnabled());
    EXPECT_EQ(session.sessionNote()->text(),
              QStringLiteral("Les protections distantes n’empêchent pas le téléchargement vers le "
                             "dossier local."));
    f.settleSaves();
    const ProfileConfiguration saved =
        testing::waitFor(f.fakes.services.configStore->loadConfiguration(false));
    // The download choice came from the profile card and is saved. The session's upload choice was
    // made and dropped in between, and the file must show no trace of it.
    EXPECT_FALSE(saved.profiles.front().confirmManualDownload);
    EXPECT_TRUE(saved.profiles.front().confirmManualUpload);
}

// Starts on the first switch and presses Tab four times, so a widget inserted in between, or a
// card moved without its tab order, breaks the sequence.
TEST(ProfileDeploymentViewTest, TheKeyboardGoesThroughTheSwitchesAndTheMenuInOrder) {
    SyncProfile profile = sftpProfile();
    // In one-button mode the second switch is disabled and Tab would skip it, which would shift
    // the rest of the expected order.
    profile.combinedTransferEnabled = false;
    DeploymentPage f(profile);
    f.page->combinedSwitch()->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> expected{f.page->withoutConfirmationSwitch(), f.page->policyMenu(),
                                         f.page->manualCard()->uploadSwitch(),
                                         f.page->manualCard()->downloadSwitch()};
    // Each key goes to the widget that has the focus at that moment, so every step starts from
    // where the previous one really landed.
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << QApplication::focusWidget()->metaObject()->className();
    }
    // Space turns the switch that has the focus; readers hear what it turns.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    f.settle();
    // The last Tab stopped on the download switch, so Space turns that one: its confirmation goes
    // from on to off in the profile.
    EXPECT_FALSE(f.model->profile().confirmManualDownload);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(f.page->combinedSwitch())->text(QAccessible::Name),
        QStringLiteral("Analyser et transférer"));
    // The switch is announced by its direction, since "on" or "off" alone would not tell upload
    // from download.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.page->manualCard()->downloadSwitch())
                  ->text(QAccessible::Name),
              QStringLiteral("Dossier distant → Dossier local"));
}

// The name contains markup on purpose: the description must give it back letter for letter,
// neither rendered as bold nor escaped.
TEST(ProfileDeploymentViewTest, TheHelpNamesTheProfile) {
    DeploymentPage f;
    f.model->editProfileName(QStringLiteral("Blog <b>deux</b>"));
    // The name is edited first and then applied by this call; the help is read after both, so it
    // has to follow a rename made while the page is shown.
    f.model->renameSelectedProfile();
    f.settle();
    // Takes the first button found in the header. A second button added there could be picked up
    // in place of the help.
    QAbstractButton* help = f.page->header()->findChild<QAbstractButton*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(
        help->accessibleDescription(),
        QStringLiteral("Ces réglages s’appliquent uniquement au profil « Blog <b>deux</b> ».\n"
                       "Les protections du profil restent appliquées quel que soit le mode "
                       "de déploiement."));
}

} // namespace
} // namespace vistrel
