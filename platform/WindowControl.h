#pragma once

#include <QString>

// Windows handled the way a pager or task bar handles them, through the window manager, so its rules (focus
// stealing prevention among them) let the request through.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    // Empty where windows can be handled; otherwise why not, in one line a carer can read.
    virtual QString unavailableReason() const = 0;
    // The window the window manager has made active; 0 when it does not say.
    virtual quint64 activeWindow() = 0;
    // Brings the top-level window with this native id in front, with the keyboard.
    virtual void activate(quint64 windowId) = 0;
    // Asks every window of the process and of its children to close, as a click on its close button would;
    // nothing is killed. Returns how many windows were asked.
    virtual int closeWindowsOf(qint64 pid) = 0;
};
