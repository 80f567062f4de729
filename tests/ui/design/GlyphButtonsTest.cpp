/*
 * Checks the size hints, label colours and pointer behaviour of the two glyph button widgets. The
 * first test only asks the buttons for values, so its window is never shown, while the second
 * shows its window and sends mouse and enter events. Each button is a child of a window on the
 * stack, which deletes it when the test ends.
 */
#include "ui/design/DesignPalette.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/PointerEvents.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::enter;

TEST(GlyphButtonsTest, ActionButtonsKeepTheirMinimumAndGrowWithTheTitle) {
    QWidget window;
    window.setPalette(lightPalette());
    auto* iconOnly = new ManualActionButton(ManualGlyph::settings, DesignColor::brandBlue,
                                            QStringLiteral("Réglages"), false, &window);
    auto* titled =
        new ManualActionButton(ManualGlyph::upload, DesignColor::brandBlue,
                               QStringLiteral("Envoyer les fichiers choisis"), true, &window);
    EXPECT_GE(iconOnly->sizeHint().width(), 35);
    EXPECT_GE(iconOnly->sizeHint().height(), 35);
    const int text = QFontMetrics(titled->font()).horizontalAdvance(titled->toolTip());
    // The width is exact, 44 pixels plus the title, so a changed margin fails here even when the
    // minimum of 35 still holds. The title is measured through toolTip(), which must therefore
    // carry the same text.
    EXPECT_EQ(titled->sizeHint().width(), 10 + 18 + 6 + text + 10);
    EXPECT_GE(titled->sizeHint().height(), 35);

    // The title is written in the colour's text entry, which reads on the tint. Only a
    // disabled save button turns secondary; the others keep their colour.
    auto* save = new ManualActionButton(ManualGlyph::save, DesignColor::brandBlue,
                                        QStringLiteral("Enregistrer"), true, &window);
    const QColor blue = designColor(DesignColor::accentText, false);
    EXPECT_EQ(save->labelColor(), blue);
    save->setEnabled(false);
    titled->setEnabled(false);
    EXPECT_EQ(save->labelColor(), designColor(DesignColor::secondaryLabel, false));
    EXPECT_EQ(titled->labelColor(), blue);
}

TEST(GlyphButtonsTest, RoundButtonsAnswerInsideTheirCircleAndOnlyWhileEnabled) {
    QWidget window;
    auto* round = new ManualRoundButton(ManualGlyph::plus, DesignColor::brandGreen,
                                        QStringLiteral("Ajouter"), 40, &window);
    // No layout places the button, so it takes its hinted 40 by 40 here; the points clicked below
    // count on that size.
    round->resize(round->sizeHint());
    window.show();
    EXPECT_EQ(round->sizeHint(), QSize(40, 40));
    EXPECT_EQ(round->toolTip(), QStringLiteral("Ajouter"));
    int clicks = 0;
    QObject::connect(round, &QAbstractButton::clicked, [&] { ++clicks; });
    // From the centre (20, 20) this point is about 25.5 pixels away, beyond the radius of 20.
    QTest::mouseClick(round, Qt::LeftButton, {}, QPoint(2, 2)); // a corner, outside the circle
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(round, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);

    enter(round);
    EXPECT_TRUE(round->isHovered());
    round->setEnabled(false);
    EXPECT_FALSE(round->isHovered());
    // The hovered flag drops at once, but the hover amount may take time to reach 0, hence the
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return round->hoverAmount() == 0; }, 5000));
}

} // namespace
} // namespace vistrel
