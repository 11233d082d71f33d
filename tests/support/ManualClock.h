#pragma once

#include "platform/Clock.h"

// A clock that moves only when the test says so.
class ManualClock final : public Clock {
public:
    TimePoint now() const override { return m_now; }
    void advance(std::chrono::milliseconds ms) { m_now += ms; }
    void set(TimePoint t) { m_now = t; }

private:
    TimePoint m_now = TimePoint(std::chrono::hours(1));
};
