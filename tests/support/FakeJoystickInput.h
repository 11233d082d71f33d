/*
 * Passes button changes made by a test straight to the listeners, with no device, polling or event
 * loop between, so they have all been called when press or release returns.
 */
#pragma once

#include "platform/JoystickInput.h"

#include <map>
#include <vector>

// Controllers a test works by hand: each press or release goes to every listener at once.
class FakeJoystickInput final : public JoystickInput {
public:
    int listen(Listener listener) override
    {
        m_listeners.emplace(m_next, std::move(listener));
        return m_next++;
    }
    void stopListening(int handle) override { m_listeners.erase(handle); }

    void press(int button, const QString& controller = QStringLiteral("Switch Box")) { send({button, true, controller}); }
    void release(int button, const QString& controller = QStringLiteral("Switch Box")) { send({button, false, controller}); }
    int listeners() const { return int(m_listeners.size()); }

private:
    void send(const JoystickButton& button)
    {
        // Copied first, so a listener may add or remove listeners while it runs without upsetting
        // the loop over the map.
        std::vector<Listener> copies;
        for (const auto& [handle, listener] : m_listeners)
            copies.push_back(listener);
        for (const Listener& listener : copies)
            listener(button);
    }

    std::map<int, Listener> m_listeners;
    // Counts up from 1 and never goes back, so a stopped listener's handle is not given out again.
    int m_next = 1;
};
