/*
 * Reviews one kind of housekeeping in a sheet and ties that sheet's life to the view model's
 * request. The sheet lists the findings and hands them to the model when the action button is
 * clicked, but that handler does not close it. The presenter does so: follow() compares the open
 * sheet with state().request at each change, closes one that no longer matches and opens the one
 * asked for. Cancelling goes the same way round, through the model's close().
 */
#include "ui/deployment/RemoteHousekeepingSheet.h"

#include "app/viewmodels/RemoteFindingsModel.h"
#include "app/viewmodels/RemoteHousekeepingViewModel.h"
#include "ui/deployment/FindingRowDelegate.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/LocaleFormatting.h"
#include "ui/design/ValueFormatters.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int padding = 24;
constexpr int sectionSpacing = 14;

} // namespace

// The separator is added together with the date, so a finding without one shows its size alone.
QString findingDetail(qint64 size, const std::optional<Date>& modifiedAt, AppLanguage language,
                      const QTimeZone& zone, const TranslationTables& tables) {
    QString detail = formatByteCountAllUnits(size, language, tables);
    if (modifiedAt)
        detail += QStringLiteral(" · ") +
                  formatDate(*modifiedAt, DateSkeleton::dayMonthShortTime, language, zone);
    return detail;
}

RemoteHousekeepingSheet::RemoteHousekeepingSheet(RemoteHousekeepingViewModel& viewModel,
                                                 RemoteHousekeepingKind kind, QWidget* parent)
    : DeploymentSheet(kind == RemoteHousekeepingKind::names
                          ? QStringLiteral("remoteNamesSheet")
                          : QStringLiteral("interruptedUploadsSheet"),
                      sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_kind(kind)
    , m_findings(viewModel.makeFindings(kind, this))
    , m_title(makePlainLabel(QStringLiteral("title"), this, true))
    , m_explanation(makePlainLabel(QStringLiteral("explanation"), this, true))
    , m_list(new QListView(this))
    , m_note(makePlainLabel(QStringLiteral("note"), this, true))
    , m_cancel(makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler")))
    // A deletion has no keyboard equivalent: Return presses nothing in its sheet.
    , m_action(makeButton(QStringLiteral("action"), kind == RemoteHousekeepingKind::names
                                                        ? SheetButton::confirm
                                                        : SheetButton::destructive)) {
    QVBoxLayout* column = makeColumn(padding, sectionSpacing);
    setAppFont(m_title, titleFont());
    column->addWidget(m_title);
    column->addWidget(m_explanation);

    setUpSheetList(m_list, QStringLiteral("findings"), m_findings, new FindingRowDelegate(m_list));
    column->addWidget(m_list);

    setAppFont(m_note, AppFont::caption());
    m_note->setVisible(kind == RemoteHousekeepingKind::names);
    column->addWidget(m_note);

    column->addLayout(makeButtonRow({m_cancel, m_action}));

    // Passes the findings with their current selection. The sheet stays open until the model drops
    // its request and the presenter reacts.
    connect(m_action, &QPushButton::clicked, this, [this] { m_viewModel.start(*m_findings); });
    connect(&viewModel, &ViewModel::changed, this, &RemoteHousekeepingSheet::refresh);
    // Ticks change the count on the button, and rows coming or going also change the list's
    // height, so all of these signals lead to the same refresh().
    connect(m_findings, &RemoteFindingsModel::selectionChanged, this,
            &RemoteHousekeepingSheet::refresh);
    connect(m_findings, &QAbstractItemModel::rowsInserted, this, &RemoteHousekeepingSheet::refresh);
    connect(m_findings, &QAbstractItemModel::rowsRemoved, this, &RemoteHousekeepingSheet::refresh);
    connect(m_findings, &QAbstractItemModel::modelReset, this, &RemoteHousekeepingSheet::refresh);
    // Both follow the look from now on.
    setTextColour(m_explanation, DesignColor::secondaryLabel);
    setTextColour(m_note, DesignColor::secondaryLabel);
    // Comes last because it writes to every label and, through refresh(), to the button and the
    // list, which must all exist by then.
    retranslate();
}

// The request lives in the model, so the dismissal has to be told there: a request left standing
// would make the next follow() open a sheet again.
void RemoteHousekeepingSheet::cancelled() {
    m_viewModel.close();
}

void RemoteHousekeepingSheet::refresh() {
    const qsizetype chosen = m_findings->selectedCount();
    m_action->setText(RemoteHousekeepingViewModel::actionLabel(
        m_kind, chosen, environmentLanguage(this), environmentTables(this)));
    // Needs at least one chosen finding and a model that can run. Either may change while the
    // sheet is open.
    m_action->setEnabled(chosen > 0 && m_viewModel.state().canRun);
    // As tall as its rows, up to the list's room; beyond, it scrolls.
    const int rows = m_findings->rowCount();
    // The first row's height stands for all of them, and an empty list has no row to ask. With
    // rows of 44 and a frame of 1 on each side, 3 rows give 134, while 10 rows would give 442 and
    // are held at 280.
    const int rowHeight = rows > 0 ? m_list->sizeHintForRow(0) : 0;
    const int frame = 2 * m_list->frameWidth();
    m_list->setFixedHeight(std::min(listMaximumHeight, rows * rowHeight + frame));
    fitHeight();
}

// Holds the texts that depend on the language and the kind alone. The button's label also depends
// on the selection, so refresh() writes it.
void RemoteHousekeepingSheet::retranslate() {
    const RemoteHousekeepingViewModel::SheetTexts texts = RemoteHousekeepingViewModel::sheet(
        m_kind, environmentLanguage(this), environmentTables(this));
    m_title->setText(texts.title);
    m_explanation->setText(texts.explanation);
    m_note->setText(texts.note);
    refresh();
}

void RemoteHousekeepingSheet::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::LocaleChange:
        retranslate();
        break;
    case QEvent::FontChange:
        // Rows grow with the text size.
        m_list->doItemsLayout();
        refresh();
        break;
    default:
        break;
    }
    DeploymentSheet::changeEvent(event);
}

