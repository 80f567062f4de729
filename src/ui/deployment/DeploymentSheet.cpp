/*
 * Gives the deployment screen's sheets their shared ground: a base constructor that ties each one
 * to the window it opens over, and one function that dresses a list view for use inside a sheet.
 */
#include "ui/deployment/DeploymentSheet.h"

#include <QListView>

namespace vistrel {

DeploymentSheet::DeploymentSheet(const QString& name, int width, QWidget* parent)
    : Sheet(name, width, parent) {
    // A sheet speaks the language of the window it opens over, and follows it.
    setAttribute(Qt::WA_WindowPropagation);
}

void setUpSheetList(QListView* list, const QString& objectName, QAbstractItemModel* model,
                    QAbstractItemDelegate* delegate) {
    list->setObjectName(objectName);
    list->setModel(model);
    list->setItemDelegate(delegate);
    // The view measures one row and reuses its height for the others, so a delegate given here
    // must not vary its row height.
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
