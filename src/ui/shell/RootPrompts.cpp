/*
 * Keeps the open dialogs in step with the properties of one view model. A change signal runs a
 * follow method, which reads the current state and then opens, updates or withdraws its dialog.
 * When the user closes a dialog, its finished handler clears the stored pointer first and then
 * reports the choice to the view model. A withdrawal cuts those handlers off beforehand, so a
 * close asked for by the model is not mistaken for an answer. The follow methods can therefore be
 * called again at any moment, whatever is already open.
 */
#include "ui/shell/RootPrompts.h"

#include "app/AppVersion.h"
#include "app/viewmodels/ArchivesViewModel.h"
#include "app/viewmodels/BadgesViewModel.h"
#include "app/viewmodels/FeedbackViewModel.h"
#include "app/viewmodels/PromptsViewModel.h"
#include "app/viewmodels/TransferConfirmationViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/LocalizedText.h"
#include "ui/archives/VanishedLibrarySheet.h"
#include "ui/badges/BadgesSheet.h"
#include "ui/deployment/TransferConfirmationView.h"
#include "ui/support/FeedbackSheet.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace vistrel {

namespace {

using S = AppSection;

// Closes a prompt the model no longer asks for, without writing anything back.
template <class Prompt>
void withdraw(QPointer<Prompt>& prompt, QObject* owner) {
    if (prompt == nullptr)
        return;
    QDialog* closing = prompt;
    prompt = nullptr;
    // The finished handlers are connected with the owner as their context, so this one call
    // removes them all before done() emits finished. A handler connected with another context
    // would still run on a withdrawal.
    QObject::disconnect(closing, nullptr, owner, nullptr);
    closing->done(QDialog::Rejected);
}

} // namespace

RootPrompts::RootPrompts(const ViewModelFactory& viewModels, QWidget* host)
    : QObject(host)
    , m_viewModels(viewModels)
    , m_prompts(viewModels.prompts(this))
    , m_host(host) {
    using P = PromptsViewModel;
    connect(m_prompts, &P::pendingHostKeyFingerprintChanged, this, &RootPrompts::followHostKey);
    // An open alert is worded again in the language chosen meanwhile.
    connect(m_prompts, &P::appLanguageChanged, this, &RootPrompts::followHostKey);
    // followError reads the message, the section and the access offer, so it is run again for
    // changes beyond the message itself.
    connect(m_prompts, &P::errorMessageChanged, this, &RootPrompts::followError);
    connect(m_prompts, &P::selectedSectionChanged, this, &RootPrompts::followError);
    connect(m_prompts, &P::profileStorageNeedsAuthorizationChanged, this,
            &RootPrompts::followError);
    connect(m_prompts, &P::updateNoticeChanged, this, &RootPrompts::followUpdate);
    for (auto changed : {&P::showTransferConfirmationChanged, &P::showsBadgesChanged,
                         &P::showsFeedbackChanged, &P::vanishedLibraryPromptChanged})
        connect(m_prompts, changed, this, &RootPrompts::followSheets);
    // Raised before the window was built: shown once it is on screen.
    QTimer::singleShot(0, this, [this] {
        followHostKey();
        followError();
        followUpdate();
        followSheets();
    });
}

bool RootPrompts::showsErrorAlert(AppSection section, bool hasError) {
    return hasError && (section == S::history || section == S::profiles);
}

RootPrompts::Texts RootPrompts::updateTexts(const UpdateNotice& notice, AppLanguage language) {
    const auto filled = [language](const QString& french, const QString& value) {
        // Translated first and filled afterwards: the lookup needs the key with its %@ still in
        // place. With version 2.0 the French title reads "Vistrel 2.0 est disponible".
        return localizedText(french, language).replace(QStringLiteral("%@"), value);
    };
    switch (notice.kind) {
    case UpdateNotice::Kind::available:
        return {filled(Fr::text("Vistrel %@ est disponible"), notice.version),
                filled(Fr::text("Vous utilisez la version %@. Téléchargez l’installateur sur le "
                                "site de Vistrel : vos profils, mots de passe et réglages sont "
                                "conservés."),
                       appVersion())};
    case UpdateNotice::Kind::upToDate:
        return {localizedText(Fr::text("Vistrel est à jour"), language),
                filled(Fr::text("Vous utilisez la dernière version (%@)."), appVersion())};
    case UpdateNotice::Kind::noAddress:
        return {localizedText(Fr::text("La recherche de mises à jour a échoué"), language),
                standingAlone(localizedText(
                    Fr::text("cette version n’a pas d’adresse de mise à jour"), language))};
    case UpdateNotice::Kind::failed:
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the listed kinds. With no default label, a compiler can warn when a new
        // kind is added.
        break;
    }
    return {
        localizedText(Fr::text("La recherche de mises à jour a échoué"), language),
        localizedText(Fr::text("Vérifiez votre connexion à Internet, puis réessayez."), language)};
}

