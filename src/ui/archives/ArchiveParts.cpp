/*
 * Holds what the archive sheets and cards share: a sheet base, a label led by an icon, and small
 * makers of layouts, fonts, notes and buttons. ArchiveSheet turns locale and palette events into
 * retranslate() and recolour(); it does not call them at construction, so a subclass makes the
 * first calls itself. SymbolLabel watches its label's font to keep the icon as tall as a line of
 * text.
 */
#include "ui/archives/ArchiveParts.h"

#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/LocaleFormatting.h"
#include "ui/design/NamedControls.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

void ArchiveSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        recolour();
    DeploymentSheet::changeEvent(event);
}

QVBoxLayout* ArchiveSheet::makeColumn(int margin, int spacing) {
    // The layout is installed on the sheet itself, and a widget takes only one, so this is to be
    // called once per sheet.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);
    return column;
}

QHBoxLayout* ArchiveSheet::makeButtonRow(BusyIndicator* busy,
                                         std::initializer_list<QPushButton*> buttons) {
    // The row has no parent yet; the caller's addLayout() takes ownership of it.
    auto* row = new QHBoxLayout;
    if (busy != nullptr) {
        busy->setObjectName(QStringLiteral("busy"));
        row->addWidget(busy);
    }
    // The stretch pushes the buttons to the end, with or without an indicator. They keep the order
    // of the list, so the last one given stands outermost.
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

SymbolLabel::SymbolLabel(Symbol symbol, DesignColor color, const QString& objectName,
                         QWidget* parent)
    : QWidget(parent)
    , m_icon(new SymbolIcon(symbol, color, QSize(16, 16)))
    , m_label(makePlainLabel(objectName, nullptr, true)) {
    // The label is made with the plain name and this widget adds a suffix: "title" gives
    // "titleRow", so the two can be told apart.
    setObjectName(objectName + QStringLiteral("Row"));
    auto* row = flushRow(this, 6);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addWidget(m_label, 1);
    // The label's font can also change without setTextFont(), and the filter is how this widget
    // hears of it.
    m_label->installEventFilter(this);
    fitIcon();
}

void SymbolLabel::setSymbol(Symbol symbol, DesignColor color) {
    m_icon->setSymbol(symbol, color);
}

void SymbolLabel::setText(const QString& text) {
    if (text == m_label->text())
        return;
    m_label->setText(text);
    // The layout around keeps this row's height for each width; another text may need
    // another number of lines.
    updateGeometry();
}

QString SymbolLabel::text() const {
    return m_label->text();
}

void SymbolLabel::setTextFont(const AppFont& font) {
    setAppFont(m_label, font);
    fitIcon();
}

void SymbolLabel::setSpacing(int spacing) {
    // The cast relies on the layout still being the row made in the constructor.
    static_cast<QHBoxLayout*>(layout())->setSpacing(spacing);
}

bool SymbolLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_label && event->type() == QEvent::FontChange) {
        fitIcon();
        updateGeometry();
    }
    // The event is only observed here, not consumed, so the label still adapts to its new font.
    return QWidget::eventFilter(watched, event);
}

void SymbolLabel::fitIcon() {
    // As tall as a line of the text, so it stands beside the first line at any text size.
    const int side = int(std::lround(m_label->fontMetrics().height()));
    m_icon->setFrame(QSize(side, side));
}

AppFont sectionTitleFont() {
    return AppFont::fixed(15, QFont::DemiBold);
}

AppFont sheetTitleFont() {
    return AppFont::title2().weighted(QFont::Bold);
}

QLabel* makeNote(const QString& objectName, QWidget* parent) {
    QLabel* note = makePlainLabel(objectName, parent, true);
    setAppFont(note, AppFont::caption());
    return note;
}

QPushButton* makeSheetButton(const QString& objectName, bool prominent, DesignColor fill,
                             QWidget* parent) {
    QPushButton* button = makePushButton(
        objectName, prominent ? NativeButtonVariant::prominent : NativeButtonVariant::standard,
        parent);
    // `fill` counts only for a prominent button; a standard one ignores it.
    if (prominent)
        setProminentFill(button, fill);
    return button;
}

QString keptVersionDate(Date date, AppLanguage language) {
    return formatDate(date, DateSkeleton::mediumDateShortTime, language);
}

} // namespace vistrel
