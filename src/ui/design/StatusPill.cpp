/*
 * Draws a connection state as a tinted capsule with a dot and a title, and acts as a button while
 * it has an action. The setters store their values and go through `retranslate`, which renews the
 * title, the tooltip and the accessible texts, then asks for a new size and a repaint. Painting
 * and `sizeHint` both use the title stored there, so a change of state or language has to pass
 * through it.
 */
#include "ui/design/StatusPill.h"

#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {

namespace {

// `sizeHint` and `paintEvent` both count with these, so the room asked for matches what is drawn.
constexpr int dotSize = 9;
constexpr int spacing = 8;
constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 8;

} // namespace

DesignColor statusPillColor(ConnectionState::Kind state, RemoteProtocol protocol) {
    switch (state) {
    case ConnectionState::Kind::needsHostKeyApproval:
        return DesignColor::systemOrange;
    case ConnectionState::Kind::failed:
        return DesignColor::systemRed;
    case ConnectionState::Kind::disconnected:
        return DesignColor::secondaryLabel;
    case ConnectionState::Kind::checking:
        return DesignColor::systemBlue;
    case ConnectionState::Kind::trusted:
        // A trusted connection is green except over plain FTP, where it takes the same orange as a
        // host key waiting for approval.
        return protocol == RemoteProtocol::ftpPlain ? DesignColor::systemOrange
                                                    : DesignColor::systemGreen;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new state is not handled.
    return DesignColor::secondaryLabel;
}

// Chosen from the pill's colour rather than from the state, so the two cannot disagree: trusted
// over plain FTP gives systemOrange, and from it warningText. A new colour in `statusPillColor`
// needs its case here, or its text falls back to the secondary label colour.
DesignColor statusPillTextColor(ConnectionState::Kind state, RemoteProtocol protocol) {
    switch (statusPillColor(state, protocol)) {
    case DesignColor::systemOrange:
        return DesignColor::warningText;
    case DesignColor::systemRed:
        return DesignColor::failureText;
    case DesignColor::systemBlue:
        return DesignColor::accentText;
    case DesignColor::systemGreen:
        return DesignColor::successText;
    default:
        return DesignColor::secondaryLabel;
    }
}

StatusPill::StatusPill(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAppFont(this,
               AppFont::subheadline().weighted(QFont::DemiBold).withDesign(FontDesign::rounded));
    retranslate();
}

void StatusPill::setState(const ConnectionState& state, RemoteProtocol protocol) {
    m_state = state;
    m_protocol = protocol;
    retranslate();
}

// Gives the pill its action or, with an empty text, takes it away. Focus, cursor and texts change
// together, so it does not look pressable when it is not.
void StatusPill::setAction(const QString& action) {
    if (action == m_action)
        return;
    m_action = action;
    setFocusPolicy(isActionable() ? Qt::StrongFocus : Qt::NoFocus);
    if (isActionable())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // A new focus policy does not take away focus the pill already has, so it is given up here;
    // otherwise the ring would stay on a pill that answers no key.
    if (!isActionable() && hasFocus())
        clearFocus();
    retranslate();
}

void StatusPill::retranslate() {
    m_title = environmentText(this, m_state.title(m_protocol));
    const QString action = isActionable() ? environmentText(this, m_action) : QString();
    // The action goes on a second line under the title, and is left out when there is none.
    setToolTip(action.isEmpty() ? m_title : m_title + u'\n' + action);
    setAccessibleName(m_title);
    setAccessibleDescription(action);
    // The width depends on the title, so the layout must ask for the hint again; `update` alone
    // would repaint at the old size.
    updateGeometry();
    update();
}

void StatusPill::mouseReleaseEvent(QMouseEvent* event) {
    // The pointer must still be over the pill at release, so a press can be called off by dragging
    // away.
    if (isActionable() && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        Q_EMIT activated();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void StatusPill::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (isActionable() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Q_EMIT activated();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatusPill::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

QSize StatusPill::sizeHint() const {
    const QFontMetrics metrics(font());
    // A title 100 wide gives 14 + 9 + 8 + 100 + 14 = 145; a font 17 high gives 17 + 2 * 8 = 33,
    // and the dot counts only when it is taller than the text.
    return QSize(horizontalPadding + dotSize + spacing + metrics.horizontalAdvance(m_title) +
                     horizontalPadding,
                 qMax(dotSize, metrics.height()) + 2 * verticalPadding);
}

void StatusPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // `this->` is needed, since the local `color` already hides the method in its own initializer.
    const QColor color = designColor(this->color(), palette());
    const QRectF area = rect();
    QPainterPath capsule;
    // A radius of half the height makes both ends full half circles.
    capsule.addRoundedRect(area, area.height() / 2, area.height() / 2);
    painter.fillPath(capsule, withOpacity(color, statusPillTintOpacity));
    const qreal middle = area.center().y();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Centred on the height: in a pill 33 high the middle is 16.5, so the dot runs from 12 to 21.
    painter.drawEllipse(QRectF(horizontalPadding, middle - dotSize / 2.0, dotSize, dotSize));
    painter.setPen(designColor(statusPillTextColor(m_state.kind(), m_protocol), palette()));
    const qreal textLeft = horizontalPadding + dotSize + spacing;
    // Only half the right padding is kept clear, which leaves the title some slack: in a pill 145
    // wide it starts at 31 and has 107 for its 100.
    painter.drawText(
        QRectF(textLeft, 0, area.width() - textLeft - horizontalPadding / 2.0, area.height()),
        Qt::AlignLeft | Qt::AlignVCenter, m_title);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(designColor(DesignColor::accentText, palette()), 2));
        // The pen is 2 wide and centred on its path, so an inset of 1 keeps the whole ring inside
        // the widget, where it is not clipped.
        const QRectF ring = area.adjusted(1, 1, -1, -1);
        painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
}

} // namespace vistrel
