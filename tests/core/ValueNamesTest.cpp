/*
 * Pins the table that ties each value of an enum to one text, mostly at compile time. The static
 * assertions settle which tables are accepted, and the test then reads a valid table both ways,
 * from value to name and from text to value.
 */
#include "core/ValueNames.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

enum class ValueNamesTestColour { red, green, blue };
enum class ValueNamesTestGap { first = 0, third = 2 };

using Colour = ValueNamesTestColour;
template <std::size_t count>
using ColourNames = std::array<std::u16string_view, count>;

// What `valueNames` refuses to build: each of the refused tables forgets a value, names one
// that is not there, or could not be read back.
static_assert(enumeratorCount<Colour> == 3);
static_assert(namesEveryEnumerator<Colour>(ColourNames<3>{u"red", u"green", u"blue"}));
static_assert(!namesEveryEnumerator<Colour>(ColourNames<2>{u"red", u"green"}));
static_assert(!namesEveryEnumerator<Colour>(ColourNames<4>{u"red", u"green", u"blue", u"cyan"}));
static_assert(!namesEveryEnumerator<Colour>(ColourNames<3>{u"red", u"", u"blue"}));
static_assert(!namesEveryEnumerator<Colour>(ColourNames<3>{u"red", u"green", u"red"}));
// The values are 0 and 2, yet the count is 1: counting from 0 stops at the first gap, so `third`
// is not counted.
static_assert(enumeratorCount<ValueNamesTestGap> == 1);

constexpr auto valueNamesTestColours = valueNames<Colour>({u"red", u"vert clair", u"bleu·é"});

TEST(ValueNamesTest, NamesAndParsesEveryValueExactly) {
    EXPECT_EQ(valueNamesTestColours.nameOf(Colour::green), QStringLiteral("vert clair"));
    EXPECT_EQ(valueNamesTestColours.nameOf(Colour::blue), QStringLiteral("bleu·é"));
    EXPECT_EQ(valueNamesTestColours.parse(QStringLiteral("bleu·é")), Colour::blue);
    EXPECT_EQ(valueNamesTestColours.parse(QStringLiteral("red")), Colour::red);
    EXPECT_EQ(valueNamesTestColours.values(),
              (std::array<Colour, 3>{Colour::red, Colour::green, Colour::blue}));

    // Parsing takes whole names only: another case, a prefix, a trailing space, the first word of
    // "vert clair" and an empty text all give nullopt.
    for (const QString& unknown : {QStringLiteral("Red"), QStringLiteral("re"),
                                   QStringLiteral("red "), QStringLiteral("vert"), QString()})
        EXPECT_EQ(valueNamesTestColours.parse(unknown), std::nullopt) << unknown.toStdString();
    // 3 is one past `blue`, which is 2, and gives an empty name.
    EXPECT_TRUE(valueNamesTestColours.nameOf(static_cast<Colour>(3)).isEmpty());
}

} // namespace
} // namespace vistrel
