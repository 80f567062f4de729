// The connection page driven as a user drives it: the protocol menu and its confirmation, the
// server fields and what they refuse, the password's row, the cards of each protocol.
#include "support/FakeClock.h"
#include "support/WheelOverControls.h"
#include "ui/design/Card.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ConnectionViewFixture.h"
#include "ui/profiles/ProfileWidgets.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>

namespace vistrel {
namespace {

using testing::ConnectionViewFixture;
using testing::pickProtocol;
using PasswordState = AppModel::PasswordCredentialState;

// Gives a profile a saved host key from the start, for the tests that need a trusted server or a
// key to forget.
const QString connectionPin = QStringLiteral("SHA256:fake-host-key");

// One page goes from SFTP to explicit FTPS, to unencrypted FTP refused and then accepted, and back
// to SFTP. Each step starts from the protocol the previous one left, so their order matters.
TEST(ConnectionViewTest, ProtocolsAndTheConfirmationBeforeUnencryptedFTP) {
    ConnectionViewFixture f;
    QComboBox* menu = f.page->protocolMenu();
    pickProtocol(menu, QStringLiteral("FTPS - TLS explicite"));
    f.settle();
    // RemoteProtocol::ftp is FTP with explicit TLS; the unencrypted mode is ftpPlain.
    EXPECT_EQ(f.model.profile().connectionProtocol, RemoteProtocol::ftp);
    // The port followed the protocol, to 21 for FTP with explicit TLS.
    EXPECT_EQ(f.page->portField()->text(), QStringLiteral("21"));
    EXPECT_TRUE(f.page->ftpNoteCard()->isVisible());
    EXPECT_FALSE(f.page->sshCard()->isVisible());

    // Cancelling has to come first: it leaves explicit FTPS in place, so the second turn is asked
    // again. After a confirmation, choosing the entry once more opens no alert.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        pickProtocol(menu, QStringLiteral("FTP - non chiffré"));
        QMessageBox* alert = f.page->plainFTPAlert();
        ASSERT_TRUE(alert);
        EXPECT_TRUE(alert->isVisible());
        // Window-modal, so the question blocks the page's own window and not the whole
        // application.
        EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
        EXPECT_EQ(alert->text(),
                  QStringLiteral("Votre identifiant, votre mot de passe et vos fichiers seront "
                                 "transmis sans chiffrement et pourront être interceptés sur le "
                                 "réseau. Utilisez ce mode uniquement si vous acceptez ce risque "
                                 "et si le serveur ne propose pas SFTP ou FTPS."));
        // The menu stays on the protocol the profile has while the question is open.
        EXPECT_EQ(menu->currentText(), QStringLiteral("FTPS - TLS explicite"));
        // Enter presses the default button, so a hasty key press declines.
        EXPECT_EQ(alert->defaultButton()->text(), QStringLiteral("Annuler"));
        // Accepting goes through the button, refusing through Escape, so both ways out of the
        // alert are covered.
        if (confirm)
            QTest::mouseClick(
                testing::alertButton(alert, QStringLiteral("Utiliser le FTP non chiffré")),
                Qt::LeftButton);
        else
            QTest::keyClick(alert, Qt::Key_Escape);
        // Also runs the pending deletions, after which the page no longer reports an alert.
        f.settle();
        EXPECT_FALSE(f.page->plainFTPAlert());
        EXPECT_EQ(f.model.profile().connectionProtocol,
                  confirm ? RemoteProtocol::ftpPlain : RemoteProtocol::ftp);
    }
    EXPECT_EQ(menu->currentText(), QStringLiteral("FTP - non chiffré"));
    const auto titles = f.page->ftpNoteCard()->findChildren<QLabel*>();
    // The card holds other labels too, so it is enough that one of them carries the title.
    EXPECT_TRUE(std::any_of(titles.begin(), titles.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("Connexion FTP non chiffrée");
    }));
    // Already unencrypted: nothing to confirm; back to an encrypted mode at once.
    pickProtocol(menu, QStringLiteral("FTP - non chiffré"));
    EXPECT_FALSE(f.page->plainFTPAlert());
    pickProtocol(menu, QStringLiteral("SFTP"));
    f.settle();
    EXPECT_EQ(f.model.profile().connectionProtocol, RemoteProtocol::sftp);
    EXPECT_FALSE(f.page->plainFTPAlert());
}

