#pragma once

#include <QEvent>

namespace vistrel {

// Whether the interface keeps still because the user asked the desktop to reduce motion. It is
// one value for the whole application, held on the QApplication and set by the object that
// follows the desktop's setting (SystemMotionPreference); false until it is set, and without
// an application.
//
// Under reduced motion a fade or slide shows its end at once, and a busy indicator stands
// still. Qt's own effects (menus, combo boxes and tooltips that slide or fade in) are turned
// off with it and come back as they were when motion is allowed again.
bool applicationReducesMotion();

// Sets the value; when it changes, every widget of the application receives an event of
// type motionPreferenceChangeType(), so one that is animating can stop at once.
void setApplicationReducesMotion(bool reduces);

QEvent::Type motionPreferenceChangeType();

} // namespace vistrel
