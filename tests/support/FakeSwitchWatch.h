#pragma once

#include "platform/SwitchWatch.h"

// Presses a test makes up, as if the window system had seen them while another program was in front.
class FakeSwitchWatch final : public SwitchWatch {
public:
    QString unavailableReason() const override { return reason; }
    void start(Listener listener) override { m_listener = std::move(listener); }
    void stop() override { m_listener = {}; }
    bool isWatching() const override { return bool(m_listener); }

    void send(const ObservedPress& press)
    {
        if (m_listener)
            m_listener(press);
    }
    QString reason;

private:
    Listener m_listener;
};
