// The connection page: its layout, the protocol menu, the server fields and the local target's
// row, and how it follows the view model's state. The cards and the password's status row are
// in ConnectionViewCards.cpp.
#include "ui/profiles/ConnectionView.h"

#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/Divider.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/ManualIcon.h"
#include "ui/design/NamedControls.h"
#include "ui/design/PageColumn.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ConnectionTexts.h"
#include "ui/profiles/ProfileWidgets.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace vistrel {

namespace {

constexpr int pageSpacing = 18;
constexpr int protocolMenuWidth = 440;
constexpr int portFieldWidth = 110;

AppFont sectionFont() {
    return AppFont::fixed(15, QFont::DemiBold);
}

// A field with the message that says why what was typed is not stored.
QWidget* fieldWithMessage(QWidget* field, QLabel* message) {
    // The message starts hidden, and its hidden flag is more than looks: `showsProblem` and
    // `followFields` read it to know whether the field holds refused text.
    auto* box = new QWidget;
    // As wide as the form's column, so the message wraps there rather than under the field.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = flushColumn(box, 4);
    // Left alignment keeps the field at its own width, which suits the port; the host and the
    // username clear it afterwards to fill the column.
    column->addWidget(field, 0, Qt::AlignLeft);
    column->addWidget(message);
    message->hide();
    return box;
}

// The form's row for `field`: its label (the field's buddy, so screen readers name the field
// by it) beside `shown`, the field itself or its box with its message. Returns the label.
QLabel* addConnectionFieldRow(QFormLayout* form, QWidget* field, QWidget* shown) {
    // The label is empty here. `retranslate` writes it, as it does for the other fixed texts of
    // the page, so the constructor must call that before the page is seen.
    QLabel* label = textLabel(AppFont::body());
    label->setBuddy(field);
    form->addRow(label, shown);
    return label;
}

QLabel* connectionFieldMessage() {
    return textLabel(AppFont::caption(), DesignColor::failureText, true);
}

} // namespace

ConnectionView::ConnectionView(ProfileEditorViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    // The widgets are made first, then the flash and the tab order that refer to them, and the
    // texts and the state come last. `retranslate` and `follow` use the widgets without testing
    // for null, so neither may run earlier.
    const PageColumn page = makePageColumn(this, QStringLiteral("connectionViewContent"));
    m_scroll = page.scroll;
    QVBoxLayout* column = page.column;
    m_header = new ProfilePageHeader({Fr::text("Choisissez le protocole utilisé par ce profil.")});
    column->addWidget(m_header);

    auto* connection = new QWidget;
    auto* sections = flushColumn(connection, pageSpacing);
    sections->addWidget(buildProtocolSection());
    sections->addWidget(makeDivider(Qt::Horizontal));
    // A server's form or the local target's row, whichever the protocol needs.
    m_serverBox = buildServerForm();
    // Both variants are built once and stay in the layout; `follow` shows one and hides the other,
    // so the server fields survive a passage through the local protocol.
    sections->addWidget(m_serverBox);
    sections->addWidget(buildLocalRow());
    sections->addWidget(makeDivider(Qt::Horizontal));
    sections->addWidget(buildActionRow());
    column->addWidget(new Card(connection));

    m_error = ConnectionErrorCard::make();
    column->addWidget(m_error.card);
    m_sshCard = buildSshCard();
    column->addWidget(m_sshCard);
    m_ftpCard = buildFtpCard();
    column->addWidget(m_ftpCard);
    // Takes the height left over, so the cards stay at the top of a tall page instead of spreading
    // out.
    column->addStretch(1);

    // The password field flashes when the model asks for it (a profile received from another
    // computer that still needs its password here).
    m_passwordFlash =
        new HighlightFlash(m_password, DesignColor::systemOrange, m_viewModel.clock());

    // Done once the fields stand in the page, because Qt links two widgets in the tab order only
    // when they share a window.
    setTabOrder(m_protocol, m_host);
    setTabOrder(m_host, m_port);
    setTabOrder(m_port, m_username);
    setTabOrder(m_username, m_password);
    setTabOrder(m_password, m_remember);

    // `m_shown` is still empty at this point, so `retranslate` does not call `follow` itself; the
    // explicit call below makes the first pass, after the signal is connected.
    retranslate();
    connect(&m_viewModel, &ViewModel::changed, this, &ConnectionView::follow);
    follow();
}

