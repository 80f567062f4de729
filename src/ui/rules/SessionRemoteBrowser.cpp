/*
 * Builds the sheet's widgets once, then keeps them in step with the state of the view model.
 * Clicks, keys and selection changes go to the view model as requests such as open(), goUp() or
 * select(), and its changed signal brings the outcome back through follow(), which sets texts,
 * visibility and enabled buttons. The list's own selection is the one piece of browsing state held
 * here as well: it is passed on when it changes and cleared when the state has none. Listing
 * starts at the end of the constructor, and the view model is closed when the dialog finishes.
 */
#include "ui/rules/SessionRemoteBrowser.h"

#include "app/viewmodels/SessionBrowserViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/MiddleElidedText.h"
#include "ui/design/SymbolIcon.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleSheetParts.h"
#include "ui/rules/SessionRowDelegates.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int browserPadding = 24;
constexpr int sectionSpacing = 14;

} // namespace

// The widget pointers have no initial value, so every one that retranslate() and follow() touch
// must be set before retranslate() runs near the end.
SessionRemoteBrowser::SessionRemoteBrowser(SessionBrowserViewModel* browser, QWidget* parent)
    : DeploymentSheet(QStringLiteral("sessionRemoteBrowser"), sheetWidth, parent)
    , m_browser(browser) {
    // Ties the view model's life to the sheet: QObject deletes a child with its parent, so a
    // caller must not keep using it once the sheet is gone.
    m_browser->setParent(this);
    QVBoxLayout* column = makeColumn(browserPadding, sectionSpacing);

    m_title = addSheetTitle(column);
    m_notice = new KeyLabel(Fr::text("Navigation en lecture seule • aucun fichier n’est transféré"),
                            AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_notice);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    m_parent = new QPushButton(this);
    m_parent->setObjectName(QStringLiteral("parentFolder"));
    // A push button in a QDialog is auto-default unless told otherwise and could then take the
    // Return key, which the list needs to open a folder.
    m_parent->setAutoDefault(false);
    m_location = new MiddleElidedText(this);
    m_location->setObjectName(QStringLiteral("location"));
    m_refresh = new QPushButton(this);
    m_refresh->setObjectName(QStringLiteral("refresh"));
    m_refresh->setAutoDefault(false);
    bar->addWidget(m_parent);
    bar->addWidget(m_location, 1);
    bar->addWidget(m_refresh);
    column->addLayout(bar);

    m_loading = new BusyIndicator(BusyIndicatorSize::small, this);
    column->addWidget(m_loading, 0, Qt::AlignHCenter);

    // Icon and text sit in one widget so that follow() shows or hides them together, with no gap
    // left in the column.
    m_errorRow = new QWidget(this);
    auto* errorRow = new QHBoxLayout(m_errorRow);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorRow->setSpacing(6);
    m_errorIcon = new SymbolIcon(Symbol::exclamationmarkTriangle, DesignColor::systemRed,
                                 QSize(16, 16), m_errorRow);
    m_error = new KeyLabel(QString(), AppFont::body(), DesignColor::failureText, true, m_errorRow);
    m_error->setObjectName(QStringLiteral("error"));
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorRow->addWidget(m_errorIcon, 0, Qt::AlignTop);
    errorRow->addWidget(m_error, 1);
    column->addWidget(m_errorRow);

    m_skipped = new KeyLabel(QString(), AppFont::caption(), DesignColor::secondaryLabel, true);
    m_skipped->setObjectName(QStringLiteral("skipped"));
    column->addWidget(m_skipped);

    m_list = new RowList(QStringLiteral("entries"), this);
    m_list->setScrollingHeight(listMinimumHeight);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Holds because BrowserEntryDelegate::rowHeight() ignores its index. If rows ever get
    // different heights, this must go, as the view measures one item and applies its size to the
    // others.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::StyledPanel);
    m_delegate = new BrowserEntryDelegate(m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setModel(m_browser->entries());
    column->addWidget(m_list);

    m_refusal = new KeyLabel(QString(), AppFont::caption(), DesignColor::warningText, true);
    m_refusal->setObjectName(QStringLiteral("refusal"));
    column->addWidget(m_refusal);

    m_cancel = makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler"));
    m_protect = makeButton(QStringLiteral("protect"), SheetButton::confirm,
                           Fr::text("Protéger pour cette session"));
    column->addLayout(makeButtonRow({m_cancel, m_protect}, SheetButtonsAlignment::apart));

    connect(m_parent, &QPushButton::clicked, m_browser, &SessionBrowserViewModel::goUp);
    connect(m_refresh, &QPushButton::clicked, m_browser, &SessionBrowserViewModel::refresh);
    connect(m_protect, &QPushButton::clicked, this, &SessionRemoteBrowser::protect);
    // Return, a double click and the row's button all end in openRow(), which is where files are
    // filtered out.
    connect(m_list, &RowList::openRequested, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
    connect(m_list, &RowList::parentRequested, m_browser, &SessionBrowserViewModel::goUp);
    connect(m_delegate, &RowDelegate::partClicked, this,
            [this](const QModelIndex& index, RowDelegate::Part) { openRow(index.row()); });
    // The view gets its selection model from setModel(), so this connection must come after that
    // call. Single selection leaves at most one index, and an empty selection is passed on as
    // nullopt.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList chosen = m_list->selectionModel()->selectedIndexes();
        m_browser->select(
            chosen.isEmpty()
                ? std::nullopt
                : std::optional(
                      chosen.front().data(BrowserEntriesModel::relativePathRole).toString()));
    });
    auto* up = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this);
    connect(up, &QShortcut::activated, m_browser, &SessionBrowserViewModel::goUp);
    connect(m_browser, &ViewModel::changed, this, &SessionRemoteBrowser::follow);
    // QDialog emits finished for an accepted and for a rejected sheet alike, so both ways out
    // close the view model.
    connect(this, &QDialog::finished, m_browser, &SessionBrowserViewModel::close);
    setTabOrder(m_parent, m_refresh);
    setTabOrder(m_refresh, m_list);
    setTabOrder(m_list, m_cancel);
    setTabOrder(m_cancel, m_protect);
    // Texts and icons are set before the listing starts. The follow() after start() shows the
    // state it leaves, whether or not a changed signal came with it.
    retranslate();
    m_browser->start();
    follow();
}

