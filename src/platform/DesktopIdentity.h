#pragma once

namespace vistrel {

// The name the desktop knows this program by: its desktop entry is this name with ".desktop",
// its icon in the icon theme is this name, and the Wayland application id and the X11 window
// class follow from it. Notifications name the entry so the desktop groups them under it.
inline constexpr char16_t desktopEntryName[] = u"be.dunmere.Vistrel";
// The entry's file name, never offered to open a file.
inline constexpr char16_t ownDesktopEntry[] = u"be.dunmere.Vistrel.desktop";

} // namespace vistrel
