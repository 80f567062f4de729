#pragma once

#include <QLabel>

namespace vistrel {

// One line of plain text cut in the middle when it is wider than its room, whole in its
// tooltip and for screen readers: a folder's path or the last item sent, whose two ends say
// the most.
class MiddleElidedText final : public QLabel {
    Q_OBJECT
public:
    explicit MiddleElidedText(QWidget* parent = nullptr);
    void setFullText(const QString& text);
    const QString& fullText() const { return m_fullText; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void cut();
    QString m_fullText;
};

} // namespace vistrel
