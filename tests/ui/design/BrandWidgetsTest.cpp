/*
 * Checks the small branded widgets and the text forms of byte counts. The widget tests put a card,
 * a wordmark, a cartouche or a status pill in a window and compare its geometry, palette, title or
 * colour with fixed figures. The byte count tests run tables of sizes through two formatters, one
 * that starts at kilobytes and one that also writes single bytes, partly through a shared helper.
 * Language reaches a widget through its root window, so changing it there must show without
 * setting anything on the widget itself.
 */
#include "ui/design/BrandCartoucheModifier.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/StatusPill.h"
#include "ui/design/ValueFormatters.h"
#include "ui/design/VistrelWordmark.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <limits>
#include <span>

namespace vistrel {
namespace {

// The card fills the layout's width less its margins, but the label inside keeps its natural size.
TEST(CardTest, SpansTheOfferedWidthWithItsContentAtTheLeadingEdge) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Court"));
    auto* card = new Card(label);
    layout->addWidget(card);
    window.resize(600, 200);
    window.show();
    EXPECT_EQ(card->width(), window.width() - layout->contentsMargins().left() -
                                 layout->contentsMargins().right());
    // geometry() is relative to the parent, so the label's position is the padding itself.
    EXPECT_EQ(label->geometry().left(), Card::padding);
    EXPECT_EQ(label->geometry().top(), Card::padding);
    EXPECT_LT(label->width(), card->width() / 2);
}

// A wrapping label needs more height as it gets narrower, so the card must pass on the height for
// the actual width and not the one from the size hint.
TEST(CardTest, AWrappedTextNarrowerThanItsSizeHintKeepsEveryLine) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(
        QString(QStringLiteral("Copyright 2016 The Cabin Project Authors. ")).repeated(30));
    label->setWordWrap(true);
    auto* card = new Card(label);
    layout->addWidget(card, 0, Qt::AlignTop);
    layout->addStretch(1);
    // Half the hinted width forces extra lines, and 2000 leaves ample height, so that a cut text
    // could not be blamed on the window.
    window.resize(label->sizeHint().width() / 2, 2000);
    window.show();
    QCoreApplication::processEvents();
    // The premise of the test: unless the label really is narrower than its hint, the next two
    // checks prove nothing.
    ASSERT_LT(label->width(), label->sizeHint().width());
    EXPECT_EQ(label->height(), label->heightForWidth(label->width()));
    EXPECT_GT(label->height(), label->sizeHint().height());
}

// The frame scales with the size given: 36 yields exactly half of what 72 does, 116.922 against
// 233.844.
TEST(WordmarkTest, FitsItsFrameAndIsCutFromCabin) {
    const VistrelWordmark large(72), half(36);
    EXPECT_DOUBLE_EQ(large.frameSize().width(), 233.844);
    EXPECT_DOUBLE_EQ(large.frameSize().height(), 59.008);
    EXPECT_DOUBLE_EQ(half.frameSize().width(), 116.922);
    EXPECT_DOUBLE_EQ(half.frameSize().height(), 29.504);
    // Rounded up to whole pixels, 233.844 to 234 and 59.008 to 60; rounding to the nearest would
    // give a height of 59 and cut the frame.
    EXPECT_EQ(large.sizeHint(), QSize(234, 60));
    EXPECT_EQ(QFontInfo(VistrelWordmark::letteringFont()).family(), QStringLiteral("Cabin"));
    EXPECT_EQ(large.toolTip(), QStringLiteral("Vistrel"));
}

TEST(CartoucheTest, DarkAddsThePlateAndItsMarginsAndKeepsTheContentLight) {
    QWidget window;
    window.setPalette(lightPalette());
    auto* layout = new QVBoxLayout(&window);
    auto* content = new VistrelWordmark(36);
    auto* cartouche = new BrandCartoucheModifier(content);
    layout->addWidget(cartouche);
    window.show();
    // The size without a plate, against which both later sizes are compared.
    const QSize lightSize = cartouche->sizeHint();
    EXPECT_FALSE(cartouche->showsPlate());

    window.setPalette(darkPalette());
    EXPECT_TRUE(cartouche->showsPlate());
    // The margins exist only with the plate and add 20 to the width and 16 to the height in total.
    EXPECT_EQ(cartouche->sizeHint(), lightSize + QSize(20, 16));
    // The window is dark but the content keeps a light palette, since it now sits on the plate.
    EXPECT_FALSE(isDark(content->palette()));

    window.setPalette(lightPalette());
    EXPECT_FALSE(cartouche->showsPlate());
    // Going back to light leaves nothing of the margins behind.
    EXPECT_EQ(cartouche->sizeHint(), lightSize);
}

