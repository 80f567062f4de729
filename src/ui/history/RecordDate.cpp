/*
 * Fixes the date skeleton, so a caller gives only date and language.
 */
#include "ui/history/RecordDate.h"

#include "ui/design/LocaleFormatting.h"

namespace vistrel {

QString recordDateText(Date date, AppLanguage language) {
    return formatDate(date, DateSkeleton::mediumDateMediumTime, language);
}

} // namespace vistrel
