#pragma once

#include <xcb/xcb.h>

namespace vistrel {

// Qt's own connection to the X server, or null on another platform (Wayland, offscreen).
xcb_connection_t* x11Connection();
// The root window of the connection's first screen.
xcb_window_t rootWindow(xcb_connection_t* connection);
// The atom of `name`, made if the server has none yet (XCB_ATOM_NONE if the server fails).
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

} // namespace vistrel
