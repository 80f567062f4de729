/*
 * Implements a button whose look comes wholly from a content widget. Pointer and enabled changes
 * arrive in event() and set the target of the hover animation; the animation, like a press or
 * release, calls refresh(), which dims the content and repaints the parts inside. Those parts read
 * the hover state back through the two free functions at the end, which search upwards for the
 * button.
 */
#include "ui/design/BrandButtonStyle.h"

#include "ui/design/HoverAnimation.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>

namespace vistrel {

namespace {

// Starts with the widget itself and stops after the first window, so a popup or dialog does not
// take the hover of a button that owns it.
const BrandButtonStyle* enclosingButton(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* button = qobject_cast<const BrandButtonStyle*>(w))
            return button;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

BrandButtonStyle::BrandButtonStyle(QWidget* parent)
    : QAbstractButton(parent)
    , m_hover(new HoverAnimation(this, [this] { refresh(); })) {
    setAttribute(Qt::WA_Hover);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(this, &QAbstractButton::pressed, this, [this] { refresh(); });
    connect(this, &QAbstractButton::released, this, [this] { refresh(); });
}

// Replaces the former content, which is deleted once control returns to the event loop. The layout
// makes the new one a child of the button; null leaves the button empty, with a size hint of 0 by
// 0.
void BrandButtonStyle::setContent(QWidget* content) {
    if (m_content != nullptr)
        m_content->deleteLater();
    m_content = content;
    if (content != nullptr) {
        // The content is what is seen; the button takes every press.
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout()->addWidget(content);
    }
    updateGeometry();
}

double BrandButtonStyle::hoverAmount() const {
    return m_hover->value();
}

double BrandButtonStyle::pressedOpacity() const {
    return isDown() ? 0.75 : 1.0;
}

QSize BrandButtonStyle::sizeHint() const {
    return m_content != nullptr ? layout()->sizeHint() : QSize(0, 0);
}

QSize BrandButtonStyle::minimumSizeHint() const {
    return sizeHint();
}

bool BrandButtonStyle::event(QEvent* event) {
    if (const std::optional<bool> inside = pointerInsideAfter(*event)) {
        setPointerInside(*inside);
    } else if (event->type() == QEvent::EnabledChange) {
        // m_pointerInside is kept while the button is disabled, so enabling it under a resting
        // pointer makes it hovered at once, with no new enter event.
        m_hover->setTarget(isHovered() ? 1 : 0);
        Q_EMIT hoverChanged();
    }
    return QAbstractButton::event(event);
}

void BrandButtonStyle::setPointerInside(bool inside) {
    if (inside == m_pointerInside)
        return;
    m_pointerInside = inside;
    m_hover->setTarget(isHovered() ? 1 : 0);
    Q_EMIT hoverChanged();
}

void BrandButtonStyle::refresh() {
    if (m_content != nullptr) {
        if (isDown()) {
            // An effect already in place is reused, as refresh() may run several times during one
            // press. On release, setting a null effect deletes it.
            auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_content->graphicsEffect());
            if (effect == nullptr) {
                effect = new QGraphicsOpacityEffect(m_content);
                m_content->setGraphicsEffect(effect);
            }
            effect->setOpacity(pressedOpacity());
        } else if (m_content->graphicsEffect() != nullptr) {
            m_content->setGraphicsEffect(nullptr);
        }
    }
    update();
    // Parts at any depth may paint with the hover amount, so each is asked to repaint, not just
    // the direct children.
    for (QWidget* part : findChildren<QWidget*>())
        part->update();
}

void BrandButtonStyle::paintEvent(QPaintEvent*) {
    // The content draws itself; the plain style adds nothing behind it.
}

bool isButtonHovered(const QWidget* widget) {
    const BrandButtonStyle* button = enclosingButton(widget);
    return button != nullptr && button->isHovered();
}

double buttonHoverAmount(const QWidget* widget) {
    const BrandButtonStyle* button = enclosingButton(widget);
    return button != nullptr ? button->hoverAmount() : 0;
}

} // namespace vistrel
