#include "platform/XcbKeyboardGrab.h"

#include <xcb/xcb.h>

#include <cstdlib>

bool XcbKeyboardGrab::grab(quint64 windowId)
{
    if (!m_connection || windowId == 0)
        return false;
    // The owner's events as usual: the program's own windows (a message box over the run) still get their keys.
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        m_connection,
        xcb_grab_keyboard(m_connection, 1, xcb_window_t(windowId), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                          XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return held;
}

void XcbKeyboardGrab::release()
{
    if (!m_connection)
        return;
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}