ConnectionView::~ConnectionView() {
    // Deleted while the page's members are still alive, before the base class destroys the child
    // widgets. Deleting null does nothing, so a page that never asked is fine.
    delete m_plainFTPAlert;
}

void ConnectionView::revealConnectionError() {
    // A page that is not visible cannot scroll usefully yet, so the request is kept for
    // `showEvent`. On a visible page the flag is cleared, which also drops an older request.
    m_revealsError = !isVisible();
    if (!m_revealsError)
        m_error.reveal(m_scroll);
}

void ConnectionView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The exchange clears the flag as it reads it, so one request scrolls once and later shows of
    // the page leave the scroll position alone.
    if (std::exchange(m_revealsError, false))
        m_error.reveal(m_scroll);
}

QWidget* ConnectionView::buildProtocolSection() {
    auto* section = new QWidget;
    auto* column = flushColumn(section, 10);
    m_protocolTitle = textLabel(sectionFont());
    column->addWidget(m_protocolTitle);

    m_protocol = new QComboBox;
    m_protocol->setObjectName(QStringLiteral("protocolMenu"));
    m_protocol->setMaximumWidth(protocolMenuWidth);
    m_protocol->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Entries are added without text and carry the protocol as data. The rest of the page finds
    // them by that data and not by position, so the order of the table can change freely.
    for (const ProtocolTexts& texts : protocolTexts())
        m_protocol->addItem(QString(), int(texts.protocol));
    // `activated` comes only from the user's choice, not from `setCurrentIndex`, so `follow` can
    // move the menu without ending up in `chooseProtocol`.
    connect(m_protocol, &QComboBox::activated, this, &ConnectionView::chooseProtocol);
    // Lets `eventFilter` see wheel, key, click and focus events before the menu acts on them.
    m_protocol->installEventFilter(this);
    // Screen readers on Linux name a combo box by its label and read its entry as the value.
    m_protocolTitle->setBuddy(m_protocol);
    // Stretches of 1, 2 and 1 give the menu about half the row until its maximum width: some 300
    // in a row of 600, and 440 from about 880 on.
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(m_protocol, 2);
    centred->addStretch(1);
    column->addLayout(centred);

    m_protocolNote = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    m_protocolNote->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_protocolNote);
    return section;
}

