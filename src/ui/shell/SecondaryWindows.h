#pragma once

namespace vistrel {

class AppModel;
class WindowRegistry;

// Registers the about, release-notes, welcome and user-guide windows. Until their screens
// exist each shows one page saying it is not available yet.
void registerSecondaryWindows(WindowRegistry& windows, const AppModel& model);

} // namespace vistrel
