#pragma once

#include <QString>
#include <functional>

// A key or mouse button pressed or let go anywhere on the screen, whichever program is in front.
struct ObservedPress {
    enum class Kind { Key, Button };
    Kind kind = Kind::Key;
    int code = 0;          // a key's code in the window system (QKeyEvent::nativeScanCode), or the button (1: left)
    bool down = true;
    bool reserved = false; // Esc, Alt or Ctrl, which are never a switch
    quint32 time = 0;      // the window system's milliseconds: a held key's repeats share their release's
};

// Keys and mouse buttons watched while another program is in front: observed, never taken from that program,
// which still gets every one of them. Watching costs nothing while nothing is pressed.
class SwitchWatch {
public:
    using Listener = std::function<void(const ObservedPress&)>;

    virtual ~SwitchWatch() = default;
    // Empty where presses can be watched; otherwise why not, in one line a carer can read.
    virtual QString unavailableReason() const = 0;
    // One listener at a time; starting again replaces it.
    virtual void start(Listener listener) = 0;
    virtual void stop() = 0;
    virtual bool isWatching() const = 0;
};
