#include "run/SwitchTrial.h"

#include <utility>

namespace {
int msBetween(SwitchTrial::TimePoint from, SwitchTrial::TimePoint to)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}
} // namespace

void SwitchTrial::down(TimePoint now)
{
    // A switch that bounces down twice is measured from the first.
    if (!m_down)
        m_down = now;
}

std::optional<SwitchTrial::Press> SwitchTrial::up(TimePoint now, const InputSettings& input)
{
    if (!m_down)
        return std::nullopt;
    const TimePoint down = *std::exchange(m_down, std::nullopt);
    Press p;
    p.heldMs = msBetween(down, now);
    p.longEnough = p.heldMs >= input.acceptanceMs;
    if (m_lastDown)
        p.sinceLastMs = msBetween(*m_lastDown, down);
    if (m_lastCounted)
        p.afterLockout = msBetween(*m_lastCounted, down) >= input.lockoutMs;
    m_lastDown = down;
    // The run screen counts a press when it has been held for the acceptance time; an ignored press
    // leaves the lock-out of the last one that counted running.
    if (p.longEnough && p.afterLockout)
        m_lastCounted = down + std::chrono::milliseconds(input.acceptanceMs);
    return p;
}
