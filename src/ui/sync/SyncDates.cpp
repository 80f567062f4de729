/*
 * Words the sync's dates through the shared locale formatters, with the language, the zone and,
 * for near days, the current time given by the caller.
 */
#include "ui/sync/SyncDates.h"

#include "ui/design/LocaleFormatting.h"

namespace vistrel::syncScreen {

QString lastSuccessText(Date date, Date now, AppLanguage language, const QTimeZone& zone) {
    return formatDateNamingNearDays(date, now, language, zone);
}

QString noticeTimeText(Date date, AppLanguage language, const QTimeZone& zone) {
    return formatDate(date, DateSkeleton::shortTime, language, zone);
}

} // namespace vistrel::syncScreen