TEST(StatusPillTest, TitleAndColourOfEveryStateForEveryProtocol) {
    using K = ConnectionState::Kind;
    using P = RemoteProtocol;
    // The order of this array is the order of the columns in the table below. A new protocol needs
    // a column in each row and a higher loop bound.
    const P protocols[] = {P::sftp, P::ftp, P::ftpsImplicit, P::ftpPlain, P::local};
    const struct {
        K kind;
        const char* titles[5];
        DesignColor colors[5];
    } table[] = {
        {K::needsHostKeyApproval,
         {"Identité du serveur à confirmer", "Identité du serveur à confirmer",
          "Identité du serveur à confirmer", "Identité du serveur à confirmer",
          "Identité du serveur à confirmer"},
         {DesignColor::systemOrange, DesignColor::systemOrange, DesignColor::systemOrange,
          DesignColor::systemOrange, DesignColor::systemOrange}},
        {K::failed,
         {"Connexion impossible", "Connexion impossible", "Connexion impossible",
          "Connexion impossible", "Dossier cible introuvable"},
         {DesignColor::systemRed, DesignColor::systemRed, DesignColor::systemRed,
          DesignColor::systemRed, DesignColor::systemRed}},
        {K::disconnected,
         {"Non connecté", "Non connecté", "Non connecté", "Non connecté",
          "Dossier cible non vérifié"},
         {DesignColor::secondaryLabel, DesignColor::secondaryLabel, DesignColor::secondaryLabel,
          DesignColor::secondaryLabel, DesignColor::secondaryLabel}},
        {K::checking,
         {"Vérification…", "Vérification…", "Vérification…", "Vérification…", "Vérification…"},
         {DesignColor::systemBlue, DesignColor::systemBlue, DesignColor::systemBlue,
          DesignColor::systemBlue, DesignColor::systemBlue}},
        {K::trusted,
         {"Connexion sécurisée", "Connexion sécurisée", "Connexion sécurisée",
          "Connexion FTP non chiffrée", "Dossier cible prêt"},
         {DesignColor::systemGreen, DesignColor::systemGreen, DesignColor::systemGreen,
          DesignColor::systemOrange, DesignColor::systemGreen}},
    };
    // The pill has no language of its own here; it takes French from this root.
    QWidget root;
    setEnvironmentLanguage(&root, AppLanguage::french);
    auto* pill = new StatusPill(&root);
    // Five states by five protocols. The local folder has its own wording for failed, disconnected
    // and trusted, and plain FTP stays orange even when trusted.
    for (const auto& row : table) {
        for (int p = 0; p < 5; ++p) {
            // A failed state carries a message, so it is made through its own function; the others
            // need only their kind.
            const ConnectionState state = row.kind == K::failed
                                              ? ConnectionState::failed(QStringLiteral("x"))
                                              : ConnectionState(row.kind);
            pill->setState(state, protocols[p]);
            // The titles are UTF-8 bytes with accents, hence fromUtf8.
            EXPECT_EQ(pill->title(), QString::fromUtf8(row.titles[p]));
            EXPECT_EQ(pill->toolTip(), pill->title());
            EXPECT_EQ(pill->color(), row.colors[p]);
        }
    }
    // The pill follows its window's language at once.
    pill->setState(ConnectionState(K::trusted), P::ftpPlain);
    // setState is not called again: the title and the tooltip must both change from the language
    // alone.
    setEnvironmentLanguage(&root, AppLanguage::english);
    EXPECT_NE(pill->title(), QStringLiteral("Connexion FTP non chiffrée"));
    EXPECT_EQ(pill->toolTip(), pill->title());
}

// One size with its expected text in two languages, both in UTF-8.
struct ByteCountCase {
    qint64 bytes;
    const char* english;
    const char* french;
};

// The type of the parameter picks the overload that takes a language and tables, among others such
// as the one for widgets. A function pointer carries no default arguments, so the tables are
// passed by hand. The size is added to a failure message to tell which row it came from.
void expectByteCounts(QString (*format)(qint64, AppLanguage, const TranslationTables&),
                      std::span<const ByteCountCase> cases) {
    for (const ByteCountCase& c : cases) {
        EXPECT_EQ(format(c.bytes, AppLanguage::english, TranslationTables::bundled()),
                  QString::fromUtf8(c.english))
            << c.bytes;
        EXPECT_EQ(format(c.bytes, AppLanguage::french, TranslationTables::bundled()),
                  QString::fromUtf8(c.french))
            << c.bytes;
    }
}

