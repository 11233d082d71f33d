#pragma once

#include <functional>

// A repeating timer of the run screen. Tests drive one by hand in simulated time.
class IntervalTimer {
public:
    virtual ~IntervalTimer() = default;
    virtual void setIntervalMs(int ms) = 0;
    // Starts a full interval from now, also when the timer was already running.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setTickHandler(std::function<void()> handler) = 0;
};