QWidget* ConnectionView::buildServerForm() {
    auto* server = new QWidget;
    auto* column = flushColumn(server, 12);

    m_serverForm = new QWidget;
    m_serverForm->setObjectName(QStringLiteral("serverForm"));
    auto* form = new QFormLayout(m_serverForm);
    form->setContentsMargins(HighlightFlash::outset, HighlightFlash::outset, HighlightFlash::outset,
                             HighlightFlash::outset);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);

    m_host = new QLineEdit;
    m_host->setObjectName(QStringLiteral("host"));
    m_host->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
    m_hostMessage = connectionFieldMessage();
    auto* hostBox = fieldWithMessage(m_host, m_hostMessage);
    // Clears the left alignment set by `fieldWithMessage`, so the host fills the column. The cast
    // relies on that function having laid the box out as a column.
    static_cast<QVBoxLayout*>(hostBox->layout())->setAlignment(m_host, {});
    m_hostLabel = addConnectionFieldRow(form, m_host, hostBox);

    m_port = new QLineEdit;
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setFixedWidth(portFieldWidth);
    m_port->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_port->setInputMethodHints(Qt::ImhDigitsOnly);
    m_portMessage = connectionFieldMessage();
    m_portLabel = addConnectionFieldRow(form, m_port, fieldWithMessage(m_port, m_portMessage));

    m_username = new QLineEdit;
    m_username->setObjectName(QStringLiteral("username"));
    m_username->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    m_usernameMessage = connectionFieldMessage();
    auto* userBox = fieldWithMessage(m_username, m_usernameMessage);
    static_cast<QVBoxLayout*>(userBox->layout())->setAlignment(m_username, {});
    m_usernameLabel = addConnectionFieldRow(form, m_username, userBox);

    m_password = makePasswordField(QStringLiteral("password"));
    // The password has no message box: nothing typed here is refused, and `showsProblem` does not
    // ask about it.
    m_passwordLabel = addConnectionFieldRow(form, m_password, m_password);

    auto* rememberRow = new QWidget;
    auto* row = flushRow(rememberRow, 16);
    m_rememberText = textLabel(AppFont::body(), std::nullopt, true);
    row->addWidget(m_rememberText, 1);
    row->addSpacing(12);
    m_remember = makeSwitch(QStringLiteral("rememberPassword"));
    row->addWidget(m_remember, 0, Qt::AlignVCenter);
    // Added without a label, so the row spans both columns of the form.
    form->addRow(rememberRow);
    column->addWidget(m_serverForm);
    column->addWidget(buildPasswordStatusRow());

    // `textEdited` fires for the user's typing but not for `setText`, so the values `followFields`
    // writes are not sent back to the model as edits.
    connect(m_host, &QLineEdit::textEdited, this, &ConnectionView::editHost);
    connect(m_port, &QLineEdit::textEdited, this, &ConnectionView::editPort);
    connect(m_username, &QLineEdit::textEdited, this, &ConnectionView::editUsername);
    connect(m_password, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_viewModel.setTypedPassword(m_viewModel.state().profileID, text);
    });
    // `clicked` is used rather than `toggled`, which would also fire when code sets the switch to
    // match the state.
    connect(m_remember, &QAbstractButton::clicked, this,
            [this](bool on) { m_viewModel.setRememberPassword(on); });
    return server;
}

QWidget* ConnectionView::buildLocalRow() {
    m_localRow = new QWidget;
    m_localRow->setObjectName(QStringLiteral("localDestination"));
    auto* row = new QHBoxLayout(m_localRow);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(12);

    // This widget and `m_localMissing` share the same place in the row. `follow` shows exactly one
    // of them, depending on whether the state has a target bookmark.
    m_localChosen = new QWidget;
    auto* chosen = flushRow(m_localChosen, 12);
    auto* folder = new ManualIcon(ManualGlyph::folder);
    folder->setColor(DesignColor::brandBlue);
    folder->setFixedSize(24, 24);
    chosen->addWidget(folder, 0, Qt::AlignVCenter);
    auto* chosenLines = new QVBoxLayout;
    chosenLines->setSpacing(2);
    m_localPath = new MiddleElidedLabel;
    setAppFont(m_localPath, AppFont::body());
    m_localPathHint = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    chosenLines->addWidget(m_localPath);
    chosenLines->addWidget(m_localPathHint);
    chosen->addLayout(chosenLines, 1);
    row->addWidget(m_localChosen, 1);

    m_localMissing = new QWidget;
    auto* missing = flushRow(m_localMissing, 12);
    missing->addWidget(
        new SymbolView(Symbol::infoCircle, DesignColor::systemOrange, AppFont::title2()), 0,
        Qt::AlignVCenter);
    auto* missingLines = new QVBoxLayout;
    missingLines->setSpacing(2);
    m_localMissingTitle = textLabel(AppFont::body(), std::nullopt, true);
    m_localMissingHint = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    missingLines->addWidget(m_localMissingTitle);
    missingLines->addWidget(m_localMissingHint);
    missing->addLayout(missingLines, 1);
    row->addWidget(m_localMissing, 1);

    row->addSpacing(12);
    m_openFolders = new QPushButton;
    m_openFolders->setObjectName(QStringLiteral("openFolders"));
    row->addWidget(m_openFolders, 0, Qt::AlignVCenter);
    // The folder is not chosen on this page; the button only asks the model to go to the location
    // page.
    connect(m_openFolders, &QPushButton::clicked, this,
            [this] { m_viewModel.selectPage(ProfilePage::location); });
    return m_localRow;
}