TEST(ByteCountTest, UnitsDecimalsRoundingAndLanguage) {
    // Kilobytes have no decimals, megabytes one, gigabytes two. Halves round away from zero: 2500
    // gives 3 KB and -1500 gives -2 KB. Anything from 1 to 499 is raised to 1 KB, and 999'999
    // would round to 1000 KB, so it becomes 1.0 MB. Gigabytes are the largest unit here, so
    // 4'000'000'000'000 stays 4,000.00 GB. French groups thousands with a narrow no-break space.
    const ByteCountCase cases[] = {
        {0, "Zero KB", "Zéro Ko"},
        // A file of a few bytes is not nothing.
        {1, "1 KB", "1 Ko"},
        {12, "1 KB", "1 Ko"},
        {499, "1 KB", "1 Ko"},
        {500, "1 KB", "1 Ko"},
        {1500, "2 KB", "2 Ko"},
        {2500, "3 KB", "3 Ko"},
        {999'499, "999 KB", "999 Ko"},
        {999'999, "1.0 MB", "1,0 Mo"},
        {1'000'000, "1.0 MB", "1,0 Mo"},
        {1'250'000, "1.3 MB", "1,3 Mo"},
        {123'456'789, "123.5 MB", "123,5 Mo"},
        {1'000'000'000, "1.00 GB", "1,00 Go"},
        {1'234'567'890, "1.23 GB", "1,23 Go"},
        {1'235'000'000, "1.24 GB", "1,24 Go"},
        {4'000'000'000'000, "4,000.00 GB", "4\u202f000,00 Go"},
        {-1, "-1 KB", "-1 Ko"},
        {-1500, "-2 KB", "-2 Ko"},
    };
    expectByteCounts(formatByteCount, cases);
}

// Only French changes the unit letters. English alone among these uses a decimal point, and the
// word for zero follows the language.
TEST(ByteCountTest, EachLanguageWritesItsOwnNumbersAndUnits) {
    const struct {
        AppLanguage language;
        const char* kilobytes;
        const char* megabytes;
        const char* zero;
    } cases[] = {
        {AppLanguage::french, "12 Ko", "1,5 Mo", "Zéro Ko"},
        {AppLanguage::english, "12 KB", "1.5 MB", "Zero KB"},
        {AppLanguage::portuguese, "12 KB", "1,5 MB", "Zero KB"},
        {AppLanguage::spanish, "12 KB", "1,5 MB", "Cero KB"},
        {AppLanguage::italian, "12 KB", "1,5 MB", "Zero KB"},
        {AppLanguage::dutch, "12 KB", "1,5 MB", "Nul KB"},
    };
    for (const auto& c : cases) {
        // Adds the language code to any failure inside the loop.
        SCOPED_TRACE(languageCode(c.language).toStdString());
        EXPECT_EQ(formatByteCount(12'345, c.language), QString::fromUtf8(c.kilobytes));
        EXPECT_EQ(formatByteCount(1'500'000, c.language), QString::fromUtf8(c.megabytes));
        EXPECT_EQ(formatByteCount(0, c.language), QString::fromUtf8(c.zero));
    }
}

// The same 12 bytes are read through both formatters after each change of the root's language: one
// raises them to 1 KB, the other writes them out. Italian keeps "byte" in the plural.
TEST(ByteCountTest, AWidgetsCountFollowsItsWindowsLanguage) {
    QWidget root;
    auto* label = new QLabel(&root);
    setEnvironmentLanguage(&root, AppLanguage::french);
    EXPECT_EQ(formatByteCount(12, label), QStringLiteral("1 Ko"));
    EXPECT_EQ(formatByteCountAllUnits(12, label), QStringLiteral("12 octets"));
    setEnvironmentLanguage(&root, AppLanguage::english);
    EXPECT_EQ(formatByteCount(12, label), QStringLiteral("1 KB"));
    EXPECT_EQ(formatByteCountAllUnits(12, label), QStringLiteral("12 bytes"));
    setEnvironmentLanguage(&root, AppLanguage::italian);
    EXPECT_EQ(formatByteCountAllUnits(12, label), QStringLiteral("12 byte"));
}

TEST(ByteCountTest, AllUnitsFromBytesToPetabytesAtEachBoundary) {
    // The unit is chosen after rounding. 999'949'999 is 999.9 MB, but 999'950'000 would round to
    // 1000.0 MB and so becomes 1.00 GB. Zero is still written in kilobytes, and 1 and -1 take the
    // singular. The smallest qint64 has no positive counterpart in its type, so its sign cannot be
    // removed by plain negation.
    const ByteCountCase cases[] = {
        {0, "Zero KB", "Zéro Ko"},
        {1, "1 byte", "1 octet"},
        {2, "2 bytes", "2 octets"},
        {999, "999 bytes", "999 octets"},
        {1000, "1 KB", "1 Ko"},
        {1499, "1 KB", "1 Ko"},
        {999'499, "999 KB", "999 Ko"},
        {999'500, "1.0 MB", "1,0 Mo"},
        {999'949'999, "999.9 MB", "999,9 Mo"},
        {999'950'000, "1.00 GB", "1,00 Go"},
        {999'994'999'999, "999.99 GB", "999,99 Go"},
        {999'995'000'000, "1.00 TB", "1,00 To"},
        {1'234'567'890'123, "1.23 TB", "1,23 To"},
        {999'994'999'999'999, "999.99 TB", "999,99 To"},
        {999'995'000'000'000, "1.00 PB", "1,00 Po"},
        {std::numeric_limits<qint64>::max(), "9,223.37 PB", "9\u202f223,37 Po"},
        {-1, "-1 byte", "-1 octet"},
        {-999, "-999 bytes", "-999 octets"},
        {-1500, "-2 KB", "-2 Ko"},
        {std::numeric_limits<qint64>::min(), "-9,223.37 PB", "-9\u202f223,37 Po"},
    };
    expectByteCounts(formatByteCountAllUnits, cases);
    // Dutch takes a decimal comma but keeps the TB that English uses.
    EXPECT_EQ(formatByteCountAllUnits(1'234'567'890'123, AppLanguage::dutch),
              QStringLiteral("1,23 TB"));
}

} // namespace
} // namespace vistrel
