/*
 * Lets the user enter, change or remove the WebDAV account, showing either a form or a one-line
 * summary of the stored account. What is visible and enabled is worked out in refresh() from the
 * view model's state, the typed texts and m_editing; it runs at each model change and each
 * keystroke. submit() and confirmRemoval() start coroutines that wait on the view model or on an
 * alert, and they check that the section still exists before touching it again. The password and
 * passphrase fields are emptied on leaving the form, after a stored account, on hiding and on
 * destruction.
 */
#include "ui/sync/SyncAccountSection.h"

#include "app/viewmodels/SyncViewModel.h"
#include "core/TaskHandle.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/NamedControls.h"
#include "ui/design/SecondaryLabel.h"
#include "ui/design/WidgetLook.h"
#include "ui/dialogs/WindowModalDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

QLabel* secondaryNote(const QString& name, QWidget* parent) {
    auto* label = new SecondaryLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setAppFont(label, AppFont::caption());
    return label;
}

QLineEdit* field(const QString& name, bool hidden, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (hidden)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void wipe(QLineEdit* edit) {
    edit->clear();
    // QLineEdit keeps its undo history; a cleared secret must not come back with Ctrl+Z.
    edit->setModified(false);
}

} // namespace

// The fields are parented to m_form and the account controls to m_accountRow, so those two must be
// initialised first. Members are initialised in the order the class declares them, whatever the
// order of this list: keep the declarations in step with it.
SyncAccountSection::SyncAccountSection(SyncViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_title(makePlainLabel(QStringLiteral("accountTitle"), this, true))
    , m_form(new QWidget(this))
    , m_addressLabel(makePlainLabel(QStringLiteral("addressLabel"), m_form, true))
    , m_address(field(QStringLiteral("address"), false, m_form))
    , m_addressProblem(makePlainLabel(QStringLiteral("addressProblem"), m_form, true))
    , m_userLabel(makePlainLabel(QStringLiteral("userLabel"), m_form, true))
    , m_user(field(QStringLiteral("user"), false, m_form))
    , m_passwordLabel(makePlainLabel(QStringLiteral("passwordLabel"), m_form, true))
    , m_password(field(QStringLiteral("password"), true, m_form))
    , m_passphraseLabel(makePlainLabel(QStringLiteral("passphraseLabel"), m_form, true))
    , m_passphrase(field(QStringLiteral("passphrase"), true, m_form))
    , m_passphraseNote(secondaryNote(QStringLiteral("passphraseNote"), m_form))
    , m_changeNote(secondaryNote(QStringLiteral("changeNote"), m_form))
    , m_submit(makePushButton(QStringLiteral("submit"), NativeButtonVariant::standard, m_form))
    , m_cancel(makePushButton(QStringLiteral("cancel"), NativeButtonVariant::standard, m_form))
    , m_busy(new BusyIndicator(BusyIndicatorSize::small, m_form))
    , m_error(makePlainLabel(QStringLiteral("accountError"), m_form, true))
    , m_accountRow(new QWidget(this))
    , m_accountLine(makePlainLabel(QStringLiteral("accountLine"), m_accountRow, true))
    , m_change(makePushButton(QStringLiteral("changeAccount"), NativeButtonVariant::standard,
                              m_accountRow))
    , m_remove(makePushButton(QStringLiteral("removeAccount"), NativeButtonVariant::standard,
                              m_accountRow)) {
    setObjectName(QStringLiteral("syncAccountSection"));
    setAppFont(m_title, AppFont::subheadline().weighted(QFont::DemiBold));
    setAppFont(m_addressProblem, AppFont::caption());
    setAppFont(m_error, AppFont::callout());
    setAppFont(m_accountLine, AppFont::callout());
    m_busy->setLabel(Fr::text("Vérifier et enregistrer"));
    setNativeButtonVariant(m_submit, NativeButtonVariant::prominent);

    auto* column = flushColumn(this, 8);
    column->addWidget(m_title);
    column->addWidget(m_form);
    column->addWidget(m_accountRow);

    auto* grid = new QGridLayout(m_form);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    // The address takes two rows, its field and the problem line under it, which shifts the rest:
    // address 0, problem 1, user 2, password 3, passphrase 4, then note 5, buttons 6, change note
    // 7, error 8.
    int row = 0;
    for (const auto& [label, edit] :
         {std::pair{m_addressLabel, m_address}, std::pair{m_userLabel, m_user},
          std::pair{m_passwordLabel, m_password}, std::pair{m_passphraseLabel, m_passphrase}}) {
        label->setBuddy(edit);
        grid->addWidget(label, row, 0, Qt::AlignVCenter);
        grid->addWidget(edit, row, 1);
        ++row;
        if (edit == m_address)
            grid->addWidget(m_addressProblem, row++, 1);
        // Each keystroke checks the address again and decides anew whether the form can be
        // submitted.
        connect(edit, &QLineEdit::textChanged, this, &SyncAccountSection::refresh);
        // Return in any field runs the check, as the default button of a form does.
        connect(edit, &QLineEdit::returnPressed, this, &SyncAccountSection::submit);
    }
    grid->addWidget(m_passphraseNote, row++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_busy);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_submit);
    grid->addLayout(buttons, row++, 1);
    grid->addWidget(m_changeNote, row++, 1);
    grid->addWidget(m_error, row++, 1);

    auto* account = flushRow(m_accountRow, 8);
    m_accountLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    account->addWidget(m_accountLine, 1);
    account->addWidget(m_change);
    account->addWidget(m_remove);

    connect(m_submit, &QPushButton::clicked, this, &SyncAccountSection::submit);
    connect(m_cancel, &QPushButton::clicked, this, &SyncAccountSection::leaveForm);
    connect(m_change, &QPushButton::clicked, this,
            [this] { openForm(syncScreen::AccountField::address); });
    connect(m_remove, &QPushButton::clicked, this, &SyncAccountSection::confirmRemoval);
    connect(&m_viewModel, &ViewModel::changed, this, &SyncAccountSection::refresh);
    retranslate();
    recolour();
    refresh();
}

