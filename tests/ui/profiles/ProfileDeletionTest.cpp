// Deleting a profile from the editor page: the confirmation that names what goes, the export
// of an encrypted copy first through the save dialog, the alert while archives are not
// encrypted, and answers that come once another profile is edited.
#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveStore.h"
#include "ui/profiles/DefaultProfilePicker.h"
#include "ui/profiles/ProfileActionBar.h"
#include "ui/profiles/ProfileCard.h"
#include "ui/profiles/ProfileViewFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vistrel {
namespace {

using testing::action;
using testing::buttonReading;
using testing::click;
using testing::completeProfile;
using testing::ProfileViewFixture;
using testing::sftpProfile;
using Action = ProfileActionBar::Action;

// Shared by the tests that turn archive encryption on and by the one that reads the export back,
// so the file is opened with the password it was written under.
const QString archivePassword = QStringLiteral("correct horse battery");

// Runs the same steps on a server profile and on a local one, because the sentence about what is
// lost differs. Each pass builds its own fixture, so the alert of one pass cannot be mistaken for
// the other's.
TEST(ProfileDeletionTest, DeletionAsksNamingWhatGoesAndCancelKeeps) {
    SyncProfile site = sftpProfile();
    SyncProfile local = completeProfile(QStringLiteral("Local"));
    local.connectionProtocol = RemoteProtocol::local;
    for (const SyncProfile& edited : {site, local}) {
        SCOPED_TRACE(edited.name.toStdString());
        ProfileViewFixture f({edited, completeProfile(QStringLiteral("Other"))});
        click(action(f, Action::remove));
        QMessageBox* alert = f.view->deletionAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
        EXPECT_EQ(alert->text(), QStringLiteral("Supprimer ce profil ?"));
        // A local profile has no server password to lose, so its text says the source and target
        // folders stay; the SFTP one must mention the saved password. Matching a fragment leaves
        // the rest of the sentence free to change.
        EXPECT_TRUE(alert->informativeText().contains(
            edited.connectionProtocol == RemoteProtocol::local
                ? QStringLiteral("sans ses dossiers locaux source et cible")
                : QStringLiteral("son mot de passe enregistré")))
            << alert->informativeText().toStdString();
        // Cancelling is what Return and Escape do.
        EXPECT_EQ(alert->defaultButton(), buttonReading(alert, QStringLiteral("Annuler")));
        EXPECT_EQ(alert->escapeButton(), buttonReading(alert, QStringLiteral("Annuler")));
        EXPECT_EQ(alert->buttonRole(buttonReading(alert, QStringLiteral("Supprimer"))),
                  QMessageBox::DestructiveRole);
        QTest::keyClick(alert, Qt::Key_Escape);
        f.settle();
        // The edited profile and "Other" make two; one left would mean that Escape had deleted.
        // The view must also report no alert once it is answered, since the tests use a null
        // deletionAlert() as the sign that nothing is being asked.
        EXPECT_EQ(f.model->profiles().size(), 2u);
        EXPECT_EQ(f.view->deletionAlert(), nullptr);
    }
}

// The second profile is selected before the deletion, so the selection has to move: the model and
// the picker must both end on "First", not on the profile that is gone.
TEST(ProfileDeletionTest, DeleteRemovesTheProfileAndSelectsTheFirstRemaining) {
    SyncProfile first = completeProfile(QStringLiteral("First"));
    SyncProfile second = sftpProfile();
    ProfileViewFixture f({first, second});
    f.model->selectProfile(second.id);
    f.settleSaves();
    click(action(f, Action::remove));
    click(buttonReading(f.view->deletionAlert(), QStringLiteral("Supprimer")));
    f.settle();
    EXPECT_EQ(f.names(), QStringList{QStringLiteral("First")});
    EXPECT_EQ(f.model->profile().id, first.id);
    EXPECT_EQ(f.view->profileCard()->picker()->currentText(), QStringLiteral("First"));
}

// Three moments at which the answer can come too late: after the page had time to react, before it
// had any, and while the save dialog is open. In each one the question was about "Asked" while
// "Other" is now selected, so neither profile may go.
TEST(ProfileDeletionTest, AnAnswerGivenAfterAnotherProfileWasSelectedDeletesAndExportsNothing) {
    SyncProfile asked = completeProfile(QStringLiteral("Asked"));
    SyncProfile other = completeProfile(QStringLiteral("Other"));
    const QStringList both{QStringLiteral("Asked"), QStringLiteral("Other")};
    {
        SCOPED_TRACE("Supprimer");
        ProfileViewFixture f({asked, other});
        click(action(f, Action::remove));
        // Kept from before the selection moves, because the view may have dropped its alert by the
        // time the button is to be pressed.
        QMessageBox* alert = f.view->deletionAlert();
        // A sync moves the editor to another profile; the answer comes before the page sees it.
        f.model->selectProfile(other.id);
        f.settleSaves();
        // Rules out a model that is merely busy: if it refused edits here, both profiles would
        // survive for the wrong reason and the test would prove nothing.
        ASSERT_TRUE(f.model->canEditProfiles());
        // The page may already have closed the alert while the saves settled. The kept pointer is
        // used only while the view still has an alert; either way both profiles must remain.
        if (f.view->deletionAlert() != nullptr)
            click(buttonReading(alert, QStringLiteral("Supprimer")));
        f.settle();
        EXPECT_EQ(f.names(), both);
        EXPECT_EQ(f.view->deletionAlert(), nullptr);
    }
    {
        SCOPED_TRACE("Supprimer before the page follows");
        ProfileViewFixture f({asked, other});
        // Nothing to save meanwhile: only the selection stands in the way of the deletion.
        f.access().setAutomaticSavingEnabled(false);
        f.settle();
        click(action(f, Action::remove));
        QMessageBox* alert = f.view->deletionAlert();
        // No settle follows this line, unlike in the block above: the alert is still up and still
        // about "Asked" when its button is pressed.
        f.model->selectProfile(other.id);
        ASSERT_TRUE(f.model->canEditProfiles());
        // Pressed before the page has had its turn to close the alert.
        buttonReading(alert, QStringLiteral("Supprimer"))->click();
        f.settle();
        EXPECT_EQ(f.names(), both);
    }
    {
        SCOPED_TRACE("Exporter puis supprimer");
        ProfileViewFixture f({asked, other});
        // Without encryption the export stops at an alert and never reaches the save dialog, so
        // this has to succeed before the late answer can be staged.
        ASSERT_TRUE(testing::waitFor(
            f.model->archives().enableArchiveEncryption(archivePassword, archivePassword)));
        f.settle();
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("export.vistrel"));
        f.picker->answer = target;
        // Holds back the dialog's answer while the request is still recorded. The selection can
        // then change between the question and the path, and opening the gate delivers that path
        // to an export whose profile is no longer the edited one.
        f.picker->gate.close();
        click(action(f, Action::remove));
        click(buttonReading(f.view->deletionAlert(), QStringLiteral("Exporter puis supprimer")));
        f.settle();
        ASSERT_EQ(f.picker->requests.size(), 1u);
        f.model->selectProfile(other.id);
        f.settleSaves();
        ASSERT_TRUE(f.model->canEditProfiles());
        f.picker->gate.open();
        testing::waitFor(waitFor(f.view->exportTask()));
        f.settle();
        EXPECT_EQ(f.names(), both);
        // The dialog did answer with a path, so a missing file shows that the export was dropped
        // before writing and not just that the deletion was skipped.
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

// One fixture goes through both outcomes of the save dialog: cancelled first, which must leave two
// profiles, then answered, which must leave one profile and a file.
TEST(ProfileDeletionTest, ExportThenDeleteWritesTheProfileEncryptedThenDeletesIt) {
    SyncProfile site = sftpProfile();
    ProfileViewFixture f({site, completeProfile(QStringLiteral("Other"))});
    // Gives the profile a real stored password. Without it, the later check that the file does not
    // contain "server secret" would pass whatever the export did.
    f.keychain->put(QStringLiteral("server secret"), site.credentialAccount());
    ASSERT_TRUE(testing::waitFor(
        f.model->archives().enableArchiveEncryption(archivePassword, archivePassword)));
    f.settle();
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("export.vistrel"));

    // A cancelled dialog changes nothing.
    f.picker->answer = std::nullopt;
    click(action(f, Action::remove));
    click(buttonReading(f.view->deletionAlert(), QStringLiteral("Exporter puis supprimer")));
    testing::waitFor(waitFor(f.view->exportTask()));
    f.settle();
    EXPECT_EQ(f.model->profiles().size(), 2u);
    // Cancelling is a choice and not a failure, so no error may be shown either.
    EXPECT_EQ(f.model->errorMessage(), std::nullopt);

    f.picker->answer = target;
    click(action(f, Action::remove));
    click(buttonReading(f.view->deletionAlert(), QStringLiteral("Exporter puis supprimer")));
    // The deletion comes after the export, so the task has to end before the list of profiles and
    // the file are looked at.
    testing::waitFor(waitFor(f.view->exportTask()));
    f.settle();
    EXPECT_EQ(f.names(), QStringList{QStringLiteral("Other")});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("server secret"));
    // The name is in the archive, as reading it back with the password shows, so its absence from
    // the raw bytes means that the content is encrypted.
    EXPECT_FALSE(bytes.contains("Site"));
    const ConfigurationArchive written =
        ConfigurationArchiveStore::readFile(target, archivePassword);
    // Just the deleted profile is exported; "Other" stays in the library and out of the file.
    ASSERT_EQ(written.profiles.size(), 1u);
    EXPECT_EQ(written.profiles.front().name, QStringLiteral("Site"));
    EXPECT_EQ(written.profiles.front().host, site.host);
    // The archive's profile has no folders; the file has no password.
    const std::vector<SyncProfile> imported = importedProfiles(written);
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_TRUE(imported.front().sourcePath.isEmpty());
    EXPECT_FALSE(imported.front().sourceBookmark.has_value());
}

