/*
 * Lays out a warning as a row of icon, text column and button on a tinted rounded surface. The
 * owner supplies the texts and the enabled state, and a click on the button comes out as the
 * banner's own signal. Text colours are set once at construction and again whenever the palette
 * changes, while the surface is drawn afresh with each paint.
 */
#include "ui/design/HousekeepingBanner.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int padding = 12;
constexpr int spacing = 10;
constexpr int textSpacing = 3;
constexpr qreal cornerRadius = 10;
constexpr double backgroundOpacity = 0.10;

QLabel* wrappedLabel(const QString& name, QWidget* parent) {
    QLabel* label = makePlainLabel(name, parent, true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

} // namespace

HousekeepingBanner::HousekeepingBanner(QWidget* parent)
    : QWidget(parent)
    , m_icon(new SymbolIcon(Symbol::exclamationmarkTriangle, DesignColor::systemOrange,
                            QSize(18, 18), this))
    , m_title(wrappedLabel(QStringLiteral("title"), this))
    , m_detail(wrappedLabel(QStringLiteral("detail"), this))
    , m_button(new QPushButton(this)) {
    setObjectName(QStringLiteral("housekeepingBanner"));
    setAppFont(m_title, AppFont::callout().weighted(QFont::DemiBold));
    setAppFont(m_detail, AppFont::caption());
    m_button->setObjectName(QStringLiteral("action"));
    setNativeButtonVariant(m_button, NativeButtonVariant::standard);
    // Inside a dialog a push button is auto-default, and Enter could then press it; this keeps the
    // action to a deliberate press.
    m_button->setAutoDefault(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    // Stretch 1 gives the spare width to the texts, while the icon and button keep their own width
    // at the top.
    row->addLayout(texts, 1);
    row->addWidget(m_button, 0, Qt::AlignTop);
    // A disabled button emits no click, so setActionEnabled(false) also silences this signal for
    // user input.
    connect(m_button, &QPushButton::clicked, this, &HousekeepingBanner::triggered);
    recolour();
}

void HousekeepingBanner::setTexts(const QString& title, const QString& detail,
                                  const QString& button) {
    m_title->setText(title);
    m_detail->setText(detail);
    m_button->setText(button);
    // Read as one: the title says what, the detail why.
    setAccessibleName(title);
    setAccessibleDescription(detail);
}

void HousekeepingBanner::setActionEnabled(bool enabled) {
    // Only the button is disabled, so the title and detail don't turn grey with it.
    m_button->setEnabled(enabled);
}

void HousekeepingBanner::recolour() {
    setTextColour(m_title, DesignColor::warningText);
    setTextColour(m_detail, DesignColor::secondaryLabel);
}

void HousekeepingBanner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        recolour();
    QWidget::changeEvent(event);
}

void HousekeepingBanner::paintEvent(QPaintEvent*) {
    paintTintedSurface(*this, DesignColor::systemOrange, backgroundOpacity, cornerRadius);
}

} // namespace vistrel
