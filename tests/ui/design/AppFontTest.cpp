#include "ui/design/AppFont.h"

#include "ui/design/BrandFonts.h"
#include "ui/design/MonospacedDigits.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(AppFontTest, SizesFollowTheStyleTheReadabilityAdjustmentAndTheScale) {
    const struct {
        AppFont font;
        double small, standard, large;
    } cases[] = {
        {AppFont::body(), 13, 14.95, 16.9},
        {AppFont::callout(), 12, 13.8, 15.6},
        {AppFont::subheadline(), 11, 12.65, 14.3},
        {AppFont::headline(), 13, 14.95, 16.9},
        {AppFont::title2(), 17, 19.55, 22.1},
        {AppFont::title3(), 15, 17.25, 19.5},
        // Captions are one point larger than their style, before scaling.
        {AppFont::caption(), 11, 12.65, 14.3},
        {AppFont::caption2(), 11, 12.65, 14.3},
        {AppFont::fixed(15), 15, 17.25, 19.5},
        {AppFont::fixed(28, QFont::Bold, FontDesign::rounded), 28, 32.2, 36.4},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.font.resolvedSize(AppTextSize::small), c.small);
        EXPECT_DOUBLE_EQ(c.font.resolvedSize(AppTextSize::standard), c.standard);
        EXPECT_DOUBLE_EQ(c.font.resolvedSize(AppTextSize::large), c.large);
    }
}

TEST(AppFontTest, ResolvesToTheInterfaceFontKeepingFractionsOfAPixel) {
    const QFont headline = AppFont::headline().resolvedFont(AppTextSize::small);
    EXPECT_EQ(QFontInfo(headline).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(headline.weight(), QFont::DemiBold);
    EXPECT_DOUBLE_EQ(headline.pointSizeF(), 13 * 72.0 / 96.0);
    EXPECT_DOUBLE_EQ(AppFont::headline().resolvedFont(AppTextSize::large).pointSizeF(),
                     13 * 1.3 * 72.0 / 96.0);
    // 17.25 points stay 17.25 device-independent pixels.
    EXPECT_DOUBLE_EQ(AppFont::fixed(15).resolvedFont(AppTextSize::standard).pointSizeF(),
                     17.25 * 72.0 / 96.0);
    EXPECT_EQ(AppFont::body().resolvedFont(AppTextSize::standard).weight(), QFont::Normal);

    // Rounded and serif have no face of their own; monospaced is the desktop's fixed font.
    for (const FontDesign design : {FontDesign::rounded, FontDesign::serif}) {
        EXPECT_EQ(
            QFontInfo(AppFont::body().withDesign(design).resolvedFont(AppTextSize::small)).family(),
            QStringLiteral("DejaVu Sans"));
    }
    EXPECT_EQ(AppFont::body()
                  .withDesign(FontDesign::monospaced)
                  .resolvedFont(AppTextSize::small)
                  .family(),
              QFontDatabase::systemFont(QFontDatabase::FixedFont).family());

    // Equal-width digits are drawn, not chosen in the font: the size stays.
    EXPECT_EQ(AppFont::caption().withMonospacedDigits().resolvedFont(AppTextSize::large),
              AppFont::caption().resolvedFont(AppTextSize::large));
}

// The columns of ink of one line of text drawn at the left of an image.
std::pair<int, int> inkColumns(const QFont& font, const QString& text) {
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    drawWithMonospacedDigits(painter, QPointF(0, 40), text);
    painter.end();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST(MonospacedDigitsTest, DigitsTakeEqualCellsWhereTheFontsDigitsDiffer) {
    // Cabin's digits are proportional (its 1 is half as wide as its 0), DejaVu Sans's are not.
    const QFont proportional = brandFont(QFont::Normal, 20);
    ASSERT_FALSE(hasEqualWidthDigits(proportional));
    const QFont tabular = AppFont::body().resolvedFont(AppTextSize::standard);
    ASSERT_TRUE(hasEqualWidthDigits(tabular));
    for (const QFont& font : {proportional, tabular}) {
        EXPECT_DOUBLE_EQ(monospacedDigitsWidth(font, QStringLiteral("111")),
                         monospacedDigitsWidth(font, QStringLiteral("888")));
        EXPECT_DOUBLE_EQ(monospacedDigitsWidth(font, QStringLiteral("1 / 12")),
                         monospacedDigitsWidth(font, QStringLiteral("8 / 80")));
    }
    // What is drawn agrees with what is measured: the last 8 of "888" ends where the cells
    // say, and the 1s of "111" are centred in theirs rather than packed to the left.
    const auto ones = inkColumns(proportional, QStringLiteral("111"));
    const auto eights = inkColumns(proportional, QStringLiteral("888"));
    const qreal width = monospacedDigitsWidth(proportional, QStringLiteral("111"));
    EXPECT_LE(eights.second, width + 1);
    EXPECT_GT(ones.first, eights.first);
    EXPECT_LT(ones.second, eights.second);
    EXPECT_GT(ones.second, width * 2 / 3);
}

} // namespace
} // namespace vistrel
