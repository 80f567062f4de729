/*
 * Runs the common course of a sheet that asks for a password, from typing to closing. Each edit
 * leads to refresh(), which sets the controls and the error from isBusy(), canConfirm() and
 * refusal(): the subclass supplies the rules and this class shows them. The constructor places no
 * widget, so a subclass must call layOut() to fill the sheet. startWork() and endWork() bracket
 * the work, and reject() does nothing while isBusy() holds.
 */
#include "ui/archives/ArchivePasswordPrompt.h"

#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/NamedControls.h"
#include "ui/design/WidgetLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int passwordPromptMargin = 26;
constexpr int passwordPromptSpacing = 16;

} // namespace

ArchivePasswordPrompt::ArchivePasswordPrompt(const Frame& frame, ArchivesViewModel& viewModel,
                                             QWidget* parent)
    : ArchiveSheet(frame.name, frame.width, parent)
    , m_viewModel(viewModel)
    , m_title(new SymbolLabel(frame.symbol, DesignColor::brandBlue, QStringLiteral("title")))
    , m_explanation(makePlainLabel(frame.explanationName, nullptr, true))
    , m_password(makePasswordField(QStringLiteral("password")))
    , m_error(makeNote(QStringLiteral("error")))
    , m_busy(new BusyIndicator(BusyIndicatorSize::small))
    , m_cancel(makeSheetButton(QStringLiteral("cancel")))
    , m_confirm(makeSheetButton(frame.confirmName, true)) {
    m_title->setTextFont(sheetTitleFont());
    // Only connected, not called: refresh() needs the subclass's canConfirm() and refusal(), which
    // cannot be reached during this constructor.
    connect(m_password, &QLineEdit::textChanged, this, &ArchivePasswordPrompt::refresh);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, [this] { confirm(); });
}

ArchivePasswordPrompt::~ArchivePasswordPrompt() = default;

void ArchivePasswordPrompt::layOut(const std::vector<QWidget*>& parts,
                                   std::vector<QLineEdit*> fields) {
    QVBoxLayout* column = makeColumn(passwordPromptMargin, passwordPromptSpacing);
    column->addWidget(m_title);
    column->addWidget(m_explanation);
    column->addWidget(m_password);
    for (QWidget* part : parts)
        column->addWidget(part);
    column->addWidget(m_error);
    column->addLayout(makeButtonRow(m_busy, {m_cancel, m_confirm}));
    // Kept so that refresh() can lock these fields and done() can empty them; m_password is
    // handled by name.
    m_fields = std::move(fields);
    for (QLineEdit* field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &ArchivePasswordPrompt::refresh);
}

void ArchivePasswordPrompt::reject() {
    // The work with the password keeps its sheet until it ends.
    if (isBusy())
        return;
    ArchiveSheet::reject();
}

// QDialog's accept() and reject() both end here, so the passwords are emptied either way. Clearing
// a filled field emits textChanged, so refresh() also runs while the sheet closes.
void ArchivePasswordPrompt::done(int result) {
    m_password->clear();
    for (QLineEdit* field : m_fields)
        field->clear();
    ArchiveSheet::done(result);
}

void ArchivePasswordPrompt::startWork(TaskHandle::Body body) {
    // Set before the start: a body that finishes at once calls endWork() inside it, and a flag set
    // afterwards would leave the sheet busy for good. During such a body m_work still holds the
    // previous handle.
    m_working = true;
    refresh();
    m_work = TaskHandle::start(std::move(body));
}

void ArchivePasswordPrompt::endWork() {
    m_working = false;
    // The fields may stay locked after this, since isBusy() is virtual and a subclass can be
    // waiting for other work.
    refresh();
}

void ArchivePasswordPrompt::refresh() {
    const bool busy = isBusy();
    m_password->setEnabled(!busy);
    for (QLineEdit* field : m_fields)
        field->setEnabled(!busy);
    m_cancel->setEnabled(!busy);
    m_confirm->setEnabled(!busy && canConfirm());
    m_busy->setVisible(busy);
    const std::optional<QString> reason = refusal();
    m_error->setVisible(reason.has_value());
    m_error->setText(reason.value_or(QString()));
    // Last, because showing or hiding the indicator and the reason changes the height the sheet
    // needs.
    fitHeight();
}

void ArchivePasswordPrompt::retranslate() {
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
}

void ArchivePasswordPrompt::recolour() {
    setTextColour(m_error, DesignColor::failureText);
}

} // namespace vistrel
