#pragma once

#include "CallLog.h"
#include "platform/WindowControl.h"

// Records what the run asks of the window manager.
class FakeWindowControl final : public WindowControl {
public:
    explicit FakeWindowControl(CallLog* log) : m_log(log) {}
    QString unavailableReason() const override { return reason; }
    quint64 activeWindow() override { return active; }
    void activate(quint64 windowId) override { m_log->add(QStringLiteral("windows.activate %1").arg(windowId)); }
    int closeWindowsOf(qint64 pid) override
    {
        m_log->add(QStringLiteral("windows.close %1").arg(pid));
        return 1;
    }
    QString reason;
    quint64 active = 0; // as the window manager would say; 0: it says nothing

private:
    CallLog* m_log;
};
