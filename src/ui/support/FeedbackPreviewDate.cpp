// Apart from the preview: the ICU dates' header and the glyphs' name the same enumeration.
#include "ui/design/LocaleFormatting.h"
#include "ui/support/FeedbackPreview.h"

namespace vistrel {

QString feedbackPreviewDate(Date now, AppLanguage language, const QTimeZone& zone) {
    const int offset = zone.offsetFromUtc(now.toDateTime());
    return formatDate(now, DateSkeleton::longDateShortTime, language, zone) + QStringLiteral(" (") +
           FeedbackViewModel::utcOffsetText(offset) + u')';
}

} // namespace vistrel
