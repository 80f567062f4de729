/*
 * Checks the design gallery in two ways. The first test runs the gallery program in a process of
 * its own and inspects the pictures it writes, one light and one dark for each family. The second
 * builds the same families inside the test process and checks which font each widget really gets.
 */
#include "GalleryPages.h"
#include "ui/design/VistrelWordmark.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DesignGalleryTest, DrawsEveryFamilyInBothLooksWithoutAWarning) {
    QTemporaryDir out;
    QTemporaryDir runtime; // Qt warns, fatally here, when it has no runtime folder
    ASSERT_TRUE(out.isValid() && runtime.isValid());
    // Qt also expects the runtime folder to be open to its owner only, and warns otherwise.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess gallery;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes any Qt warning abort the gallery, which then shows up below as an exit that is not
    // normal.
    environment.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    gallery.setProcessEnvironment(environment);
    gallery.setProcessChannelMode(QProcess::ForwardedChannels);
    gallery.start(QStringLiteral(VISTREL_DESIGN_GALLERY), {QStringLiteral("--out"), out.path()});
    ASSERT_TRUE(gallery.waitForFinished(120'000));
    ASSERT_EQ(gallery.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gallery.exitCode(), 0);

    const QStringList expected{
        QStringLiteral("native-buttons"),
        QStringLiteral("brand-buttons"),
        QStringLiteral("cards"),
        QStringLiteral("pills"),
        QStringLiteral("paging"),
        QStringLiteral("change-pagination"),
        QStringLiteral("tabs"),
        QStringLiteral("glyphs"),
        QStringLiteral("symbols"),
        QStringLiteral("glyph-buttons"),
        QStringLiteral("text-styles"),
        QStringLiteral("colours"),
        QStringLiteral("switches"),
        QStringLiteral("busy-indicators"),
        QStringLiteral("banners"),
        QStringLiteral("path-fields"),
        QStringLiteral("file-dialogs"),
        QStringLiteral("deployment-pieces"),
        QStringLiteral("deployment-actions"),
        QStringLiteral("page-parts"),
        QStringLiteral("profile-parts"),
    };
    const QDir folder(out.path());
    // The count, 21 families × 2 looks = 42, catches a picture that is not in the list; the loop
    // catches one that is missing.
    EXPECT_EQ(folder.entryList({QStringLiteral("*.png")}, QDir::Files).size(), expected.size() * 2);
    for (const QString& family : expected) {
        const QImage light(folder.filePath(family + QStringLiteral("-light.png")));
        const QImage dark(folder.filePath(family + QStringLiteral("-dark.png")));
        // Stops here if a picture is missing or unreadable, since reading pixels from a null image
        // is not valid.
        ASSERT_FALSE(light.isNull()) << family.toStdString();
        ASSERT_FALSE(dark.isNull()) << family.toStdString();
        EXPECT_GT(light.width(), 100);
        EXPECT_GT(light.height(), 50);
        EXPECT_NE(light, dark) << family.toStdString();
        // The look reaches the page itself, not only its widgets.
        EXPECT_GT(qGray(light.pixel(2, 2)), 128) << family.toStdString();
        EXPECT_LT(qGray(dark.pixel(2, 2)), 128) << family.toStdString();
    }
}

TEST(DesignGalleryTest, TheWordmarkIsCabinAndEveryTextTheInterfaceFont) {
    // Must come first: the font read on the next line is the one this call sets up.
    gallery::prepareApplication();
    const QString interfaceFamily = QFontInfo(QGuiApplication::font()).family();
    ASSERT_EQ(interfaceFamily, QStringLiteral("DejaVu Sans"));
    int wordmarks = 0;
    for (const gallery::Family& family : gallery::families()) {
        // The caller owns the page that build() returns, and it is deleted before the next family
        // is built.
        std::unique_ptr<QWidget> page(family.build());
        for (const QWidget* widget : page->findChildren<QWidget*>()) {
            // Wordmarks have lettering of their own, so they are counted and left out of the font
            // check.
            if (qobject_cast<const VistrelWordmark*>(widget) != nullptr) {
                ++wordmarks;
                continue;
            }
            // QFontInfo gives the font actually in use, not the one asked for, so a family that is
            // not installed would appear here as its substitute.
            EXPECT_EQ(QFontInfo(widget->font()).family(), interfaceFamily)
                << family.name.toStdString() << " " << widget->metaObject()->className();
        }
    }
    // Shows that the exception above was really met, and that the pages do contain wordmarks.
    EXPECT_GE(wordmarks, 3);
    EXPECT_EQ(QFontInfo(VistrelWordmark::letteringFont()).family(), QStringLiteral("Cabin"));
}

} // namespace
} // namespace vistrel
