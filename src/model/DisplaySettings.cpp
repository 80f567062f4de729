/*
 * Converts the text size and appearance choices to and from stored names, and gives a text size
 * its scale. One name table per enumeration serves both directions, so rawValue and the strict
 * parsers agree. The stored-value readers build on those parsers and put a default in place of an
 * absent or unknown value.
 */
#include "model/DisplaySettings.h"

#include "core/ValueNames.h"

namespace vistrel {

double textSizeScale(AppTextSize size) {
    switch (size) {
    case AppTextSize::small:
        return 1.0;
    case AppTextSize::standard:
        return 1.15;
    case AppTextSize::large:
        return 1.3;
    }
    return 1.15;
}

constexpr auto appTextSizeNames = valueNames<AppTextSize>({u"small", u"standard", u"large"});

constexpr auto appAppearanceNames = valueNames<AppAppearance>({u"light", u"dark", u"system"});

QString rawValue(AppTextSize size) {
    return appTextSizeNames.nameOf(size);
}

std::optional<AppTextSize> appTextSizeFromRawValue(const QString& raw) {
    return appTextSizeNames.parse(raw);
}

AppTextSize appTextSizeFromStoredValue(const std::optional<QString>& stored) {
    if (!stored)
        return AppTextSize::standard;
    // Compared before the table, which lacks this name: parsing it would give standard, 1.15
    // instead of 1.3.
    if (*stored == u"extraLarge")
        return AppTextSize::large;
    return appTextSizeFromRawValue(*stored).value_or(AppTextSize::standard);
}

QString rawValue(AppAppearance appearance) {
    return appAppearanceNames.nameOf(appearance);
}

std::optional<AppAppearance> appAppearanceFromRawValue(const QString& raw) {
    return appAppearanceNames.parse(raw);
}

AppAppearance appAppearanceFromStoredValue(const std::optional<QString>& stored) {
    if (!stored)
        return AppAppearance::system;
    return appAppearanceFromRawValue(*stored).value_or(AppAppearance::system);
}

} // namespace vistrel
