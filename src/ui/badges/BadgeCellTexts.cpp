/*
 * Turns a cell of the view model into the words shown or read aloud for it. Each text starts as
 * its French key and is looked up in the tables for the language, while dates and numbers are
 * formatted from that same language and the time zone. The methods keep no state; the tables
 * pointer is followed unchecked, so it must stay valid.
 */
#include "ui/badges/BadgeCellTexts.h"

#include "core/LocalizableText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/LocaleFormatting.h"

namespace vistrel {

QString badgeLongDate(Date date, AppLanguage language, const QTimeZone& zone) {
    return formatDate(date, DateSkeleton::longDate, language, zone);
}

QString BadgeCellTexts::words(const QString& french) const {
    return LocalizableText(french).in(language, *tables);
}

QString BadgeCellTexts::title(Badge badge) const {
    return flatTitle(words(vistrel::title(badge)));
}

QString BadgeCellTexts::earnedDate(const BadgesViewModel::Cell& cell) const {
    // Without a date the result is an empty string, so this can be asked of a locked badge.
    return cell.unlockedAt ? formatDate(*cell.unlockedAt, DateSkeleton::mediumDate, language, zone)
                           : QString();
}

QString BadgeCellTexts::lockedText(const BadgesViewModel::Cell& cell) const {
    // A known starting day takes the place of the hint.
    if (cell.earnableFrom)
        return LocalizableText(
                   Fr::text("À partir du %1"),
                   {formatDate(*cell.earnableFrom, DateSkeleton::longDate, language, zone)})
            .in(language, *tables);
    return words(hint(cell.badge));
}

QString BadgeCellTexts::progressText(qint64 current, qint64 target) const {
    const QLocale locale = localeFor(language);
    return locale.toString(current) + QStringLiteral(" / ") + locale.toString(target);
}

QString BadgeCellTexts::accessibleValue(const BadgesViewModel::Cell& cell) const {
    const QLocale locale = localeFor(language);
    if (!cell.isEarned()) {
        QString value = lockedText(cell);
        // The counts follow the locked text after a space, so 3 of 10 ends in "3 sur 10" in
        // French.
        if (cell.progress)
            value += u' ' + LocalizableText(Fr::text("%1 sur %2"),
                                            {locale.toString(cell.progress->first),
                                             locale.toString(cell.progress->second)})
                                .in(language, *tables);
        return value;
    }
    // The date is read without a check here: isEarned() must hold only when unlockedAt has a
    // value.
    QString value = formatDate(*cell.unlockedAt, DateSkeleton::longDate, language, zone) +
                    QStringLiteral(". ") + words(achievement(cell.badge));
    if (cell.isNew)
        value = words(Fr::text("Nouveau badge")) + QStringLiteral(", ") + value;
    return value;
}

QString BadgeCellTexts::toolTip(const BadgesViewModel::Cell& cell) const {
    return cell.isEarned() ? words(achievement(cell.badge)) : QString();
}

} // namespace vistrel
