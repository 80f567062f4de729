#include "model/DisplaySettings.h"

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

QString rawValue(AppTextSize size) {
    switch (size) {
    case AppTextSize::small:
        return QStringLiteral("small");
    case AppTextSize::standard:
        return QStringLiteral("standard");
    case AppTextSize::large:
        return QStringLiteral("large");
    }
    return {};
}

std::optional<AppTextSize> appTextSizeFromRawValue(const QString& raw) {
    for (auto size : {AppTextSize::small, AppTextSize::standard, AppTextSize::large})
        if (rawValue(size) == raw)
            return size;
    return std::nullopt;
}

AppTextSize appTextSizeFromStoredValue(const std::optional<QString>& stored) {
    if (!stored)
        return AppTextSize::standard;
    if (*stored == u"extraLarge")
        return AppTextSize::large;
    return appTextSizeFromRawValue(*stored).value_or(AppTextSize::standard);
}

QString rawValue(AppAppearance appearance) {
    switch (appearance) {
    case AppAppearance::light:
        return QStringLiteral("light");
    case AppAppearance::dark:
        return QStringLiteral("dark");
    case AppAppearance::system:
        return QStringLiteral("system");
    }
    return {};
}

std::optional<AppAppearance> appAppearanceFromRawValue(const QString& raw) {
    for (auto appearance : {AppAppearance::light, AppAppearance::dark, AppAppearance::system})
        if (rawValue(appearance) == raw)
            return appearance;
    return std::nullopt;
}

AppAppearance appAppearanceFromStoredValue(const std::optional<QString>& stored) {
    if (!stored)
        return AppAppearance::system;
    return appAppearanceFromRawValue(*stored).value_or(AppAppearance::system);
}

} // namespace vistrel
