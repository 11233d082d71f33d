#pragma once

#include "platform/JoystickInput.h"

#include <map>
#include <utility>

// The listeners of a JoystickInput, by handle. Handing a button over is safe against the listeners themselves:
// one may stop listening, or start another, as it handles the button (or open a box whose own event loop
// delivers again); one that stopped before its turn is not called, and one that started waits for the next.
class JoystickListeners {
public:
    int add(JoystickInput::Listener listener)
    {
        const int handle = m_nextHandle++;
        m_listeners.emplace(handle, std::move(listener));
        return handle;
    }
    void remove(int handle) { m_listeners.erase(handle); }
    bool empty() const { return m_listeners.empty(); }

    void deliver(const JoystickButton& button) const
    {
        const auto listeners = m_listeners;
        for (const auto& [handle, listener] : listeners)
            if (m_listeners.count(handle))
                listener(button);
    }

private:
    std::map<int, JoystickInput::Listener> m_listeners;
    int m_nextHandle = 1;
};