QString RootPrompts::hostKeyMessage(const QString& fingerprint, AppLanguage language) {
    // The fingerprint is added after the translation, on its own paragraph, so it is never part of
    // a lookup key.
    return localizedText(Fr::text("Comparez cette empreinte avec une source fiable fournie par "
                                  "votre hébergeur avant de l’accepter."),
                         language) +
           QStringLiteral("\n\n") + fingerprint;
}

QDialog* RootPrompts::sheet(const QString& name) const {
    for (const QPointer<QDialog>& sheet :
         {m_transferConfirmation, m_badges, m_feedback, m_vanishedLibrary}) {
        // A closed sheet has a null pointer here and is skipped, so a known name still gives
        // nullptr while its sheet is not open.
        if (sheet && sheet->objectName() == name)
            return sheet;
    }
    return nullptr;
}

// Builds the alert without opening it: the caller still has to add buttons, connect its own
// finished handler and call open().
QMessageBox* RootPrompts::makeAlert(const QString& title, const QString& message) {
    QWidget* window = m_host->window();
    // What the alert opens over: the sheet open on the window, else the window.
    QPointer<QWidget> under = window;
    // Climbs from the active modal widget through its parents. Only a dialog that descends from
    // this window counts; one that belongs to another window leaves `under` at the window itself.
    for (QWidget* owner = QApplication::activeModalWidget(); owner != nullptr;
         owner = owner->parentWidget()) {
        if (owner == window) {
            under = QApplication::activeModalWidget();
            break;
        }
    }
    auto* box = new QMessageBox(window);
    // The alert frees itself once closed, so it is held through QPointer members, which turn null
    // with it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(QStringLiteral("Vistrel"));
    // Server texts and fingerprints are shown as they are, never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(title);
    box->setInformativeText(message);
    // Once the user closes it, what it opened over takes the keys again: a platform that does
    // not pass a blocked window's focus on to its sheet would leave no window active, and the
    // sheet deaf to the keyboard. An alert the model withdraws is disconnected first, so it
    // never takes the focus from another program.
    connect(box, &QDialog::finished, this, [under] {
        if (under && under->isVisible())
            under->activateWindow();
    });
    return box;
}

void RootPrompts::followHostKey() {
    const std::optional<QString>& fingerprint = m_prompts->pendingHostKeyFingerprint();
    const AppLanguage language = m_prompts->appLanguage();
    if (!fingerprint) {
        withdraw(m_hostKey, this);
        return;
    }
    // Writes every text of the alert from the given fingerprint and the current language. It
    // serves both a new alert and an open one, so a change of key or language keeps the same
    // dialog on screen.
    const auto word = [this, language](const QString& shown) {
        m_hostKey->setText(localizedText(Fr::text("Vérifier l’identité du serveur"), language));
        m_hostKey->setInformativeText(hostKeyMessage(shown, language));
        // Buttons are told apart by role, since their text is what changes with the language.
        for (QAbstractButton* button : m_hostKey->buttons())
            button->setText(localizedText(m_hostKey->buttonRole(button) == QMessageBox::AcceptRole
                                              ? Fr::text("Faire confiance")
                                              : Fr::text("Refuser"),
                                          language));
    };
    if (m_hostKey) {
        word(*fingerprint);
        return;
    }
    // Created with empty texts: word() fills them in once both buttons exist.
    m_hostKey = makeAlert(QString(), QString());
    m_hostKey->setObjectName(QStringLiteral("hostKeyAlert"));
    m_hostKey->setIcon(QMessageBox::Warning);
    QPushButton* refuse = m_hostKey->addButton(QString(), QMessageBox::RejectRole);
    QPushButton* trust = m_hostKey->addButton(QString(), QMessageBox::AcceptRole);
    word(*fingerprint);
    // Escape and the window's close button count as a refusal.
    m_hostKey->setEscapeButton(refuse);
    // Set by the button before the alert finishes, so the closing path knows the key was
    // trusted and refuses only a key the user turned away (or escaped from).
    auto trusted = std::make_shared<bool>(false);
    connect(m_hostKey, &QMessageBox::buttonClicked, this,
            [trusted, trust](QAbstractButton* button) { *trusted = button == trust; });
    connect(m_hostKey, &QDialog::finished, this, [this, trusted] {
        // Cleared before the view model is told. If that call changes the pending key at once,
        // followHostKey finds no alert to reword and can open a fresh one.
        m_hostKey = nullptr;
        if (*trusted)
            m_prompts->trustPendingHostKey();
        else
            m_prompts->refusePendingHostKey();
    });
    m_hostKey->open();
}

