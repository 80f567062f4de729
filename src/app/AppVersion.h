#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizedText.h"

#include <QString>

#include <optional>

namespace vistrel {

// The application property under which the entry point records the build number CMake
// generated (the application's version is Qt's own `applicationVersion`).
inline constexpr char appBuildProperty[] = "vistrelBuild";

// The running copy's version: the application's version text when set, else "1.2.0".
QString appVersion();
// The running copy's build number: the application's build property when it is a non-empty
// text, else "—".
QString appBuild();
// "Version 1.2.0 · build 87" in `language`.
QString appVersionLabel(AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());

// Where the licence of the bundled Cabin faces lies in a program that links the design
// library.
inline constexpr char bundledFontLicensePath[] = ":/vistrel/Cabin-OFL.txt";
// The licence text read as UTF-8; nothing when the file is missing, unreadable or not valid
// UTF-8.
std::optional<QString>
fontLicenseText(const QString& path = QString::fromLatin1(bundledFontLicensePath));

// A release date stored as "yyyy-MM-dd", written as `language`'s long date without weekday;
// the same calendar day in every time zone. A text in any other form comes back unchanged.
QString releaseDateText(AppLanguage language, const QString& date);

} // namespace vistrel
