/*
 * Gives access to the system clipboard's current content through the Qt application.
 */
#include "ui/shell/FeedbackImagePicking.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vistrel {

const QMimeData* systemClipboardContent() {
    return QGuiApplication::clipboard()->mimeData();
}

} // namespace vistrel
