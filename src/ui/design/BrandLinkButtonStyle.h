#pragma once

#include <QAbstractButton>

namespace vistrel {

// A button that looks and acts like a link: the link colour (secondary when disabled), an
// underline while the pointer is over it, dimmed while pressed, the pointing hand over it
// while it is enabled. The cursor is the widget's own (QWidget::setCursor), so a link that
// disappears under the pointer leaves nothing behind.
class BrandLinkButtonStyle final : public QAbstractButton {
    Q_OBJECT
public:
    explicit BrandLinkButtonStyle(QWidget* parent = nullptr);

    // A key text, worded in the language of the window around the link.
    void setKeyText(const QString& french);
    // A text from a profile, a server or a file, shown as it is.
    void setPlainText(const QString& text);

    bool isUnderlined() const { return m_pointerInside && isEnabled(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();
    void updateCursor();

    QString m_key;
    bool m_pointerInside = false;
};

} // namespace vistrel
