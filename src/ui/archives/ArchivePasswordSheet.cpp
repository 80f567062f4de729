#include "ui/archives/ArchivePasswordSheet.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "core/TaskHandle.h"
#include "core/Unicode.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int passwordSheetMargin = 26;
constexpr int passwordSheetSpacing = 16;

QString encryptionText(const QWidget* widget, ArchiveEncryptionTextKey key) {
    return environmentText(widget, archiveEncryptionFrenchText(key));
}

} // namespace

ArchivePasswordSheet::ArchivePasswordSheet(ArchivesViewModel& viewModel, QWidget* parent)
    : ArchiveSheet(QStringLiteral("archivePasswordSheet"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_title(new SymbolLabel(Symbol::lockShield, DesignColor::brandBlue, QStringLiteral("title")))
    , m_hint(makePlainLabel(QStringLiteral("hint"), nullptr, true))
    , m_password(makePasswordField(QStringLiteral("password")))
    , m_confirmation(makePasswordField(QStringLiteral("confirmation")))
    , m_keepNotice(makeNote(QStringLiteral("keepNotice")))
    , m_changeNotice(makeNote(QStringLiteral("changeNotice")))
    , m_error(makeNote(QStringLiteral("error")))
    , m_busy(new BusyIndicator(BusyIndicatorSize::small))
    , m_cancel(makeSheetButton(QStringLiteral("cancel")))
    , m_confirm(makeSheetButton(QStringLiteral("confirm"), true)) {
    QVBoxLayout* column = makeColumn(passwordSheetMargin, passwordSheetSpacing);
    m_title->setTextFont(sheetTitleFont());
    column->addWidget(m_title);
    column->addWidget(m_hint);
    column->addWidget(m_password);
    column->addWidget(m_confirmation);
    column->addWidget(m_keepNotice);
    column->addWidget(m_changeNotice);
    column->addWidget(m_error);

    column->addLayout(makeButtonRow(m_busy, {m_cancel, m_confirm}));

    connect(m_password, &QLineEdit::textChanged, this, &ArchivePasswordSheet::refresh);
    connect(m_confirmation, &QLineEdit::textChanged, this, &ArchivePasswordSheet::refresh);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, &ArchivePasswordSheet::confirm);
    connect(&viewModel, &ViewModel::changed, this, &ArchivePasswordSheet::retranslate);
    recolour();
    retranslate();
}

ArchivePasswordSheet::~ArchivePasswordSheet() = default;

bool ArchivePasswordSheet::confirmAllowed(const QString& password, const QString& confirmation,
                                          bool canConfigureBackups) {
    return canConfigureBackups && unicode::graphemeCount(password) >= 12 &&
           password == confirmation;
}

void ArchivePasswordSheet::reject() {
    // The keyring is storing the password: the sheet waits for its answer.
    if (isSaving())
        return;
    ArchiveSheet::reject();
}

void ArchivePasswordSheet::done(int result) {
    m_password->clear();
    m_confirmation->clear();
    ArchiveSheet::done(result);
}

void ArchivePasswordSheet::confirm() {
    if (isSaving() || !confirmAllowed(m_password->text(), m_confirmation->text(),
                                      m_viewModel.state().canConfigureBackups))
        return;
    const QPointer<ArchivePasswordSheet> self(this);
    const QPointer<ArchivesViewModel> viewModel(&m_viewModel);
    auto body = [self, viewModel, password = m_password->text(),
                 confirmation = m_confirmation->text()](std::stop_token) -> QCoro::Task<void> {
        if (!viewModel)
            co_return;
        auto enabling = viewModel->enableArchiveEncryption(password, confirmation);
        const bool stored = co_await enabling;
        if (!self)
            co_return;
        self->m_isSaving = false;
        self->refresh();
        if (stored)
            self->accept();
    };
    // Set before the work starts: a keyring that answers at once ends it inside start().
    m_isSaving = true;
    refresh();
    m_saving = TaskHandle::start(std::move(body));
}

void ArchivePasswordSheet::refresh() {
    const ArchivesViewModel::State& state = m_viewModel.state();
    const bool saving = isSaving();
    m_password->setEnabled(!saving);
    m_confirmation->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
    m_confirm->setEnabled(!saving && confirmAllowed(m_password->text(), m_confirmation->text(),
                                                    state.canConfigureBackups));
    m_busy->setVisible(saving);
    m_error->setVisible(state.encryptionError.has_value());
    m_error->setText(state.encryptionError.value_or(QString()));
    fitHeight();
}

void ArchivePasswordSheet::retranslate() {
    const bool enabled = m_viewModel.state().encryptionEnabled;
    m_title->setText(encryptionText(this, ArchiveEncryptionTextKey::exportEncryption));
    m_hint->setText(encryptionText(this, ArchiveEncryptionTextKey::passwordHint));
    m_password->setPlaceholderText(encryptionText(this, ArchiveEncryptionTextKey::archivePassword));
    m_password->setAccessibleName(m_password->placeholderText());
    m_confirmation->setPlaceholderText(
        encryptionText(this, ArchiveEncryptionTextKey::confirmPassword));
    m_confirmation->setAccessibleName(m_confirmation->placeholderText());
    m_keepNotice->setText(encryptionText(this, ArchiveEncryptionTextKey::keepPasswordNotice));
    m_changeNotice->setText(encryptionText(this, ArchiveEncryptionTextKey::passwordChangeNotice));
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_confirm->setText(encryptionText(this, enabled ? ArchiveEncryptionTextKey::savePassword
                                                    : ArchiveEncryptionTextKey::enableEncryption));
    refresh();
}

void ArchivePasswordSheet::recolour() {
    setTextColour(m_keepNotice, DesignColor::warningText);
    setTextColour(m_changeNotice, DesignColor::secondaryLabel);
    setTextColour(m_error, DesignColor::failureText);
}

} // namespace vistrel
