#include "core/Unicode.h"

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>
#include <random>

namespace vistrel::unicode {
namespace {

const QString composed = QStringLiteral("caf\u00e9");
const QString decomposed = QStringLiteral("cafe\u0301");

TEST(UnicodeTest, ComposedAndDecomposedAccentsAreEqual) {
    EXPECT_NE(composed, decomposed);
    EXPECT_TRUE(canonicallyEqual(composed, decomposed));
    EXPECT_EQ(nfc(decomposed), composed);
    EXPECT_FALSE(canonicallyEqual(composed, QStringLiteral("cafe")));
    EXPECT_EQ(compareCanonicalCodePoints(composed, decomposed), 0);
}

TEST(UnicodeTest, OrdersByCodePointsNotUtf16Units) {
    // U+FFFD sorts before U+1F600 by code point, although its UTF-16 unit is larger than
    // the high surrogate of U+1F600.
    const QString replacement = QStringLiteral("\ufffd");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    EXPECT_TRUE(canonicalLess(replacement, emoji));
    EXPECT_FALSE(canonicalLess(emoji, replacement));
    EXPECT_TRUE(canonicalLess(QStringLiteral("a"), QStringLiteral("ab")));
    EXPECT_TRUE(canonicalLess(QStringLiteral("a/b"), QStringLiteral("ab")));

    // Texts already in NFC form get the same order without being normalised again.
    const QStringList texts{replacement,
                            emoji,
                            QStringLiteral("\ue000"),
                            QString::fromUcs4(U"\U00010000"),
                            QStringLiteral("a"),
                            QStringLiteral("ab"),
                            QStringLiteral("a/b"),
                            composed,
                            QStringLiteral("cafe"),
                            QStringLiteral("caf")};
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            EXPECT_EQ(codePointLess(nfc(a), nfc(b)), canonicalLess(a, b))
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}

TEST(UnicodeTest, CountsGraphemeClusters) {
    EXPECT_EQ(graphemeCount(QString()), 0);
    EXPECT_EQ(graphemeCount(decomposed), 4);
    EXPECT_EQ(graphemeCount(QString::fromUcs4(U"\U0001F1E7\U0001F1EA")), 1); // a flag
    EXPECT_EQ(graphemeCount(QStringLiteral("\r\n")), 1);
}

// What Qt's finder counts over the whole text at once, the reference for the count in pieces.
qsizetype clustersByTheFinder(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (!text.isEmpty() && finder.toNextBoundary() != -1)
        ++count;
    return count;
}

TEST(UnicodeTest, CountsInPiecesAsTheFinderCountsTheWholeText) {
    // Characters that join, or may join, their neighbours, beside ones that never do.
    // Characters that join, or may join, their neighbours, beside ones that never do, in
    // several scripts, and both halves of a surrogate pair alone.
    const char32_t characters[] = {
        U'a',  U'Z',  U'1',   U'.',   U'\r',   U'\n',   U' ',    0xe9,    0xa9,    0xb5,
        0x2ff, 0x300, 0x301,  0x200d, 0x200c,  0x3b1,   0x5d0,   0x600,   0x627,   0x915,
        0x93f, 0xe01, 0x1100, 0x1161, 0x11a8,  0xac00,  0x2019,  0x2764,  0x300c,  0xfe0f,
        0x85,  0xad,  0xd83d, 0xdc4d, 0x1F1EB, 0x1F1F7, 0x1F469, 0x1F3FD, 0x1F4BB,
    };
    QStringList joiners;
    for (const char32_t c : characters)
        joiners << (c < 0x10000 ? QString(QChar(char16_t(c))) : QString::fromUcs4(&c, 1));
    const QString cases[] = {
        QStringLiteral("a\r\nb\n\rc"),
        QStringLiteral("e\u0301\u0301x"),
        QStringLiteral("\u00a9\u200d\u2764\ufe0f"),
        QString::fromUcs4(U"\U0001F1EB\U0001F1F7\U0001F1EB!"),
        QString::fromUcs4(U"le 👩‍💻 déploie « index.html » l’écran"),
        QStringLiteral("\u0600"
                       "1\u0915\u093f"),
        QStringLiteral("\u1100\u1161\u11a8a\uac00\u11a8"),
        QString(QChar(0xdc4d)) + QChar(0xd83d) + QStringLiteral("a"),
        QStringLiteral("a").repeated(300) + QStringLiteral("\u0301").repeated(300),
        // A spacing mark after a sign counts by the script before the sign.
        QStringLiteral("\u00e9\u00a9\u093f"),
        QStringLiteral("a\u02ff\u093f"),
    };
    for (const QString& text : cases)
        EXPECT_EQ(graphemeCount(text), clustersByTheFinder(text)) << text.toStdString();
    std::mt19937 random(66);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = int(random() % 12);
        for (int c = 0; c < length; ++c)
            text += joiners[int(random() % joiners.size())];
        ASSERT_EQ(graphemeCount(text), clustersByTheFinder(text)) << text.toStdString();
    }
}

TEST(UnicodeTest, LeadingGraphemesNeverPartAClusterFromItsRest) {
    const QString thumb =
        QString::fromUcs4(U"\U0001F44D\U0001F3FD"); // two code points, one cluster
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    struct Case {
        QString text;
        qsizetype count;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), 2, QStringLiteral("ab")},
        {QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {QStringLiteral("abc"), 0, QString()},
        {QStringLiteral("a") + thumb + QStringLiteral("b"), 2, QStringLiteral("a") + thumb},
        {family + family, 1, family},
        {decomposed, 3, QStringLiteral("caf")},
        {decomposed, 4, decomposed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingGraphemes(c.text, c.count), c.expected)
            << c.text.toStdString() << " " << c.count;
}

// A limit in clusters alone takes a letter under any number of marks for one character: each
// limit bounds the scalars of a cluster too, wherever the cluster stands and whatever its marks.
TEST(UnicodeTest, ALimitBoundsTheScalarsOfEachClusterAsWellAsTheirCount) {
    const QString acute = QStringLiteral("\u0301");
    // A combining mark outside the Basic Multilingual Plane: two units, one scalar.
    const QString musical = QString::fromUcs4(U"\U0001D165");
    const QString family = QString::fromUcs4(
        U"\U0001F468\U0001F3FB\u200D\U0001F469\U0001F3FB\u200D\U0001F467\U0001F3FB\u200D"
        U"\U0001F466\U0001F3FB");
    struct Case {
        const char* what;
        QString text;
        qsizetype limit;
        bool fits;
        bool overlong; // a cluster too long, whatever the limit
    };
    const Case cases[] = {
        {"empty", QString(), 0, true, false},
        {"at the limit", QString(100, u'n'), 100, true, false},
        {"one over", QString(101, u'n'), 100, false, false},
        {"decomposed accents", QStringLiteral("e") + acute + acute, 1, true, false},
        {"a letter under 31 marks", u'a' + acute.repeated(31), 1, true, false},
        {"a letter under 32 marks", u'a' + acute.repeated(32), 100, false, true},
        {"the long cluster last", QString(50, u'n') + u'a' + acute.repeated(40), 100, false, true},
        {"marks of two units counted once", u'a' + musical.repeated(31), 1, true, false},
        {"marks of two units, one too many", u'a' + musical.repeated(32), 1, false, true},
        {"emoji families with skin tones", family.repeated(3), 3, true, false},
        {"a flag", QString::fromUcs4(U"\U0001F1EB\U0001F1F7"), 1, true, false},
        {"CR LF", QStringLiteral("\r\n"), 1, true, false},
        {"a letter under 300,000 marks", u'a' + acute.repeated(300'000), 200, false, true},
        {"a negative limit", QStringLiteral("a"), -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fitsGraphemeLimit(c.text, c.limit), c.fits);
        EXPECT_EQ(holdsOverlongGrapheme(c.text), c.overlong);
        // Cut to the limit, every text fits it; one that fits is kept as it is.
        const qsizetype cut = std::max<qsizetype>(c.limit, 0);
        const QString within = graphemesWithinLimit(c.text, cut);
        EXPECT_TRUE(fitsGraphemeLimit(within, cut));
        if (c.fits) {
            EXPECT_EQ(within, c.text);
        }
        EXPECT_TRUE(c.text.startsWith(within));
    }
    // A cut keeps each letter with its first marks, and the clusters after it.
    EXPECT_EQ(graphemesWithinLimit(u'a' + acute.repeated(40) + QStringLiteral("bc"), 2),
              u'a' + acute.repeated(31) + u'b');
}

TEST(UnicodeTest, LowerCasesIndependentlyOfTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Turkish));
    EXPECT_EQ(lowercased(QStringLiteral("INDEX.PHP")), QStringLiteral("index.php"));
    QLocale::setDefault(previous);
    EXPECT_EQ(lowercased(QStringLiteral("\u00c9T\u00c9")), QStringLiteral("\u00e9t\u00e9"));
}

TEST(UnicodeTest, TrimsWhiteSpaceAndLineBreaksAsTheProductDefinesThem) {
    struct Case {
        QString input;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("  a b \t"), QStringLiteral("a b")},
        {QStringLiteral("\n\r\u0085a\u2028\u2029"), QStringLiteral("a")},
        {QStringLiteral("\u00a0a\u3000"), QStringLiteral("a")},             // Zs beyond ASCII
        {QStringLiteral("\u200ba\u200b"), QStringLiteral("\u200ba\u200b")}, // Cf, not space
        {QStringLiteral(" \t "), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimmedWhitespaceAndNewlines(c.input), c.expected) << qPrintable(c.input);
}

TEST(UnicodeTest, DetectsControlAndFormatCharacters) {
    EXPECT_FALSE(containsControlCharacters(QString()));
    EXPECT_FALSE(containsControlCharacters(decomposed));
    EXPECT_FALSE(containsControlCharacters(QStringLiteral("a b/\u00e9")));
    EXPECT_TRUE(containsControlCharacters(QStringLiteral("a\tb")));
    EXPECT_TRUE(containsControlCharacters(QStringLiteral("a\u007fb")));
    EXPECT_TRUE(containsControlCharacters(QStringLiteral("a\u200bb")));        // Cf
    EXPECT_TRUE(containsControlCharacters(QStringLiteral("\u202eabc")));       // bidi override
    EXPECT_TRUE(containsControlCharacters(QString::fromUcs4(U"a\U000E0001"))); // tag, Cf
}

TEST(UnicodeTest, FindsTheFirstCanonicalTwin) {
    EXPECT_EQ(firstCanonicalTwin({composed, QStringLiteral("x"), decomposed}), decomposed);
    EXPECT_EQ(firstCanonicalTwin({composed, composed}), std::nullopt);
    EXPECT_EQ(firstCanonicalTwin({decomposed, composed, decomposed}), composed);
    EXPECT_EQ(firstCanonicalTwin({QStringLiteral("A"), QStringLiteral("a")}), std::nullopt);
}

TEST(UnicodeTest, PeopleOrderComparesNumbersByValueAndIgnoresCase) {
    const PeopleOrder order(QLocale(QStringLiteral("fr_FR")));
    EXPECT_TRUE(order(QStringLiteral("file2"), QStringLiteral("file10")));
    EXPECT_TRUE(order(QStringLiteral("alpha"), QStringLiteral("Beta")));
    EXPECT_EQ(strippingDiacritics(QStringLiteral("Espa\u00f1ol")), QStringLiteral("Espanol"));
}

} // namespace
} // namespace vistrel::unicode
