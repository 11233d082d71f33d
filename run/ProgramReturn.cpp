#include "run/ProgramReturn.h"

#include "platform/WindowControl.h"

ProgramReturn::ProgramReturn(IntervalTimer& timer, const Clock& clock, WindowControl* windows)
    : m_windows(windows), m_hold(timer, clock, [this](int) { comeBack(); })
{
}

void ProgramReturn::setHoldMs(int ms)
{
    m_hold.setLengthMs(ms);
    if (ms <= 0)
        m_hold.cancel();
}

void ProgramReturn::pressed(int id)
{
    if (isOn())
        m_hold.down(id);
}

void ProgramReturn::released(int id)
{
    m_hold.up(id);
}

void ProgramReturn::stillDown(int id)
{
    if (isOn())
        m_hold.stillDown(id);
}

void ProgramReturn::comeBack()
{
    // Closed first: the window manager then has nothing of the program's to put back in front of the run.
    if (m_close && m_pid > 0) {
        m_windows->closeWindowsOf(m_pid);
        m_pid = 0;
    }
    m_windows->activate(m_window);
}
