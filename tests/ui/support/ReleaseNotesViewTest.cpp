// The release notes: every release newest first, its date in the window's language, its notes.
#include "ui/support/ReleaseNotesView.h"

#include "app/AppVersion.h"
#include "app/ReleaseNote.h"
#include "support/ScreenPictures.h"
#include "ui/design/DesignEnvironment.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ReleaseNotesViewTest, ReleasesNewestFirstWithTheirDatesAndNotes) {
    testing::preparePictures();
    QWidget window;
    setEnvironmentLanguage(&window, AppLanguage::french);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new ReleaseNotesView(&window);
    layout->addWidget(view);
    window.resize(700, 620);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<QLabel*> versions = view->findChildren<QLabel*>(QStringLiteral("version"));
    const QList<QLabel*> dates = view->findChildren<QLabel*>(QStringLiteral("date"));
    ASSERT_EQ(versions.size(), 2);
    EXPECT_EQ(versions[0]->text(), QStringLiteral("Version 1.2.0"));
    EXPECT_EQ(versions[1]->text(), QStringLiteral("Version 1.1.0"));
    EXPECT_EQ(dates[0]->text(), releaseDateText(AppLanguage::french, QStringLiteral("2026-11-13")));
    EXPECT_EQ(dates[0]->text(), QStringLiteral("13 novembre 2026"));
    EXPECT_EQ(view->findChildren<QLabel*>(QStringLiteral("item")).size(), 12 + 18);
    testing::pictureStandardVariants(window, QStringLiteral("release-notes"));

    setEnvironmentLanguage(&window, AppLanguage::english);
    QCoreApplication::processEvents();
    EXPECT_EQ(dates[0]->text(), QStringLiteral("November 13, 2026"));
}

} // namespace
} // namespace vistrel
