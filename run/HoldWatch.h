#pragma once

#include "platform/Clock.h"

#include <functional>

class IntervalTimer;

// A press that counts only once it has been held for a set time: the carer's Esc that leaves a locked run,
// or the user's switch held to come back from a program the run started. Times come from the injected clock
// and the timer is only told when to look, so tests run it in simulated time.
//
// Inputs are told apart by an id of the caller's choosing. A held key's repeat (a release and a press of one
// moment) does not end the hold: the caller reports that press as stillDown and the hold goes on from its start.
class HoldWatch {
public:
    using Reached = std::function<void(int id)>;

    HoldWatch(IntervalTimer& timer, const Clock& clock, Reached reached);
    ~HoldWatch();
    HoldWatch(const HoldWatch&) = delete;
    HoldWatch& operator=(const HoldWatch&) = delete;

    void setLengthMs(int ms) { m_length = std::chrono::milliseconds(ms); }
    int lengthMs() const { return int(m_length.count()); }

    // Another input going down starts the hold afresh; the same one still held changes nothing, and neither
    // does the input that reached its time, until it has come up.
    void down(int id);
    void up(int id);
    void stillDown(int id);
    // What is held no longer counts: it has to come up and go down again.
    void cancel();
    bool isHolding() const { return m_held; }
    // How much longer the input held must stay down; 0 when nothing is held.
    int msLeft() const;
    // The input that reached its time and is still down: its repeats and its release are no inputs.
    bool isSpent(int id) const { return m_spent && m_spentId == id; }

private:
    void tick();

    IntervalTimer& m_timer;
    const Clock& m_clock;
    Reached m_reached;
    std::chrono::milliseconds m_length{0};
    int m_id = 0;
    bool m_held = false;
    Clock::TimePoint m_since{};
    int m_spentId = 0;
    bool m_spent = false;
    // The hold the last release ended, in case that release turns out to have been a repeat.
    int m_releasedId = 0;
    bool m_released = false;
    Clock::TimePoint m_releasedSince{};
};
