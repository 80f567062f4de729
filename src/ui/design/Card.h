#pragma once

#include <QWidget>

namespace vistrel {

// The rounded, lightly shadowed surface that frames a group of settings or results. It
// takes the whole width it is offered; its content keeps to the leading edge.
class Card final : public QWidget {
    Q_OBJECT
public:
    explicit Card(QWidget* content = nullptr, QWidget* parent = nullptr);

    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    static constexpr int padding = 20;
    static constexpr qreal cornerRadius = 16;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content = nullptr;
};

} // namespace vistrel
