#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/LocalizedText.h"
#include "model/Badge.h"

#include <QImage>
#include <QTimeZone>
#include <QWidget>

class QPainter;

namespace vistrel {

// The card of an earned badge: a white square 540 points wide with rounded corners, the title
// (its first line in blue, the rest in grey), the artwork, the family and the day it was
// earned, what it rewards and the wordmark, always in the light look and fixed sizes. One
// routine draws it, scaled on screen and into the exported image, so both are the same.
inline constexpr qreal badgeCardSide = 540;

struct BadgeCardContent {
    Badge badge = Badge::firstDeployment;
    Date unlockedAt;
    AppLanguage language = AppLanguage::french;
    // The tables the texts are worded from; the bundled ones unless pictures name others.
    const TranslationTables* tables = &TranslationTables::bundled();
    // The zone the day is counted in: the user's, unless a test names one.
    QTimeZone zone = QTimeZone::systemTimeZone();
};

// Draws the card into the square (0, 0, 540, 540) of the painter's coordinates.
void paintBadgeCard(QPainter& painter, const BadgeCardContent& content);

// The card as a transparent 1080 × 1080 image at pixel ratio 2: its corners outside the
// rounded square stay empty. Drawn on the calling thread (fonts are the interface's).
QImage renderBadgeCard(const BadgeCardContent& content);

// The card on screen at `scale`, with its shadow.
class BadgeShareCard final : public QWidget {
    Q_OBJECT
public:
    explicit BadgeShareCard(QWidget* parent = nullptr);

    void setContent(const BadgeCardContent& content);
    const BadgeCardContent& content() const { return m_content; }
    void setScale(double scale);
    double scale() const { return m_scale; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BadgeCardContent m_content;
    double m_scale = 0.85;
};

} // namespace vistrel
