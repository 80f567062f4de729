#pragma once

#include "model/Badge.h"

#include <QRectF>
#include <QWidget>

class QPainter;

namespace vistrel {

// The one way a badge is drawn: its artwork (":/badges/badge-<slug>", none of which ships
// yet), else the rosette symbol in amber, inset by 4 points in `frame`; a badge not earned is
// grey at 0.38 opacity. Every badge view draws through it, at the size it gives.
void paintBadgeImage(QPainter& painter, const QRectF& frame, Badge badge, bool isEarned);

// The artwork of `badge` as a widget of a fixed square size. Decoration only: the view around
// it names the badge.
class BadgeImage final : public QWidget {
    Q_OBJECT
public:
    BadgeImage(Badge badge, bool isEarned, int side, QWidget* parent = nullptr);

    void setBadge(Badge badge, bool isEarned);
    Badge badge() const { return m_badge; }
    bool isEarned() const { return m_earned; }

    QSize sizeHint() const override { return QSize(m_side, m_side); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Badge m_badge;
    bool m_earned;
    int m_side;
};

} // namespace vistrel
