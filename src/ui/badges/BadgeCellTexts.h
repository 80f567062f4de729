#pragma once

#include "app/viewmodels/BadgesViewModel.h"
#include "core/LocalizedText.h"

#include <QString>
#include <QTimeZone>

namespace vistrel {

// The day `date` falls on in `zone`, with the month's full name, in `language`: the cell's
// description, its loyalty date, and the card's caption.
QString badgeLongDate(Date date, AppLanguage language, const QTimeZone& zone);

// The words of a badge cell in `language`, dates and numbers in its locale whatever the
// system's, texts from `tables`.
struct BadgeCellTexts {
    AppLanguage language = AppLanguage::french;
    const TranslationTables* tables = &TranslationTables::bundled();
    QTimeZone zone = QTimeZone::systemTimeZone();

    QString words(const QString& french) const;
    // The title on one line.
    QString title(Badge badge) const;
    // The day an earned badge was earned, with the month shortened.
    QString earnedDate(const BadgesViewModel::Cell& cell) const;
    // What a locked badge still asks for: "À partir du <day>" for a loyalty badge after a
    // first deployment, its hint otherwise.
    QString lockedText(const BadgesViewModel::Cell& cell) const;
    // "current / target", grouped as the locale groups numbers.
    QString progressText(qint64 current, qint64 target) const;
    // What a screen reader says after the title: the locked text and the progress, or the day
    // and what it rewards, "Nouveau badge, " first for a new one.
    QString accessibleValue(const BadgesViewModel::Cell& cell) const;
    // The tooltip: what an earned badge rewards; nothing for a locked one.
    QString toolTip(const BadgesViewModel::Cell& cell) const;
};

} // namespace vistrel
