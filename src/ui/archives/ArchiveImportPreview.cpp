/*
 * Lists what an archive holds and, once confirmed, hands that archive and the settings choice to
 * ArchivesViewModel. The sheet keeps the archive as a member that feeds the rows, the notice and
 * the import alike. retranslate() words the texts, then calls refresh() and fitList(), because new
 * wording can change the heights; the view model's `changed` signal only updates the import
 * button. The rows are measured and painted by one delegate with the view's font, and the list
 * takes its height from them.
 */
#include "ui/archives/ArchiveImportPreview.h"

#include "app/viewmodels/ArchivePreviewModel.h"
#include "app/viewmodels/ArchivesViewModel.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/Switch.h"
#include "ui/design/WidgetLook.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int margin = 26;
constexpr int spacing = 18;
// The room between two rows, shared above and below each.
constexpr int rowSpacing = 8;
constexpr int iconGap = 6;

// A row of the preview: the symbol as tall as a line, then the text as it is, on one line;
// a name too long for the row ends in "…" and shows whole in its tooltip.
class PreviewRowDelegate final : public QStyledItemDelegate {
public:
    // The view is also the QObject parent, so it deletes the delegate and m_view stays valid while
    // rows are painted.
    explicit PreviewRowDelegate(QAbstractItemView* view)
        : QStyledItemDelegate(view)
        , m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // The view's font is used here and in paint(), not the option's, so the height and the
        // drawn text agree. A font 17 pixels high gives rows of 17 + 8 = 25. The width of 0 claims
        // no room: paint() takes its width from the option's rectangle.
        const QFontMetrics metrics(m_view->font());
        return QSize(0, metrics.height() + rowSpacing);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QFontMetrics metrics(m_view->font());
        const int side = metrics.height();
        // Half the row spacing goes above the symbol. In a row 25 pixels high that starts at y =
        // 50, a symbol of 17 covers 54 to 71 and leaves 4 pixels below.
        const QRect iconRect(option.rect.left(), option.rect.top() + rowSpacing / 2, side, side);
        const QColor ink = m_view->palette().color(QPalette::WindowText);
        const std::optional<Symbol> symbol =
            symbolFromRawValue(index.data(ArchivePreviewModel::symbolRole).toString());
        // A name that matches no symbol leaves the place empty; the text keeps its indent, so it
        // stays in line with the other rows.
        if (symbol)
            painter->drawPixmap(iconRect.topLeft(),
                                symbolPixmap(*symbol,
                                             designColor(DesignColor::brandBlue, option.palette),
                                             iconRect.size(), m_view->devicePixelRatioF()));
        // The text starts after the symbol and the gap, 17 + 6 = 23 pixels in for a line height of
        // 17. The name is shortened to this same width below.
        const QRect textRect = option.rect.adjusted(side + iconGap, 0, 0, 0);
        // The view uses one painter for its rows, so the font and pen set here must be undone
        // before the next row.
        painter->save();
        painter->setFont(m_view->font());
        painter->setPen(ink);
        painter->drawText(
            textRect, Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(index.data().toString(), Qt::ElideRight, textRect.width()));
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem&,
                   const QModelIndex& index) override {
        // An invalid index, as for the empty room below the last row, has no name to show.
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return false;
        // Names come from a file: never read as markup.
        QToolTip::showText(event->globalPos(), plainToolTip(index.data().toString()), view);
        return true;
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

// The archive is moved into m_archive, so the body must use the member: the parameter no longer
// holds the content.
ArchiveImportPreview::ArchiveImportPreview(ArchivesViewModel& viewModel,
                                           ConfigurationArchive archive, QWidget* parent)
    : ArchiveSheet(QStringLiteral("archiveImportPreview"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_archive(std::move(archive))
    , m_rows(new ArchivePreviewModel(this))
    , m_title(new SymbolLabel(Symbol::squareAndArrowDown, DesignColor::brandBlue,
                              QStringLiteral("title")))
    , m_introduction(makePlainLabel(QStringLiteral("introduction"), nullptr, true))
    , m_list(new QListView)
    , m_notice(makeNote(QStringLiteral("notice")))
    , m_settingsText(makePlainLabel(QStringLiteral("settingsText"), nullptr, true))
    , m_settings(new Switch)
    , m_settingsNote(makeNote(QStringLiteral("settingsNote")))
    , m_cancel(makeSheetButton(QStringLiteral("cancel")))
    , m_import(makeSheetButton(QStringLiteral("import"), true)) {
    QVBoxLayout* column = makeColumn(margin, spacing);
    m_title->setTextFont(sheetTitleFont());
    column->addWidget(m_title);
    column->addWidget(m_introduction);

    // The rows must be filled before retranslate() at the end, because fitList() counts and
    // measures them.
    m_rows->setArchive(m_archive);
    setUpSheetList(m_list, QStringLiteral("rows"), m_rows, new PreviewRowDelegate(m_list));
    // The rows are only for reading: Tab passes over the list, and a click leaves the focus where
    // it was.
    m_list->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_list);
    column->addWidget(m_notice);

    auto* settingsRow = new QHBoxLayout;
    settingsRow->setSpacing(16);
    settingsRow->addWidget(m_settingsText, 1);
    settingsRow->addSpacing(12);
    m_settings->setObjectName(QStringLiteral("includeSettings"));
    // The words stand beside the switch in m_settingsText; retranslate() gives the switch the same
    // text as its label, so the two must change together.
    m_settings->setLabelHidden(true);
    settingsRow->addWidget(m_settings, 0, Qt::AlignVCenter);
    column->addLayout(settingsRow);
    column->addWidget(m_settingsNote);

    column->addLayout(makeButtonRow(nullptr, {m_cancel, m_import}));

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_import, &QPushButton::clicked, this, &ArchiveImportPreview::importCopies);
    connect(&viewModel, &ViewModel::changed, this, &ArchiveImportPreview::refresh);
    // The first calls are made here because both functions are pure virtual in ArchiveSheet, whose
    // constructor could not reach these bodies. The class is final, so no later override is
    // missed.
    recolour();
    retranslate();
}

ArchiveImportPreview::~ArchiveImportPreview() = default;

void ArchiveImportPreview::importCopies() {
    // The permission may have gone since the button was last enabled. The sheet then stays open
    // and nothing is imported.
    if (!m_viewModel.state().canImportCopies)
        return;
    m_viewModel.importArchive(m_archive, m_settings->isChecked());
    // Closed whatever came of it: a refusal is the model's message on the screen.
    accept();
}

void ArchiveImportPreview::refresh() {
    m_import->setEnabled(m_viewModel.state().canImportCopies);
}

void ArchiveImportPreview::fitList() {
    // As tall as its rows up to its room; beyond, it scrolls and the rest keeps its place.
    const int rows = m_rows->rowCount();
    // Without rows the list is hidden rather than shown as an empty box.
    m_list->setVisible(rows > 0);
    // The first row speaks for the others, since the delegate's height does not depend on the
    // index. With rows of 25 pixels, six take 150; seven would take 175 and are held to 170, so
    // the list scrolls. An empty model has no first row to measure, hence the 0.
    const int rowHeight = rows > 0 ? m_list->sizeHintForRow(0) : 0;
    m_list->setFixedHeight(std::min(listMaximumHeight, rows * rowHeight));
    fitHeight();
}

void ArchiveImportPreview::retranslate() {
    m_title->setText(environmentText(this, Fr::text("Importer une configuration")));
    m_introduction->setText(
        environmentText(this, Fr::text("Les profils seront ajoutés comme de nouvelles copies. "
                                       "Aucun profil existant ne sera remplacé et aucune "
                                       "connexion ne sera lancée.")));
    // The row model gets the language and tables before fitList() measures its rows.
    m_rows->setLanguage(environmentLanguage(this), environmentTables(this));
    m_notice->setText(environmentText(this, archiveScreen::previewNoticeKey(m_archive.profiles)));
    const QString settings =
        environmentText(this, Fr::text("Importer aussi les paramètres de l’application"));
    m_settingsText->setText(settings);
    m_settings->setLabel(settings);
    m_settingsNote->setText(environmentText(
        this, Fr::text("Le raccourci importé reste désactivé. Le mode d’enregistrement importé "
                       "détermine si les copies sont conservées immédiatement ou après "
                       "Enregistrer.")));
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_import->setText(environmentText(this, Fr::text("Importer les copies")));
    refresh();
    // Last, when the texts have their final wording, because it ends by fitting the sheet's height
    // to them.
    fitList();
}

void ArchiveImportPreview::recolour() {
    const DesignColor secondary = DesignColor::secondaryLabel;
    setTextColour(m_notice, secondary);
    setTextColour(m_settingsNote, secondary);
}

void ArchiveImportPreview::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Rows grow with the text size.
        m_list->doItemsLayout();
        // Comes after the new layout of the items, so that the list's height follows rows measured
        // with the new font.
        fitList();
    }
    // ArchiveSheet handles the locale and palette changes, so each event must reach it, a font
    // change included.
    ArchiveSheet::changeEvent(event);
}

} // namespace vistrel
