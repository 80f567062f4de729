#pragma once

#include "ui/design/DesignColor.h"

#include <QEvent>
#include <QLabel>

namespace vistrel {

// A text in the secondary label colour of the look around it, again whenever that look
// changes.
class SecondaryLabel : public QLabel {
public:
    explicit SecondaryLabel(QWidget* parent = nullptr)
        : QLabel(parent) {
        follow();
    }

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            follow();
    }

private:
    void follow() {
        const QColor colour = designColor(DesignColor::secondaryLabel, palette());
        if (palette().color(QPalette::WindowText) == colour)
            return;
        QPalette own = palette();
        own.setColor(QPalette::WindowText, colour);
        setPalette(own);
    }
};

} // namespace vistrel
