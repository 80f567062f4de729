#pragma once

#include "local/LocalSession.h"
#include "local/files/LocalWork.h"
#include "model/FileSnapshot.h"

#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

using TrashFunction = std::function<std::optional<QString>(const QString&)>;

// Removes one file or one empty folder at `destinationPath` of the target after proving it is
// still what `expected` describes. A file goes to the Trash when the target is not a volume
// root and the Trash takes it; otherwise its bytes are kept under `keptVersionsFolder` first,
// so a file is never removed without a way back. Errors carry `relativePath`.
void removeTargetItem(LocalWork& work, const QString& destinationPath, const LocalSession& session,
                      const QString& relativePath, const std::optional<FileSnapshot>& expected,
                      bool isFolder, const TrashFunction& trash, const QString& keptVersionsFolder);

// Removes the folder `name` of the folder at `parentPath` when it holds nothing but empty
// folders, deepest first, so a file can take its name. False when `name` is no folder; a
// folder that holds anything else fails with `changedAfterAnalysis` for `relativePath`.
bool removeFolderOfEmptyFolders(LocalWork& work, const LocalSession& session,
                                const QString& parentPath, const QString& name,
                                const QString& relativePath);

} // namespace vistrel
