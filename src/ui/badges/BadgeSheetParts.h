#pragma once

#include <QWidget>

namespace vistrel {

// The band the card stands on, tinted with the brand blue.
class CardStage final : public QWidget {
    Q_OBJECT
public:
    explicit CardStage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel
