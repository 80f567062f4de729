#include "ui/deployment/DeploymentSheet.h"

#include <QEvent>
#include <QLayout>
#include <QListView>

namespace vistrel {

DeploymentSheet::DeploymentSheet(const QString& name, int width, QWidget* parent)
    : QDialog(parent)
    , m_width(width) {
    setObjectName(name);
    // A sheet speaks the language of the window it opens over, and follows it.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vistrel"));
    setFixedWidth(width);
}

void DeploymentSheet::reject() {
    QDialog::reject();
    cancelled();
}

void DeploymentSheet::fitHeight() {
    QLayout* column = layout();
    if (column == nullptr)
        return;
    const int height = column->hasHeightForWidth() ? column->totalHeightForWidth(m_width)
                                                   : column->totalSizeHint().height();
    if (size() != QSize(m_width, height))
        setFixedSize(m_width, height);
}

bool DeploymentSheet::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void setUpSheetList(QListView* list, const QString& objectName, QAbstractItemModel* model,
                    QAbstractItemDelegate* delegate) {
    list->setObjectName(objectName);
    list->setModel(model);
    list->setItemDelegate(delegate);
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
}

} // namespace vistrel
