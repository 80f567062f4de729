/*
 * Lays out an error message between an icon and a close button, with an optional remedy button
 * under the text, on a tinted background it paints itself. The setters change only what is shown,
 * and the presses of the two buttons are passed on as signals; the banner neither hides nor clears
 * itself when one is pressed. Language and palette changes arrive through changeEvent(), which
 * renews the remedy's title or the message's colour.
 */
#include "ui/design/AppErrorBanner.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"
#include "ui/design/WrappedPlainText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int padding = 12;
constexpr int spacing = 10;
constexpr int columnSpacing = 8;
constexpr qreal cornerRadius = 10;
constexpr double backgroundOpacity = 0.065;
constexpr int closeSize = 32;

} // namespace

AppErrorBanner::AppErrorBanner(QWidget* parent)
    : QWidget(parent)
    , m_icon(new SymbolIcon(Symbol::exclamationmarkCircle, DesignColor::systemRed, QSize(18, 20),
                            this))
    , m_message(new WrappedPlainText(this))
    , m_action(new QPushButton(this))
    , m_close(new ManualRoundButton(ManualGlyph::close, DesignColor::systemRed, Fr::text("Fermer"),
                                    closeSize, this)) {
    setObjectName(QStringLiteral("appErrorBanner"));
    m_message->setObjectName(QStringLiteral("message"));
    setAppFont(m_message, AppFont::callout());
    m_action->setObjectName(QStringLiteral("remedy"));
    setNativeButtonVariant(m_action, NativeButtonVariant::standard);
    setAppFont(m_action, AppFont::subheadline());
    // Inside a dialog a push button is auto-default, and Return could then press the remedy
    // without it being chosen.
    m_action->setAutoDefault(false);
    // Stays hidden until setActionTitle() is given a title.
    m_action->hide();
    m_close->setObjectName(QStringLiteral("close"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(columnSpacing);
    column->addWidget(m_message);
    column->addWidget(m_action, 0, Qt::AlignLeft);
    row->addLayout(column, 1);
    row->addWidget(m_close, 0, Qt::AlignTop);

    connect(m_action, &QPushButton::clicked, this, &AppErrorBanner::actionTriggered);
    connect(m_close, &QAbstractButton::clicked, this, &AppErrorBanner::dismissRequested);
    recolour();
    retranslate();
}

void AppErrorBanner::setMessage(const QString& message) {
    m_message->setText(message);
}

QString AppErrorBanner::message() const {
    return m_message->text();
}

// The untranslated key is kept so that a later language change can look it up again. Passing no
// title hides the button and leaves its old text in place, unseen.
void AppErrorBanner::setActionTitle(const std::optional<QString>& title) {
    m_actionTitle = title;
    m_action->setVisible(title.has_value());
    retranslate();
}

// Greys the remedy without hiding it, and leaves the close button as it is.
void AppErrorBanner::setActionDisabled(bool disabled) {
    m_action->setEnabled(!disabled);
}

void AppErrorBanner::setDismissible(bool dismissible) {
    m_close->setVisible(dismissible);
}

// Does nothing without a title, which is the case when the constructor calls it.
void AppErrorBanner::retranslate() {
    if (m_actionTitle)
        m_action->setText(environmentText(this, *m_actionTitle));
}

void AppErrorBanner::recolour() {
    setTextColour(m_message, DesignColor::failureText);
}

void AppErrorBanner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        recolour();
    QWidget::changeEvent(event);
}

// Paints only the surface; the icon, text and buttons are child widgets and draw themselves over
// it.
void AppErrorBanner::paintEvent(QPaintEvent*) {
    paintTintedSurface(*this, DesignColor::systemRed, backgroundOpacity, cornerRadius);
}

} // namespace vistrel
