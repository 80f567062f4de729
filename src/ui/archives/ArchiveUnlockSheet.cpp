#include "ui/archives/ArchiveUnlockSheet.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "core/TaskHandle.h"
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

constexpr int unlockSheetMargin = 26;
constexpr int unlockSheetSpacing = 16;

} // namespace

ArchiveUnlockSheet::ArchiveUnlockSheet(ArchivesViewModel& viewModel, QString path, QWidget* parent)
    : ArchiveSheet(QStringLiteral("archiveUnlockSheet"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_path(std::move(path))
    , m_title(new SymbolLabel(Symbol::lockDoc, DesignColor::brandBlue, QStringLiteral("title")))
    , m_explanation(makePlainLabel(QStringLiteral("explanation"), nullptr, true))
    , m_password(makePasswordField(QStringLiteral("password")))
    , m_error(makeNote(QStringLiteral("error")))
    , m_busy(new BusyIndicator(BusyIndicatorSize::small))
    , m_cancel(makeSheetButton(QStringLiteral("cancel")))
    , m_unlock(makeSheetButton(QStringLiteral("unlock"), true)) {
    QVBoxLayout* column = makeColumn(unlockSheetMargin, unlockSheetSpacing);
    m_title->setTextFont(sheetTitleFont());
    column->addWidget(m_title);
    column->addWidget(m_explanation);
    column->addWidget(m_password);
    column->addWidget(m_error);

    column->addLayout(makeButtonRow(m_busy, {m_cancel, m_unlock}));

    connect(m_password, &QLineEdit::textChanged, this, &ArchiveUnlockSheet::refresh);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_unlock, &QPushButton::clicked, this, &ArchiveUnlockSheet::unlock);
    connect(&viewModel, &ViewModel::changed, this, &ArchiveUnlockSheet::refresh);
    recolour();
    retranslate();
}

ArchiveUnlockSheet::~ArchiveUnlockSheet() = default;

void ArchiveUnlockSheet::reject() {
    // An archive being read keeps its sheet until the reading ends.
    if (isBusy())
        return;
    ArchiveSheet::reject();
}

bool ArchiveUnlockSheet::isBusy() const {
    return m_isReading || m_viewModel.state().archiveOperationInProgress;
}

void ArchiveUnlockSheet::done(int result) {
    m_password->clear();
    ArchiveSheet::done(result);
}

void ArchiveUnlockSheet::cancelled() {
    Q_EMIT cancelledByUser();
}

void ArchiveUnlockSheet::unlock() {
    if (isBusy() || m_password->text().isEmpty())
        return;
    const QPointer<ArchiveUnlockSheet> self(this);
    const QPointer<ArchivesViewModel> viewModel(&m_viewModel);
    auto body = [self, viewModel, path = m_path,
                 password = m_password->text()](std::stop_token) -> QCoro::Task<void> {
        if (!viewModel)
            co_return;
        auto reading = viewModel->readArchive(path, password);
        const ArchivesViewModel::ArchiveReading read = co_await reading;
        if (!self)
            co_return;
        self->m_isReading = false;
        self->refresh();
        // Wrong or damaged: the password stays typed beside the model's reason.
        if (read.archive)
            Q_EMIT self->unlocked(*read.archive);
    };
    // Set before the work starts: the sheet is busy from the press, before the model's flag
    // reaches it.
    m_isReading = true;
    refresh();
    m_reading = TaskHandle::start(std::move(body));
}

void ArchiveUnlockSheet::refresh() {
    const ArchivesViewModel::State& state = m_viewModel.state();
    const bool busy = isBusy();
    m_password->setEnabled(!busy);
    m_cancel->setEnabled(!busy);
    m_unlock->setEnabled(!busy && !m_password->text().isEmpty());
    m_busy->setVisible(busy);
    m_error->setVisible(state.importError.has_value());
    m_error->setText(state.importError.value_or(QString()));
    fitHeight();
}

void ArchiveUnlockSheet::retranslate() {
    const auto text = [this](ArchiveEncryptionTextKey key) {
        return environmentText(this, archiveEncryptionFrenchText(key));
    };
    m_title->setText(text(ArchiveEncryptionTextKey::importEncryptedArchive));
    m_explanation->setText(text(ArchiveEncryptionTextKey::passwordRequired));
    m_password->setPlaceholderText(text(ArchiveEncryptionTextKey::archivePassword));
    m_password->setAccessibleName(m_password->placeholderText());
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_unlock->setText(text(ArchiveEncryptionTextKey::unlockArchive));
    refresh();
}

void ArchiveUnlockSheet::recolour() {
    setTextColour(m_error, DesignColor::failureText);
}

} // namespace vistrel
