/*
 * Checks the drawing chain from path text to finished image: parsing of vector path data, the
 * tables of glyphs and symbols, the choice of glyph, label and colour for a file, and the pixmaps
 * kept for reuse. The parser tests compare exact path elements where only moves and lines arise,
 * and bounds and end points where arcs do. The glyph tests walk the whole enumerations, so a new
 * entry is checked without touching them, except in the lists written out by hand.
 */
#include "rules/ProtectionRule.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ManualGlyph.h"
#include "ui/design/Symbol.h"
#include "ui/design/VectorPath.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A path element with its type first, so that the expected lists below read like the commands they
// stand for.
struct Element {
    QPainterPath::ElementType type;
    double x, y;
};

std::vector<Element> elements(const QPainterPath& path) {
    std::vector<Element> result;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        result.push_back({e.type, e.x, e.y});
    }
    return result;
}

// An empty path passes: data that cannot be read may leave nothing, and only an infinite or NaN
// coordinate counts as a failure.
bool allFinite(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

// Only moves and lines have a short name, so data given to expectElements must not produce curves;
// real arcs are checked by their bounds instead.
constexpr auto move = QPainterPath::MoveToElement;
constexpr auto line = QPainterPath::LineToElement;

// The size is asserted before the loop because actual[i] would otherwise run past the end when the
// parser gives too few elements. A failed ASSERT leaves this helper only, so the calls after it in
// the test still run.
void expectElements(const char* data, std::initializer_list<Element> expected) {
    const std::vector<Element> actual = elements(parseVectorPath(QString::fromLatin1(data)));
    ASSERT_EQ(actual.size(), expected.size()) << data;
    std::size_t i = 0;
    for (const Element& e : expected) {
        EXPECT_EQ(actual[i].type, e.type) << data << " element " << i;
        EXPECT_NEAR(actual[i].x, e.x, 1e-9) << data << " element " << i;
        EXPECT_NEAR(actual[i].y, e.y, 1e-9) << data << " element " << i;
        ++i;
    }
}

TEST(VectorPathTest, CommandsRepetitionAndTokens) {
    // Further pairs after a move are lines. With the small letter they are offsets from the point
    // reached: 1 + 3 = 4 and 2 + 4 = 6.
    expectElements("M1 2 3 4", {{move, 1, 2}, {line, 3, 4}});
    expectElements("m1 2 3 4", {{move, 1, 2}, {line, 4, 6}});
    // An arc with a radius of 0 becomes a straight line to its end point.
    expectElements("M0 0 A0 5 0 0 1 10 10", {{move, 0, 0}, {line, 10, 10}});
    // L needs two numbers; with the second one missing the line is dropped and the move before it
    // stays.
    expectElements("M0 0 L5", {{move, 0, 0}});
    // Closing adds the line back to (0, 0). The stray 7 after Z belongs to no command and is
    // skipped, and the parse goes on with the next move.
    expectElements("M0 0 L1 1 Z 7 M2 2 L3 3",
                   {{move, 0, 0}, {line, 1, 1}, {line, 0, 0}, {move, 2, 2}, {line, 3, 3}});
    // "1.704.706" is two numbers, "1-2-2" three; commas and spaces only separate.
    expectElements("M1.704.706L1-2", {{move, 1.704, 0.706}, {line, 1, -2}});
    // Commands with one number keep the other coordinate: h3 gives x = 1 + 3 = 4, v-4 gives y = 2
    // - 4 = -2, then H0 and V.5 set x and y outright.
    expectElements("M1,2h3v-4H0V.5",
                   {{move, 1, 2}, {line, 4, 2}, {line, 4, -2}, {line, 0, -2}, {line, 0, 0.5}});
    // A repeated relative pair counts from the point just reached, not from the start of the
    // command: (4, 6) plus (1, 1) is (5, 7).
    expectElements("M1 2l3 4 1 1", {{move, 1, 2}, {line, 4, 6}, {line, 5, 7}});
    expectElements("M1e1 2E-1", {{move, 10, 0.2}});
    // A closing command at the very end still closes.
    expectElements("M7 7h10v10H7Z",
                   {{move, 7, 7}, {line, 17, 7}, {line, 17, 17}, {line, 7, 17}, {line, 7, 7}});
    // A letter where a number belongs reads as 0; an unknown command draws nothing and
    // takes a token per step.
    expectElements("M3 X L4 4", {{move, 3, 0}, {line, 4, 4}});
    expectElements("M1 1 Q 9 9 L2 2", {{move, 1, 1}, {line, 2, 2}});
    expectElements("", {});
    expectElements("M", {});
}

TEST(VectorPathTest, ArcsEndOnTheirEndPoint) {
    // Two half circles, 20 to the right and 20 back, around the centre (12, 12) with a radius of
    // 10. Left and right are end points of the arcs and so get a tight tolerance; top and bottom
    // lie on the curves between them and get a wider one.
    const QPainterPath circle = parseVectorPath(u"M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0");
    EXPECT_NEAR(circle.boundingRect().left(), 2, 1e-6);
    EXPECT_NEAR(circle.boundingRect().right(), 22, 1e-6);
    EXPECT_NEAR(circle.boundingRect().top(), 2, 0.05);
    EXPECT_NEAR(circle.boundingRect().bottom(), 22, 0.05);
    EXPECT_EQ(circle.currentPosition(), QPointF(2, 12));
    // Radii too small for the distance are scaled up: a half circle through both points.
    const QPainterPath half = parseVectorPath(u"M0 0A1 1 0 0 1 10 0");
    EXPECT_EQ(half.currentPosition(), QPointF(10, 0));
    // The points are 10 apart, so the radius of 1 has to grow to 5, which is then the height of
    // the half circle.
    EXPECT_NEAR(half.boundingRect().height(), 5, 0.05);
}

TEST(VectorPathTest, HostileDataNeverFailsHangsOrGivesAnInfinitePoint) {
    // Each round adds 11 tokens, two letters and nine numbers, so the text holds 275,000 of them.
    // A parser whose work grows with the square of the length would show in the timer below.
    QString manyTokens;
    for (int i = 0; i < 25'000; ++i)
        manyTokens += QStringLiteral("L%1 %2a3 3 0 1 1 1 1").arg(i % 24).arg((i * 7) % 24);
    // Finite numbers can still overflow on the way: in the case with 1e308, the relative line adds
    // 1e308 to 1e308, which is more than a double holds. The arcs use radii and distances whose
    // squares overflow or vanish to 0, and an angle far beyond a full turn.
    const QString cases[] = {
        QString(),
        QStringLiteral("MLHVCAZ qwerty"),
        QStringLiteral("M1e99999 2"),
        QStringLiteral("M1 1L1e99999 3L4 4"),
        QStringLiteral("M-1e308 1e308 l1e308 1e308"),
        QStringLiteral("M0 0A1e300 1e300 45 1 1 10 10"),
        QStringLiteral("M0 0A1e-300 1e-300 0 1 1 1e-300 0"),
        QStringLiteral("M0 0A5 5 1e300 1 0 3 3"),
        QStringLiteral("M0 0A5 5 0 1 0 1e-320 1e-320"),
        QStringLiteral("M0 0A1e200 1 0 0 0 1 1e200"),
        QStringLiteral("Z Z 1 2 3 z"),
        QStringLiteral("...---+++eee"),
        manyTokens,
    };
    for (const QString& data : cases) {
        QElapsedTimer timer;
        timer.start();
        const QPainterPath path = parseVectorPath(data);
        EXPECT_TRUE(allFinite(path)) << data.left(60).toStdString();
        // A bound for a hang, far above what any machine needs.
        EXPECT_LT(timer.elapsed(), 20'000);
    }
    // A non-finite number ends the parse where a missing one would.
    expectElements("M1 1L1e99999 3L4 4", {{move, 1, 1}});
    // Here the bad number sits in the first move, so not even a starting point is left.
    EXPECT_TRUE(parseVectorPath(u"M1e99999 2").isEmpty());
}

// Every icon a rule can name is drawn: the built-ins, each legacy area, each category and
// kind, and the categories' own; an unknown name would leave a row without its icon.
TEST(GlyphTest, EveryRuleIconIsASymbol) {
    // The names are gathered first and looked up in one loop at the end; duplicates do no harm.
    QStringList names;
    for (const ProtectionRule& rule : builtInProtectionRules())
        names << rule.symbolName();
    // A legacy area is asked in both ways, through a rule that carries it and directly by
    // symbolName(area).
    for (const ProtectedArea area : allProtectedAreas) {
        ProtectionRule rule;
        rule.id = QStringLiteral("legacy.x");
        rule.legacyArea = area;
        names << rule.symbolName() << symbolName(area);
    }
    // Categories and kinds are listed by hand, 5 by 5 rules in all. A value added to either
    // enumeration has to be added here too, or its icon goes unchecked.
    for (const auto category : {ProtectionCategory::security, ProtectionCategory::siteData,
                                ProtectionCategory::clientData, ProtectionCategory::activity,
                                ProtectionCategory::archives}) {
        // A category may have no icon of its own; its rules must still name one, which the inner
        // loop checks.
        if (const std::optional<QString> own = categorySymbolName(category))
            names << *own;
        for (const auto kind : {ProtectionRuleKind::exactFile, ProtectionRuleKind::directoryPath,
                                ProtectionRuleKind::directoryName, ProtectionRuleKind::fileName,
                                ProtectionRuleKind::fileExtension}) {
            ProtectionRule rule;
            rule.id = QStringLiteral("custom.x");
            rule.category = category;
            rule.kind = kind;
            names << rule.symbolName();
        }
    }
    for (const QString& name : names)
        EXPECT_TRUE(symbolFromRawValue(name)) << name.toStdString();
}

TEST(GlyphTest, EveryGlyphAndSymbolStaysInsideTheBox) {
    const QRectF box(0, 0, 24, 24);
    // With that margin a path has to lie between 1 and 23 on both axes. An empty path passes
    // because a symbol may have only a stroke or only a fill.
    const auto inside = [&](const QPainterPath& path) {
        // Half the line width of 2 around every line.
        return path.isEmpty() || box.contains(path.boundingRect().adjusted(-1, -1, 1, 1));
    };
    for (const ManualGlyph glyph : allManualGlyphs()) {
        const GlyphDrawing& drawing = glyphDrawing(glyph);
        EXPECT_FALSE(drawing.stroke.isEmpty()) << rawValue(glyph).toStdString();
        EXPECT_TRUE(inside(drawing.stroke)) << rawValue(glyph).toStdString();
        // The way there and back also catches two glyphs that share a name, since the lookup could
        // return only one of them.
        EXPECT_EQ(manualGlyphFromRawValue(rawValue(glyph)), glyph);
    }
    for (const Symbol symbol : allSymbols()) {
        const GlyphDrawing& drawing = symbolDrawing(symbol);
        const std::string name = rawValue(symbol).toStdString();
        EXPECT_FALSE(drawing.stroke.isEmpty() && drawing.fill.isEmpty()) << name;
        EXPECT_TRUE(inside(drawing.stroke) && inside(drawing.fill)) << name;
        // The name and the drawing must agree: a symbol has a fill exactly when its name ends in
        // ".fill".
        EXPECT_EQ(drawing.fill.isEmpty(), !rawValue(symbol).endsWith(QLatin1String(".fill")))
            << name;
        EXPECT_EQ(symbolFromRawValue(rawValue(symbol)), symbol);
    }
    // Each name where the table and the enumeration can fall out of step: the ends of each
    // screen's group. One entry out of place shifts every symbol after it.
    const std::pair<Symbol, const char*> named[] = {
        {Symbol::chevronLeft, "chevron.left"},
        {Symbol::arrowTriangle2Circlepath, "arrow.triangle.2.circlepath"},
        {Symbol::minusCircle, "minus.circle"},
        {Symbol::square, "square"},
        {Symbol::xmarkCircleFill, "xmark.circle.fill"},
        {Symbol::folderBadgePlus, "folder.badge.plus"},
        {Symbol::squareAndArrowUp, "square.and.arrow.up"},
        {Symbol::squareStack3dUp, "square.stack.3d.up"},
        {Symbol::exclamationmarkArrowTriangle2Circlepath,
         "exclamationmark.arrow.triangle.2.circlepath"},
        {Symbol::xmark, "xmark"},
        {Symbol::keyboard, "keyboard"},
        {Symbol::pencil, "pencil"},
    };
    for (const auto& [symbol, name] : named)
        EXPECT_EQ(rawValue(symbol), QString::fromLatin1(name));
    // A name outside the tables gives no value at all rather than some default drawing.
    EXPECT_FALSE(symbolFromRawValue(QStringLiteral("chevron.up.chevron.down")));
    EXPECT_FALSE(manualGlyphFromRawValue(QStringLiteral("File")));
}

TEST(GlyphTest, ItemsTakeTheirGlyphLabelAndColour) {
    const auto item = [](const char* path, SnapshotKind kind = SnapshotKind::regularFile) {
        FileSnapshot snapshot;
        snapshot.relativePath = QString::fromUtf8(path);
        snapshot.kind = kind;
        return snapshot;
    };
    // The rows fix which property wins. A directory is a folder even when named photos.zip, while
    // a link keeps the glyph and colour of its extension and changes only its label. Extensions
    // ignore case and the last one counts, as in site.tar.gz and app.min.js, yet .eslintrc.json is
    // configuration. A name without an extension, or ending in a dot, is a plain file. Only the
    // folder has two different colours.
    const struct {
        FileSnapshot item;
        ManualGlyph glyph;
        const char* label;
        DesignColor blueFolders, yellowFolders;
    } cases[] = {
        {item("photos.zip", SnapshotKind::directory), ManualGlyph::folder, "Dossier",
         DesignColor::systemBlue, DesignColor::systemYellow},
        {item("a/photo.png", SnapshotKind::symbolicLink), ManualGlyph::image, "Lien symbolique",
         DesignColor::systemPink, DesignColor::systemPink},
        {item("REPORT.PDF"), ManualGlyph::pdf, "PDF", DesignColor::systemRed,
         DesignColor::systemRed},
        {item(".htaccess"), ManualGlyph::configuration, "Configuration", DesignColor::systemGray,
         DesignColor::systemGray},
        {item("web/.eslintrc.json"), ManualGlyph::configuration, "Configuration",
         DesignColor::systemGray, DesignColor::systemGray},
        {item("Makefile"), ManualGlyph::file, "Fichier", DesignColor::secondaryLabel,
         DesignColor::secondaryLabel},
        {item("site.tar.gz"), ManualGlyph::archive, "Archive", DesignColor::systemBrown,
         DesignColor::systemBrown},
        {item("app.min.js"), ManualGlyph::source, "Code source", DesignColor::systemPurple,
         DesignColor::systemPurple},
        {item("index.HTML"), ManualGlyph::web, "Page web", DesignColor::systemOrange,
         DesignColor::systemOrange},
        {item("clip.webm"), ManualGlyph::video, "Vidéo", DesignColor::systemPurple,
         DesignColor::systemPurple},
        {item("notes.txt"), ManualGlyph::document, "Document", DesignColor::systemBlue,
         DesignColor::systemBlue},
        {item("song.flac"), ManualGlyph::audio, "Audio", DesignColor::systemTeal,
         DesignColor::systemTeal},
        {item("inter.woff2"), ManualGlyph::font, "Police d’écriture", DesignColor::systemIndigo,
         DesignColor::systemIndigo},
        {item("trailing."), ManualGlyph::file, "Fichier", DesignColor::secondaryLabel,
         DesignColor::secondaryLabel},
    };
    for (const auto& c : cases) {
        const std::string name = c.item.relativePath.toStdString();
        EXPECT_EQ(manualGlyph(c.item), c.glyph) << name;
        EXPECT_EQ(kindLabel(c.item), QString::fromUtf8(c.label)) << name;
        EXPECT_EQ(glyphColor(c.item, ManualFolderColor::macOSBlue), c.blueFolders) << name;
        EXPECT_EQ(glyphColor(c.item, ManualFolderColor::windowsYellow), c.yellowFolders) << name;
    }
}

TEST(GlyphTest, ImagesAreDrawnOnceAndKeptByGlyphColourSizeAndRatio) {
    // The size is given in logical pixels: 16 by 16 at a ratio of 2 is an image of 32 by 32.
    const QPixmap first = glyphPixmap(ManualGlyph::folder, Qt::red, QSize(16, 16), 2);
    EXPECT_EQ(first.size(), QSize(32, 32));
    EXPECT_EQ(first.devicePixelRatio(), 2);
    // Equal cache keys mean that both pixmaps share the same image data, so the second call did
    // not draw again.
    EXPECT_EQ(glyphPixmap(ManualGlyph::folder, Qt::red, QSize(16, 16), 2).cacheKey(),
              first.cacheKey());
    // The first four differ from the first image in one respect each: colour, size, ratio, glyph.
    // The last has the same arguments but comes from the other function, whose images must not be
    // mixed up with these.
    for (const QPixmap& other :
         {glyphPixmap(ManualGlyph::folder, Qt::blue, QSize(16, 16), 2),
          glyphPixmap(ManualGlyph::folder, Qt::red, QSize(17, 17), 2),
          glyphPixmap(ManualGlyph::folder, Qt::red, QSize(16, 16), 1),
          glyphPixmap(ManualGlyph::file, Qt::red, QSize(16, 16), 2),
          manualIconPixmap(ManualGlyph::folder, Qt::red, QSize(16, 16), 2)}) {
        EXPECT_NE(other.cacheKey(), first.cacheKey());
    }
    // An empty size gives a null pixmap, so callers can ask before a widget has any extent.
    EXPECT_TRUE(glyphPixmap(ManualGlyph::folder, Qt::red, QSize(0, 0), 1).isNull());

    // An icon draws at any size it is asked for; the cut of a filled symbol is see-through.
    const QIcon icon = symbolIcon(Symbol::arrowUpCircleFill, Qt::black);
    // The 24 unit box is drawn at 48 pixels, so each unit is 2 pixels: (24, 24) is the centre (12,
    // 12) of the box, and (14, 32) is (7, 16).
    const QImage image = icon.pixmap(QSize(48, 48)).toImage();
    EXPECT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(qAlpha(image.pixel(24, 24)), 0);   // on the arrow's stem
    EXPECT_EQ(qAlpha(image.pixel(14, 32)), 255); // in the filled disc
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);     // outside the disc
}

} // namespace
} // namespace vistrel
