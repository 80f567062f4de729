/* A drop target that asks for XDND Direct Save as file managers do, for the manual screen's
 * live test. It maps a window at X Y (300 × 300), declares itself XDND aware and prints
 * "ready" once mapped. When a drag offering "XdndDirectSave0" is dropped on it, it reads the
 * item's name from that property of the source window (printed as "name <name>"), writes URI
 * in its place, asks for the XdndSelection in the "XdndDirectSave0" form and prints the answer
 * ("answer S", "answer E", or "answer none"), finishes the drop and exits.
 *
 *   xds_drop_target X Y URI
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

// Returns the X atom for a name, creating it when the server doesn't know it yet (the 0 is
// only_if_exists), so it makes no difference whether this program or the drag's source starts
// first. Each call waits for its own reply. A missing reply gives XCB_ATOM_NONE.
static xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return value;
}

// Builds a format 32 client message and sends it with an empty event mask, which X delivers to the
// client that created the window, whatever events that client selected. The flush matters because
// the main loop then blocks waiting for the source's next move.
static void send_client(xcb_connection_t* c, xcb_window_t to, xcb_atom_t type, uint32_t d0,
                        uint32_t d1, uint32_t d2, uint32_t d3, uint32_t d4) {
    xcb_client_message_event_t event;
    // Zeroed first, so the fields not set below don't go out as stack garbage: xcb_send_event
    // reads a full 32-byte event.
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = to;
    event.type = type;
    event.data.data32[0] = d0;
    event.data.data32[1] = d1;
    event.data.data32[2] = d2;
    event.data.data32[3] = d3;
    event.data.data32[4] = d4;
    xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, (const char*)&event);
    xcb_flush(c);
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: xds_drop_target X Y URI\n");
        return 2;
    }
    const int16_t x = (int16_t)atoi(argv[1]);
    const int16_t y = (int16_t)atoi(argv[2]);
    const char* uri = argv[3];
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    // xcb_connect doesn't return NULL on failure, so the error has to be asked of the connection
    // itself.
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "xds_drop_target: no X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t aware = atom(c, "XdndAware"), enter = atom(c, "XdndEnter"),
                     position = atom(c, "XdndPosition"), status = atom(c, "XdndStatus"),
                     drop = atom(c, "XdndDrop"), finished = atom(c, "XdndFinished"),
                     copy = atom(c, "XdndActionCopy"), selection = atom(c, "XdndSelection"),
                     direct = atom(c, "XdndDirectSave0"), text = atom(c, "text/plain"),
                     result = atom(c, "VISTREL_XDS_RESULT");

    const xcb_window_t window = xcb_generate_id(c);
    // The values must follow the order of their mask bits: background pixel, override-redirect,
    // event mask. Override-redirect keeps the window manager from moving or framing the window, so
    // it stands at exactly X Y. Client messages and selection answers need no bit in the event
    // mask.
    const uint32_t values[] = {screen->white_pixel, 1,
                               XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, x, y, 300, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    const uint32_t version = 5;
    // Set before the window is mapped, so a source that finds the window under the pointer already
    // sees the XDND version it speaks.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, aware, XCB_ATOM_ATOM, 32, 1, &version);
    xcb_map_window(c, window);
    xcb_flush(c);
    printf("ready\n");
    // Into a pipe, stdout is buffered by blocks; without the flush a waiting test would not see
    // the line.
    fflush(stdout);

    // The window to which the status and the final message go. Each XDND message carries it in its
    // first word, and it has to outlive the drop, since the selection's answer arrives in a later
    // event.
    xcb_window_t source = XCB_NONE;
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(c)) != NULL) {
        // X sets the top bit on events made with SendEvent, as XDND messages are: a client
        // message, 33, arrives as 161 and is brought back to 33 here.
        const uint8_t kind = event->response_type & ~0x80;
        if (kind == XCB_CLIENT_MESSAGE) {
            const xcb_client_message_event_t* message = (const xcb_client_message_event_t*)event;
            if (message->type == enter) {
                source = message->data.data32[0];
            } else if (message->type == position) {
                source = message->data.data32[0];
                /* Accepted anywhere in the window, as a copy. */
                send_client(c, source, status, window, 1, 0, 0, copy);
            } else if (message->type == drop) {
                source = message->data.data32[0];
                const uint32_t time = message->data.data32[2];
                // Read before the URI is written, because the same property carries the name in
                // and the URI out. The length counts 4-byte units, so up to 4096 bytes are read.
                xcb_get_property_reply_t* named = xcb_get_property_reply(
                    c, xcb_get_property(c, 0, source, direct, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                    NULL);
                // An absent property comes back with format 0 and prints no name. Property data
                // has no closing NUL, hence the explicit length in the format.
                if (named && named->format == 8)
                    printf("name %.*s\n", xcb_get_property_value_length(named),
                           (const char*)xcb_get_property_value(named));
                free(named);
                // The server handles one client's requests in order, so the URI is in place before
                // the source is asked for the selection and looks for it.
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, source, direct, text, 8,
                                    (uint32_t)strlen(uri), uri);
                // The answer will be put in the result property of this window and announced by a
                // selection notify. The drop's own time is passed on, as XDND asks, so the request
                // refers to this drag's selection.
                xcb_convert_selection(c, window, selection, direct, result, time);
                xcb_flush(c);
            }
        } else if (kind == XCB_SELECTION_NOTIFY) {
            const xcb_selection_notify_event_t* notify = (const xcb_selection_notify_event_t*)event;
            // Stays "none" when the source refuses the conversion (no property in the notify) or
            // leaves an empty property.
            char answer[8] = "none";
            if (notify->property != XCB_NONE) {
                xcb_get_property_reply_t* reply =
                    xcb_get_property_reply(c,
                                           xcb_get_property(c, 1, window, notify->property,
                                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 16),
                                           NULL);
                if (reply && xcb_get_property_value_length(reply) > 0)
                    snprintf(answer, sizeof answer, "%c",
                             *(const char*)xcb_get_property_value(reply));
                free(reply);
            }
            printf("answer %s\n", answer);
            fflush(stdout);
            // Sent after the answer has been read, since it tells the source that the drop is over
            // and its data no longer needed. The 1 marks the drop as accepted, and the next word
            // names the action performed.
            send_client(c, source, finished, window, 1, copy, 0, 0);
            // The break skips the free at the end of the loop, so the event is released here.
            free(event);
            break;
        }
        free(event);
    }
    xcb_disconnect(c);
    return 0;
}
