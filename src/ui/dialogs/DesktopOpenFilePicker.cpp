/*
 * Turns an open-file request into a dialog and answers the paths chosen, or an empty list.
 */
#include "ui/dialogs/DesktopOpenFilePicker.h"

namespace vistrel {

QCoro::Task<QStringList> DesktopOpenFilePicker::chooseOpenFiles(Request request) {
    return askFileDialog(makeOpenFileDialog(request, m_window ? m_window() : nullptr));
}

} // namespace vistrel
