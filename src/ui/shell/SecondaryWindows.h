#pragma once

namespace vistrel {

class AppController;
class AppModel;
class WindowRegistry;

// Registers the about, release-notes, welcome and user-guide windows. The welcome tour's
// "Commencer" opens the main window through `controller`. Until the release notes and the
// user guide exist each shows one page saying it is not available yet.
void registerSecondaryWindows(WindowRegistry& windows, const AppModel& model,
                              AppController& controller);

} // namespace vistrel
