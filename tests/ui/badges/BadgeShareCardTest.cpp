// The card of a badge as it is exported: its size, its empty corners, the same pixels each
// time, every badge in French and English; and the exported image itself, to look at.
#include "ui/badges/BadgeShareCard.h"

#include "support/ScreenPictures.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QTimeZone paris("Europe/Paris");

BadgeCardContent content(Badge badge, AppLanguage language) {
    BadgeCardContent made;
    made.badge = badge;
    made.unlockedAt = Date::fromDateTime(QDateTime(QDate(2026, 11, 13), QTime(15, 0), paris));
    made.language = language;
    made.zone = paris;
    return made;
}

class BadgeShareCardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }
};

TEST_F(BadgeShareCardTest, TheExportedImageIsASquareCardWithEmptyCorners) {
    for (const AppLanguage language : {AppLanguage::french, AppLanguage::english}) {
        for (const Badge badge : allBadges) {
            SCOPED_TRACE(rawValue(badge).toStdString() + " " + rawValue(language).toStdString());
            const QImage image = renderBadgeCard(content(badge, language));
            ASSERT_EQ(image.size(), QSize(1080, 1080));
            EXPECT_EQ(image.devicePixelRatio(), 2.0);
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(1079, 0), QPoint(0, 1079), QPoint(1079, 1079), QPoint(8, 8)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
            EXPECT_EQ(image.pixel(540, 40), qRgba(255, 255, 255, 255)) << "the card's white";
            EXPECT_GT(testing::distinctColours(image), 20) << "drawn, not blank";
        }
    }
    // The same card twice is the same picture, pixel for pixel; another badge is another.
    const QImage first = renderBadgeCard(content(Badge::multiSites, AppLanguage::french));
    EXPECT_EQ(first, renderBadgeCard(content(Badge::multiSites, AppLanguage::french)));
    EXPECT_NE(first, renderBadgeCard(content(Badge::safetyNet, AppLanguage::french)));
    EXPECT_NE(first, renderBadgeCard(content(Badge::multiSites, AppLanguage::english)));
}

TEST_F(BadgeShareCardTest, TheExportedImage) {
    const QImage image = renderBadgeCard(content(Badge::deployments1000, AppLanguage::french));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* shown = new QLabel;
    shown->setPixmap(QPixmap::fromImage(image));
    layout->addWidget(shown);
    window.setStyleSheet(QStringLiteral("background: #7f7f7f"));
    testing::pictureState(window, QStringLiteral("exported-png"), {});
}

} // namespace
} // namespace vistrel
