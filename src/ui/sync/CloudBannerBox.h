#pragma once

#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace vistrel {

class SymbolIcon;

// The box the restore and recovered-folder banners are drawn in: a symbol, a title, an
// optional detail and an area for buttons at the end. With a background it pads itself and
// tints its rounded surface in its colour; without one it sits bare inside a box of its own.
// The texts are shown as given, plain and wrapped.
class CloudBannerBox final : public QWidget {
    Q_OBJECT
public:
    CloudBannerBox(Symbol symbol, DesignColor colour, bool background, QWidget* parent = nullptr);

    void setSymbol(Symbol symbol, DesignColor colour);
    void setTexts(const QString& title, const QString& detail);
    QHBoxLayout* actions() const { return m_actions; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* detailLabel() const { return m_detail; }
    SymbolIcon* icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SymbolIcon* m_icon;
    DesignColor m_colour;
    bool m_background;
    QLabel* m_title;
    QLabel* m_detail;
    QHBoxLayout* m_actions;
};

} // namespace vistrel