RemoteHousekeepingPresenter::RemoteHousekeepingPresenter(QWidget* parent,
                                                         RemoteHousekeepingViewModel& viewModel)
    : QObject(parent)
    , m_parent(parent)
    , m_viewModel(viewModel) {
    connect(&viewModel, &ViewModel::changed, this, &RemoteHousekeepingPresenter::follow);
    // Asked for before the window was built: shown once it is on screen.
    QTimer::singleShot(0, this, &RemoteHousekeepingPresenter::follow);
}

// The sheet is a child of the window, not of the presenter, so it must be deleted here. It is
// disconnected first, so that nothing it emits while going away reaches a presenter being
// destroyed.
RemoteHousekeepingPresenter::~RemoteHousekeepingPresenter() {
    if (m_sheet) {
        disconnect(m_sheet, nullptr, this, nullptr);
        delete m_sheet;
    }
}

// Can be called at any time: when the open sheet already matches the request, it changes nothing.
// If the names sheet is open and uploads are asked for, the first block closes it and the same
// call goes on to open the other.
void RemoteHousekeepingPresenter::follow() {
    const std::optional<RemoteHousekeepingKind>& request = m_viewModel.state().request;
    if (m_sheet && (!request || m_sheet->kind() != *request)) {
        // The model closed it (a run started, another kind asked for): nothing to write back.
        RemoteHousekeepingSheet* closing = m_sheet;
        // Cleared and disconnected before done(), which emits finished, so a follow() entered from
        // there finds no sheet left to close.
        m_sheet = nullptr;
        disconnect(closing, nullptr, this, nullptr);
        closing->done(QDialog::Rejected);
    }
    if (!request || m_sheet)
        return;
    m_sheet = new RemoteHousekeepingSheet(m_viewModel, *request, m_parent->window());
    // Once the user has closed the sheet, the pointer is forgotten, so that a later request builds
    // a new one.
    connect(m_sheet, &QDialog::finished, this, [this] { m_sheet = nullptr; });
    m_sheet->open();
}

RemoteHousekeepingPresenter*
presentRemoteHousekeepingSheets(QWidget* parent, RemoteHousekeepingViewModel& viewModel) {
    // The presenter is a child of `parent` and is deleted with it, so the caller need not keep the
    // result.
    return new RemoteHousekeepingPresenter(parent, viewModel);
}

} // namespace vistrel
