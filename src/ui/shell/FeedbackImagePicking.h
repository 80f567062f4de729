#pragma once

class QMimeData;

namespace vistrel {

// What the system clipboard holds now; owned by the clipboard, valid until it changes.
const QMimeData* systemClipboardContent();

} // namespace vistrel
