// The in-place path editor as the folders page will show it: being edited with its text
// selected, and a long path at rest, cut in the middle, in each look and language.
#include "support/ScreenPictures.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/EditableDeploymentPathField.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(PathFieldPicturesTest, EditingAndAtRest) {
    testing::preparePictures();
    QWidget window;
    auto* form = new QFormLayout(&window);
    auto* editing = new EditableDeploymentPathField(QStringLiteral("/home/ada/Sites/atelier"));
    auto* resting = new EditableDeploymentPathField(
        QStringLiteral("/home/ada/Sites/un-projet-au-nom-long/public/assets/images/2024/galerie/"
                       "originaux"));
    form->addRow(QStringLiteral("Dossier local source"), editing);
    form->addRow(QStringLiteral("Dossier distant"), resting);
    window.resize(560, 120);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Both ask for the focus as they show; the second, then the first again, as a user
    // who left one edit for the other.
    ASSERT_TRUE(QTest::qWaitFor([&] { return resting->hasFocus(); }, 5000));
    editing->setFocus();
    editing->selectAll();
    EXPECT_TRUE(resting->isFinished());
    EXPECT_FALSE(editing->isFinished());
    testing::pictureStandardVariants(window, QStringLiteral("editing"));
    testing::pictureStandardVariants(window, QStringLiteral("editing"), AppTextSize::large);
}

} // namespace
} // namespace vistrel
