/*
 * Turns QUuid values into 36-character text and back, checking the shape of incoming text before
 * Qt reads it.
 */
#include "core/Uuid.h"

namespace vistrel {

QString uuidText(const QUuid& uuid, UuidCase letterCase) {
    const QString text = uuid.toString(QUuid::WithoutBraces);
    return letterCase == UuidCase::upper ? text.toUpper() : text;
}

std::optional<QUuid> parseUuid(const QString& text) {
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool hyphenPosition = i == 8 || i == 13 || i == 18 || i == 23;
        // isxdigit takes only unsigned char values, so a character beyond ASCII is passed as 'g',
        // which is no hex digit, and the text is refused.
        if (hyphenPosition ? c != u'-' : !isxdigit(c.unicode() < 128 ? c.toLatin1() : 'g'))
            return std::nullopt;
    }
    const QUuid uuid = QUuid::fromString(text);
    if (uuid.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return uuid;
}

QString newUuidText(UuidCase letterCase) {
    return uuidText(QUuid::createUuid(), letterCase);
}

} // namespace vistrel
