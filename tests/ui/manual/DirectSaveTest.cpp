// What a file manager's Direct Save answer may name: a file of this computer, by an absolute
// path, under one valid last name. Anything else is answered "E" and nothing is written.
#include "ui/manual/DirectSaveDrag.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DirectSaveTest, OnlyAFileOfThisComputerUnderOneValidNameIsTaken) {
    const QString host = QStringLiteral("atelier");
    const QByteArray tooLong(256, 'a');
    const struct {
        QByteArray uri;
        const char* file; // none: refused
    } cases[] = {
        {"file:///home/ada/Bureau/robots.txt", "/home/ada/Bureau/robots.txt"},
        {"file://localhost/tmp/a.txt", "/tmp/a.txt"},
        {"file://ATELIER/tmp/a.txt", "/tmp/a.txt"},
        {"file:///tmp/caf%C3%A9%20menu.txt", "/tmp/café menu.txt"},
        {"file:///tmp//a.txt", "/tmp/a.txt"},
        // As some targets end it.
        {QByteArray("file:///tmp/a.txt\n"), "/tmp/a.txt"},
        {QByteArray("file:///tmp/a.txt\0", 18), "/tmp/a.txt"},
        {"file:///tmp/" + tooLong, nullptr},
        // Another computer, another scheme, a relative place.
        {"file://elsewhere.example.org/tmp/a.txt", nullptr},
        {"http://example.org/a.txt", nullptr},
        {"smb://atelier/share/a.txt", nullptr},
        {"file:tmp/a.txt", nullptr},
        {"file://ada@localhost/tmp/a.txt", nullptr},
        {"file://localhost:22/tmp/a.txt", nullptr},
        {"file:///tmp/a.txt?x=1", nullptr},
        {"file:///tmp/a.txt#top", nullptr},
        // Climbing out, hidden separators, no last name.
        {"file:///tmp/../etc/passwd", nullptr},
        {"file:///tmp/%2E%2E/etc/passwd", nullptr},
        {"file:///tmp/a%2Fb.txt", nullptr},
        {"file:///tmp/a%5Cb.txt", nullptr},
        {"file:///tmp/a%00b.txt", nullptr},
        {"file:///tmp/a%0Ab.txt", nullptr},
        {"file:///tmp/", nullptr},
        {"file:///tmp/.", nullptr},
        {"file:///tmp/..", nullptr},
        {"file:///", nullptr},
        {"", nullptr},
        {"not a uri at all", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> file = directSaveFile(c.uri, host);
        if (c.file)
            EXPECT_EQ(file, QString::fromUtf8(c.file)) << c.uri.toStdString();
        else
            EXPECT_FALSE(file) << c.uri.toStdString() << " gave "
                               << file.value_or(QString()).toStdString();
    }
    // The longest name a file may take is taken.
    EXPECT_EQ(directSaveFile("file:///tmp/" + QByteArray(255, 'a'), host),
              QStringLiteral("/tmp/") + QString(255, u'a'));
}

TEST(DirectSaveTest, ARefusedPlaceIsShownWithoutItsControlCharacters) {
    EXPECT_EQ(shownDirectSavePlace("http://example.org/a\x07"
                                   "b\nc"),
              QStringLiteral("http://example.org/a\uFFFDb\uFFFDc"));
    // Written as given, never read as markup, and cut at a reasonable length.
    EXPECT_EQ(shownDirectSavePlace("<b>%1</b>"), QStringLiteral("<b>%1</b>"));
    EXPECT_EQ(shownDirectSavePlace(QByteArray(5000, 'a')).size(), 1024);
}

} // namespace
} // namespace vistrel
