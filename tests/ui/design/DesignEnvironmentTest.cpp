/*
 * Checks how language and text size travel down a widget tree. Both are set on a root widget, and
 * descendants read the value of the nearest ancestor that has one. Fonts given through setAppFont,
 * and the default font of plain labels, must be resolved again whenever that value changes,
 * including when a widget moves to another root.
 */
#include "ui/design/DesignEnvironment.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DesignEnvironmentTest, LocaleTableBothWays) {
    const std::pair<AppLanguage, const char*> table[] = {
        {AppLanguage::french, "fr_FR"},     {AppLanguage::english, "en_US"},
        {AppLanguage::portuguese, "pt_PT"}, {AppLanguage::spanish, "es_ES"},
        {AppLanguage::italian, "it_IT"},    {AppLanguage::dutch, "nl_BE"},
    };
    for (const auto& [language, identifier] : table) {
        // The full identifier is compared, region included, so Dutch must give nl_BE and
        // Portuguese pt_PT, not just any locale of the language.
        EXPECT_EQ(localeFor(language).name(), QLatin1String(identifier));
        EXPECT_EQ(languageOfLocale(QLocale(QLatin1String(identifier))), language) << identifier;
    }
    // Another region of a language is still that language; a language without tables is
    // shown in French, the language of the keys.
    const std::pair<const char*, AppLanguage> others[] = {
        {"pt_BR", AppLanguage::portuguese}, {"nl_NL", AppLanguage::dutch},
        {"en_GB", AppLanguage::english},    {"fr_CA", AppLanguage::french},
        {"de_DE", AppLanguage::french},     {"C", AppLanguage::french},
    };
    // Checked in one direction only: several identifiers share a language, so localeFor could not
    // give them back.
    for (const auto& [identifier, language] : others)
        EXPECT_EQ(languageOfLocale(QLocale(QLatin1String(identifier))), language) << identifier;
}

TEST(DesignEnvironmentTest, ChildrenInheritTheLanguageAndTextSizeOfTheirRoot) {
    QWidget root;
    auto* child = new QLabel(&root);
    auto* grandChild = new QLabel(child);
    // Nothing has been set anywhere yet, so this is the default size.
    EXPECT_EQ(environmentTextSize(grandChild), AppTextSize::standard);

    setEnvironmentLanguage(&root, AppLanguage::dutch);
    setEnvironmentTextSize(&root, AppTextSize::large);
    EXPECT_EQ(environmentLanguage(grandChild), AppLanguage::dutch);
    EXPECT_EQ(environmentTextSize(grandChild), AppTextSize::large);
    // The widget's own Qt locale follows too, two levels below the root.
    EXPECT_EQ(grandChild->locale().name(), QStringLiteral("nl_BE"));
    EXPECT_EQ(environmentText(grandChild, QStringLiteral("Connexion impossible")),
              QStringLiteral("Verbinding onmogelijk"));

    // A nested root decides for its own subtree.
    setEnvironmentTextSize(child, AppTextSize::small);
    // The nearest setting wins over the root's, even though the root was set first and keeps its
    // large size.
    EXPECT_EQ(environmentTextSize(grandChild), AppTextSize::small);
    EXPECT_EQ(environmentTextSize(&root), AppTextSize::large);
}

TEST(DesignEnvironmentTest, ATextSizeChangeResolvesEveryFontAtOnce) {
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    auto* plain = new QLabel(QStringLiteral("plain"));
    // A container with a font of its own: Qt stops passing font changes down at it.
    auto* styledBox = new QWidget;
    styledBox->setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
    auto* nested = new QLabel(QStringLiteral("nested"), styledBox);
    auto* heading = new QLabel(QStringLiteral("heading"));
    layout->addWidget(plain);
    layout->addWidget(styledBox);
    layout->addWidget(heading);
    setAppFont(heading, AppFont::title2());
    setAppFont(nested, AppFont::caption());

    // Converts points to pixels at 96 dots per inch, in which the design's sizes are given: 12.75
    // points is 17 pixels.
    const auto pixels = [](const QWidget* w) { return w->font().pointSizeF() * 96.0 / 72.0; };
    // No size has been set, so the standard scale of 1.15 applies: 17 × 1.15 = 19.55.
    EXPECT_DOUBLE_EQ(pixels(heading), 17 * 1.15);
    for (const AppTextSize size : {AppTextSize::large, AppTextSize::small}) {
        setEnvironmentTextSize(&root, size);
        const double scale = textSizeScale(size);
        EXPECT_DOUBLE_EQ(pixels(plain), 13 * scale);
        EXPECT_DOUBLE_EQ(pixels(heading), 17 * scale);
        // The label follows its own 11-pixel style, neither taking over the 30 points of its
        // container nor being cut off from the change by it.
        EXPECT_DOUBLE_EQ(pixels(nested), 11 * scale);
    }

    // A widget moved under another root takes that root's size.
    QWidget otherRoot;
    setEnvironmentTextSize(&otherRoot, AppTextSize::large);
    // Heading was last resolved at the small size. Changing its parent must be enough to bring it
    // to 17 × 1.3 = 22.1, with no further call.
    heading->setParent(&otherRoot);
    EXPECT_DOUBLE_EQ(pixels(heading), 17 * 1.3);
}

} // namespace
} // namespace vistrel
