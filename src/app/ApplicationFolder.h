#pragma once

#include "platform/AppFolderChecks.h"

#include <QString>

namespace vistrel {

// The application folder, created (with any missing parent, each 0700) when needed. An
// existing folder keeps its mode. Throws FileWriteError.
QString applicationSupportFolder();

// Whether the root's library folder holds the library or one of its older plaintext files.
// Only existence is checked: nothing is opened.
bool libraryFolderHasLibrary(const QString& root);

} // namespace vistrel