QWidget* ConnectionView::buildActionRow() {
    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_save = new ManualActionButton(ManualGlyph::save, DesignColor::systemOrange,
                                    Fr::text("Enregistrer"), true);
    m_save->setObjectName(QStringLiteral("saveConnection"));
    row->addWidget(m_save);
    // Gets no text here: its title is part of the state, so `follow` sets it, not `retranslate`.
    m_test = new QPushButton;
    m_test->setObjectName(QStringLiteral("testConnection"));
    setNativeButtonVariant(m_test, NativeButtonVariant::prominent);
    m_test->setMinimumHeight(32);
    row->addWidget(m_test);
    connect(m_save, &QAbstractButton::clicked, this,
            [this] { m_viewModel.saveConnectionChanges(); });
    connect(m_test, &QPushButton::clicked, this, [this] { m_viewModel.testConnection(); });
    return actions;
}

// Only observes: each event is passed on to the base class, so the menu still reacts as usual.
// What it keeps is the protocol in force before a run of wheel or key steps.
bool ConnectionView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_protocol)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Only the first step of a run records. Starting from sftp, a first key stores sftp; if the
    // profile is then on ftp, a second key finds the value already set and sftp remains. While the
    // plain FTP alert is open, nothing is recorded or reset.
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // A step begins from the profile's protocol; the next steps go on from there.
        if (!m_protocolBeforeSteps && !plainFTPAlert())
            m_protocolBeforeSteps = m_viewModel.state().protocol;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        // A click opens the list, where an entry is picked on purpose; leaving the menu ends
        // the steps.
        if (!plainFTPAlert())
            m_protocolBeforeSteps.reset();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Treats the pick as a request. The menu goes back to the profile's protocol at once, and moves
// again only when `follow` sees that the model has changed. A change that does not come therefore
// leaves nothing to undo in the menu.
void ConnectionView::chooseProtocol(int index) {
    const auto chosen = RemoteProtocol(m_protocol->itemData(index).toInt());
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    // The menu goes on showing the profile's protocol until the model changes it.
    m_protocol->setCurrentIndex(m_protocol->findData(int(state.protocol)));
    // Only a passage into plain FTP needs a confirmation; picking it again when the profile
    // already uses it goes straight to the model.
    if (chosen == RemoteProtocol::ftpPlain && state.protocol != RemoteProtocol::ftpPlain) {
        // Remembered before asking, so that `follow` can tell whether the open alert still
        // concerns the profile being edited.
        m_pendingPlainFTPProfile = state.profileID;
        askForPlainFTP();
        return;
    }
    m_viewModel.changeProtocol(chosen);
}

void ConnectionView::editHost(const QString& text) {
    // The model gets the text as typed, and the message is judged from that same text rather than
    // from what the model kept. The port and username edits work the same way.
    m_viewModel.updateHost(m_viewModel.state().profileID, text);
    showProblem(m_hostMessage, ProfileEditorViewModel::hostProblem(text, environmentLanguage(this),
                                                                   environmentTables(this)));
}

// Reads the port by the rules of the page's locale and leaves its range to `portProblem`. " 21 "
// gives 21 and 99999 gives 99999, while an empty text, letters or a number too large for an int,
// such as 3000000000, give no value.
std::optional<qint64> ConnectionView::typedPort(const QString& text) const {
    bool read = false;
    const int port = locale().toInt(text.trimmed(), &read);
    return read ? std::optional<qint64>(port) : std::nullopt;
}

