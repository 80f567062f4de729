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
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    if (event->child()->isWidgetType() || event->removed())
        // After the child is whole (added) or gone (removed).
        QMetaObject::invokeMethod(this, &ScreenSlot::followContent, Qt::QueuedConnection);
}

bool ScreenSlot::eventFilter(QObject* watched, QEvent* event) {
    // At once: the content shows or hides as the screen lays itself out.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        watched->parent() == this)
        followContent();
    return QWidget::eventFilter(watched, event);
}

void ScreenSlot::setWanted(bool wanted) {
    m_wanted = wanted;
    followContent();
}

void ScreenSlot::followContent() {
    const bool filled = isFilled();
    // A child never shown nor hidden shows with the slot; one hidden on purpose keeps it
    // hidden.
    bool showsContent = false;
    for (const QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        showsContent = showsContent ||
                       !(child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide));
    setVisible(m_wanted && showsContent);
    if (filled != m_filled) {
        m_filled = filled;
        Q_EMIT filledChanged(filled);
    }
}

} // namespace vistrel