TEST(ProfileDeletionTest, WithoutEncryptionTheExportSendsTheUserToTheDataSettings) {
    ProfileViewFixture f({sftpProfile(), completeProfile(QStringLiteral("Other"))});
    // Cancelling comes first because it leaves the section as it was. Opening the settings moves
    // the model to another section, and the cancelling pass expects to find it still on
    // deployment.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        click(action(f, Action::remove));
        click(buttonReading(f.view->deletionAlert(), QStringLiteral("Exporter puis supprimer")));
        f.settle();
        QMessageBox* alert = f.view->encryptionAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), QStringLiteral("Chiffrement requis"));
        EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
        EXPECT_EQ(alert->escapeButton(), buttonReading(alert, QStringLiteral("Annuler")));
        // The missing encryption is reported before a path is asked for, so the user does not
        // choose a file that cannot be written.
        EXPECT_TRUE(f.picker->requests.empty());
        click(buttonReading(alert, open ? QStringLiteral("Ouvrir les réglages")
                                        : QStringLiteral("Annuler")));
        f.settle();
        // Neither answer deletes: being sent to the settings ends the attempt, and the deletion
        // has to be asked for again.
        EXPECT_EQ(f.model->profiles().size(), 2u);
        EXPECT_EQ(f.model->selectedSection(), open ? AppSection::settings : AppSection::deployment);
        if (open) {
            EXPECT_EQ(f.model->selectedSettingsPage(), SettingsPage::data);
        }
    }
}

} // namespace
} // namespace vistrel
