#pragma once

#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QFont>
#include <QRect>

class QAbstractItemModel;
class QEvent;
class QModelIndex;
class QPainter;
class QPalette;
class QWidget;

namespace vistrel {

// The fonts rows are drawn in, at the text size of the list's window.
struct RowFonts {
    QFont path;
    QFont pathBold;
    QFont caption;
    QFont captionBold;
    QFont captionSemibold;
    QFont kind;
    QFont stateSymbol;

    static RowFonts of(const QWidget* list);
};

// The pieces rows share, each drawn where it is told.
namespace rowPainting {

constexpr int horizontalPadding = 12;
constexpr int spacing = 12;
constexpr int tagFrameWidth = 92;

QColor color(DesignColor color, const QPalette& palette);
// A symbol of `size` logical pixels centred in `area`, at half opacity when disabled.
void drawSymbol(QPainter& painter, Symbol symbol, const QColor& color, const QRect& area, int size,
                const QWidget* list);
// A tag: its text on a tinted rounded shape, padded `hPad` × `vPad`, from the left of `area`
// and centred in its height; the text shrinks to 0.7 of its size at most, then is cut. Returns
// the rectangle it took.
QRect drawTag(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
              const QColor& textColor, const QColor& tint, int hPad, int vPad, qreal radius);
// The width a tag of `text` takes at its ideal size.
int tagWidth(const QString& text, const QFont& font, int hPad);
int tagHeight(const QFont& font, int vPad);
// One line of text, cut in the middle when it is longer than `area`.
void drawElided(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                const QColor& color, Qt::TextElideMode mode = Qt::ElideMiddle);
// A line of digits that keep their width, from the left of `area`, centred in its height.
void drawDigits(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                const QColor& color);
int digitsWidth(const QString& text, const QFont& font);
// A press of the left button inside `box` (a row's check box or switch) is the row's: a
// release there toggles Qt::CheckStateRole through `model` where the row is checkable.
// Whether the event was taken.
bool toggleOnClick(QEvent* event, QAbstractItemModel* model, const QModelIndex& index,
                   const QRect& box);

} // namespace rowPainting

} // namespace vistrel
