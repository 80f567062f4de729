#pragma once

#include <QDialog>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QListView;

namespace vistrel {

// A sheet of the deployment screen: window-modal over its window, opened with open(), in
// the window's language and look, of a fixed width and as tall as the parts it shows need at
// that width (a text that wraps onto another line, a part shown or hidden, another text size).
// "Annuler", Escape and the window's close button close it first, so whoever presents it
// hears it close, and then tell the model through `cancelled`.
class DeploymentSheet : public QDialog {
    Q_OBJECT
public:
    DeploymentSheet(const QString& name, int width, QWidget* parent);

    void reject() override;

protected:
    virtual void cancelled() = 0;
    void fitHeight();
    bool event(QEvent* event) override;

private:
    int m_width;
};

// Makes `list` a list of a sheet's rows, `model`'s painted by `delegate`, on the sheet's
// ground: no frame, nothing selected or edited, rows of one height under a scroll bar when
// they need one.
void setUpSheetList(QListView* list, const QString& objectName, QAbstractItemModel* model,
                    QAbstractItemDelegate* delegate);

} // namespace vistrel
