#pragma once

#include "ManualClock.h"
#include "run/IntervalTimer.h"

#include <QList>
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

// Moves a manual clock forward and fires each timer at its due moments, earliest first.
class SimulatedTime {
public:
    SimulatedTime(ManualClock& clock, QList<ManualTimer*> timers) : m_clock(clock), m_timers(std::move(timers)) {}

    void advance(std::chrono::milliseconds span)
    {
        const Clock::TimePoint end = m_clock.now() + span;
        for (;;) {
            ManualTimer* next = nullptr;
            for (ManualTimer* t : m_timers)
                if (t->isActive() && t->due() <= end && (!next || t->due() < next->due()))
                    next = t;
            if (!next)
                break;
            m_clock.set(next->due());
            next->fire();
        }
        m_clock.set(end);
    }

private:
    ManualClock& m_clock;
    QList<ManualTimer*> m_timers;
};