// Emptying a field that holds text emits textChanged and so runs refresh(), which reads the view
// model: it must outlive this section.
SyncAccountSection::~SyncAccountSection() {
    forgetSecrets();
}

bool SyncAccountSection::isFormShown() const {
    // isHidden() reports the form's own flag, set by refresh(). isVisible() would also be false
    // whenever the page around it is not on screen.
    return !m_form->isHidden();
}

QWidget* SyncAccountSection::removalAlert() const {
    return m_alert;
}

// Opens the form with the cursor in the requested field; the address field is the fallback.
// Calling it while the form is already being edited only moves the focus.
void SyncAccountSection::openForm(syncScreen::AccountField focus) {
    const SyncViewModel::State& state = m_viewModel.state();
    // The stored address and user are filled in on the first opening alone, so a second call does
    // not overwrite what has been typed since. The password and passphrase are not filled in.
    if (!m_editing && state.account) {
        m_address->setText(state.account->address.toString());
        m_user->setText(state.account->user);
    }
    m_editing = true;
    // Makes the form visible before one of its fields is given the focus.
    refresh();
    QLineEdit* target = m_address;
    if (focus == syncScreen::AccountField::user)
        target = m_user;
    else if (focus == syncScreen::AccountField::password)
        target = m_password;
    else if (focus == syncScreen::AccountField::passphrase)
        target = m_passphrase;
    target->setFocus(Qt::OtherFocusReason);
}

void SyncAccountSection::forgetSecrets() {
    wipe(m_password);
    wipe(m_passphrase);
}

// The edited address and user stay in their hidden fields, but openForm() replaces them with the
// stored account's, as m_editing is false again. With no stored account the form remains on
// screen, since refresh() then shows it regardless of m_editing.
void SyncAccountSection::leaveForm() {
    forgetSecrets();
    m_editing = false;
    m_viewModel.clearAccountError();
    refresh();
}

