/*
 * Passes a page or limit request on as a signal with its direction unchanged, sets no height
 * itself, and answers true each time.
 */
#include "ui/manual/ManualQueueGrip.h"

#include "core/LocalizedText.h"

namespace vistrel {

ManualQueueGrip::ManualQueueGrip(QWidget* parent)
    : Grip(QStringLiteral("queueGrip"), Fr::text("Redimensionner la liste des transferts"),
           parent) {}

bool ManualQueueGrip::pageBy(int direction) {
    Q_EMIT paged(direction);
    return true;
}

bool ManualQueueGrip::goToLimit(int direction) {
    Q_EMIT toLimit(direction);
    return true;
}

} // namespace vistrel
