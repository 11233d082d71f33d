#pragma once

#include "CallLog.h"
#include "platform/KeyboardGrab.h"

// Records when the run holds the keyboard and lets it go; refuses the next grabs while `refusals` lasts, as when
// another client holds the keyboard.
class FakeKeyboardGrab final : public KeyboardGrab {
public:
    explicit FakeKeyboardGrab(CallLog* log) : m_log(log) {}
    bool grab(quint64 windowId) override
    {
        if (refusals > 0) {
            --refusals;
            m_log->add(QStringLiteral("keyboard.refused"));
            return false;
        }
        held = true;
        m_log->add(QStringLiteral("keyboard.grab %1").arg(windowId));
        return true;
    }
    void release() override
    {
        held = false;
        m_log->add(QStringLiteral("keyboard.release"));
    }
    int refusals = 0;
    bool held = false;

private:
    CallLog* m_log;
};
