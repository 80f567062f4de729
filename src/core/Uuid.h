#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// The product writes UUIDs as 36 hyphenated characters: upper case in JSON and most
// identifiers, lower case in a few names (Secret Service accounts, for one). QUuid's own
// text has braces and lower case, so every conversion goes through here.
enum class UuidCase { upper, lower };

QString uuidText(const QUuid& uuid, UuidCase letterCase = UuidCase::upper);
// Accepts exactly 36 characters, hyphenated, in either case; braces are refused.
std::optional<QUuid> parseUuid(const QString& text);
QString newUuidText(UuidCase letterCase = UuidCase::upper);

} // namespace vistrel
