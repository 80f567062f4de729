#pragma once

#include <QStringList>

class QMimeData;
class QWidget;

namespace vistrel {

// The feedback form's open panel over `parent` (the active window when none): PNG, JPEG and
// HEIC files, several at once, no folders, run modally. The chosen paths in the panel's order;
// none when cancelled.
QStringList chooseFeedbackImageFiles(QWidget* parent = nullptr);

// What the system clipboard holds now; owned by the clipboard, valid until it changes.
const QMimeData* systemClipboardContent();

} // namespace vistrel
