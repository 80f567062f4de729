#pragma once

#include "ui/design/DesignColor.h"

#include <QWidget>

namespace vistrel {

// One line of text that gives up its room before anything beside it does and then shortens
// itself with an ellipsis (in the middle for a name, at the end for a title). Line breaks in
// the text are shown as spaces, so a name cannot take a second line; it is drawn as plain text
// and read in full by screen readers.
class ElidedText final : public QWidget {
    Q_OBJECT
public:
    ElidedText(Qt::TextElideMode mode, DesignColor color, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // What is drawn at the present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_line;
    Qt::TextElideMode m_mode;
    DesignColor m_color;
};

} // namespace vistrel
