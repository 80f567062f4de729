/*
 * Formats the given moment through formatDate with the short time skeleton.
 */
#include "ui/manual/EditingTimeText.h"

#include "ui/design/LocaleFormatting.h"

namespace vistrel {

QString editingTimeText(Date date, AppLanguage language) {
    return formatDate(date, DateSkeleton::shortTime, language);
}

} // namespace vistrel
