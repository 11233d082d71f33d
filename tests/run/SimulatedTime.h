/*
 * Lets tests run through timed behaviour without waiting, by stepping the clock from one due
 * moment to the next.
 */
#pragma once

#include "ManualClock.h"
#include "ManualTimer.h"

#include <QList>

// Moves a manual clock forward and fires each timer at its due moments, earliest first.
class SimulatedTime {
public:
    SimulatedTime(ManualClock& clock, QList<ManualTimer*> timers)
        : m_clock(clock), m_timers(std::move(timers))
    {
    }

    void advance(std::chrono::milliseconds span)
    {
        const Clock::TimePoint end = m_clock.now() + span;
        for (;;) {
            ManualTimer* next = nullptr;
            // Searched afresh after each firing, since a handler may start or stop timers. On
            // equal due moments the timer listed first wins.
            for (ManualTimer* t : m_timers)
                if (t->isActive() && t->due() <= end && (!next || t->due() < next->due()))
                    next = t;
            if (!next)
                break;
            // Set before firing, so the handler reads its due moment as now.
            m_clock.set(next->due());
            next->fire();
        }
        m_clock.set(end);
    }

private:
    ManualClock& m_clock;
    QList<ManualTimer*> m_timers;
};
