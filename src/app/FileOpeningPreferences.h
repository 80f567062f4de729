#pragma once

#include "app/SettingsStore.h"

#include <QString>

#include <memory>
#include <optional>

namespace vistrel {

// Where and how files fetched from a destination are opened. Its choices live in the model's
// settings store, under keys beginning "fileOpening.".
struct FileOpeningPreferences {
    std::shared_ptr<SettingsStore> defaults;
    // The folder that opened files are saved to; none until the user picks one.
    std::optional<QString> defaultDirectory;
};

} // namespace vistrel
