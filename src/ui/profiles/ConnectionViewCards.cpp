// The connection page's password status row, its cards (the server's SSH identity, the note on
// FTP security) and the confirmation before unencrypted FTP.
#include "core/LocalizedText.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ConnectionTexts.h"
#include "ui/profiles/ConnectionView.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/sync/CloudTag.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// A button whose action removes something: its text in red.
void markDestructive(QPushButton* button) {
    setTextColor(button, DesignColor::failureText);
}

} // namespace

// Builds the row without any words: followPassword fills in icon, tint, title and detail at each
// new state. The row stands by itself and is returned for the caller to place.
QWidget* ConnectionView::buildPasswordStatusRow() {
    // The row lies on a faint tint of its state's colour.
    auto* row = new TintedPanel(DesignColor::systemBlue, 0.08);
    row->setObjectName(QStringLiteral("passwordStatus"));
    // Kept as a plain QWidget, yet followPassword casts it back to TintedPanel with static_cast,
    // so the object stored here must stay a TintedPanel.
    m_statusRow = row;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 12, 12, 12);
    line->setSpacing(12);
    // Clock and blue only hold the place until followPassword sets the look of the real state.
    m_statusIcon = new SymbolView(Symbol::clock, DesignColor::systemBlue, AppFont::body());
    line->addWidget(m_statusIcon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_statusTitle = textLabel(AppFont::subheadline().weighted(QFont::DemiBold), std::nullopt, true);
    m_statusDetail = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    texts->addWidget(m_statusTitle);
    texts->addWidget(m_statusDetail);
    // The stretch of 1 gives the texts all spare width, which keeps both buttons at the row's far
    // end.
    line->addLayout(texts, 1);
    m_editPassword = new QPushButton;
    m_editPassword->setObjectName(QStringLiteral("editPassword"));
    m_deletePassword = new QPushButton;
    m_deletePassword->setObjectName(QStringLiteral("deletePassword"));
    markDestructive(m_deletePassword);
    line->addWidget(m_editPassword, 0, Qt::AlignVCenter);
    line->addWidget(m_deletePassword, 0, Qt::AlignVCenter);
    connect(m_editPassword, &QPushButton::clicked, this, [this] {
        // Emptied before the view model hears of the edit, so a state that comes back at once
        // finds no old text in the field. m_password is read at click time, so the field may be
        // built after this row.
        m_password->clear();
        m_viewModel.editPassword();
    });
    connect(m_deletePassword, &QPushButton::clicked, this,
            [this] { m_viewModel.deleteSavedPassword(); });
    return row;
}

// Returns the card without storing it in m_sshCard; that member has to be set before followCards
// runs, which shows the card and writes the fingerprint. The heading's symbol is not kept, as it
// stays the same in every state.
Card* ConnectionView::buildSshCard() {
    auto* content = new QWidget;
    auto* column = flushColumn(content, 12);
    const SymbolTitleRow heading = symbolTitleRow(Symbol::checkmarkShield, 6, false);
    m_sshTitle = heading.title;
    column->addLayout(heading.row);
    m_fingerprint = new WrappingSelectableText;
    m_fingerprint->setObjectName(QStringLiteral("fingerprint"));
    setAppFont(m_fingerprint, AppFont::body().withDesign(FontDesign::monospaced));
    column->addWidget(m_fingerprint);
    m_forget = new QPushButton;
    m_forget->setObjectName(QStringLiteral("forgetFingerprint"));
    markDestructive(m_forget);
    column->addWidget(m_forget, 0, Qt::AlignLeft);
    // Forgetting a key needs no connection, so it stays possible during a test.
    connect(m_forget, &QPushButton::clicked, this, [this] { m_viewModel.forgetHostKey(); });
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("sshIdentity"));
    return card;
}

Card* ConnectionView::buildFtpCard() {
    auto* content = new QWidget;
    auto* column = flushColumn(content, 10);
    const SymbolTitleRow heading = symbolTitleRow(Symbol::lockShield, 6, false);
    // Kept, unlike the SSH card's symbol, because followCards swaps it between the lock and the
    // warning triangle.
    m_ftpIcon = heading.symbol;
    m_ftpTitle = heading.title;
    column->addLayout(heading.row);
    m_ftpText = textLabel(AppFont::body(), DesignColor::secondaryLabel, true);
    column->addWidget(m_ftpText);
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("ftpSecurity"));
    return card;
}

// Reads m_shown as the state before this one, so it must run before m_shown is replaced, and
// anotherProfile must be true while m_shown is still empty. For the same profile the field is
// rewritten only when the state has no typed password but the field still has text; while the user
// types, text and cursor are left alone.
void ConnectionView::followPassword(const ProfileEditorViewModel::State& state,
                                    bool anotherProfile) {
    // The field holds the profile's typed password, which the state never carries.
    if (anotherProfile || (!state.hasTypedPassword && !m_password->text().isEmpty()))
        m_password->setText(m_viewModel.typedPassword());
    // Twelve bullets tell that a password is stored without showing it; the field stays empty
    // until the user types.
    m_password->setPlaceholderText(state.hasStoredPassword ? QString(12, QChar(0x2022))
                                                           : QString());
    // Set only when it differs, so a state that merely confirms the user's own click does not set
    // the switch again.
    if (m_remember->isChecked() != state.rememberPassword)
        m_remember->setChecked(state.rememberPassword);

    const PasswordStatusLook look = passwordStatusLook(
        state.passwordState, state.hasUnsavedPassword, state.automaticSavingEnabled);
    m_statusIcon->setSymbol(look.symbol, look.tint);
    static_cast<TintedPanel*>(m_statusRow)->setColour(look.tint);
    setTextColor(m_statusTitle, look.titleColor);
    m_statusTitle->setText(environmentText(this, look.title));
    m_statusDetail->setText(environmentText(this, look.detail));

    // "Modifier", a draft that loads, or a request to finish the profile put the cursor there.
    const bool startsEditing =
        state.isEditingPassword && (anotherProfile || !m_shown->isEditingPassword);
    // Compares the values, not just whether one is set: a new request that replaces an earlier one
    // takes the focus again, while later states carrying the same request do not pull the cursor
    // back.
    const bool highlighted =
        state.passwordHighlight &&
        (anotherProfile || m_shown->passwordHighlight != state.passwordHighlight);
    if ((startsEditing || highlighted) && state.protocol != RemoteProtocol::local)
        m_password->setFocus(Qt::OtherFocusReason);
    m_passwordFlash->setTrigger(state.passwordHighlight);
}

