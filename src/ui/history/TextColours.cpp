/*
 * Writes each registered colour into a copy of the label's own palette, so its other roles stay as
 * they were.
 */
#include "ui/history/TextColours.h"

namespace vistrel {

void TextColours::apply(const QPalette& palette) const {
    for (const auto& [text, colour] : m_texts) {
        // The label was deleted since it was added, which cleared its `QPointer`.
        if (text.isNull())
            continue;
        const QColor shown = designColor(colour, palette);
        // Disabled (a header button that cannot act), the same colour, faded.
        const QColor faded = withOpacity(shown, 0.4);
        QPalette own = text->palette();
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            own.setColor(QPalette::Active, role, shown);
            own.setColor(QPalette::Inactive, role, shown);
            own.setColor(QPalette::Disabled, role, faded);
        }
        text->setPalette(own);
    }
}

} // namespace vistrel
