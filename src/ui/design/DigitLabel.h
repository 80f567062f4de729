#pragma once

#include "ui/design/DesignColor.h"

#include <QWidget>

namespace vistrel {

// One line of text whose digits keep equal widths (counters, sizes, row ranges), so the
// line does not jitter as its numbers change. The text is shown as it is, never as markup.
class DigitLabel final : public QWidget {
    Q_OBJECT
public:
    explicit DigitLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setColor(DesignColor color);
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    DesignColor m_color = DesignColor::primaryLabel;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

} // namespace vistrel
