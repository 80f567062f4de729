/*
 * Builds a folder dialog over the window asked for at that moment, and answers its one path.
 */
#include "ui/dialogs/DesktopFolderChooser.h"

namespace vistrel {

QCoro::Task<std::optional<QString>> DesktopFolderChooser::chooseFolder(Request request) {
    return askFileDialogForOnePath(makeFolderDialog(request, m_window ? m_window() : nullptr));
}

} // namespace vistrel
