#pragma once

#include "platform/KeyboardGrab.h"

struct xcb_connection_t;

// The keyboard held through the X server (a grab of the keyboard on the window, keys of the program's own
// windows reported as usual). It must be taken on the connection the program's windows are made on: keys are
// reported to the client that holds the grab.
class XcbKeyboardGrab final : public KeyboardGrab {
public:
    explicit XcbKeyboardGrab(xcb_connection_t* connection) : m_connection(connection) {}
    bool grab(quint64 windowId) override;
    void release() override;

private:
    xcb_connection_t* m_connection;
};