void RootPrompts::followError() {
    const std::optional<QString>& message = m_prompts->errorMessage();
    // Leaving the history and profiles sections withdraws the alert without dismissing the error,
    // so it shows again on return if the message is still set.
    if (!showsErrorAlert(m_prompts->selectedSection(), message.has_value())) {
        withdraw(m_error, this);
        return;
    }
    const bool offersAccess = m_prompts->offersProfileAccess();
    const AppLanguage language = m_prompts->appLanguage();
    if (m_error) {
        // The buttons depend on the message: build the alert again when they change.
        const bool hasAccessButton = m_error->buttons().size() > 1;
        if (hasAccessButton == offersAccess) {
            // Same buttons: only the text changes, and the finished handler will later read this
            // newer text.
            m_error->setInformativeText(*message);
            return;
        }
        withdraw(m_error, this);
    }
    m_error = makeAlert(QStringLiteral("Vistrel"), *message);
    m_error->setObjectName(QStringLiteral("errorAlert"));
    m_error->setIcon(QMessageBox::Warning);
    QPushButton* access = nullptr;
    if (offersAccess)
        access =
            m_error->addButton(localizedText(Fr::text("Autoriser l’accès aux profils…"), language),
                               QMessageBox::ActionRole);
    QPushButton* ok =
        m_error->addButton(localizedText(Fr::text("OK"), language), QMessageBox::AcceptRole);
    m_error->setEscapeButton(ok);
    // Shared by the two handlers below, which run after this method has returned. It stays false
    // when the alert is closed by OK or Escape.
    auto retry = std::make_shared<bool>(false);
    connect(m_error, &QMessageBox::buttonClicked, this,
            [retry, access](QAbstractButton* button) { *retry = access && button == access; });
    // The handler clears m_error before it needs the text, so it keeps its own pointer. The box
    // still exists while it emits finished.
    QMessageBox* box = m_error;
    connect(m_error, &QDialog::finished, this, [this, retry, box] {
        m_error = nullptr;
        // The alert follows the error while it is open; the text it shows as it closes is the
        // one dismissed, and a newer error stays for the next alert.
        if (showsErrorAlert(m_prompts->selectedSection(), true))
            m_prompts->dismissError(box->informativeText());
        // Retried after the dismissal: an error raised by the retry with the same text would
        // otherwise be dismissed along with the old one.
        if (*retry)
            m_prompts->retryProfileStorageAccess();
    });
    m_error->open();
}

void RootPrompts::followUpdate() {
    const std::optional<UpdateNotice>& notice = m_prompts->updateNotice();
    // Rebuilt on each change rather than updated, because the kind of notice decides the buttons
    // as well as the texts. The withdrawal does not dismiss the notice, so the new alert can still
    // be built from it.
    withdraw(m_update, this);
    if (!notice)
        return;
    const AppLanguage language = m_prompts->appLanguage();
    const Texts texts = updateTexts(*notice, language);
    m_update = makeAlert(texts.title, texts.message);
    m_update->setObjectName(QStringLiteral("updateAlert"));
    m_update->setIcon(QMessageBox::Information);
    // Stays null for the kinds without a download button, and the click handler then never records
    // a download.
    QPushButton* download = nullptr;
    if (notice->kind == UpdateNotice::Kind::available) {
        QPushButton* later = m_update->addButton(localizedText(Fr::text("Plus tard"), language),
                                                 QMessageBox::RejectRole);
        download = m_update->addButton(localizedText(Fr::text("Télécharger"), language),
                                       QMessageBox::AcceptRole);
        // Escape means "Plus tard", which ends in dismissUpdateNotice() like any close other than
        // the download button.
        m_update->setEscapeButton(later);
    } else {
        m_update->setEscapeButton(
            m_update->addButton(localizedText(Fr::text("OK"), language), QMessageBox::AcceptRole));
    }
    auto downloads = std::make_shared<bool>(false);
    connect(m_update, &QMessageBox::buttonClicked, this,
            [downloads, download](QAbstractButton* button) {
                *downloads = download && button == download;
            });
    connect(m_update, &QDialog::finished, this, [this, downloads] {
        m_update = nullptr;
        // Just one of the two calls is made: choosing the download does not also call
        // dismissUpdateNotice() from here.
        if (*downloads)
            m_prompts->openDownloadPage();
        else
            m_prompts->dismissUpdateNotice();
    });
    m_update->open();
}