void ConnectionView::editPort(const QString& text) {
    m_viewModel.updatePort(m_viewModel.state().profileID, typedPort(text));
    showProblem(m_portMessage,
                ProfileEditorViewModel::portProblem(typedPort(text), environmentLanguage(this),
                                                    environmentTables(this)));
}

void ConnectionView::editUsername(const QString& text) {
    m_viewModel.updateUsername(m_viewModel.state().profileID, text);
    showProblem(m_usernameMessage, ProfileEditorViewModel::usernameProblem(
                                       text, environmentLanguage(this), environmentTables(this)));
}

void ConnectionView::showProblem(QLabel* message, const std::optional<QString>& problem) {
    message->setText(problem.value_or(QString()));
    message->setVisible(problem.has_value());
    // Must follow the change of visibility, because the buttons are enabled according to which
    // messages are hidden.
    followEnabling(m_viewModel.state());
}

bool ConnectionView::showsProblem() const {
    // `isHidden` rather than `isVisible`: on a page that is not shown no child is visible, yet a
    // refused text must still keep the buttons disabled.
    return !m_hostMessage->isHidden() || !m_portMessage->isHidden() ||
           !m_usernameMessage->isHidden();
}

void ConnectionView::follow() {
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    // Compared with the state of the previous pass, so this must come before `m_shown` is replaced
    // at the end. The first pass, with nothing shown yet, counts as another profile.
    const bool anotherProfile = !m_shown || m_shown->profileID != state.profileID;
    m_protocol->setCurrentIndex(m_protocol->findData(int(state.protocol)));
    const bool local = state.protocol == RemoteProtocol::local;
    m_serverBox->setVisible(!local);
    m_localRow->setVisible(local);
    m_protocolNote->setText(environmentText(this, protocolTexts(state.protocol).note));
    m_test->setText(environmentText(this, state.connectionTestTitle));
    followFields(state, anotherProfile);
    followPassword(state, anotherProfile);
    followCards(state);
    // Runs after `followFields`, which may have hidden the messages of the previous profile;
    // earlier, those would still hold the test and save buttons back.
    followEnabling(state);

    m_localChosen->setVisible(state.hasTargetBookmark);
    m_localMissing->setVisible(!state.hasTargetBookmark);
    // The sentence is translated with its placeholder and the path is put in afterwards, so the
    // translation key stays the same for every folder.
    m_localPath->setFullText(formatMessage(
        environmentText(this, Fr::text("Dossier local cible : %@")), state.targetPath));

    // A confirmation asked for a profile no longer edited has nothing left to confirm.
    if (plainFTPAlert() && m_pendingPlainFTPProfile != state.profileID)
        m_plainFTPAlert->reject();
    // A copy, since the next pass needs the old profile's id after the model's own state has moved
    // on. Once filled, it also tells `retranslate` that `follow` may run.
    m_shown = state;
}

void ConnectionView::followFields(const ProfileEditorViewModel::State& state, bool anotherProfile) {
    // Typed text the fields refused stays in view with its message until the user mends it,
    // unless another profile is now edited.
    const auto show = [&](QLineEdit* field, QLabel* message, const QString& value) {
        // A refused text belongs to the profile it was typed for. Hiding its message here also
        // lets the test below replace the text with the new profile's value.
        if (anotherProfile) {
            message->hide();
            message->clear();
        }
        // Equal text is not set again: `setText` would move the cursor to the end and drop the
        // undo history while the user is typing.
        if (message->isHidden() && field->text() != value)
            field->setText(value);
    };
    show(m_host, m_hostMessage, state.host);
    QLocale numbers = locale();
    // Keeps a port such as 8080 in one piece, where the locale could otherwise put a separator
    // after the 8.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    show(m_port, m_portMessage, numbers.toString(state.port));
    show(m_username, m_usernameMessage, state.username);
}

