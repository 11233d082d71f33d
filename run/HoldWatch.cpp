/*
 * Reports an id once it has been held for m_length. The clock decides and the timer only wakes
 * tick to look; after the report the id is spent, and further presses of it are ignored until up
 * or cancel.
 */
#include "run/HoldWatch.h"

#include "run/IntervalTimer.h"

#include <algorithm>

HoldWatch::HoldWatch(IntervalTimer& timer, const Clock& clock, Reached reached)
    : m_timer(timer), m_clock(clock), m_reached(std::move(reached))
{
    m_timer.setTickHandler([this] { tick(); });
}

HoldWatch::~HoldWatch()
{
    m_timer.stop();
    m_timer.setTickHandler({});
}

void HoldWatch::down(int id)
{
    if (isSpent(id))
        return;
    m_released = false;
    // A repeated press keeps its first start time; another id takes over with a new one.
    if (m_held && m_id == id)
        return;
    m_id = id;
    m_held = true;
    m_since = m_clock.now();
    m_timer.setIntervalMs(std::max(1, lengthMs()));
    m_timer.start();
}

void HoldWatch::up(int id)
{
    if (isSpent(id))
        m_spent = false;
    if (!m_held || m_id != id)
        return;
    m_held = false;
    m_timer.stop();
    m_released = true;
    m_releasedId = id;
    m_releasedSince = m_since;
}

void HoldWatch::stillDown(int id)
{
    if (isSpent(id))
        return;
    if (!m_released || m_releasedId != id) {
        down(id);
        return;
    }
    m_released = false;
    m_id = id;
    m_held = true;
    // The hold resumes from its original start. With a length of 1000 ms, pressed at 0, released
    // at 400 and still down at 450, 550 ms are left.
    m_since = m_releasedSince;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_length - (m_clock.now() - m_since));
    if (left.count() <= 0) {
        tick();
        return;
    }
    m_timer.setIntervalMs(int(left.count()));
    m_timer.start();
}

void HoldWatch::cancel()
{
    m_held = false;
    m_spent = false;
    m_released = false;
    m_timer.stop();
}

void HoldWatch::tick()
{
    m_timer.stop();
    if (!m_held)
        return;
    // Rounded up, so a remaining 0.3 ms waits 1 ms instead of counting as reached.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_length - (m_clock.now() - m_since));
    if (left.count() > 0) {
        // Woken early (a timer's own rounding): look again when the time is up.
        m_timer.setIntervalMs(int(left.count()));
        m_timer.start();
        return;
    }
    m_held = false;
    m_spent = true;
    m_spentId = m_id;
    m_reached(m_id);
}

int HoldWatch::msLeft() const
{
    if (!m_held)
        return 0;
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.now() - m_since);
    return int(std::max<long long>(0, (m_length - held).count()));
}