void SyncAccountSection::submit() {
    const SyncViewModel::State& state = m_viewModel.state();
    // Return in a field calls this without going through the button, so the button's enabled state
    // is tested here: an incomplete form or a check under way makes Return do nothing.
    if (!m_submit->isEnabled() || !isFormShown() || state.isSettingUpAccount)
        return;
    // The check is asynchronous and the settings page can be closed meanwhile, so the coroutine
    // holds guarded pointers, which turn null when their object is destroyed.
    const QPointer<SyncAccountSection> self(this);
    const QPointer<SyncViewModel> viewModel(&m_viewModel);
    // The texts are copied now, so the check works on what was submitted even if the fields are
    // wiped before it ends.
    auto body = [self, viewModel, address = m_address->text(), user = m_user->text(),
                 password = m_password->text(),
                 passphrase = m_passphrase->text()](std::stop_token) -> QCoro::Task<void> {
        auto checking = viewModel->setUpAccount(address, user, password, passphrase);
        const bool stored = co_await checking;
        // When the account is not stored, the form stays open with its texts, ready to be
        // corrected and submitted again.
        if (!self || !stored)
            co_return;
        self->forgetSecrets();
        // With m_editing false and an account in the model's state, refresh() swaps the form for
        // the account line.
        self->m_editing = false;
        self->refresh();
    };
    m_work = TaskHandle::start(std::move(body));
}

// Asks before removing the account. The alert is window-modal and its answer is awaited in a
// coroutine, so this function returns while the question is still open.
void SyncAccountSection::confirmRemoval() {
    // One alert at a time: a further request does nothing while one is up or the account cannot be
    // changed.
    if (!m_viewModel.state().canChangeAccount || m_alert)
        return;
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("removeAccountAlert"));
    box->setAttribute(Qt::WA_WindowPropagation);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(QStringLiteral("Vistrel"));
    box->setText(environmentText(this, Fr::text("Retirer le compte WebDAV ?")));
    box->setInformativeText(
        environmentText(this, Fr::text("Vos profils restent ici et sur le serveur.")));
    QPushButton* remove =
        box->addButton(environmentText(this, Fr::text("Retirer")), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("remove"));
    QPushButton* cancel =
        box->addButton(environmentText(this, Fr::text("Annuler")), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Return and Escape both land on Annuler, so removal takes a deliberate choice of the other
    // button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    m_alert = box;

    const QPointer<SyncAccountSection> self(this);
    const QPointer<SyncViewModel> viewModel(&m_viewModel);
    // The alert is a child of this section and is destroyed along with it, hence a guarded pointer
    // for it too.
    const QPointer<QMessageBox> shown(box);
    auto body = [self, viewModel, shown, remove](std::stop_token) -> QCoro::Task<void> {
        auto answering = openWindowModal(shown.data());
        const bool finished = co_await answering;
        // The raw pointer to the button is only compared, never followed, and this must happen
        // before the delete below, which destroys the buttons with the box.
        const bool confirmed = finished && shown && shown->clickedButton() == remove;
        // Deleted on each path, confirmed or not; if the box is already gone the pointer is null
        // and the delete does nothing.
        delete shown.data();
        if (!confirmed || !self || !viewModel)
            co_return;
        auto removing = viewModel->removeAccount();
        co_await removing;
        // Runs whatever the outcome of the removal. If the model no longer has an account,
        // refresh() brings up the form, with its secret fields empty.
        if (self)
            self->leaveForm();
    };
    m_work = TaskHandle::start(std::move(body));
}

