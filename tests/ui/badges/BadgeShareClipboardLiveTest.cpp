// A card shared onto the desktop's clipboard, on a private X server (scripts/with-xvfb): its
// menu's "Copier l’image" chosen with the pointer, then another X client (ClipboardPngReader)
// reads the PNG off the clipboard while this program still owns it.
#include "BadgesSheetFixture.h"
#include "platform/DesktopFileSharing.h"
#include "ui/badges/BadgeCardDetail.h"

#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace vistrel {
namespace {

class BadgeShareClipboardLive : public testing::BadgesSheetFixture {
protected:
    BadgeShareClipboardLive() {
        fileSharing = std::make_shared<DesktopFileSharing>(fakes.services.workers, nullptr);
    }
};

TEST_F(BadgeShareClipboardLive, CopyingTheCardPutsItsPngOnTheDesktopsClipboard) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under with-xvfb";
    earn({Badge::multiSites});
    open(Badge::multiSites);
    BadgeCardDetail* detail = sheet->detail();
    QMenu* menu = detail->shareMenu();
    detail->shareButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 20000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("copyImage"));
    ASSERT_TRUE(copy);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 20000));

    QTemporaryDir folder;
    const QString read = folder.filePath(QStringLiteral("read.png"));
    QProcess reader;
    reader.start(QStringLiteral(VISTREL_CLIPBOARD_READER), {read});
    // The events turn meanwhile: this program answers the reader's request for the PNG.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 20000));
    ASSERT_EQ(reader.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    QFile readBack(read);
    ASSERT_TRUE(readBack.open(QIODevice::ReadOnly));
    const QImage pasted = QImage::fromData(readBack.readAll(), "PNG");
    ASSERT_TRUE(viewModel->sharedCardFile());
    const QImage shared(*viewModel->sharedCardFile());
    ASSERT_EQ(pasted.size(), QSize(1080, 1080));
    EXPECT_EQ(pasted.convertToFormat(QImage::Format_ARGB32),
              shared.convertToFormat(QImage::Format_ARGB32));
}

} // namespace
} // namespace vistrel
