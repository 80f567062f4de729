#pragma once

#include "model/AutoDeploymentReport.h"
#include "model/ChangeAction.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QString>

namespace vistrel {

// The tag of a change's action ("AJOUTER"…), a key of the translation tables.
QString actionTagKey(ChangeAction action);
// The colour of that tag's text, and of its tint.
DesignColor actionTagTextColor(ChangeAction action);
DesignColor actionTagTint(ChangeAction action);

// A report row's state: its label and help (keys), its symbol and its colours.
QString reportStateTitleKey(AutoDeploymentReport::State state);
QString reportStateHelpKey(AutoDeploymentReport::State state);
Symbol reportStateSymbol(AutoDeploymentReport::State state);
DesignColor reportStateTextColor(AutoDeploymentReport::State state);
DesignColor reportStateTint(AutoDeploymentReport::State state);

// A text from a file, a server or a profile as a tooltip: never read as markup, and broken
// after each "/" so a long path wraps instead of running off the screen.
QString pathToolTip(const QString& text);

} // namespace vistrel
