/*
 * Adds a second field and two notices to the shared password prompt, and turns a confirmed pair of
 * passwords into a call on the archives model. A change of the model runs retranslate, which
 * writes the texts again and ends in refresh. Confirming hands copies of both fields to a
 * coroutine that waits for the model, ends the busy state, and closes the sheet only if the
 * password was stored.
 */
#include "ui/archives/ArchivePasswordSheet.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "core/Unicode.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/NamedControls.h"
#include "ui/design/WidgetLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vistrel {

namespace {

QString encryptionText(const QWidget* widget, ArchiveEncryptionTextKey key) {
    return environmentText(widget, archiveEncryptionFrenchText(key));
}

} // namespace

ArchivePasswordSheet::ArchivePasswordSheet(ArchivesViewModel& viewModel, QWidget* parent)
    : ArchivePasswordPrompt({QStringLiteral("archivePasswordSheet"), sheetWidth, Symbol::lockShield,
                             QStringLiteral("hint"), QStringLiteral("confirm")},
                            viewModel, parent)
    , m_confirmation(makePasswordField(QStringLiteral("confirmation")))
    , m_keepNotice(makeNote(QStringLiteral("keepNotice")))
    , m_changeNotice(makeNote(QStringLiteral("changeNotice"))) {
    layOut({m_confirmation, m_keepNotice, m_changeNotice}, {m_confirmation});
    // Connected to retranslate rather than refresh, because encryptionEnabled chooses the wording
    // of the confirm button: a change of the model can change a text here.
    connect(&viewModel, &ViewModel::changed, this, &ArchivePasswordSheet::retranslate);
    recolour();
    retranslate();
}

bool ArchivePasswordSheet::confirmAllowed(const QString& password, const QString& confirmation,
                                          bool canConfigureBackups) {
    // The length is counted in graphemes, while the two fields are compared code unit by code
    // unit. An é typed as one character in one field and as e plus a combining accent in the other
    // therefore does not match.
    return canConfigureBackups && unicode::graphemeCount(password) >= 12 &&
           password == confirmation;
}

bool ArchivePasswordSheet::canConfirm() const {
    return confirmAllowed(passwordField()->text(), m_confirmation->text(),
                          viewModel().state().canConfigureBackups);
}

std::optional<QString> ArchivePasswordSheet::refusal() const {
    return viewModel().state().encryptionError;
}

void ArchivePasswordSheet::confirm() {
    // canConfirm reads the fields and the model at the press, so a permission withdrawn since the
    // button was last refreshed still stops the work.
    if (isSaving() || !canConfirm())
        return;
    // The sheet or the model may be destroyed while the coroutine waits; the pointers then read
    // null, where a captured this would dangle.
    const QPointer<ArchivePasswordSheet> self(this);
    const QPointer<ArchivesViewModel> model(&viewModel());
    startWork([self, model, password = passwordField()->text(),
               confirmation = m_confirmation->text()](std::stop_token) -> QCoro::Task<void> {
        if (!model)
            co_return;
        auto enabling = model->enableArchiveEncryption(password, confirmation);
        const bool stored = co_await enabling;
        if (!self)
            co_return;
        // Runs on both outcomes: after a refusal the sheet stays open and needs its fields and
        // buttons back.
        self->endWork();
        if (stored)
            self->accept();
    });
}

void ArchivePasswordSheet::retranslate() {
    ArchivePasswordPrompt::retranslate();
    const bool enabled = viewModel().state().encryptionEnabled;
    title()->setText(encryptionText(this, ArchiveEncryptionTextKey::exportEncryption));
    explanation()->setText(encryptionText(this, ArchiveEncryptionTextKey::passwordHint));
    QLineEdit* password = passwordField();
    password->setPlaceholderText(encryptionText(this, ArchiveEncryptionTextKey::archivePassword));
    // The placeholder vanishes once something is typed; the accessible name keeps the field
    // identified for assistive tools.
    password->setAccessibleName(password->placeholderText());
    m_confirmation->setPlaceholderText(
        encryptionText(this, ArchiveEncryptionTextKey::confirmPassword));
    m_confirmation->setAccessibleName(m_confirmation->placeholderText());
    m_keepNotice->setText(encryptionText(this, ArchiveEncryptionTextKey::keepPasswordNotice));
    m_changeNotice->setText(encryptionText(this, ArchiveEncryptionTextKey::passwordChangeNotice));
    confirmButton()->setText(
        encryptionText(this, enabled ? ArchiveEncryptionTextKey::savePassword
                                     : ArchiveEncryptionTextKey::enableEncryption));
    refresh();
}

void ArchivePasswordSheet::recolour() {
    ArchivePasswordPrompt::recolour();
    setTextColour(m_keepNotice, DesignColor::warningText);
    setTextColour(m_changeNotice, DesignColor::secondaryLabel);
}

} // namespace vistrel
