#pragma once

#include <QString>

namespace vistrel {

// A tooltip that shows `text` as it is. Qt reads a tooltip that looks like markup as rich
// text, so a path such as "<b>x</b>.html" would show "x" in bold: the text is escaped and
// wrapped as a paragraph of its own, and shows every character it has.
QString plainToolTip(const QString& text);

} // namespace vistrel
