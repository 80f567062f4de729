#pragma once

#include <Qt>

class QScrollArea;
class QString;
class QVBoxLayout;
class QWidget;

namespace vistrel {

struct PageColumn {
    QScrollArea* scroll = nullptr;
    QVBoxLayout* column = nullptr;
};

// The scrolling column the profile editor's pages are laid out in: a frameless scroll area
// filling `page` that never scrolls sideways, over a column (its widget named `contentName`)
// inset 8 at the top and 24 on the other edges, 18 points between its parts. One function, so
// that every page under the editor's tabs keeps the same edges when one of them changes.
PageColumn makePageColumn(QWidget* page, const QString& contentName,
                          Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded);

} // namespace vistrel
