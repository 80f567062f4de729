/*
 * Asks for a typed word before the configuration is erased, and keeps texts, lists and buttons in
 * step with the view model. Most changes end in refresh(): typing in the field, the model's
 * changed signal and, through retranslate(), new wording or a new export message. refresh() reads
 * the model's state afresh, remakes a list only when its lines differ, sets the erase and export
 * buttons and fits the height. The export runs as a coroutine task, written so that the sheet may
 * go away before it ends.
 */
#include "ui/archives/ConfigurationResetSheet.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "core/TaskHandle.h"
#include "model/MessageFormat.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/deployment/FittingRow.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int bodyMargin = 24;
constexpr int bodySpacing = 16;
// An upper limit for the field; the stretch beside it takes the rest of the row.
constexpr int wordFieldWidth = 260;

// The red band the title stands on, across the whole sheet.
class HeaderBand final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The tint is worked out from the palette at each paint, so recolour() has nothing to do for
    // the band.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), withOpacity(designColor(DesignColor::systemRed, palette()), 0.12));
    }
};

} // namespace

// The view model is kept by reference and must outlive the sheet. The widgets and the two column
// layouts are made without a parent and get their owner once they are added to a layout in the
// body.
ConfigurationResetSheet::ConfigurationResetSheet(ArchivesViewModel& viewModel, QWidget* parent)
    : ArchiveSheet(QStringLiteral("configurationResetSheet"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_header(new HeaderBand)
    , m_title(new SymbolLabel(Symbol::exclamationmarkTriangleFill, DesignColor::systemRed,
                              QStringLiteral("title")))
    , m_erasedHeading(makePlainLabel(QStringLiteral("erasedHeading"), nullptr, true))
    , m_keptHeading(makePlainLabel(QStringLiteral("keptHeading"), nullptr, true))
    , m_erasedColumn(new QVBoxLayout)
    , m_keptColumn(new QVBoxLayout)
    , m_warning(makePlainLabel(QStringLiteral("warning"), nullptr, true))
    , m_prompt(makePlainLabel(QStringLiteral("prompt"), nullptr, true))
    , m_word(new QLineEdit)
    , m_exportMessage(new SymbolLabel(Symbol::infoCircle, DesignColor::secondaryLabel,
                                      QStringLiteral("exportMessage")))
    , m_cancel(makeSheetButton(QStringLiteral("cancel")))
    , m_export(makeSheetButton(QStringLiteral("exportFirst")))
    , m_erase(makeSheetButton(QStringLiteral("erase"), true, DesignColor::destructiveFill)) {
    auto* sheet = flushColumn(this, 0);

    m_header->setObjectName(QStringLiteral("header"));
    auto* band = new QVBoxLayout(m_header);
    band->setContentsMargins(24, 16, 24, 16);
    m_title->setTextFont(sheetTitleFont());
    band->addWidget(m_title);
    sheet->addWidget(m_header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(bodyMargin, bodyMargin, bodyMargin, bodyMargin);
    body->setSpacing(bodySpacing);
    auto* lists = new QHBoxLayout;
    lists->setSpacing(24);
    // Each column starts with its heading at index 0 and its stretch at index 1, and fillList()
    // counts on exactly these two. The equal factors of 1 share the width between the columns.
    for (auto [column, heading] :
         {std::pair{m_erasedColumn, m_erasedHeading}, std::pair{m_keptColumn, m_keptHeading}}) {
        column->setSpacing(8);
        setAppFont(heading, AppFont::callout().weighted(QFont::DemiBold));
        column->addWidget(heading);
        // Keeps the shorter column at the top: aligning the layout itself would hold it to its
        // size hint's height and cut off a wrapped line.
        column->addStretch();
        lists->addLayout(column, 1);
    }
    body->addLayout(lists);

    setAppFont(m_warning, AppFont::callout());
    body->addWidget(m_warning);

    auto* confirmation = new QVBoxLayout;
    confirmation->setSpacing(6);
    setAppFont(m_prompt, AppFont::callout().weighted(QFont::DemiBold));
    confirmation->addWidget(m_prompt);
    m_word->setObjectName(QStringLiteral("word"));
    m_word->setMaximumWidth(wordFieldWidth);
    // In a row of its own: a narrow field in the column would hold the whole group, prompt
    // included, to its width when the sheet lays the group out, and the prompt would wrap there.
    auto* field = new QHBoxLayout;
    field->addWidget(m_word);
    field->addStretch();
    confirmation->addLayout(field);
    body->addLayout(confirmation);

    m_exportMessage->setTextFont(AppFont::caption());
    body->addWidget(m_exportMessage);

    // At the right in a row; one above the other where long texts do not fit in one.
    auto* buttons = new FittingRow(6, 8);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->addRowSpace(0);
    buttons->addPart(m_cancel, Qt::AlignRight);
    buttons->addPart(m_export, Qt::AlignRight);
    buttons->addPart(m_erase, Qt::AlignRight);
    body->addWidget(buttons);
    sheet->addLayout(body);

    // The typed word and the model's state both decide on the erase button, so this signal and the
    // model's changed signal lead to the same method.
    connect(m_word, &QLineEdit::textChanged, this, &ConfigurationResetSheet::refresh);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_export, &QPushButton::clicked, this, &ConfigurationResetSheet::exportFirst);
    connect(m_erase, &QPushButton::clicked, this, &ConfigurationResetSheet::erase);
    connect(&viewModel, &ViewModel::changed, this, &ConfigurationResetSheet::refresh);
    // Called here because the base constructor cannot reach these overrides yet. retranslate()
    // needs every part in place, as it ends in refresh(), which gives the lists and buttons their
    // first state.
    recolour();
    retranslate();
}

ConfigurationResetSheet::~ConfigurationResetSheet() = default;

// Returns as soon as the task is started; the message is set later, when the outcome arrives.
void ConfigurationResetSheet::exportFirst() {
    // refresh() disables the button in the same state, but this check holds however the method is
    // reached.
    if (m_viewModel.state().archiveOperationInProgress)
        return;
    // A QPointer turns null when its object is destroyed. The coroutine captures these two instead
    // of this, since the sheet or the model may be gone by the time it runs.
    const QPointer<ConfigurationResetSheet> self(this);
    const QPointer<ArchivesViewModel> viewModel(&m_viewModel);
    // A coroutine lambda reads its captures from the lambda object, not from a copy in its own
    // frame. That is why it is moved into TaskHandle::start() and not called here, where it would
    // die with this method.
    auto body = [self, viewModel](std::stop_token) -> QCoro::Task<void> {
        if (!viewModel)
            co_return;
        auto exporting = viewModel->exportBeforeReset();
        const archiveScreen::ExportFirstOutcome outcome = co_await exporting;
        // A sheet cancelled meanwhile has nothing left to show it on.
        if (!self)
            co_return;
        // The key is stored, not the text, so that retranslate() can word it again in another
        // language.
        self->m_exportMessageKey =
            archiveScreen::exportFirstMessage(outcome, self->m_exportMessageKey);
        // refresh() alone would not do: the message is written, and shown or hidden, only in
        // retranslate().
        self->retranslate();
    };
    // The member keeps a share in the handle after this method returns; a later export replaces
    // it.
    m_exporting = TaskHandle::start(std::move(body));
}

// Tests the same two conditions that enable the button in refresh(), so a change to one place has
// to be made in the other. The word is looked up again in the sheet's language, as it is for the
// prompt.
void ConfigurationResetSheet::erase() {
    const ArchivesViewModel::State& state = m_viewModel.state();
    const QString word =
        archiveScreen::confirmationWord(environmentLanguage(this), environmentTables(this));
    if (!state.canResetConfiguration ||
        !archiveScreen::matchesConfirmationWord(m_word->text(), word))
        return;
    // Gone before anything is erased; the reset goes on without it.
    accept();
    // m_viewModel is read after accept() has returned, so a handler of the accepted or finished
    // signal must not delete the sheet on the spot.
    m_viewModel.resetConfiguration();
}

// shown is the record of the lines now in the column, m_erased or m_kept, and is updated here.
// Thanks to the comparison, typing in the field, which calls refresh() at each change, leaves the
// rows alone.
void ConfigurationResetSheet::fillList(QVBoxLayout* column, QStringList& shown,
                                       const QStringList& lines, bool erased) {
    if (lines == shown)
        return;
    shown = lines;
    // The heading and the stretch stay; the lines between them are made again.
    while (column->count() > 2) {
        // Index 1 is the first row each time, as the others move up. With three rows the count is
        // 5, so the loop runs three times and stops at 2. takeAt() hands over the item without
        // deleting it or its widget, so both are deleted here.
        QLayoutItem* item = column->takeAt(1);
        delete item->widget();
        delete item;
    }
    for (const QString& line : lines) {
        auto* row =
            new SymbolLabel(erased ? Symbol::xmarkCircleFill : Symbol::checkmarkCircleFill,
                            erased ? DesignColor::systemRed : DesignColor::systemGreen,
                            erased ? QStringLiteral("erasedLine") : QStringLiteral("keptLine"));
        row->setTextFont(AppFont::callout());
        row->setText(line);
        // Goes in just before the stretch: the first row at 1, the second at 2, which keeps the
        // order of lines.
        column->insertWidget(column->count() - 1, row);
        // On screen, shown now rather than on the next turn, so the height fitted below counts
        // it; a sheet not shown yet shows its rows with itself.
        if (isVisible())
            row->show();
    }
}

// Sets what depends on the model or on the typed word; the fixed texts belong to retranslate().
// fitHeight() comes last, as it has to count the rows made here.
void ConfigurationResetSheet::refresh() {
    const ArchivesViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    fillList(m_erasedColumn, m_erased,
             archiveScreen::erasedLines(state.profileCount, state.recordCount, state.templateCount,
                                        language, tables),
             true);
    fillList(m_keptColumn, m_kept,
             archiveScreen::keptLines(state.cloudSyncEnabled, state.unlockedBadgeCount, language,
                                      tables),
             false);
    const QString word = archiveScreen::confirmationWord(language, tables);
    m_erase->setEnabled(state.canResetConfiguration &&
                        archiveScreen::matchesConfirmationWord(m_word->text(), word));
    m_export->setEnabled(!state.archiveOperationInProgress);
    fitHeight();
}

void ConfigurationResetSheet::retranslate() {
    const QString word =
        archiveScreen::confirmationWord(environmentLanguage(this), environmentTables(this));
    m_title->setText(environmentText(this, Fr::text("Tout effacer et repartir de zéro ?")));
    m_erasedHeading->setText(environmentText(this, Fr::text("Sera supprimé de cet ordinateur")));
    m_keptHeading->setText(environmentText(this, Fr::text("Sera conservé")));
    m_warning->setText(environmentText(this, Fr::text("Cette action est définitive. Sans export "
                                                      "ni sauvegarde, les profils devront être "
                                                      "recréés.")));
    // The word itself depends on the language. The whole prompt also names the field for assistive
    // tools, so the word to type is announced with it.
    const QString prompt =
        formatMessage(environmentText(this, Fr::text("Pour confirmer, tapez %@ :")), word);
    m_prompt->setText(prompt);
    m_word->setPlaceholderText(word);
    m_word->setAccessibleName(prompt);
    // Until an export has left a key the row is hidden and takes no room in the layout.
    m_exportMessage->setVisible(m_exportMessageKey.has_value());
    m_exportMessage->setText(m_exportMessageKey ? environmentText(this, *m_exportMessageKey)
                                                : QString());
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_export->setText(environmentText(this, Fr::text("Exporter d’abord…")));
    m_erase->setText(environmentText(this, Fr::text("Tout effacer définitivement")));
    // The lists are worded again in the new language.
    m_erased.clear();
    m_kept.clear();
    // Last, so that the height is fitted to the new texts.
    refresh();
}

// Covers label colours only; the symbols were given theirs when they were made.
void ConfigurationResetSheet::recolour() {
    const DesignColor secondary = DesignColor::secondaryLabel;
    setTextColour(m_title->label(), DesignColor::failureText);
    setTextColour(m_warning, secondary);
    setTextColour(m_exportMessage->label(), secondary);
}

} // namespace vistrel
