/*
 * Formats dates, relative dates and percentages and compares the results with literal texts,
 * language by language. Most of the tests are tables: a loop formats the input of a row and
 * compares it with the text in the same row, and since the checks are EXPECT ones, a single run
 * reports all the wrong rows. The present and the time zone are passed in as arguments, so the
 * expected texts do not move with the machine's clock or its own zone. Texts with letters or
 * spaces outside ASCII are UTF-8 in the literals and have to be read as such before comparing.
 */
#include "ui/design/LocaleFormatting.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>

// The expected texts are ICU 72's (CLDR 42) as Debian 12 ships them, spaces included: English
// puts U+202F before AM/PM, French and Spanish U+00A0 before "%".

namespace vistrel {
namespace {

// The text has to be a valid ISO 8601 instant, because the result is unwrapped on the spot. The
// callers write the Z of UTC, so an expected local time is found by adding the offset of the row's
// zone.
Date at(const char* iso) {
    return Date::fromIso8601(QString::fromLatin1(iso)).value();
}

// Looked up by its IANA name, so the zone brings its summer time rule with it: UTC+1 in winter and
// UTC+2 in summer. A fixed offset would fail the rows on either side of a clock change.
const QTimeZone brussels(QByteArrayLiteral("Europe/Brussels"));

// The separators are part of what is compared: Dutch joins date and time with a space where the
// five others put a comma, and French drops its comma in the day and month form.
TEST(LocaleDateTest, EachFormInEachLanguage) {
    // 14:30:45 UTC is 15:30:45 in Brussels in March.
    const Date date = at("2024-03-15T14:30:45Z");
    const struct {
        AppLanguage language;
        // A row with fewer than six texts still compiles. The missing ones are null pointers,
        // which fromUtf8 turns into a null string, so the comparison with a real date then fails.
        std::array<const char*, 6> texts; // in the order of DateSkeleton
    } rows[] = {
        {AppLanguage::french,
         {"15 mars 2024", "15:30", "15:30:45", "15 mars 2024, 15:30", "15 mars 2024, 15:30:45",
          "15/03 15:30"}},
        {AppLanguage::english,
         {"Mar 15, 2024", "3:30\u202fPM", "3:30:45\u202fPM", "Mar 15, 2024, 3:30\u202fPM",
          "Mar 15, 2024, 3:30:45\u202fPM", "03/15, 3:30\u202fPM"}},
        {AppLanguage::portuguese,
         {"15/03/2024", "15:30", "15:30:45", "15/03/2024, 15:30", "15/03/2024, 15:30:45",
          "15/03, 15:30"}},
        {AppLanguage::spanish,
         {"15 mar 2024", "15:30", "15:30:45", "15 mar 2024, 15:30", "15 mar 2024, 15:30:45",
          "15/3, 15:30"}},
        {AppLanguage::italian,
         {"15 mar 2024", "15:30", "15:30:45", "15 mar 2024, 15:30", "15 mar 2024, 15:30:45",
          "15/03, 15:30"}},
        {AppLanguage::dutch,
         {"15 mrt 2024", "15:30", "15:30:45", "15 mrt 2024 15:30", "15 mrt 2024 15:30:45",
          "15/03 15:30"}},
    };
    // The index ties this list to the texts of each row, so both must keep the same order. A
    // seventh form needs a seventh text in each row and a larger array there, otherwise the loop
    // reads past its end.
    constexpr std::array forms{
        DateSkeleton::mediumDate,           DateSkeleton::shortTime,
        DateSkeleton::mediumTime,           DateSkeleton::mediumDateShortTime,
        DateSkeleton::mediumDateMediumTime, DateSkeleton::dayMonthShortTime};
    for (const auto& row : rows) {
        for (std::size_t f = 0; f < forms.size(); ++f) {
            // The message adds the language and the index of the form, without which two similar
            // texts such as "15:30" would not tell which row failed.
            EXPECT_EQ(formatDate(date, forms[f], row.language, brussels),
                      QString::fromUtf8(row.texts[f]))
                << rawValue(row.language).toStdString() << " form " << f;
        }
    }
}

// The offset is taken at the instant being formatted. 00:59:59 UTC plus one hour is 01:59:59, and
// one second later 01:00:00 UTC plus two hours is 03:00:00, so no text falls between 02:00 and
// 03:00 that night.
TEST(LocaleDateTest, WallClockOfTheNamedZoneWithItsSummerTime) {
    const struct {
        const char* instant;
        // The zone is part of the row because the same instant is read in several. 22:05:09 UTC is
        // 00:05:09 the next day in Brussels (+2), 18:05:09 in New York (-4) and 03:35:09 the next
        // day at 19800 seconds, or five and a half hours, ahead.
        QTimeZone zone;
        AppLanguage language;
        const char* text;
    } rows[] = {
        // Brussels moves from 02:00 CET to 03:00 CEST on 31 March 2024...
        {"2024-03-31T00:59:59Z", brussels, AppLanguage::french, "31 mars 2024, 01:59:59"},
        {"2024-03-31T01:00:00Z", brussels, AppLanguage::french, "31 mars 2024, 03:00:00"},
        // ...and back on 27 October, when 02:30 comes twice, an hour apart.
        {"2024-10-27T00:30:00Z", brussels, AppLanguage::french, "27 oct. 2024, 02:30:00"},
        {"2024-10-27T01:30:00Z", brussels, AppLanguage::french, "27 oct. 2024, 02:30:00"},
        // One instant, four zones, and the date moves with them; the twelve-hour clock says
        // midnight as 12.
        {"2024-07-01T22:05:09Z", brussels, AppLanguage::english, "Jul 2, 2024, 12:05:09\u202fAM"},
        {"2024-07-01T22:05:09Z", QTimeZone::utc(), AppLanguage::english,
         "Jul 1, 2024, 10:05:09\u202fPM"},
        {"2024-07-01T22:05:09Z", QTimeZone(QByteArrayLiteral("America/New_York")),
         AppLanguage::english, "Jul 1, 2024, 6:05:09\u202fPM"},
        // A fixed offset as Qt names it ("UTC+05:30"), which ICU does not know by that name.
        {"2024-07-01T22:05:09Z", QTimeZone(5 * 3600 + 1800), AppLanguage::english,
         "Jul 2, 2024, 3:35:09\u202fAM"},
    };
    // The two October rows expect the same text from different instants, so the message prints the
    // instant and the zone to tell them apart.
    for (const auto& row : rows) {
        EXPECT_EQ(
            formatDate(at(row.instant), DateSkeleton::mediumDateMediumTime, row.language, row.zone),
            QString::fromUtf8(row.text))
            << row.instant << " in " << row.zone.id().toStdString();
    }
}

// A day with its own word replaces the date, and the short time follows with the separator the
// language uses after a date. Three days back has no word in any of the six languages and falls
// back to the medium date. English also falls back for two days either way, where the others have
// a word.
TEST(LocaleDateTest, NearDaysAreNamedWhereTheLanguageHasAWord) {
    // Friday 15 March, 15:30 in Brussels.
    const Date now = at("2024-03-15T14:30:45Z");
    // From three days before the present to two days after it, one date a day. The fourth is on
    // the present day but at another hour, 07:05 UTC or 08:05 in Brussels, which also shows that
    // Spanish writes "8:05" without the leading zero.
    const char* const dates[] = {
        "2024-03-12T14:30:45Z", "2024-03-13T14:30:45Z", "2024-03-14T14:30:45Z",
        "2024-03-15T07:05:00Z", "2024-03-16T14:30:45Z", "2024-03-17T14:30:45Z",
    };
    const struct {
        AppLanguage language;
        // In the order of the dates above; the loop pairs the two by index.
        std::array<const char*, 6> texts;
    } rows[] = {
        {AppLanguage::french,
         {"12 mars 2024, 15:30", "avant-hier, 15:30", "hier, 15:30", "aujourd’hui, 08:05",
          "demain, 15:30", "après-demain, 15:30"}},
        {AppLanguage::english,
         {"Mar 12, 2024, 3:30\u202fPM", "Mar 13, 2024, 3:30\u202fPM", "yesterday, 3:30\u202fPM",
          "today, 8:05\u202fAM", "tomorrow, 3:30\u202fPM", "Mar 17, 2024, 3:30\u202fPM"}},
        {AppLanguage::portuguese,
         {"12/03/2024, 15:30", "anteontem, 15:30", "ontem, 15:30", "hoje, 08:05", "amanhã, 15:30",
          "depois de amanhã, 15:30"}},
        {AppLanguage::spanish,
         {"12 mar 2024, 15:30", "anteayer, 15:30", "ayer, 15:30", "hoy, 8:05", "mañana, 15:30",
          "pasado mañana, 15:30"}},
        {AppLanguage::italian,
         {"12 mar 2024, 15:30", "l’altro ieri, 15:30", "ieri, 15:30", "oggi, 08:05",
          "domani, 15:30", "dopodomani, 15:30"}},
        {AppLanguage::dutch,
         {"12 mrt 2024 15:30", "eergisteren 15:30", "gisteren 15:30", "vandaag 08:05",
          "morgen 15:30", "overmorgen 15:30"}},
    };
    for (const auto& row : rows) {
        for (std::size_t d = 0; d < std::size(dates); ++d) {
            EXPECT_EQ(formatDateNamingNearDays(at(dates[d]), now, row.language, brussels),
                      QString::fromUtf8(row.texts[d]))
                << rawValue(row.language).toStdString() << " " << dates[d];
        }
    }
}

// The two instants are forty minutes apart, so counting elapsed hours would say today in both
// zones. It is the change of calendar date in the given zone that makes the first one yesterday.
TEST(LocaleDateTest, TheDayIsTheDayOfTheZone) {
    // 23:50 on the 15th and 00:30 on the 16th in Brussels, both on the 15th in UTC.
    const Date date = at("2024-03-15T22:50:00Z"), now = at("2024-03-15T23:30:00Z");
    EXPECT_EQ(formatDateNamingNearDays(date, now, AppLanguage::french, brussels),
              QStringLiteral("hier, 23:50"));
    // Same instants, and in UTC 22:50 and 23:30 fall on one date, so both the word and the time
    // change with the zone.
    EXPECT_EQ(formatDateNamingNearDays(date, now, AppLanguage::french, QTimeZone::utc()),
              QStringLiteral("aujourd’hui, 22:50"));
}

// Two rules meet in these rows. The unit is the largest one of which a whole one has passed on the
// zone's clock, and once that unit is the day, the number is the difference between calendar
// dates. So 23 hours and 59 minutes stay "23 hours ago" although the date has changed, while 30
// hours across two midnights count as two days.
TEST(RelativeDateTest, LargestWholeUnitPastAndFuture) {
    // Friday 15 March, 15:30:45 in Brussels, unless a row names another present.
    const Date friday = at("2024-03-15T14:30:45Z");
    // Larger units are cut down, not rounded: 8 days back is one week, 40 days back one month, 13
    // months back one year, and a date five years and some months ahead is "in 5 years". Named and
    // numeric texts differ just where the language has a word, so English keeps "2 days ago" in
    // both columns. Zero takes the future wording in the numeric style, even for an instant 0.9
    // seconds in the past.
    const struct {
        Date now;
        Date date;
        QTimeZone zone;
        const char* frenchNamed;
        const char* frenchNumeric;
        const char* englishNamed;
        const char* englishNumeric;
    } rows[] = {
        // Less than a second either way is the present.
        {friday, friday, brussels, "maintenant", "dans 0 seconde", "now", "in 0 seconds"},
        {friday, friday.addingSeconds(-0.9), brussels, "maintenant", "dans 0 seconde", "now",
         "in 0 seconds"},
        {friday, friday.addingSeconds(0.9), brussels, "maintenant", "dans 0 seconde", "now",
         "in 0 seconds"},
        {friday, at("2024-03-15T14:30:44Z"), brussels, "il y a 1 seconde", "il y a 1 seconde",
         "1 second ago", "1 second ago"},
        {friday, at("2024-03-15T14:29:46Z"), brussels, "il y a 59 secondes", "il y a 59 secondes",
         "59 seconds ago", "59 seconds ago"},
        {friday, at("2024-03-15T14:29:45Z"), brussels, "il y a 1 minute", "il y a 1 minute",
         "1 minute ago", "1 minute ago"},
        // 90 minutes are one whole hour.
        {friday, at("2024-03-15T13:00:45Z"), brussels, "il y a 1 heure", "il y a 1 heure",
         "1 hour ago", "1 hour ago"},
        {friday, at("2024-03-15T11:30:45Z"), brussels, "il y a 3 heures", "il y a 3 heures",
         "3 hours ago", "3 hours ago"},
        // Yesterday by the calendar, but not a whole day back.
        {friday, at("2024-03-14T14:31:45Z"), brussels, "il y a 23 heures", "il y a 23 heures",
         "23 hours ago", "23 hours ago"},
        {friday, at("2024-03-14T14:30:45Z"), brussels, "hier", "il y a 1 jour", "yesterday",
         "1 day ago"},
        // Tuesday 02:00 and Sunday 20:00: 30 hours, but two days back by the calendar.
        {at("2024-03-12T01:00:00Z"), at("2024-03-10T19:00:00Z"), brussels, "avant-hier",
         "il y a 2 jours", "2 days ago", "2 days ago"},
        {friday, at("2024-03-17T14:30:45Z"), brussels, "après-demain", "dans 2 jours", "in 2 days",
         "in 2 days"},
        {friday, at("2024-03-18T20:00:00Z"), brussels, "dans 3 jours", "dans 3 jours", "in 3 days",
         "in 3 days"},
        {friday, at("2024-03-07T14:30:45Z"), brussels, "la semaine dernière", "il y a 1 semaine",
         "last week", "1 week ago"},
        {friday, at("2024-04-05T14:30:45Z"), brussels, "dans 3 semaines", "dans 3 semaines",
         "in 3 weeks", "in 3 weeks"},
        {friday, at("2024-02-04T14:30:45Z"), brussels, "le mois dernier", "il y a 1 mois",
         "last month", "1 month ago"},
        {friday, at("2023-02-09T14:30:45Z"), brussels, "l’année dernière", "il y a 1 an",
         "last year", "1 year ago"},
        {friday, at("2029-06-01T00:00:00Z"), brussels, "dans 5 ans", "dans 5 ans", "in 5 years",
         "in 5 years"},
        // Noon on the 30th in CET and noon on the 31st in CEST are 23 hours apart: one day
        // in Brussels, hours in UTC.
        {at("2024-03-31T10:00:00Z"), at("2024-03-30T11:00:00Z"), brussels, "hier", "il y a 1 jour",
         "yesterday", "1 day ago"},
        {at("2024-03-31T10:00:00Z"), at("2024-03-30T11:00:00Z"), QTimeZone::utc(),
         "il y a 23 heures", "il y a 23 heures", "23 hours ago", "23 hours ago"},
    };
    for (const auto& row : rows) {
        // The date comes first and the present second, both of the same type, so swapping them
        // would compile and turn past into future. The message prints them the other way round,
        // from the present to the date.
        const auto check = [&](AppLanguage language, RelativeDateStyle style, const char* text) {
            EXPECT_EQ(formatRelativeDate(row.date, row.now, language, style, row.zone),
                      QString::fromUtf8(text))
                << row.now.secondsSince1970() << " -> " << row.date.secondsSince1970() << " in "
                << row.zone.id().toStdString();
        };
        // Both styles and both languages run on the same row, so a wrong choice of unit shows up
        // as four failures and a wrong word as one.
        check(AppLanguage::french, RelativeDateStyle::named, row.frenchNamed);
        check(AppLanguage::french, RelativeDateStyle::numeric, row.frenchNumeric);
        check(AppLanguage::english, RelativeDateStyle::named, row.englishNamed);
        check(AppLanguage::english, RelativeDateStyle::numeric, row.englishNumeric);
    }
}

// One past number, one past word and one future word or number for each language. English has no
// word for the day after tomorrow and falls back to the number.
TEST(RelativeDateTest, EachLanguageWordsPastAndFuture) {
    const Date now = at("2024-03-15T14:30:45Z");
    // Neither of the day instants is a round number of days away. Yesterday is 26 and a half hours
    // back, and the last is about 42 and a half hours ahead: one whole day, but two by the
    // calendar, from the 15th to the 17th.
    const Date threeHoursBack = at("2024-03-15T11:30:45Z"), yesterday = at("2024-03-14T12:00:00Z"),
               inTwoDays = at("2024-03-17T09:00:00Z");
    const struct {
        AppLanguage language;
        const char* threeHoursBack;
        const char* yesterday;
        const char* inTwoDays;
    } rows[] = {
        {AppLanguage::french, "il y a 3 heures", "hier", "après-demain"},
        {AppLanguage::english, "3 hours ago", "yesterday", "in 2 days"},
        {AppLanguage::portuguese, "há 3 horas", "ontem", "depois de amanhã"},
        {AppLanguage::spanish, "hace 3 horas", "ayer", "pasado mañana"},
        {AppLanguage::italian, "3 ore fa", "ieri", "dopodomani"},
        {AppLanguage::dutch, "3 uur geleden", "gisteren", "overmorgen"},
    };
    for (const auto& row : rows) {
        const auto words = [&](Date date) {
            return formatRelativeDate(date, now, row.language, RelativeDateStyle::named, brussels);
        };
        EXPECT_EQ(words(threeHoursBack), QString::fromUtf8(row.threeHoursBack));
        EXPECT_EQ(words(yesterday), QString::fromUtf8(row.yesterday));
        EXPECT_EQ(words(inTwoDays), QString::fromUtf8(row.inTwoDays));
    }
}

// The space is U+00A0, written as an escape because it looks like an ordinary space in the source
// and would fail the comparison if replaced by one.
TEST(PercentTest, EachLanguagePutsItsOwnSpaceBeforeTheSign) {
    const struct {
        AppLanguage language;
        const char* text;
    } rows[] = {
        {AppLanguage::french, "42\u00a0%"}, {AppLanguage::english, "42%"},
        {AppLanguage::portuguese, "42%"},   {AppLanguage::spanish, "42\u00a0%"},
        {AppLanguage::italian, "42%"},      {AppLanguage::dutch, "42%"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatPercent(0.42, row.language), QString::fromUtf8(row.text));
}

// The fraction is held between 0 and 1 and then rounded to a whole percent. 0.125 is 12.5 percent
// and must give 13, where rounding halves to even would give 12; 0.004 is 0.4 percent and gives 0.
// Infinities end at the nearer bound, and NaN, which compares false with both bounds, must come
// out as 0.
TEST(PercentTest, RoundsHalvesAwayFromZeroWithinZeroToOneHundred) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double fraction;
        int percent;
    } rows[] = {
        {0, 0},
        {0.004, 0},
        {0.005, 1},
        // 0.125 and 0.995 are not exact in binary; the locale's decimal reading of them is.
        {0.125, 13},
        {0.994, 99},
        {0.995, 100},
        {0.999, 100},
        {1, 100},
        {1.7, 100},
        {infinity, 100},
        {-0.0, 0},
        {-0.2, 0},
        {-infinity, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // The expected number is built with QString::number from an int, which never writes "-0". The
    // rows for -0.0 and -0.2 therefore also check that no minus sign is left in the text.
    for (const auto& row : rows) {
        EXPECT_EQ(formatPercent(row.fraction, AppLanguage::french),
                  QString::number(row.percent) + QStringLiteral("\u00a0%"))
            << row.fraction;
        EXPECT_EQ(formatPercent(row.fraction, AppLanguage::english),
                  QString::number(row.percent) + QLatin1Char('%'))
            << row.fraction;
    }
}

// Here the argument is a QLocale instead of an AppLanguage, so locales outside the six languages,
// and the C locale, can be asked for. The space before the sign has to come from the locale:
// German has one, Dutch has none.
TEST(PercentTest, FollowsAnyQtLocale) {
    const struct {
        QLocale locale;
        const char* text;
    } rows[] = {
        {QLocale(QStringLiteral("fr_CA")), "42\u00a0%"},
        {QLocale(QStringLiteral("de_DE")), "42\u00a0%"},
        {QLocale(QStringLiteral("nl_NL")), "42%"},
        {QLocale::c(), "42%"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatPercent(0.42, row.locale), QString::fromUtf8(row.text))
            << row.locale.name().toStdString();
}

} // namespace
} // namespace vistrel
