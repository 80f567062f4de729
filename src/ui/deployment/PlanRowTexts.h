#pragma once

#include "app/viewmodels/ChangeActionTexts.h"
#include "model/AutoDeploymentReport.h"
#include "model/ChangeAction.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QString>

namespace vistrel {

// The colour of an action's tag text (`actionTagKey`), and of its tint.
DesignColor actionTagTextColor(ChangeAction action);
DesignColor actionTagTint(ChangeAction action);

// A report row's state: its label and help (keys), its symbol and its colours.
QString reportStateTitleKey(AutoDeploymentReport::State state);
QString reportStateHelpKey(AutoDeploymentReport::State state);
Symbol reportStateSymbol(AutoDeploymentReport::State state);
DesignColor reportStateTextColor(AutoDeploymentReport::State state);
DesignColor reportStateTint(AutoDeploymentReport::State state);

// A name from a disk or a server as it is shown: its explicit direction controls (U+202A to
// U+202E, U+2066 to U+2069) written out as "[U+202E]" instead of obeyed, so a name cannot
// make its end read as its beginning ("txt.exe" shown as "exe.txt").
QString visibleText(const QString& text);
// The same as a tooltip: never read as markup, and broken after each "/" so a long path wraps
// instead of running off the screen.
QString pathToolTip(const QString& text);

} // namespace vistrel
