#include "core/LocalizedText.h"

#include "core/LocalizableText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Tables compiled from tests/core/fixtures: English and Italian only, no Dutch table.
const TranslationTables& fixtureTables() {
    static const TranslationTables tables(QStringLiteral(VISTREL_TEST_TRANSLATIONS_DIR));
    return tables;
}

const QString logsKey = QStringLiteral("Journaux et activité");

TEST(AppLanguageTest, StoredChoicesFallBackToFrench) {
    struct Case {
        std::optional<QString> stored;
        AppLanguage expected;
    };
    const Case cases[] = {
        {std::nullopt, AppLanguage::french},
        {QStringLiteral("system"), AppLanguage::french},
        {QString(), AppLanguage::french},
        {QStringLiteral("Dutch"), AppLanguage::french},
        {QStringLiteral("klingon"), AppLanguage::french},
        {QStringLiteral("dutch"), AppLanguage::dutch},
        {QStringLiteral("portuguese"), AppLanguage::portuguese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appLanguageFromStoredValue(c.stored), c.expected)
            << qPrintable(c.stored.value_or(QStringLiteral("<absent>")));
    EXPECT_EQ(appLanguageFromRawValue(QStringLiteral("English")), std::nullopt);
    for (AppLanguage language : allAppLanguages)
        EXPECT_EQ(appLanguageFromRawValue(rawValue(language)), language);
    EXPECT_EQ(localeIdentifier(AppLanguage::dutch), QStringLiteral("nl_BE"));
    EXPECT_EQ(languageCode(AppLanguage::portuguese), QStringLiteral("pt"));
}

TEST(LocalizedTextTest, FrenchIsTheKeyAndOtherLanguagesTakeTheirTablesEntry) {
    const auto& tables = fixtureTables();
    // French is the key itself, even where another table has an entry.
    EXPECT_EQ(localizedText(logsKey, AppLanguage::french, tables), logsKey);
    EXPECT_EQ(localizedText(logsKey, AppLanguage::english, tables),
              QStringLiteral("Logs and activity"));
    // A key missing from a table, or a language without a table, shows the French key: the
    // build refuses marked texts without entries, so only an unmarked text gets here.
    const QString missing = QStringLiteral("Texte sans traduction");
    EXPECT_EQ(localizedText(missing, AppLanguage::english, tables), missing);
    EXPECT_EQ(localizedText(logsKey, AppLanguage::dutch, tables), logsKey);
}

TEST(LocalizedTextTest, TheBundledTablesAreCompiledIntoTheProgram) {
    EXPECT_EQ(localizedText(logsKey, AppLanguage::english), QStringLiteral("Logs and activity"));
    EXPECT_EQ(localizedText(logsKey, AppLanguage::spanish),
              QStringLiteral("Registros y actividad"));
}

TEST(LocalizableTextTest, EachLanguageOrdersTheValuesOfItsOwnSentence) {
    const auto& tables = fixtureTables();
    const LocalizableText copy(QStringLiteral("Copie de %1 vers %2"),
                               {QStringLiteral("a.txt"), QStringLiteral("b")});
    EXPECT_EQ(copy.in(AppLanguage::french, tables), QStringLiteral("Copie de a.txt vers b"));
    EXPECT_EQ(copy.in(AppLanguage::english, tables), QStringLiteral("b receives a.txt"));
    // A value is put in once, never read as a placeholder itself; a placeholder without a
    // value stays as written.
    const LocalizableText odd(QStringLiteral("Copie de %1 vers %2"),
                              {QStringLiteral("%2%1"), QStringLiteral("50 %")});
    EXPECT_EQ(odd.in(AppLanguage::english, tables), QStringLiteral("50 % receives %2%1"));
    EXPECT_EQ(LocalizableText(QStringLiteral("Copie de %1 vers %2"), {QStringLiteral("x")})
                  .in(AppLanguage::french, tables),
              QStringLiteral("Copie de x vers %2"));
    // A plain key is a text without values.
    const LocalizableText plain = logsKey;
    EXPECT_EQ(plain.in(AppLanguage::english, tables), QStringLiteral("Logs and activity"));
}

std::vector<QString> menuOrder(AppLanguage display) {
    std::vector<AppLanguage> languages(allAppLanguages.begin(), allAppLanguages.end());
    std::sort(languages.begin(), languages.end(), [&](AppLanguage a, AppLanguage b) {
        return sortsBefore(a, b, display, fixtureTables());
    });
    std::vector<QString> names;
    for (AppLanguage language : languages)
        names.push_back(localizedText(nativeName(language), display, fixtureTables()));
    return names;
}

TEST(LanguageMenuTest, OrdersNamesIgnoringCaseAndAccents) {
    // "Español" sorts after "English": the accent does not count, the "s" after "n" does.
    EXPECT_TRUE(sortsBefore(AppLanguage::english, AppLanguage::spanish, AppLanguage::french,
                            fixtureTables()));
    EXPECT_FALSE(sortsBefore(AppLanguage::spanish, AppLanguage::english, AppLanguage::french,
                             fixtureTables()));
    EXPECT_FALSE(
        sortsBefore(AppLanguage::dutch, AppLanguage::dutch, AppLanguage::french, fixtureTables()));
    EXPECT_EQ(menuOrder(AppLanguage::french),
              (std::vector<QString>{QStringLiteral("English"), QStringLiteral("Español"),
                                    QStringLiteral("Français"), QStringLiteral("Italiano"),
                                    QStringLiteral("Nederlands"), QStringLiteral("Português")}));
    // In Italian, "inglese" comes before "Italiano" only if case is ignored.
    EXPECT_EQ(menuOrder(AppLanguage::italian),
              (std::vector<QString>{QStringLiteral("francese"), QStringLiteral("inglese"),
                                    QStringLiteral("Italiano"), QStringLiteral("olandese"),
                                    QStringLiteral("portoghese"), QStringLiteral("spagnolo")}));
}

} // namespace
} // namespace vistrel
