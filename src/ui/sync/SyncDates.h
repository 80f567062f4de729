#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"

#include <QString>
#include <QTimeZone>

namespace vistrel::syncScreen {

// The dates the sync texts carry, as the locale's own data words them (kept apart from the
// sync's headers, whose JSON date forms share the name of the locale's).
// The last success: the medium date, or the day's own word for today and yesterday, and the
// short time.
QString lastSuccessText(Date date, Date now, AppLanguage language,
                        const QTimeZone& zone = QTimeZone::systemTimeZone());
// The hour of a notice.
QString noticeTimeText(Date date, AppLanguage language,
                       const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace vistrel::syncScreen
