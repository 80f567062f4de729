#pragma once

#include <QString>

#include <optional>

namespace vistrel {

enum class AppTextSize { small, standard, large };
enum class AppAppearance { light, dark, system };

QString rawValue(AppTextSize size);
// 1.0, 1.15 or 1.3: the text size's scale, which fonts and the heights measured from them share.
double textSizeScale(AppTextSize size);
std::optional<AppTextSize> appTextSizeFromRawValue(const QString& raw);
// A stored choice: "extraLarge", written by earlier versions, reads as large; anything
// unknown (matched case-sensitively) or absent as standard.
AppTextSize appTextSizeFromStoredValue(const std::optional<QString>& stored);

QString rawValue(AppAppearance appearance);
std::optional<AppAppearance> appAppearanceFromRawValue(const QString& raw);
// Anything unknown or absent follows the system.
AppAppearance appAppearanceFromStoredValue(const std::optional<QString>& stored);

} // namespace vistrel
