#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace vistrel {

// The rounded, lightly shadowed surface that frames a group of settings or results. It
// takes the whole width it is offered; its content keeps to the leading edge. Its shadow is a
// widget of its own beneath it in its parent, so what changes inside the card redraws only
// itself.
class Card final : public QWidget {
    Q_OBJECT
public:
    explicit Card(QWidget* content = nullptr, QWidget* parent = nullptr);
    ~Card() override;

    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    static constexpr int padding = 20;
    static constexpr qreal cornerRadius = 16;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The shadow lies beneath the card in its parent, and follows it there.
    void followShadow();

    QWidget* m_content = nullptr;
    QPointer<QWidget> m_shadow;
};

// Fills `host` with one card, edge to edge, and gives the column the card's content is laid
// out in, `spacing` between its parts: a screen's card that is a widget of its own.
QVBoxLayout* addCardColumn(QWidget* host, int spacing);

} // namespace vistrel
