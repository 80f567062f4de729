#pragma once

#include "ui/design/Sheet.h"

class QAbstractItemDelegate;
class QAbstractItemModel;
class QListView;

namespace vistrel {

// A sheet of the deployment screen, in the window's language and look: it follows the window
// it opens over. Whoever presents it hears it close, and the model through `cancelled`.
class DeploymentSheet : public Sheet {
    Q_OBJECT
public:
    DeploymentSheet(const QString& name, int width, QWidget* parent);

protected:
    void cancelled() override = 0;
};

// Makes `list` a list of a sheet's rows, `model`'s painted by `delegate`, on the sheet's
// ground: no frame, nothing selected or edited, rows of one height under a scroll bar when
// they need one.
void setUpSheetList(QListView* list, const QString& objectName, QAbstractItemModel* model,
                    QAbstractItemDelegate* delegate);

} // namespace vistrel
