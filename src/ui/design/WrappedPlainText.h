#pragma once

#include <QTextDocument>
#include <QTextEdit>

namespace vistrel {

// A text shown whole as plain text, never read as markup: wrapped at word boundaries, and
// inside a word too long for a line (a path, an address), as tall as its lines need at its
// width, selectable with the mouse and the keyboard, never editable. It has no frame and no
// background of its own; its colour is the palette's text colour.
class WrappedPlainText final : public QTextEdit {
    Q_OBJECT
public:
    explicit WrappedPlainText(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_measure.toPlainText(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void matchMeasure();

    // Lays the same text out for a width other than the shown one.
    mutable QTextDocument m_measure;
};

} // namespace vistrel
