/*
 * Escapes a text for a tooltip; an empty one stays empty, which Qt takes as no tooltip.
 */
#include "ui/design/PlainToolTip.h"

#include <QTextDocument>

namespace vistrel {

QString plainToolTip(const QString& text) {
    if (text.isEmpty())
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace vistrel