// Brings the controls in line with the current state and can be called at any time. It leaves the
// text of the input fields alone, so it cannot set off textChanged and call itself.
void SyncAccountSection::refresh() {
    const SyncViewModel::State& state = m_viewModel.state();
    // Without an account the form is the only view; with one it appears just while being edited.
    const bool formShown = m_editing || !state.account;
    m_form->setVisible(formShown);
    m_accountRow->setVisible(!formShown);
    const bool checking = state.isSettingUpAccount;
    // Annuler is locked along with the fields, so the form cannot be left by it in the middle of a
    // check.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_address, m_user, m_password, m_passphrase, m_cancel})
        widget->setEnabled(!checking);
    m_busy->setVisible(checking);
    // The rule gives a text key or nothing; the key is worded in this window's language here, so a
    // language change rewords it through retranslate().
    const std::optional<QString> problem = syncScreen::addressProblemKey(m_address->text());
    m_addressProblem->setVisible(problem.has_value());
    if (problem)
        m_addressProblem->setText(environmentText(this, *problem));
    m_submit->setEnabled(!checking && state.canChangeAccount &&
                         syncScreen::canSubmitAccount(m_address->text(), m_user->text(),
                                                      m_password->text(), m_passphrase->text()));
    // With no account there is no summary to go back to, and nothing that a change would switch
    // off, so both the button and the note disappear.
    m_cancel->setVisible(state.account.has_value());
    m_changeNote->setVisible(state.account.has_value());
    m_error->setVisible(state.accountError.has_value());
    // Worded in the model's language; the window may speak another.
    m_error->setText(state.accountError ? environmentText(this, *state.accountError) : QString());
    // Passing both values to one arg() call fills the placeholders in a single pass: a user named
    // a%2b is shown as typed, where chained calls would put the address inside it.
    if (state.account)
        m_accountLine->setText(environmentText(this, Fr::text("Compte : %1 · %2"))
                                   .arg(state.account->user, state.account->address.toString()));
    m_change->setEnabled(state.canChangeAccount);
    m_remove->setEnabled(state.canChangeAccount);
}

void SyncAccountSection::retranslate() {
    m_title->setText(environmentText(this, Fr::text("Compte WebDAV")));
    m_addressLabel->setText(environmentText(this, Fr::text("Adresse du serveur")));
    m_address->setPlaceholderText(QStringLiteral("https://"));
    m_userLabel->setText(environmentText(this, Fr::text("Utilisateur")));
    m_passwordLabel->setText(environmentText(this, Fr::text("Mot de passe")));
    m_passphraseLabel->setText(environmentText(this, Fr::text("Phrase secrète")));
    // Copied from the labels just worded above, so this must come after them.
    for (const auto& [edit, label] :
         {std::pair{m_address, m_addressLabel}, std::pair{m_user, m_userLabel},
          std::pair{m_password, m_passwordLabel}, std::pair{m_passphrase, m_passphraseLabel}})
        edit->setAccessibleName(label->text());
    m_passphraseNote->setText(environmentText(
        this, Fr::text("La même phrase secrète sur chaque ordinateur : elle chiffre vos profils "
                       "et ne quitte jamais cet ordinateur.")));
    m_changeNote->setText(environmentText(
        this, Fr::text("Changer de compte désactive la synchronisation sur cet ordinateur.")));
    m_submit->setText(environmentText(this, Fr::text("Vérifier et enregistrer")));
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_change->setText(environmentText(this, Fr::text("Modifier le compte…")));
    m_remove->setText(environmentText(this, Fr::text("Retirer le compte…")));
    // The address problem, the error and the account line get their wording in refresh(), so a
    // language change has to end there.
    refresh();
}

void SyncAccountSection::recolour() {
    const DesignColor red = DesignColor::failureText;
    setTextColour(m_addressProblem, red);
    setTextColour(m_error, red);
}

// Each kind of change redoes only what depends on it: the texts for a locale, the two failure
// colours for a palette.
void SyncAccountSection::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        recolour();
    QWidget::changeEvent(event);
}

// A spontaneous hide comes from the window system, as when the window is minimised, and keeps what
// was typed. So does a hide during a check, whose success wipes the secrets in submit().
void SyncAccountSection::hideEvent(QHideEvent* event) {
    // The page closing with the settings window takes the typed secrets with it.
    if (!event->spontaneous() && !m_viewModel.state().isSettingUpAccount)
        forgetSecrets();
    QWidget::hideEvent(event);
}

} // namespace vistrel
