#pragma once

#include <QWidget>

namespace vistrel {

// A widget that places its children itself, where a layout cannot say what it wants (a height
// that follows the width in steps, a choice between two rows): it places them again at each
// resize and whenever one of them asks for room, and then lets its own parent's layout ask it
// again, since its size hints follow its children's.
class SelfArrangingWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    // Sets the children's geometry for the present size.
    virtual void arrange() = 0;

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace vistrel
