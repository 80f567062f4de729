/*
 * Checks that Date, a count of seconds from the start of 2001 in UTC, converts to and from Unix
 * time, QDateTime and ISO 8601 text.
 */
#include "core/Date.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DateTest, ConvertsBetweenReferenceAndUnixEpochs) {
    EXPECT_EQ(Date::fromSecondsSince1970(978307200.0), Date{0});
    // 978307200 + 86400.5 = 978393600.5. Halves are exact in a double, so plain equality is
    // enough.
    EXPECT_EQ(Date{86400.5}.secondsSince1970(), 978393600.5);
    const QDateTime dateTime = Date{0}.toDateTime();
    EXPECT_EQ(dateTime.toUTC().toString(Qt::ISODate), QStringLiteral("2001-01-01T00:00:00Z"));
    EXPECT_EQ(Date::fromDateTime(dateTime), Date{0});
}

TEST(DateTest, WritesIso8601InWholeSecondsCuttingFractions) {
    EXPECT_EQ(Date{0.999}.iso8601(), QStringLiteral("2001-01-01T00:00:00Z"));
    // The cut goes to the earlier second, not towards zero: -0.5 becomes -1, the last second of
    // 2000. Cutting towards zero would give midnight.
    EXPECT_EQ(Date{-0.5}.iso8601(), QStringLiteral("2000-12-31T23:59:59Z"));
    EXPECT_EQ(Date{12.75}.wholeSeconds(), Date{12});
}

TEST(DateTest, ReadsIso8601) {
    struct Case {
        const char* text;
        // Empty for a text that must be refused.
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"2001-01-01T00:00:00Z", 0.0},
        {"2001-01-01T01:00:00+01:00", 0.0},
        {"2000-12-31T23:00:00-01:00", 0.0},
        {"2024-02-29T12:30:15Z", 730902615.0},
        {"2001-01-01T00:00:00.5Z", std::nullopt}, // fractions are not part of the format
        {"2001-01-01 00:00:00Z", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2001-01-01T00:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = Date::fromIso8601(QString::fromUtf8(c.text));
        // Ends the test on a mismatch, so both values exist when they are compared below.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->secondsSinceReferenceDate, *c.expected) << c.text;
        }
    }
    const Date date{730902615.0};
    // The round trip is exact because the date has no fraction to lose.
    EXPECT_EQ(Date::fromIso8601(date.iso8601()), date);
}

} // namespace
} // namespace vistrel