// SFTP shows the SSH card, the three FTP kinds show the note, and a local target shows neither.
void ConnectionView::followCards(const ProfileEditorViewModel::State& state) {
    m_error.follow(state, this);

    m_sshCard->setVisible(state.protocol == RemoteProtocol::sftp);
    // Written even while the card is hidden, so it is never shown with the fingerprint of an
    // earlier profile.
    m_fingerprint->setText(state.pinnedHostKeyFingerprint.value_or(
        environmentText(this, Fr::text("Aucune empreinte enregistrée"))));

    // A further FTP kind has to be added to this list, or its note stays hidden.
    const bool ftp = state.protocol == RemoteProtocol::ftp ||
                     state.protocol == RemoteProtocol::ftpsImplicit ||
                     state.protocol == RemoteProtocol::ftpPlain;
    m_ftpCard->setVisible(ftp);
    // Both branches set symbol, title and text, since the same three widgets serve both notes; one
    // left out would keep the other note's content.
    if (state.protocol == RemoteProtocol::ftpPlain) {
        m_ftpIcon->setSymbol(Symbol::exclamationmarkTriangleFill, DesignColor::systemOrange);
        m_ftpTitle->setText(environmentText(this, Fr::text("Connexion FTP non chiffrée")));
        m_ftpText->setText(environmentText(
            this, Fr::text("Votre identifiant, votre mot de passe et vos fichiers sont transmis "
                           "sans chiffrement. Privilégiez SFTP ou FTPS dès que le serveur le "
                           "permet.")));
    } else {
        m_ftpIcon->setSymbol(Symbol::lockShield, DesignColor::primaryLabel);
        m_ftpTitle->setText(environmentText(this, Fr::text("Sécurité FTP")));
        m_ftpText->setText(environmentText(
            this, Fr::text("Le chiffrement TLS est obligatoire et le certificat du serveur est "
                           "vérifié. Aucun passage automatique au FTP non chiffré n’est "
                           "effectué.")));
    }
}

// Null when no question was asked, when the box is deleted (QPointer clears itself), and also
// between its closing and its deferred deletion, when the pointer is still set but the box is no
// longer visible.
QMessageBox* ConnectionView::plainFTPAlert() const {
    return m_plainFTPAlert && m_plainFTPAlert->isVisible() ? m_plainFTPAlert.data() : nullptr;
}

// Returns at once; the answer arrives later through finished. m_pendingPlainFTPProfile must be set
// beforehand, otherwise even a confirmation changes nothing. A second call while the box is open
// does nothing.
void ConnectionView::askForPlainFTP() {
    if (plainFTPAlert())
        return;
    auto* alert = new QMessageBox(
        QMessageBox::Warning, environmentText(this, Fr::text("Utiliser le FTP non chiffré ?")),
        environmentText(this, Fr::text("Votre identifiant, votre mot de passe et vos fichiers "
                                       "seront transmis sans chiffrement et pourront être "
                                       "interceptés sur le réseau. Utilisez ce mode uniquement si "
                                       "vous acceptez ce risque et si le serveur ne propose pas "
                                       "SFTP ou FTPS.")),
        QMessageBox::NoButton, window());
    alert->setObjectName(QStringLiteral("plainFTPConfirmation"));
    alert->setTextFormat(Qt::PlainText);
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* cancel =
        alert->addButton(environmentText(this, Fr::text("Annuler")), QMessageBox::RejectRole);
    QPushButton* use =
        alert->addButton(environmentText(this, Fr::text("Utiliser le FTP non chiffré")),
                         QMessageBox::DestructiveRole);
    // Cancelling is what a stray Return or Escape does.
    alert->setDefaultButton(cancel);
    alert->setEscapeButton(cancel);
    // Compares the clicked button, because the result code is no dependable answer with custom
    // buttons. Anything but the confirming button counts as cancelling.
    connect(alert, &QMessageBox::finished, this, [this, alert, use] {
        const bool confirmed = alert->clickedButton() == use;
        // Both members are copied and cleared before the view model is called, so whatever that
        // call sets off finds no leftover question.
        const std::optional<QUuid> asked = m_pendingPlainFTPProfile;
        const std::optional<RemoteProtocol> before = m_protocolBeforeSteps;
        m_pendingPlainFTPProfile.reset();
        m_protocolBeforeSteps.reset();
        if (!asked)
            return;
        // Uses the profile asked about, not the one now shown. Example: stepping from SFTP past
        // FTPS to unencrypted FTP leaves SFTP in before, so cancelling restores SFTP; with no
        // steps recorded, cancelling sends no change.
        if (confirmed)
            m_viewModel.changeProtocol(*asked, RemoteProtocol::ftpPlain);
        else if (before)
            m_viewModel.changeProtocol(*asked, *before);
    });
    m_plainFTPAlert = alert;
    alert->open();
}

} // namespace vistrel
