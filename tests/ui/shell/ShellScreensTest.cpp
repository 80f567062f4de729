// Pictures of the shell's screens on a real X server (scripts/with-xvfb), 1440 × 900, in the
// light and dark looks, each with its widget tree beside it, checked against the structure a
// person expects to see. They are kept in $VISTREL_SCREENS_OUT (else screens/ in the build
// folder of these tests) for a person to look at.
#include "app/AppModelFixture.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/DesignSetup.h"
#include "ui/shell/AppController.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/RootLayout.h"
#include "ui/shell/RootView.h"
#include "ui/shell/ScreenPictures.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/StatusPanel.h"
#include "ui/shell/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QSize windowSize(1440, 900);

class ShellScreensTest : public ::testing::TestWithParam<AppAppearance> {
protected:
    static void SetUpTestSuite() { installDesign(*qApp); }

    void SetUp() override {
        applyAppearance(*qApp, GetParam(), false);
        folder = testing::picturesFolder(QStringLiteral(VISTREL_SCREENS_FALLBACK));
    }

    QString look() const {
        return GetParam() == AppAppearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
    }

    // Shows the window at the pictures' size and waits until the X server has drawn it.
    static void present(QWidget& window) {
        window.resize(windowSize);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    static void expectDrawn(const QImage& image, const QString& name) {
        EXPECT_EQ(image.size(), windowSize) << name.toStdString();
        EXPECT_GT(testing::distinctColours(image), 20) << name.toStdString() << " looks blank";
    }

    testing::ModelServices services;
    std::unique_ptr<AppModel> model = services.makeModel();
    WindowRegistry windows;
    MessageBoxQuitPrompts prompts;
    QuitFlow quit{*model, prompts};
    AppController controller{*model, windows, quit};
    QString folder;
};

TEST_P(ShellScreensTest, EachSectionShowsTheSidebarAndItsPlaceholder) {
    MainWindow window(*model);
    auto* root = new RootView(*model, controller);
    window.setCentralWidget(root);
    present(window);
    const auto& rows = rootLayout::sectionRows();
    for (const rootLayout::SectionRow& row : rows) {
        model->setSelectedSection(row.section);
        QCoreApplication::processEvents();
        const QString name =
            QStringLiteral("section-%1-%2").arg(static_cast<int>(row.section) + 1).arg(look());
        const QImage image = testing::writePicture(window, folder, name);
        expectDrawn(image, name);

        const QListWidget* list = root->findChild<QListWidget*>(QStringLiteral("sections"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 6);
        QStringList titles;
        for (int index = 0; index < list->count(); ++index)
            titles << list->item(index)->text();
        EXPECT_EQ(titles,
                  (QStringList{QStringLiteral("Auto-déploiement"),
                               QStringLiteral("Déploiement manuel"), QStringLiteral("Historique"),
                               QStringLiteral("Profils"), QString(), QStringLiteral("Réglages")}));
        EXPECT_EQ(list->item(4)->flags(), Qt::NoItemFlags) << "the divider";
        EXPECT_NE(list->findChild<QWidget*>(QStringLiteral("divider")), nullptr);
        EXPECT_EQ(list->currentItem()->text(), row.title);
        const auto* version = root->findChild<QLabel*>(QStringLiteral("version"));
        ASSERT_NE(version, nullptr);
        EXPECT_TRUE(version->text().startsWith(QStringLiteral("Version ")))
            << version->text().toStdString();
        EXPECT_TRUE(version->isVisible());
        const QWidget* page = root->sectionPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), rawValue(row.section));
        const auto* placeholder = page->findChild<QLabel*>(QStringLiteral("placeholder"));
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->text(), QStringLiteral("Cet écran n’est pas encore disponible."));
        EXPECT_TRUE(placeholder->isVisible());
        // The sidebar starts at its ideal width, the section fills the rest.
        EXPECT_EQ(root->sidebar()->width(), rootLayout::sidebarIdealWidth);
        EXPECT_FALSE(root->topBand()->isVisible());
    }
}

TEST_P(ShellScreensTest, TheTrayPanelShowsTheProfileTheWorkAndItsButtons) {
    StatusPanel panel(*model, controller);
    panel.showAt(QPoint(1200, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const QString name = QStringLiteral("tray-panel-") + look();
    const QImage image = testing::writePicture(panel, folder, name);
    EXPECT_EQ(image.size(), panel.size());
    EXPECT_GT(testing::distinctColours(image), 20) << "blank";
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("profile"))->text(),
              QStringLiteral("Aucun profil enregistré"));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("percent"))->text(), QStringLiteral("0 %"));
    EXPECT_GE(panel.width(), 400);
}

INSTANTIATE_TEST_SUITE_P(Looks, ShellScreensTest,
                         ::testing::Values(AppAppearance::light, AppAppearance::dark),
                         [](const auto& info) {
                             return info.param == AppAppearance::dark ? "dark" : "light";
                         });

} // namespace
} // namespace vistrel
