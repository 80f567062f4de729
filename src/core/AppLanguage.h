#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The six interface languages, in declaration order (also the order of allCases).
enum class AppLanguage { french, english, portuguese, spanish, italian, dutch };

inline constexpr std::array<AppLanguage, 6> allAppLanguages{
    AppLanguage::french,  AppLanguage::english, AppLanguage::portuguese,
    AppLanguage::spanish, AppLanguage::italian, AppLanguage::dutch};

QString rawValue(AppLanguage language);
// Exact, case-sensitive match of a raw value.
std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw);
// A stored choice: absent, "system" or any unknown text gives French, so the application
// never starts without a language.
AppLanguage appLanguageFromStoredValue(const std::optional<QString>& stored);

QString localeIdentifier(AppLanguage language); // "fr_FR", "en_US", ...
QString languageCode(AppLanguage language);     // "fr", "en", ...
QString nativeName(AppLanguage language);       // "Français", "English", ...

} // namespace vistrel
