#include "ui/deployment/ScreenSlot.h"

#include <QChildEvent>
#include <QVBoxLayout>

namespace vistrel {

ScreenSlot::ScreenSlot(const QString& name, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setVisible(false);
}

QVBoxLayout* ScreenSlot::slotLayout() const {
    return static_cast<QVBoxLayout*>(layout());
}

bool ScreenSlot::isFilled() const {
    return !findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

void ScreenSlot::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->child()->isWidgetType() || event->removed())
        // After the child is whole (added) or gone (removed).
        QMetaObject::invokeMethod(this, &ScreenSlot::followContent, Qt::QueuedConnection);
}

void ScreenSlot::setWanted(bool wanted) {
    m_wanted = wanted;
    followContent();
}

void ScreenSlot::followContent() {
    const bool filled = isFilled();
    setVisible(m_wanted && filled);
    if (filled != m_filled) {
        m_filled = filled;
        Q_EMIT filledChanged(filled);
    }
}

} // namespace vistrel
