#pragma once

#include "ui/design/Grip.h"

#include <optional>

namespace vistrel {

// The grip that gives the panes (or the transfer queue) more or less of the screen's height:
// its value is the whole percentage of the panes' share ("%lld %"), a step moves it by 0.05
// within 0.25…1. Dragging down gives the panes more height; each drag is measured from the
// share shown when it began, on the pane space of the screen's height.
class ManualGrip final : public Grip {
    Q_OBJECT
public:
    // `label`: the key of its tooltip and name.
    explicit ManualGrip(QString label, QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    void setFraction(double fraction);
    // The height the screen's content has, on which a drag measures its share.
    void setContentHeight(double height) { m_contentHeight = height; }
    // "42 %" in the grip's language.
    QString valueText() const override;
    Range range() const override;
    void step(int direction) override;
    // A percentage between 25 and 100 is taken.
    void requestValue(double percent) override;

Q_SIGNALS:
    void fractionChanged(double fraction);

protected:
    void beginDrag() override { m_dragStart.reset(); }
    void drag(double translation) override;
    void endDrag() override { m_dragStart.reset(); }

private:
    double m_fraction = 1.0;
    double m_contentHeight = 0;
    std::optional<double> m_dragStart;
};

} // namespace vistrel
