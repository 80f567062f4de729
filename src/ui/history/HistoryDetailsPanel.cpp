/*
 * Builds the opened view of one history record: value lines, folder paths, then either a notice or
 * a framed list of file results. The constructor creates everything but the list, for which it
 * keeps an empty frame; ensureFileList fills that frame. Fixed wordings are registered with their
 * key and set by retranslate, at the end of the constructor and on each locale change. Colours
 * work the same way through m_colours, applied at the end of the constructor and again on each
 * palette change.
 */
#include "ui/history/HistoryDetailsPanel.h"

#include "app/viewmodels/HistoryFileResultsModel.h"
#include "app/viewmodels/HistoryRules.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ValueFormatters.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/history/HistoryDivider.h"
#include "ui/history/HistoryFileResultDelegate.h"
#include "ui/history/RoundedPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

QLabel* plainLabel(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// The order of the calls below is the order on screen. The body reads m_record throughout, because
// the parameter has been moved from.
HistoryDetailsPanel::HistoryDetailsPanel(HistoryViewModel& history, HistoryRecordSummary record,
                                         qsizetype position, QWidget* parent)
    : QWidget(parent)
    , m_history(history)
    , m_record(std::move(record))
    , m_position(position) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 12, 0, 18);
    outer->setSpacing(0);
    auto* panel = new RoundedPanel(0.13, 12);
    panel->setObjectName(QStringLiteral("detailsPanel"));
    outer->addWidget(panel);
    m_column = new QVBoxLayout(panel);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(12);
    setAppFont(panel, AppFont::subheadline());

    addLine(m_column, Fr::text("Réussis"), QString::number(m_record.successfulFiles));
    addLine(m_column, Fr::text("Échecs"), QString::number(m_record.failedFiles));
    // Worded with the other texts: its units are the language's.
    m_volume = addLine(m_column, Fr::text("Volume transféré"), QString());
    addLine(m_column, Fr::text("Écoulé"), formatElapsedTime(m_record.elapsedSeconds));
    // Without an analysis duration the elapsed time stands alone: the transfer line appears only
    // beside the analysis it is told apart from.
    if (m_record.analysisDuration) {
        addLine(m_column, Fr::text("Analyse"), formatElapsedTime(*m_record.analysisDuration));
        addLine(m_column, Fr::text("Transfert"), formatElapsedTime(m_record.duration));
    }
    const HistoryFolderTitles folders = folderTitleKeys(m_record.isLocalDestination);
    if (m_record.sourcePath)
        addFolder(m_column, folders.source, *m_record.sourcePath);
    if (m_record.targetPath)
        addFolder(m_column, folders.target, *m_record.targetPath);
    m_column->addWidget(new HistoryDivider);

    QLabel* heading = plainLabel();
    setAppFont(heading, AppFont::subheadline().weighted(QFont::DemiBold));
    m_keyed.emplace_back(heading, Fr::text("Détails des fichiers"));
    m_column->addWidget(heading);

    // The two empty cases are worded differently: a count of zero means no file was transferred,
    // no count at all means the details are not available.
    if (!m_record.fileResultCount || *m_record.fileResultCount == 0) {
        m_notice = plainLabel();
        m_notice->setObjectName(QStringLiteral("fileResultsNotice"));
        m_notice->setWordWrap(true);
        setAppFont(m_notice, AppFont::caption());
        m_colours.add(m_notice, DesignColor::secondaryLabel);
        m_keyed.emplace_back(m_notice,
                             m_record.fileResultCount
                                 ? Fr::text("Aucun fichier transféré.")
                                 : Fr::text("Le détail par fichier n’est pas disponible pour "
                                            "cette ancienne opération."));
        m_column->addWidget(m_notice);
    } else {
        // The list's place is kept from the start, so the panel's height is right before the
        // list is built.
        m_fileListFrame = new RoundedPanel(0.2, 10);
        m_fileListFrame->setObjectName(QStringLiteral("fileResults"));
        // Multiplied in 64 bits, since a very large count times 88 would overflow an int; the cap
        // then brings it back in range. Two files get 176 px, four would want 352 and get 280.
        const qint64 wanted = qint64(*m_record.fileResultCount) * fileRowHeight;
        m_fileListFrame->setFixedHeight(int(std::min<qint64>(wanted, fileListMaximumHeight)));
        auto* frameLayout = new QVBoxLayout(m_fileListFrame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        m_column->addWidget(m_fileListFrame);
    }
    // Has to follow the registrations above: the keyed labels are still blank, and the volume has
    // no text until now.
    retranslate();
    m_colours.apply(palette());
}

// The label stays blank until retranslate words it from its key. The value is set once here,
// unless the caller keeps the returned label to renew it, as for the volume.
QLabel* HistoryDetailsPanel::addLine(QVBoxLayout* column, const QString& key,
                                     const QString& value) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    QLabel* label = plainLabel();
    QLabel* shown = plainLabel(value);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_colours.add(shown, DesignColor::secondaryLabel);
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(shown);
    column->addLayout(row);
    m_keyed.emplace_back(label, key);
    m_lines.emplace_back(label, shown);
    return shown;
}

// The path is shown as it is and not registered, so a language change rewords only the title.
// Folders are not part of what lines() returns.
void HistoryDetailsPanel::addFolder(QVBoxLayout* column, const QString& key, const QString& path) {
    auto* block = new QVBoxLayout;
    block->setSpacing(4);
    QLabel* title = plainLabel();
    m_colours.add(title, DesignColor::secondaryLabel);
    auto* shown = new WrappedPlainText;
    shown->setObjectName(QStringLiteral("folderPath"));
    setAppFont(shown, AppFont::caption().withDesign(FontDesign::monospaced));
    shown->setText(path);
    shown->setAccessibleName(path);
    block->addWidget(title);
    block->addWidget(shown);
    column->addLayout(block);
    m_keyed.emplace_back(title, key);
}

void HistoryDetailsPanel::ensureFileList() {
    // A second call changes nothing, and a record without results has no frame, so the count
    // dereferenced below is known to be set.
    if (m_fileList != nullptr || m_fileListFrame == nullptr)
        return;
    m_fileList = new QListView(m_fileListFrame);
    m_fileList->setObjectName(QStringLiteral("fileResultList"));
    m_fileList->setFrameShape(QFrame::NoFrame);
    m_fileList->setAutoFillBackground(false);
    // The viewport fills its own background apart from the list, so both are turned off to let the
    // frame's panel show through.
    m_fileList->viewport()->setAutoFillBackground(false);
    m_fileList->setSelectionMode(QAbstractItemView::NoSelection);
    m_fileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fileList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list that will scroll shows its bar from the start: one that appears once the first
    // rows are measured narrows the list and has every row measured again.
    const bool scrolls =
        qint64(*m_record.fileResultCount) * minimumFileRowHeight > fileListMaximumHeight;
    // Eight rows need at least 8 * 36 = 288 px, more than 280, so the bar is always on; seven need
    // at least 252, so it comes only if their real heights require it.
    m_fileList->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    m_fileList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_fileList->setUniformItemSizes(false);
    m_fileList->setResizeMode(QListView::Adjust);
    // A hundred thousand rows are measured a batch per turn of the event loop, not at once.
    m_fileList->setLayoutMode(QListView::Batched);
    m_fileList->setBatchSize(100);
    m_fileList->setFocusPolicy(Qt::ClickFocus);
    m_fileList->setItemDelegate(new HistoryFileResultDelegate(m_fileList));
    m_fileList->setModel(
        new HistoryFileResultsModel(m_history, m_record.id, m_position, m_fileList));
    m_fileListFrame->layout()->addWidget(m_fileList);
    // The constructor's retranslate ran before the list existed, so its name is given here; later
    // language changes renew it there.
    m_fileList->setAccessibleName(environmentText(this, Fr::text("Détails des fichiers")));
}

// Reads the labels rather than the record, so the texts are those of the language now shown.
std::vector<std::pair<QString, QString>> HistoryDetailsPanel::lines() const {
    std::vector<std::pair<QString, QString>> shown;
    for (const auto& [label, value] : m_lines)
        shown.emplace_back(label->text(), value->text());
    return shown;
}

void HistoryDetailsPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        m_colours.apply(palette());
    QWidget::changeEvent(event);
}

void HistoryDetailsPanel::retranslate() {
    for (const auto& [label, key] : m_keyed)
        label->setText(environmentText(this, key));
    // Not among the keyed labels: the text is formatted anew from the byte count, not looked up
    // from a key.
    m_volume->setText(formatByteCount(m_record.transferredBytes, this));
    if (m_fileList != nullptr)
        m_fileList->setAccessibleName(environmentText(this, Fr::text("Détails des fichiers")));
}

} // namespace vistrel
