#include "ui/shell/FeedbackImagePicking.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Answers the open panel once it is up, as a user would.
void whenThePanelIsUp(std::function<void(QFileDialog&)> answer, int triesLeft = 200) {
    QTimer::singleShot(10, [answer = std::move(answer), triesLeft] {
        auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (panel)
            answer(*panel);
        else if (triesLeft > 0)
            whenThePanelIsUp(answer, triesLeft - 1);
    });
}

TEST(FeedbackImagePickingTest, ThePanelGivesTheChosenImagesInItsOrder) {
    QTemporaryDir folder;
    for (const char* name : {"one.png", "two.JPG", "three.heic", "notes.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList filters;
    whenThePanelIsUp([&](QFileDialog& panel) {
        filters = panel.nameFilters();
        EXPECT_EQ(panel.fileMode(), QFileDialog::ExistingFiles) << "several files, no folder";
        panel.setDirectory(folder.path());
        panel.selectFile(QStringLiteral("\"three.heic\" \"one.png\""));
        QMetaObject::invokeMethod(&panel, "accept");
    });
    EXPECT_EQ(chooseFeedbackImageFiles(),
              QStringList({folder.filePath(QStringLiteral("three.heic")),
                           folder.filePath(QStringLiteral("one.png"))}));
    ASSERT_EQ(filters.size(), 1);
    for (const char* pattern : {"*.png", "*.JPG", "*.jpeg", "*.heic", "*.HEIF"})
        EXPECT_TRUE(filters.at(0).contains(QString::fromLatin1(pattern))) << pattern;
    EXPECT_FALSE(filters.at(0).contains(QStringLiteral("tif")));

    whenThePanelIsUp([](QFileDialog& panel) { panel.reject(); });
    EXPECT_EQ(chooseFeedbackImageFiles(), QStringList()) << "cancelled";
}

TEST(FeedbackImagePickingTest, TheClipboardIsTheApplicationsOwn) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), QByteArray("png bytes"));
    QGuiApplication::clipboard()->setMimeData(data);
    const QMimeData* read = systemClipboardContent();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data(QStringLiteral("image/png")), QByteArray("png bytes"));
}

} // namespace
} // namespace vistrel
