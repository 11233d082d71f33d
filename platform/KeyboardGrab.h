#pragma once

#include <QtGlobal>

// The keyboard held for one window of the program, so that no other client's key bindings (a window manager's,
// a desktop's: Alt+Tab, Super, Alt+Space) fire while that window is in front. The program's own windows still
// get their keys as they would.
class KeyboardGrab {
public:
    virtual ~KeyboardGrab() = default;
    // Holds the keyboard for the window; false when it cannot now (another client holds it, or the window is
    // not on the screen yet), and the caller may try again later.
    virtual bool grab(quint64 windowId) = 0;
    virtual void release() = 0;
};
