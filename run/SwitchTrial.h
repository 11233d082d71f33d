#pragma once

#include "document/UserSettings.h"

#include <chrono>
#include <optional>

// "Try your switch": each press that comes up is measured, and judged by the acceptance time and the
// lock-out a carer is trying out, as the run screen would judge it if every press that counts started a
// program.
class SwitchTrial {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Press {
        int heldMs = 0;
        int sinceLastMs = -1;     // from the press before going down to this one; -1 for the first
        bool longEnough = true;   // held for at least the acceptance time
        bool afterLockout = true; // began after the lock-out of a program started by the press before
    };

    void down(TimePoint now);
    // Nothing when no press was down.
    std::optional<Press> up(TimePoint now, const InputSettings& input);
    // The release will not come here (the focus left); the press is forgotten.
    void forgetHeld() { m_down.reset(); }
    bool isDown() const { return m_down.has_value(); }

private:
    std::optional<TimePoint> m_down;
    std::optional<TimePoint> m_lastDown;
    std::optional<TimePoint> m_lastCounted; // when the last press that counted did
};
