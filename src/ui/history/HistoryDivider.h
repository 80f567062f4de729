#pragma once

#include "ui/design/DesignColor.h"

#include <QWidget>

namespace vistrel {

// A one-pixel line across its width, between a row's summary and its details and inside the
// details panel.
class HistoryDivider final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel
