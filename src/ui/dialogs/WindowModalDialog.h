#pragma once

#include <qcoro/qcorotask.h>

class QDialog;

namespace vistrel {

// Opens `dialog` window-modal over its parent (application-modal without one: open() would
// then block nothing) and returns while it is open, so the event loop, and the work it runs,
// goes on behind it; no nested event loop is started. The task ends once the dialog has
// finished (true) or was destroyed first, with its window (false). It resumes its awaiter from
// the event loop, never inside the dialog's own accept or destruction, so the awaiter may read
// the dialog's answer and delete it.
QCoro::Task<bool> openWindowModal(QDialog* dialog);

} // namespace vistrel
