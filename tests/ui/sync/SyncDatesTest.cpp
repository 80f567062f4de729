// The dates of the sync texts on a fixed clock and zone: the status line names today and
// yesterday in the day's own word of each language, then the time; the notice gives the hour.
#include "ui/sync/SyncDates.h"

#include "app/viewmodels/SyncScreenRules.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

Date at(const char* iso) {
    return Date::fromDateTime(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate));
}

TEST(SyncDatesTest, TheStatusLineNamesTodayAndYesterdayInEachLanguage) {
    const QTimeZone zone(QByteArrayLiteral("Europe/Paris"));
    const Date now = at("2026-03-15T18:00:00+01:00");
    const Date today = at("2026-03-15T14:05:00+01:00");
    const Date yesterday = at("2026-03-14T09:30:00+01:00");
    struct Case {
        AppLanguage language;
        const char* today;
        const char* yesterday;
        const char* time;
    };
    const Case cases[] = {
        {AppLanguage::french, "aujourd’hui", "hier", "14:05"},
        {AppLanguage::english, "today", "yesterday", "2:05"},
        {AppLanguage::portuguese, "hoje", "ontem", "14:05"},
        {AppLanguage::spanish, "hoy", "ayer", "14:05"},
        {AppLanguage::italian, "oggi", "ieri", "14:05"},
        {AppLanguage::dutch, "vandaag", "gisteren", "14:05"},
    };
    for (const Case& c : cases) {
        const QString todayText = syncScreen::lastSuccessText(today, now, c.language, zone);
        const QString yesterdayText = syncScreen::lastSuccessText(yesterday, now, c.language, zone);
        const std::string language = rawValue(c.language).toStdString();
        EXPECT_TRUE(todayText.contains(QString::fromUtf8(c.today), Qt::CaseInsensitive))
            << language << ": " << todayText.toStdString();
        EXPECT_TRUE(todayText.contains(QString::fromLatin1(c.time)))
            << language << ": " << todayText.toStdString();
        EXPECT_TRUE(yesterdayText.contains(QString::fromUtf8(c.yesterday), Qt::CaseInsensitive))
            << language << ": " << yesterdayText.toStdString();
        // Whole sentences: the status line holds the date as it is worded.
        EXPECT_TRUE(syncScreen::statusText(1, todayText, c.language).endsWith(todayText));
    }
    // Further back, the date itself.
    const QString older = syncScreen::lastSuccessText(at("2026-02-02T10:00:00+01:00"), now,
                                                      AppLanguage::french, zone);
    EXPECT_TRUE(older.contains(QStringLiteral("2026"))) << older.toStdString();
    EXPECT_EQ(syncScreen::noticeTimeText(today, AppLanguage::french, zone),
              QStringLiteral("14:05"));
    EXPECT_EQ(syncScreen::noticeTimeText(today, AppLanguage::english, zone),
              QStringLiteral("2:05\u202FPM"));
}

} // namespace
} // namespace vistrel