void ConnectionView::followEnabling(const ProfileEditorViewModel::State& state) {
    const bool busy = state.isBusy;
    m_protocol->setEnabled(!busy);
    // Disabling the container disables the fields and the switch inside it, without a call for
    // each.
    m_serverForm->setEnabled(!busy);
    m_statusRow->setEnabled(!busy);
    // A refused text is on screen but not in the model, so testing or saving now would use a value
    // other than the one the user sees.
    m_test->setEnabled(!busy && !showsProblem());
    m_save->setEnabled(state.canSaveConnectionChanges && !showsProblem());
    m_deletePassword->setEnabled(state.hasStoredPassword);
    m_forget->setEnabled(state.pinnedHostKeyFingerprint.has_value());
}

void ConnectionView::retranslate() {
    m_protocolTitle->setText(environmentText(this, Fr::text("Protocole")));
    m_protocol->setAccessibleName(environmentText(this, Fr::text("Protocole")));
    // Changes only the words: the entries keep their data and the current choice stays, so no
    // protocol change can result.
    for (int i = 0; i < m_protocol->count(); ++i)
        m_protocol->setItemText(
            i, environmentText(
                   this, protocolTexts(RemoteProtocol(m_protocol->itemData(i).toInt())).menuEntry));
    m_hostLabel->setText(environmentText(this, Fr::text("Hôte")));
    m_host->setAccessibleName(m_hostLabel->text());
    m_portLabel->setText(environmentText(this, Fr::text("Port")));
    m_port->setAccessibleName(m_portLabel->text());
    m_usernameLabel->setText(environmentText(this, Fr::text("Utilisateur")));
    m_username->setAccessibleName(m_usernameLabel->text());
    m_passwordLabel->setText(environmentText(this, Fr::text("Mot de passe")));
    m_password->setAccessibleName(m_passwordLabel->text());
    const QString remember =
        environmentText(this, Fr::text("Enregistrer le mot de passe de façon sécurisée"));
    m_rememberText->setText(remember);
    // The switch and its visible text are separate widgets, so the same sentence is given to both.
    m_remember->setLabel(remember);
    m_editPassword->setText(environmentText(this, Fr::text("Modifier")));
    m_deletePassword->setText(environmentText(this, Fr::text("Supprimer du trousseau du bureau")));
    m_localPathHint->setText(
        environmentText(this, Fr::text("Il se choisit dans Profils › Dossiers.")));
    m_localMissingTitle->setText(environmentText(
        this, Fr::text("Choisissez le dossier local cible dans Profils › Dossiers.")));
    m_localMissingHint->setText(environmentText(
        this, Fr::text("Un dossier de cet ordinateur, d’un disque externe ou d’un NAS monté dans "
                       "le gestionnaire de fichiers.")));
    m_openFolders->setText(environmentText(this, Fr::text("Ouvrir Dossiers")));
    m_sshTitle->setText(environmentText(this, Fr::text("Identité SSH du serveur")));
    m_forget->setText(environmentText(this, Fr::text("Oublier l’empreinte")));
    // The messages under the fields are worded again from what the fields hold.
    if (!m_hostMessage->isHidden())
        showProblem(m_hostMessage,
                    ProfileEditorViewModel::hostProblem(m_host->text(), environmentLanguage(this),
                                                        environmentTables(this)));
    // The port is parsed again under the current locale, so the verdict can change along with the
    // wording; `showProblem` hides the message if the text is now accepted.
    if (!m_portMessage->isHidden())
        showProblem(m_portMessage, ProfileEditorViewModel::portProblem(typedPort(m_port->text()),
                                                                       environmentLanguage(this),
                                                                       environmentTables(this)));
    if (!m_usernameMessage->isHidden())
        showProblem(m_usernameMessage,
                    ProfileEditorViewModel::usernameProblem(
                        m_username->text(), environmentLanguage(this), environmentTables(this)));
    // Rewrites the texts that depend on the state, such as the protocol note, the test button's
    // title and the local path. Skipped during construction, before the first pass.
    if (m_shown)
        follow();
}

void ConnectionView::changeEvent(QEvent* event) {
    // A new locale reaches the page as this event and not through the model's signal, so the page
    // has to reword itself here.
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
