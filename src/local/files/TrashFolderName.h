#pragma once

#include <QStringView>

namespace vistrel {

// Whether a folder's name is a Trash's: ".Trash", ".Trashes" or a volume's ".Trash-<uid>".
bool isTrashFolderName(QStringView component);

} // namespace vistrel
