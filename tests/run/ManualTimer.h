/*
 * Replaces waiting with a due moment that start() reckons from a manual clock; whoever moves that
 * clock compares due() with it and calls fire().
 */
#pragma once

#include "ManualClock.h"
#include "run/IntervalTimer.h"

#include <chrono>

// A timer that fires only when simulated time passes its due moment.
class ManualTimer final : public IntervalTimer {
public:
    explicit ManualTimer(const ManualClock& clock) : m_clock(clock) {}
    void setIntervalMs(int ms) override { m_interval = std::chrono::milliseconds(ms); }
    void start() override
    {
        m_active = true;
        m_due = m_clock.now() + m_interval;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void setTickHandler(std::function<void()> handler) override { m_handler = std::move(handler); }

    int intervalMs() const { return int(m_interval.count()); }
    Clock::TimePoint due() const { return m_due; }
    void fire()
    {
        // Moved on before the handler runs, so a start() or stop() inside the handler has the last
        // word. Counting from the old due moment keeps repeated ticks evenly spaced.
        m_due += m_interval;
        if (m_handler)
            m_handler();
    }

private:
    const ManualClock& m_clock;
    std::chrono::milliseconds m_interval{0};
    Clock::TimePoint m_due{};
    bool m_active = false;
    std::function<void()> m_handler;
};
