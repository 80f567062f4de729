#pragma once

#include "core/Date.h"

#include <QString>

#include <optional>

namespace vistrel {

// "settings_" + the UTC stamp yyyy-MM-dd_HH-mm-ss + ".vistrel"; the name an export proposes.
QString versionFileName(Date date);

struct ParsedVersionName {
    Date date;
    // 1 without a numeric suffix, else the suffix (2 or more).
    qint64 sequence = 1;
};

// The stamp and sequence of a version name: "settings_" or the earlier "Vistrel-", a stamp
// that formats back to itself, then nothing, "-" and a canonical number of at least 2, or
// "-" and a UUID, then ".vistrel" in lower case. Digits are ASCII only.
std::optional<ParsedVersionName> parseVersionFileName(const QString& name);

} // namespace vistrel
