/*
 * Checks that systemClipboardContent reads the clipboard of QGuiApplication, by putting image data
 * there and reading the same bytes back.
 */
#include "ui/shell/FeedbackImagePicking.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(FeedbackImagePickingTest, TheClipboardIsTheApplicationsOwn) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), QByteArray("png bytes"));
    // The clipboard takes ownership of data, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    const QMimeData* read = systemClipboardContent();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data(QStringLiteral("image/png")), QByteArray("png bytes"));
}

} // namespace
} // namespace vistrel