// The menu in hand (focused), each notch of the wheel or press of an arrow applies the next
// entry. Before, one that reached unencrypted FTP and was cancelled left the profile on the
// entry passed last, implicit FTPS, saved; "Annuler" now goes back to where the steps began.
TEST(ConnectionViewTest, CancellingUnencryptedFTPReachedStepByStepGoesBackToTheFirstProtocol) {
    // Two ways of moving the focused menu by one entry without opening its list. Both must lead to
    // the same protocols, so one body tests them.
    const struct {
        const char* name;
        std::function<void(ConnectionViewFixture&)> step;
    } ways[] = {
        {"wheel",
         [](ConnectionViewFixture& f) {
             QComboBox* menu = f.page->protocolMenu();
             // The wheel is turned at a point of the window, so the menu's centre is first mapped
             // to window coordinates. Minus one is a single notch towards the next entry.
             testing::turnWheel(f.window, menu->mapTo(&f.window, menu->rect().center()), -1);
         }},
        {"arrow keys",
         [](ConnectionViewFixture& f) { QTest::keyClick(f.page->protocolMenu(), Qt::Key_Down); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ConnectionViewFixture f;
        QComboBox* menu = f.page->protocolMenu();
        // A widget only gets the keyboard focus in an active window; without this wait the focus
        // assertion below could fail by timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        menu->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(menu->hasFocus());
        // From SFTP, the first step gives explicit FTPS and the second implicit FTPS. Both are
        // applied at once, without a question, so the profile has already moved twice when the
        // alert comes.
        for (const RemoteProtocol passed : {RemoteProtocol::ftp, RemoteProtocol::ftpsImplicit}) {
            way.step(f);
            f.settle();
            EXPECT_EQ(f.model.profile().connectionProtocol, passed);
        }
        // The third step reaches unencrypted FTP, the entry that has to be confirmed.
        way.step(f);
        f.settle();
        QMessageBox* alert = f.page->plainFTPAlert();
        ASSERT_TRUE(alert);
        QTest::mouseClick(testing::alertButton(alert, QStringLiteral("Annuler")), Qt::LeftButton);
        f.settle();
        EXPECT_FALSE(f.page->plainFTPAlert());
        // Back to SFTP, where the run of steps began, and not to implicit FTPS, the last protocol
        // applied.
        EXPECT_EQ(f.model.profile().connectionProtocol, RemoteProtocol::sftp);
        EXPECT_EQ(menu->currentText(), QStringLiteral("SFTP"));
        // A choice made on purpose in the list is where the next steps begin.
        pickProtocol(menu, QStringLiteral("FTPS - TLS implicite"));
        f.settle();
        // The list closed, its window hands the activation back as the desktop would.
        QApplication::setActiveWindow(&f.window);
        // The list took the focus away, and the next step needs the menu focused as before.
        menu->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(menu->hasFocus());
        // Unencrypted FTP comes right after implicit FTPS, so a single step is enough to be asked
        // again.
        way.step(f);
        f.settle();
        alert = f.page->plainFTPAlert();
        ASSERT_TRUE(alert);
        QTest::keyClick(alert, Qt::Key_Escape);
        f.settle();
        // The same cancellation now ends on implicit FTPS: the choice in the list replaced SFTP as
        // the place to return to.
        EXPECT_EQ(f.model.profile().connectionProtocol, RemoteProtocol::ftpsImplicit);
    }
}

// Opens the confirmation for one profile, then selects another while it is still unanswered. The
// alert must go with its profile, or a late answer would change the protocol of the wrong one.
TEST(ConnectionViewTest, AConfirmationAnsweredForAnotherProfileChangesNothing) {
    SyncProfile other = testing::completeProfile(QStringLiteral("Blog"));
    ConnectionViewFixture f;
    // The model has to know both profiles before the second can be selected by its id.
    f.access().setProfiles({f.model.profile(), other});
    pickProtocol(f.page->protocolMenu(), QStringLiteral("FTP - non chiffré"));
    ASSERT_TRUE(f.page->plainFTPAlert());
    f.model.selectProfile(other.id);
    f.settle();
    EXPECT_FALSE(f.page->plainFTPAlert()) << "closed with the profile it asked about";
    // Read from the profile now selected, the one a stray answer would have changed.
    EXPECT_EQ(f.model.profile().connectionProtocol, RemoteProtocol::sftp);
}

// For each field, pastes a value it refuses and checks that the text and its message show while
// the profile, the saved list, the revision and the trusted state stay as they were. A valid value
// then has to be stored, which shows that the field still works after a refusal.
TEST(ConnectionViewTest, PastedValuesTheFieldsRefuseAreSaidAndNeverStored) {
    struct Case {
        // Selects both the field and the message label below.
        const char* field;
        QString pasted;
        QString message;
    };
    const QString portMessage = QStringLiteral("Saisissez un port entre 1 et 65535.");
    const QString userMessage =
        QStringLiteral("Le nom d’utilisateur ne peut pas contenir de caractère de contrôle.");
    const std::vector<Case> cases{
        {"host", QStringLiteral("exa mple.com"),
         QStringLiteral("Caractères refusés dans l’hôte : espace.")},
        {"host", QStringLiteral("user@host"),
         QStringLiteral("Caractères refusés dans l’hôte : @.")},
        {"host", QStringLiteral("sftp://host"),
         QStringLiteral("Caractères refusés dans l’hôte : /.")},
        {"host", QStringLiteral("exa\tmple.com"),
         QStringLiteral("Caractères refusés dans l’hôte : \\x09.")},
        {"port", QStringLiteral("abc"), portMessage},
        {"port", QStringLiteral("0"), portMessage},
        {"port", QStringLiteral("65536"), portMessage},
        {"username", QStringLiteral("ad\tmin"), userMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.pasted.toStdString());
        ConnectionViewFixture f(testing::sftpProfile(connectionPin));
        // A stored password and a trusted connection give the checks below something that could be
        // lost; on a blank state they would prove little.
        f.access().setLastStoredPassword(QStringLiteral("secret"));
        f.access().setPasswordCredentialState(PasswordState::storedUnverified);
        f.access().setConnectionState(ConnectionState::Kind::trusted);
        f.settle();
        // A copy, so it keeps the old values whatever the model does to its profile afterwards.
        const SyncProfile before = f.model.profile();
        const int revision = f.model.configurationRevision();
        // Compared as string views, because == on two C strings would compare their addresses.
        QLineEdit* field = std::string_view(c.field) == "host"   ? f.page->hostField()
                           : std::string_view(c.field) == "port" ? f.page->portField()
                                                                 : f.page->usernameField();
        QLabel* message = std::string_view(c.field) == "host"   ? f.page->hostMessage()
                          : std::string_view(c.field) == "port" ? f.page->portMessage()
                                                                : f.page->usernameMessage();
        // Pasted, not typed, so the whole value arrives in one change. A tab could not be typed
        // anyway: its key would move the focus to the next field.
        QGuiApplication::clipboard()->setText(c.pasted);
        field->setFocus();
        // The paste must replace the present text, since the field is then compared with the
        // pasted value alone.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        f.settle();

        EXPECT_EQ(field->text(), c.pasted) << "what was typed stays in view";
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(message->text(), c.message);
        // Neither testing nor saving is possible while the page shows a value the profile doesn't
        // hold.
        EXPECT_FALSE(f.page->testButton()->isEnabled());
        EXPECT_FALSE(f.page->saveButton()->isEnabled());
        EXPECT_EQ(f.model.profile(), before);
        // The list keeps its own copy of the profile, so it is checked apart from the edited one.
        EXPECT_EQ(f.model.profiles().front(), before);
        EXPECT_EQ(f.model.configurationRevision(), revision);
        EXPECT_EQ(f.model.connectionState(), ConnectionState(ConnectionState::Kind::trusted));
        // The refused edit must not even have led to a look into the keyring.
        EXPECT_TRUE(f.connection.keychain->reads.empty());

        // Mending it stores it and clears the message.
        field->selectAll();
        // "grace" is valid as a host and as a user name, so one text mends both fields; the port
        // needs a number.
        QTest::keyClicks(field, std::string_view(c.field) == "port" ? QStringLiteral("2222")
                                                                    : QStringLiteral("grace"));
        f.settle();
        EXPECT_FALSE(message->isVisible());
        EXPECT_TRUE(f.page->testButton()->isEnabled());
        EXPECT_NE(f.model.profile(), before);
    }
}

// Goes through the password states with and without a typed draft and with automatic saving on or
// off, then compares the row's texts, the field's placeholder and the delete button.
TEST(ConnectionViewTest, ThePasswordRowSaysWhereThePasswordStands) {
    // With no password stored, the advice depends on whether changes are saved automatically or by
    // the button; the title is the same in both cases.
    const QString automatic = QStringLiteral(
        "Saisissez un mot de passe. Il sera enregistré automatiquement si l’option du trousseau "
        "du bureau est activée.");
    const QString byHand = QStringLiteral(
        "Saisissez un mot de passe. Cliquez sur Enregistrer pour le conserver si l’option du "
        "trousseau du bureau est activée.");
    // A typed draft takes over the title and detail whatever the state beneath: the cases for a
    // missing and for a valid password expect the same two texts.
    const QString unsavedTitle = QStringLiteral("Mot de passe saisi non enregistré");
    const QString unsavedDetail = QStringLiteral(
        "Le mot de passe saisi est utilisé pour cette session. Enregistrez les modifications pour "
        "le conserver.");
    struct Case {
        PasswordState state;
        bool unsaved;
        bool automaticSaving;
        QString title;
        QString detail;
        bool stored; // bullets, and the keyring item may be removed
    };
    // Having a stored password is a matter apart from its being accepted: one refused by the
    // server still counts as stored and can be deleted, while one in an unreadable keyring does
    // not. A draft over a valid password keeps the delete button enabled.
    const std::vector<Case> cases{
        {PasswordState::checking, false, true,
         QStringLiteral("Vérification du mot de passe enregistré…"),
         QStringLiteral("Lecture du trousseau du bureau."), false},
        {PasswordState::missing, false, true, QStringLiteral("Aucun mot de passe enregistré"),
         automatic, false},
        {PasswordState::missing, false, false, QStringLiteral("Aucun mot de passe enregistré"),
         byHand, false},
        {PasswordState::missing, true, false, unsavedTitle, unsavedDetail, false},
        {PasswordState::storedUnverified, false, true,
         QStringLiteral("Mot de passe enregistré - à vérifier"),
         QStringLiteral("Le mot de passe est présent, mais doit encore être validé avec Tester la "
                        "connexion."),
         true},
        {PasswordState::valid, false, true, QStringLiteral("Mot de passe valide"),
         QStringLiteral("Le serveur a accepté ce mot de passe lors du dernier test de cette "
                        "session."),
         true},
        {PasswordState::valid, true, true, unsavedTitle, unsavedDetail, true},
        {PasswordState::invalid, false, false, QStringLiteral("Mot de passe refusé par le serveur"),
         QStringLiteral("Modifiez le mot de passe ou supprimez-le du trousseau du bureau."), true},
        {PasswordState::inaccessible, false, true,
         QStringLiteral("Trousseau du bureau inaccessible"),
         QStringLiteral("Le trousseau du bureau n’a pas permis de lire le mot de passe "
                        "enregistré."),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + (c.automaticSaving ? ", automatic" : ", by hand"));
        ConnectionViewFixture f;
        f.access().setAutomaticSavingEnabled(c.automaticSaving);
        f.access().setPasswordCredentialState(c.state);
        // The draft is made of the text and the editing flag together.
        if (c.unsaved) {
            f.access().setPasswordInput(QStringLiteral("typed"));
            f.access().setIsEditingPassword(true);
        }
        f.settle();
        EXPECT_EQ(f.page->passwordStatusTitle()->text(), c.title);
        EXPECT_EQ(f.page->passwordStatusDetail()->text(), c.detail);
        // Twelve bullets (U+2022) stand for any stored password, so neither its text nor its
        // length shows. Being a placeholder, they are not content of the field.
        EXPECT_EQ(f.page->passwordField()->placeholderText(),
                  c.stored ? QString(12, QChar(0x2022)) : QString());
        EXPECT_EQ(f.page->deletePasswordButton()->isEnabled(), c.stored);
    }
}

// The first click on "Modifier" starts editing and moves the cursor to the password field; a
// second one, while editing, only empties the field.
TEST(ConnectionViewTest, ModifierEmptiesTheFieldAndPutsTheCursorThere) {
    ConnectionViewFixture f;
    f.access().setLastStoredPassword(QStringLiteral("secret"));
    f.access().setHasStoredPasswordMetadata(true);
    f.settle();
    // Puts the focus elsewhere first, so that finding it in the password field afterwards is the
    // click's doing.
    f.page->testButton()->setFocus();
    QTest::mouseClick(f.page->editPasswordButton(), Qt::LeftButton);
    f.settle();
    EXPECT_TRUE(f.model.isEditingPassword());
    // The window's own focus widget is asked, which holds even when the test window is not the
    // active one.
    EXPECT_EQ(f.window.focusWidget(), f.page->passwordField());

    // Typing makes a draft; the row says it is not stored.
    QTest::keyClicks(f.page->passwordField(), QStringLiteral("new one"));
    f.settle();
    // The typed text reaches the model as a draft.
    EXPECT_EQ(f.model.passwordInput(), QStringLiteral("new one"));
    EXPECT_EQ(f.page->passwordStatusTitle()->text(),
              QStringLiteral("Mot de passe saisi non enregistré"));

    // Already editing, "Modifier" only empties the field: the cursor is not moved into it.
    f.page->testButton()->setFocus();
    QTest::mouseClick(f.page->editPasswordButton(), Qt::LeftButton);
    f.settle();
    EXPECT_TRUE(f.page->passwordField()->text().isEmpty());
    EXPECT_NE(f.window.focusWidget(), f.page->passwordField());
}

// Compares the page before and during a connection test. The fields and the buttons for testing,
// saving and editing the password are locked, while forgetting the saved host key stays possible
// and takes effect.
TEST(ConnectionViewTest, WhileBusyOnlyWhatNeedsNoConnectionStaysAvailable) {
    // Without a saved fingerprint the forget button would be disabled for another reason than the
    // phase.
    ConnectionViewFixture f(testing::sftpProfile(connectionPin));
    f.access().setConfigurationNeedsSaving(true);
    f.settle();
    // Checked before the phase changes, so that the button being disabled later comes from the
    // running test and not from having nothing to save.
    EXPECT_TRUE(f.page->saveButton()->isEnabled());
    f.access().setPhase(AppPhase::Kind::testingConnection);
    f.settle();
    EXPECT_FALSE(f.page->protocolMenu()->isEnabled());
    EXPECT_FALSE(f.page->hostField()->isEnabled());
    EXPECT_FALSE(f.page->passwordField()->isEnabled());
    EXPECT_FALSE(f.page->rememberSwitch()->isEnabled());
    EXPECT_FALSE(f.page->editPasswordButton()->isEnabled());
    EXPECT_FALSE(f.page->testButton()->isEnabled());
    EXPECT_FALSE(f.page->saveButton()->isEnabled());
    EXPECT_TRUE(f.page->forgetFingerprintButton()->isEnabled());
    QTest::mouseClick(f.page->forgetFingerprintButton(), Qt::LeftButton);
    // The fingerprint is optional, so false means that the profile no longer has one. The model is
    // read directly, with no need to settle the page.
    EXPECT_FALSE(f.model.profile().pinnedHostKeyFingerprint);
}

// Checks the names given to assistive technology, then walks the Tab key through the form from the
// protocol menu.
TEST(ConnectionViewTest, TabOrderAndWhatScreenReadersAnnounce) {
    ConnectionViewFixture f;
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // A combo box is named by its label; its entry is what it reads as its value.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(f.page->protocolMenu());
    // The relation yields the objects that label the menu; the first one's name is what a reader
    // announces.
    const auto labels = menu->relations(QAccessible::Label);
    // Stops here if there is no label, because front() on an empty list is undefined.
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("Protocole"));
    EXPECT_EQ(menu->text(QAccessible::Value), QStringLiteral("SFTP"));
    EXPECT_EQ(f.page->protocolMenu()->accessibleName(), QStringLiteral("Protocole"));
    EXPECT_EQ(name(f.page->hostField()), QStringLiteral("Hôte"));
    EXPECT_EQ(name(f.page->portField()), QStringLiteral("Port"));
    EXPECT_EQ(name(f.page->usernameField()), QStringLiteral("Utilisateur"));
    EXPECT_EQ(name(f.page->passwordField()), QStringLiteral("Mot de passe"));
    EXPECT_EQ(name(f.page->rememberSwitch()),
              QStringLiteral("Enregistrer le mot de passe de façon sécurisée"));
    // The help control wraps the real button, and it is that inner button which takes the name.
    EXPECT_EQ(name(f.page->header()->helpButton()->button()),
              QStringLiteral("À propos de cet onglet"));
    EXPECT_EQ(f.page->passwordField()->echoMode(), QLineEdit::Password);

    // The menu is the starting point, so the first Tab is expected to land on the host.
    f.page->protocolMenu()->setFocus();
    const std::vector<QWidget*> order{f.page->hostField(), f.page->portField(),
                                      f.page->usernameField(), f.page->passwordField(),
                                      f.page->rememberSwitch()};
    for (QWidget* next : order) {
        // Each key goes to the widget focused at that moment, so one wrong stop also shifts the
        // stops after it; the object name in the failure tells which was expected.
        QTest::keyClick(f.window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(f.window.focusWidget(), next) << next->objectName().toStdString();
    }
}

// Follows one page from SFTP without a saved key, through a connection error, to a local target,
// checking which cards and rows each shows. The error is left in place when the protocol changes,
// so its card can be compared between the two.
TEST(ConnectionViewTest, EachProtocolShowsItsOwnCards) {
    ConnectionViewFixture f;
    EXPECT_TRUE(f.page->sshCard()->isVisible());
    // The default profile has no pinned key, so the card says so and there is nothing to forget.
    EXPECT_EQ(f.page->fingerprintText()->toPlainText(),
              QStringLiteral("Aucune empreinte enregistrée"));
    EXPECT_FALSE(f.page->forgetFingerprintButton()->isEnabled());
    EXPECT_FALSE(f.page->errorCard()->isVisible());

    f.access().setConnectionErrorMessage(QStringLiteral("Le serveur ne répond pas."));
    f.settle();
    ASSERT_TRUE(f.page->errorCard()->isVisible());
    // Gathers what the error card shows at the time of the call. Hidden labels remain children of
    // the card, so they are filtered out; the rest come in the order of the widget tree.
    const auto texts = [&] {
        QStringList shown;
        for (const QLabel* label : f.page->errorCard()->findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text();
        return shown;
    };
    // For SFTP the card has a title, the error and a checklist that quotes the profile's port, 22.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Connexion impossible"),
                                    QStringLiteral("Le serveur ne répond pas."),
                                    QStringLiteral("À vérifier : hôte SSH/SFTP, port 22, accès "
                                                   "SFTP activé et racine distante. L’hôte FTP "
                                                   "peut être différent de l’hôte SFTP.")}));

    // A local target: no server form, its folder instead, and no card at the bottom.
    SyncProfile local = f.model.profile();
    local.connectionProtocol = RemoteProtocol::local;
    f.access().setProfile(local);
    // Makes the target merely not checked, with the earlier error message still set: the card
    // stays visible but changes its title and loses its checklist.
    f.access().setConnectionState(ConnectionState::Kind::disconnected);
    f.settle();
    EXPECT_FALSE(f.page->serverForm()->isVisible());
    EXPECT_FALSE(f.page->passwordStatusRow()->isVisible());
    EXPECT_TRUE(f.page->localRow()->isVisible());
    EXPECT_FALSE(f.page->sshCard()->isVisible());
    EXPECT_FALSE(f.page->ftpNoteCard()->isVisible());
    EXPECT_EQ(f.page->testButton()->text(), QStringLiteral("Vérifier le dossier local cible"));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Dossier local cible indisponible"),
                                    QStringLiteral("Le serveur ne répond pas.")}))
        << "no checklist while the target is only not checked";
    const QList<QPushButton*> buttons = f.page->localRow()->findChildren<QPushButton*>();
    // The button is found by its type, so there must be exactly one for the click below to be
    // unambiguous.
    ASSERT_EQ(buttons.size(), 1);
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    // The folder isn't chosen on this page: the button leads to the location page.
    EXPECT_EQ(f.model.selectedProfilePage(), ProfilePage::location);
}

// A highlight request carries a target and a fresh id. The password's flash takes over the id as
// its trigger, lights up and brings the focus to the field.
TEST(ConnectionViewTest, ARequestToFinishThePasswordFlashesAndFocusesIt) {
    ConnectionViewFixture f;
    const QUuid request = QUuid::createUuid();
    f.access().setProfileHighlight(ProfileHighlight{ProfileHighlight::Target::password, request});
    f.settle();
    EXPECT_EQ(f.page->passwordFlash()->trigger(), request);
    EXPECT_TRUE(f.page->passwordFlash()->isLit());
    EXPECT_EQ(f.window.focusWidget(), f.page->passwordField());
    // The flash is timed by the fake clock, so half a second passes without waiting, and by then
    // the light is out.
    f.connection.fakes.clock->advance(0.5);
    EXPECT_FALSE(f.page->passwordFlash()->isLit());
    // A request for another field leaves this one alone.
    f.access().setProfileHighlight(
        ProfileHighlight{ProfileHighlight::Target::localFolder, QUuid::createUuid()});
    f.settle();
    // The trigger is emptied, not just left on the old id, once the highlight points at another
    // field.
    EXPECT_FALSE(f.page->passwordFlash()->trigger());
}

} // namespace
} // namespace vistrel