// A row outside the model gives an invalid index and is ignored, like a file. The folder is named
// to the view model by its relative path, not by its row, which means nothing once another folder
// is listed.
void SessionRemoteBrowser::openRow(int row) {
    const QModelIndex index = m_browser->entries()->index(row);
    if (!index.isValid() || !index.data(BrowserEntriesModel::isDirectoryRole).toBool())
        return;
    m_browser->open(index.data(BrowserEntriesModel::relativePathRole).toString());
}

// The sheet is accepted only when protectSelection() returns true. Otherwise it stays open, and
// the reason appears when follow() reads the state's refusal.
void SessionRemoteBrowser::protect() {
    if (!m_protect->isEnabled())
        return;
    if (m_browser->protectSelection())
        accept();
}

// Makes the same call as the finished connection, so close() may run twice for one sheet.
void SessionRemoteBrowser::cancelled() {
    m_browser->close();
}

// Rewrites every part that depends on the state, whatever changed, so it can be called at any time
// after construction and repeated without harm.
void SessionRemoteBrowser::follow() {
    const SessionBrowserViewModel::State& state = m_browser->state();
    m_title->setKey(state.isLocalTarget ? Fr::text("Protéger un élément du dossier local cible")
                                        : Fr::text("Protéger un élément distant"));
    m_parent->setEnabled(state.canGoUp());
    m_refresh->setEnabled(state.canRefresh());
    m_loading->setVisible(state.isLoading);
    m_errorRow->setVisible(state.error != nullptr);
    // The text is composed only when there is an error; without one the old text stays in the
    // label, hidden with its row.
    if (state.error)
        m_error->setVerbatim(
            SessionBrowserViewModel::errorText(state.error, state.isLocalTarget, state.protocol,
                                               environmentLanguage(this), environmentTables(this)));
    m_skipped->setVisible(!state.skipped.empty());
    if (!state.skipped.empty())
        m_skipped->setVerbatim(skippedEntriesMessage(state.skipped, environmentLanguage(this),
                                                     environmentTables(this)));
    m_refusal->setKey(state.refusal.value_or(QString()));
    m_refusal->setVisible(state.refusal.has_value());
    m_protect->setEnabled(state.canProtect());
    // Clearing a list that still has a selection emits selectionChanged, which calls select() with
    // nullopt while follow() is running. It ends there, since clearing an empty selection emits
    // nothing.
    if (!state.selection)
        m_list->clearSelection();
    showLocation();
}

// An empty directory stands for the root, which has no path of its own to show and gets a label
// made from the target instead.
void SessionRemoteBrowser::showLocation() {
    const SessionBrowserViewModel::State& state = m_browser->state();
    m_location->setFullText(state.directory.isEmpty() ? SessionBrowserViewModel::rootLabel(
                                                            state.isLocalTarget, state.targetPath)
                                                      : state.directory);
}

void SessionRemoteBrowser::retranslate() {
    m_parent->setText(environmentText(this, Fr::text("Dossier parent")));
    m_refresh->setText(environmentText(this, Fr::text("Actualiser")));
    // The icons are drawn in a fixed colour taken from the palette, so they must be made again
    // when the palette changes, not just when the language does.
    const QColor ink = designColor(DesignColor::primaryLabel, palette());
    m_parent->setIcon(symbolIcon(Symbol::arrowUp, ink));
    m_refresh->setIcon(symbolIcon(Symbol::arrowClockwise, ink));
    m_loading->setLabel(Fr::text("Chargement…"));
    // The error and skipped messages are set as finished text in one language; running follow()
    // again composes them in the new one.
    follow();
}

void SessionRemoteBrowser::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
