#pragma once

#include <QWidget>

namespace vistrel {

// A one-pixel line across its width in the quaternary label colour, between the parts of a
// page or a sheet.
class DividerLine final : public QWidget {
    Q_OBJECT
public:
    explicit DividerLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel
