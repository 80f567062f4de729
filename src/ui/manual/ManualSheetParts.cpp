#include "ui/manual/ManualSheetParts.h"

#include "app/viewmodels/ManualSheetsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ElidedOnPurpose.h"
#include "ui/design/WidgetLook.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

QTextOption wrappingAnywhere() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

constexpr int pathBoxPadding = 12;
// Between two rows, the divider in its middle.
constexpr int sheetRowGap = 8;
// Paths past this many are not measured: the box is at its highest already.
constexpr int measuredPathLimit = 64;

} // namespace

MiddleElidedTitle::MiddleElidedTitle(int lines, QWidget* parent)
    : QWidget(parent)
    , m_lines(lines) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    markElidedOnPurpose(this);
}

void MiddleElidedTitle::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    setToolTip(text);
    updateGeometry();
    update();
}

int MiddleElidedTitle::linesAt(const QString& text, int width) const {
    // A line narrower than a letter would hold nothing, and the lines would never end.
    width = std::max(width, QFontMetrics(font()).maxWidth() + 1);
    QTextLayout layout(text, font());
    layout.setTextOption(wrappingAnywhere());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

QString MiddleElidedTitle::shownText(int width) const {
    if (width <= 0 || linesAt(m_text, width) <= m_lines)
        return m_text;
    // The most characters kept, half from each end, that still fit the lines.
    int low = 0;
    int high = int(m_text.size());
    // A QString, not a builder: the builder would keep references to the halves.
    const auto cut = [this](int kept) -> QString {
        const int head = (kept + 1) / 2;
        const int tail = kept / 2;
        return m_text.left(head) + u'…' + m_text.right(tail);
    };
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (linesAt(cut(middle), width) <= m_lines)
            low = middle;
        else
            high = middle - 1;
    }
    return cut(low);
}

int MiddleElidedTitle::heightForWidth(int width) const {
    const int lines = std::min(linesAt(m_text, width), m_lines);
    return QFontMetrics(font()).lineSpacing() * lines;
}

QSize MiddleElidedTitle::sizeHint() const {
    const int width = std::max(120, QFontMetrics(font()).horizontalAdvance(m_text));
    return {width, heightForWidth(width)};
}

void MiddleElidedTitle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int lineWidth = std::max(width(), QFontMetrics(font()).maxWidth() + 1);
    QTextLayout layout(shownText(width()), font());
    layout.setTextOption(wrappingAnywhere());
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid() && y < height();
         line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(0, 0));
}

void MiddleElidedTitle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

ManualPathBox::ManualPathBox(const QStringList& paths, std::function<QString(const QString&)> shown,
                             QWidget* parent)
    : QPlainTextEdit(parent)
    , m_paths(paths)
    , m_shown(std::move(shown))
    , m_count(paths.size()) {
    setObjectName(QStringLiteral("pathBox"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // Nothing to undo in a read-only box; the history would only hold every piece.
    document()->setUndoRedoEnabled(false);
    document()->setDocumentMargin(pathBoxPadding);
    // The first block's format leaves room around each divider; every row inserted after it
    // takes the same, so no pass over the rows sets it afterwards.
    QTextBlockFormat spaced;
    spaced.setTopMargin(sheetRowGap / 2.0);
    spaced.setBottomMargin(sheetRowGap / 2.0);
    QTextCursor(document()).setBlockFormat(spaced);
    layPiece(rowsAPiece);
    // The box's own cursor sat where the first piece went in, and went along to its end.
    setTextCursor(QTextCursor(document()));
    if (!isComplete())
        m_filling.start(0, this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ManualPathBox::layPiece(qsizetype rows) {
    const qsizetype end = std::min(m_count, m_laid + rows);
    if (end == m_laid)
        return;
    QString text;
    for (qsizetype at = m_laid; at < end; ++at) {
        if (at > 0)
            text += u'\n';
        text += QStringLiteral("•  ") + (m_shown ? m_shown(m_paths.at(at)) : m_paths.at(at));
    }
    // At the end, through a cursor of its own: the box's cursor, its selection and the rows
    // shown stay where they are.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    m_laid = end;
    if (isComplete()) {
        m_filling.stop();
        m_paths = QStringList();
        m_shown = nullptr;
    }
}

void ManualPathBox::layRest() {
    layPiece(m_count - m_laid);
}

void ManualPathBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_filling.timerId()) {
        QPlainTextEdit::timerEvent(event);
        return;
    }
    layPiece(rowsAPiece);
}

void ManualPathBox::keyPressEvent(QKeyEvent* event) {
    // Select all, a copy, End: each reads every row.
    layRest();
    QPlainTextEdit::keyPressEvent(event);
}

void ManualPathBox::contextMenuEvent(QContextMenuEvent* event) {
    layRest();
    QPlainTextEdit::contextMenuEvent(event);
}

int ManualPathBox::contentHeight() const {
    if (m_count > measuredPathLimit)
        return maximumHeight();
    // As the box lays its rows out: their lines at its width, the gaps and the padding.
    double height = 2 * document()->documentMargin() + 2 * frameWidth() + 2;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        height += blockBoundingRect(block).height();
    return std::min(int(std::ceil(height)), maximumHeight());
}

QSize ManualPathBox::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), contentHeight()};
}

QSize ManualPathBox::minimumSizeHint() const {
    return {100, std::min(contentHeight(), 60)};
}

void ManualPathBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const int wanted = contentHeight();
    if (wanted != height())
        setFixedHeight(wanted);
}

void ManualPathBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QPlainTextEdit::changeEvent(event);
}

void ManualPathBox::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            withOpacity(designColor(DesignColor::quaternaryLabel, palette()), 0.15 / 0.3 * 0.3));
        painter.drawRoundedRect(QRectF(viewport()->rect()), 8, 8);
    }
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setPen(QPen(designColor(DesignColor::quaternaryLabel, palette()), 1));
    const QPointF offset = contentOffset();
    // Dividers over every visible row but the first.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF shape = blockBoundingGeometry(block).translated(offset);
        if (shape.top() > viewport()->height())
            break;
        if (block.blockNumber() > 0)
            painter.drawLine(QPointF(pathBoxPadding, shape.top()),
                             QPointF(viewport()->width() - pathBoxPadding, shape.top()));
    }
}

ManualDeletionInspectionBar::ManualDeletionInspectionBar(ManualSheetsViewModel& viewModel,
                                                         QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_busy(new BusyIndicator(BusyIndicatorSize::small))
    , m_text(makePlainLabel(QStringLiteral("checking"), nullptr))
    , m_cancel(new QPushButton) {
    setObjectName(QStringLiteral("deletionInspectionBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    row->addWidget(m_busy);
    setAppFont(m_text, AppFont::callout());
    row->addWidget(m_text);
    row->addStretch(1);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    row->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, &m_viewModel, &ManualSheetsViewModel::cancelDeletion);
    connect(&m_viewModel, &ViewModel::changed, this, &ManualDeletionInspectionBar::follow);
    follow();
    retranslate();
}

void ManualDeletionInspectionBar::follow() {
    setVisible(m_viewModel.state().isInspectingDeletion);
    retranslate();
}

void ManualDeletionInspectionBar::retranslate() {
    // The model's own table: the sheet's texts speak the application's language.
    m_text->setText(m_viewModel.deletionText(ManualDeletionPromptKey::checking));
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
}

void ManualDeletionInspectionBar::paintEvent(QPaintEvent*) {
    paintTintedSurface(*this, DesignColor::quaternaryLabel, 0.15, 12);
}

void ManualDeletionInspectionBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
