/*
 * Centres a symbol, a title and a description in a column. setContent() stores the symbol and the
 * text keys, and retranslate() turns them into a pixmap and worded texts, again after each change
 * of language or palette.
 */
#include "ui/deployment/ContentUnavailableView.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/SecondaryLabel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrel {

ContentUnavailableView::ContentUnavailableView(int minimumHeight, QWidget* parent)
    : QWidget(parent)
    , m_symbol(new QLabel)
    , m_title(new QLabel)
    , m_description(new SecondaryLabel) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 16, 12, 16);
    layout->setSpacing(8);
    // This stretch and its twin after the labels share the spare height equally, which keeps the
    // block centred vertically.
    layout->addStretch(1);
    for (QLabel* label : {m_symbol, m_title, m_description}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    m_symbol->setAccessibleName(QString());
    m_description->setWordWrap(true);
    setAppFont(m_title, AppFont::title3().weighted(QFont::DemiBold));
    setAppFont(m_description, AppFont::callout());
    setMinimumHeight(minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ContentUnavailableView::setContent(Symbol symbol, const QString& titleKey,
                                        const QString& descriptionKey) {
    m_symbolName = symbol;
    m_titleKey = titleKey;
    m_descriptionKey = descriptionKey;
    retranslate();
}

void ContentUnavailableView::retranslate() {
    const QColor color = designColor(DesignColor::secondaryLabel, palette());
    // The colour and the pixel ratio are baked into the pixmap, so a new palette shows only once
    // the pixmap is made again.
    m_symbol->setPixmap(symbolPixmap(m_symbolName, color, QSize(40, 40), devicePixelRatioF()));
    m_title->setText(environmentText(this, m_titleKey));
    m_description->setText(environmentText(this, m_descriptionKey));
}

void ContentUnavailableView::changeEvent(QEvent* event) {
    // Before the first setContent() this words empty keys with the default symbol.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