// `sheet` must be one of the members, not a local: the finished handler keeps its address and
// clears it long after this method returns.
void RootPrompts::followSheet(QPointer<QDialog>& sheet, const QString& name, bool shown,
                              std::function<void()> closed) {
    if (!shown) {
        withdraw(sheet, this);
        return;
    }
    // Already open, so it is left as it is. This lets followSheets run for a change in one sheet
    // without disturbing the others.
    if (sheet)
        return;
    sheet = makeSheet(name);
    if (!sheet)
        return;
    connect(sheet, &QDialog::finished, this, [this, slot = &sheet, closed = std::move(closed)] {
        *slot = nullptr;
        // Runs with the pointer already null, so a followSheets set off by this call does not try
        // to withdraw the sheet that is closing.
        closed();
        // A sheet the model keeps asking for (a feedback being sent) comes back.
        QTimer::singleShot(0, this, &RootPrompts::followSheets);
    });
    sheet->open();
}

// Each view model is made without a parent because the sheet's constructor needs it first. It then
// becomes the sheet's child, so it lives as long as the sheet and is freed with it.
QDialog* RootPrompts::makeSheet(const QString& name) {
    QWidget* window = m_host->window();
    if (name == QStringLiteral("transferConfirmation")) {
        auto* viewModel = m_viewModels.transferConfirmation(nullptr);
        auto* sheet = new TransferConfirmationView(*viewModel, window);
        viewModel->setParent(sheet);
        return sheet;
    }
    if (name == QStringLiteral("badges")) {
        auto* viewModel = m_viewModels.badges(nullptr);
        auto* sheet = new BadgesSheet(*viewModel, window);
        viewModel->setParent(sheet);
        return sheet;
    }
    if (name == QStringLiteral("feedback")) {
        auto* viewModel = m_viewModels.feedback(nullptr);
        auto* sheet = new FeedbackSheet(*viewModel, window);
        viewModel->setParent(sheet);
        return sheet;
    }
    // The sheet is built from the prompt's value, so the prompt must be set; followSheets asks for
    // this sheet only when it is.
    if (name == QStringLiteral("vanishedLibrary") && m_prompts->vanishedLibraryPrompt()) {
        auto* viewModel = m_viewModels.archives(nullptr);
        auto* sheet =
            new VanishedLibrarySheet(*viewModel, *m_prompts->vanishedLibraryPrompt(), window);
        viewModel->setParent(sheet);
        return sheet;
    }
    // Only the sheets followed below are asked for, and each is made above.
    Q_ASSERT_X(false, "RootPrompts::makeSheet", qPrintable(name));
    // Reached where assertions are compiled out; followSheet then opens nothing.
    return nullptr;
}

void RootPrompts::followSheets() {
    followSheet(m_transferConfirmation, QStringLiteral("transferConfirmation"),
                m_prompts->showTransferConfirmation(),
                [this] { m_prompts->closeTransferConfirmation(); });
    followSheet(m_badges, QStringLiteral("badges"), m_prompts->showsBadges(),
                [this] { m_prompts->closeBadges(); });
    followSheet(m_feedback, QStringLiteral("feedback"), m_prompts->showsFeedback(),
                [this] { m_prompts->dismissFeedback(); });
    // One sheet per prompt: a new prompt replaces the sheet of the one before.
    const std::optional<VanishedLibraryPrompt>& prompt = m_prompts->vanishedLibraryPrompt();
    const std::optional<QUuid> id = prompt ? std::optional(prompt->id) : std::nullopt;
    // When prompt A gives way to prompt B, the ids differ and A's sheet is withdrawn without
    // calling dismissVanishedLibraryPrompt(), which would act on B. followSheet below then finds
    // no open sheet and builds one for B. With an unchanged id the open sheet stays.
    if (id != m_vanishedLibraryShown) {
        withdraw(m_vanishedLibrary, this);
        m_vanishedLibraryShown = id;
    }
    followSheet(m_vanishedLibrary, QStringLiteral("vanishedLibrary"), prompt.has_value(),
                [this] { m_prompts->dismissVanishedLibraryPrompt(); });
}

} // namespace vistrel
