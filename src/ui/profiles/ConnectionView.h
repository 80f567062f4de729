#pragma once

#include "app/viewmodels/ProfileEditorViewModel.h"
#include "ui/profiles/ConnectionErrorCard.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vistrel {

class Card;
class HighlightFlash;
class ManualActionButton;
class MiddleElidedLabel;
class ProfilePageHeader;
class SymbolView;
class Switch;
class WrappingSelectableText;

// The "Connexion" page of the profile editor: the kind of destination; for a server its host,
// port, user and password, the switch that keeps the password in the desktop keyring and where
// the saved password stands; for a local target the folder chosen on the Folders page. Under
// them "Enregistrer" and the connection test, the last test's error with what to check, and the
// server's trusted SSH identity (SFTP) or a note on FTP security.
//
// The page changes nothing itself: every edit goes through the view model, and the page shows
// the state it projects. A value the fields refuse (a host with a space, a port outside
// 1…65535, a control character in the user name) is said under its field and never stored;
// while such a message shows, saving and testing wait.
class ConnectionView final : public QWidget {
    Q_OBJECT
public:
    explicit ConnectionView(ProfileEditorViewModel& viewModel, QWidget* parent = nullptr);
    ~ConnectionView() override;

    // The parts, for tests and pictures.
    QScrollArea* scrollArea() const { return m_scroll; }
    ProfilePageHeader* header() const { return m_header; }
    QComboBox* protocolMenu() const { return m_protocol; }
    QLineEdit* hostField() const { return m_host; }
    QLineEdit* portField() const { return m_port; }
    QLineEdit* usernameField() const { return m_username; }
    QLineEdit* passwordField() const { return m_password; }
    Switch* rememberSwitch() const { return m_remember; }
    // The message under a field; hidden while the field holds an acceptable value.
    QLabel* hostMessage() const { return m_hostMessage; }
    QLabel* portMessage() const { return m_portMessage; }
    QLabel* usernameMessage() const { return m_usernameMessage; }
    QWidget* serverForm() const { return m_serverForm; }
    QWidget* passwordStatusRow() const { return m_statusRow; }
    QLabel* passwordStatusTitle() const { return m_statusTitle; }
    QLabel* passwordStatusDetail() const { return m_statusDetail; }
    QPushButton* editPasswordButton() const { return m_editPassword; }
    QPushButton* deletePasswordButton() const { return m_deletePassword; }
    QWidget* localRow() const { return m_localRow; }
    ManualActionButton* saveButton() const { return m_save; }
    QPushButton* testButton() const { return m_test; }
    Card* errorCard() const { return m_error.card; }
    Card* sshCard() const { return m_sshCard; }
    Card* ftpNoteCard() const { return m_ftpCard; }
    WrappingSelectableText* fingerprintText() const { return m_fingerprint; }
    QPushButton* forgetFingerprintButton() const { return m_forget; }
    HighlightFlash* passwordFlash() const { return m_passwordFlash; }
    // The confirmation asked before unencrypted FTP, while it is open.
    QMessageBox* plainFTPAlert() const;
    // Scrolls to the last test's error, now or when the page is next shown.
    void revealConnectionError();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildProtocolSection();
    QWidget* buildServerForm();
    QWidget* buildPasswordStatusRow();
    QWidget* buildLocalRow();
    QWidget* buildActionRow();
    Card* buildSshCard();
    Card* buildFtpCard();
    void retranslate();
    void follow();
    void followFields(const ProfileEditorViewModel::State& state, bool anotherProfile);
    void followPassword(const ProfileEditorViewModel::State& state, bool anotherProfile);
    void followCards(const ProfileEditorViewModel::State& state);
    void followEnabling(const ProfileEditorViewModel::State& state);
    void chooseProtocol(int index);
    void askForPlainFTP();
    void editHost(const QString& text);
    void editPort(const QString& text);
    void editUsername(const QString& text);
    // The port as the field reads it in the page's locale; none for text that is no number.
    std::optional<qint64> typedPort(const QString& text) const;
    void showProblem(QLabel* message, const std::optional<QString>& problem);
    bool showsProblem() const;

    ProfileEditorViewModel& m_viewModel;
    // What the page last showed, to tell a new profile and the edges it reacts to.
    std::optional<ProfileEditorViewModel::State> m_shown;

    QScrollArea* m_scroll = nullptr;
    ProfilePageHeader* m_header = nullptr;
    QLabel* m_protocolTitle = nullptr;
    QComboBox* m_protocol = nullptr;
    QLabel* m_protocolNote = nullptr;
    QWidget* m_serverBox = nullptr;
    QWidget* m_serverForm = nullptr;
    QLabel* m_hostLabel = nullptr;
    QLabel* m_portLabel = nullptr;
    QLabel* m_usernameLabel = nullptr;
    QLabel* m_passwordLabel = nullptr;
    QLineEdit* m_host = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_username = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_hostMessage = nullptr;
    QLabel* m_portMessage = nullptr;
    QLabel* m_usernameMessage = nullptr;
    QLabel* m_rememberText = nullptr;
    Switch* m_remember = nullptr;
    QWidget* m_statusRow = nullptr;
    SymbolView* m_statusIcon = nullptr;
    QLabel* m_statusTitle = nullptr;
    QLabel* m_statusDetail = nullptr;
    QPushButton* m_editPassword = nullptr;
    QPushButton* m_deletePassword = nullptr;
    HighlightFlash* m_passwordFlash = nullptr;
    QWidget* m_localRow = nullptr;
    QWidget* m_localChosen = nullptr;
    QWidget* m_localMissing = nullptr;
    MiddleElidedLabel* m_localPath = nullptr;
    QLabel* m_localPathHint = nullptr;
    QLabel* m_localMissingTitle = nullptr;
    QLabel* m_localMissingHint = nullptr;
    QPushButton* m_openFolders = nullptr;
    ManualActionButton* m_save = nullptr;
    QPushButton* m_test = nullptr;
    ConnectionErrorCard m_error;
    bool m_revealsError = false;
    Card* m_sshCard = nullptr;
    QLabel* m_sshTitle = nullptr;
    WrappingSelectableText* m_fingerprint = nullptr;
    QPushButton* m_forget = nullptr;
    Card* m_ftpCard = nullptr;
    SymbolView* m_ftpIcon = nullptr;
    QLabel* m_ftpTitle = nullptr;
    QLabel* m_ftpText = nullptr;
    QPointer<QMessageBox> m_plainFTPAlert;
    // The profile unencrypted FTP was asked for; the answer applies to it only.
    std::optional<QUuid> m_pendingPlainFTPProfile;
    // The protocol the menu had before the wheel or the arrow keys stepped through its entries:
    // each step applies at once, so one that lands on unencrypted FTP and is cancelled goes
    // back to where the steps began, not to the entry passed on the way.
    std::optional<RemoteProtocol> m_protocolBeforeSteps;
};

} // namespace vistrel
