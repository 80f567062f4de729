#pragma once

#include <QTextEdit>

namespace vistrel {

// A path or name shown whole, as plain text the user can select and copy: it wraps at word
// boundaries where it can and anywhere else where it must (a path of thousands of characters
// has no spaces), and is exactly as tall as its lines at the width it is given.
class WrappingPathText final : public QTextEdit {
    Q_OBJECT
public:
    explicit WrappingPathText(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
};

} // namespace vistrel
