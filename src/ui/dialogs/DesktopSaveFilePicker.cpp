/*
 * Turns a save request into a dialog and answers one path, or nothing when it is dismissed.
 */
#include "ui/dialogs/DesktopSaveFilePicker.h"

namespace vistrel {

QCoro::Task<std::optional<QString>> DesktopSaveFilePicker::chooseSaveFile(Request request) {
    return askFileDialogForOnePath(makeSaveFileDialog(request, m_window ? m_window() : nullptr));
}

} // namespace vistrel
