#pragma once

#include "core/LocalizedText.h"

#include <QString>

// The user texts of the source scanner's failures.
namespace vistrel {

namespace LocalScanErrorTexts {
QString cannotEnumerate(const QString& path, AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());
// Raised for an iCloud placeholder (a "….icloud" file) in the source folder: the real file
// lives in a Mac's iCloud Drive and was never downloaded, so iCloud is what the user must act
// on, on Linux too.
QString iCloudFileUnavailable(const QString& path, AppLanguage language,
                              const TranslationTables& tables = TranslationTables::bundled());
} // namespace LocalScanErrorTexts

} // namespace vistrel
