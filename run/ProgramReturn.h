#pragma once

#include "run/HoldWatch.h"

#include <QtGlobal>

class WindowControl;

// The way back from a program the run started. A switch of the run held while that program is in front
// brings the run back in front, as it was (a continue panel stays up and waits for the next press), and
// can first ask the program's windows to close. The run screen hands in the presses that count (a switch of
// the run going down while another program is in front) and every release; the window and the program come
// from the screen and the last launch.
class ProgramReturn {
public:
    ProgramReturn(IntervalTimer& timer, const Clock& clock, WindowControl* windows);

    // 0 switches the way back off.
    void setHoldMs(int ms);
    void setCloseProgram(bool close) { m_close = close; }
    bool isOn() const { return m_windows && m_hold.lengthMs() > 0; }
    void setWindow(quint64 windowId) { m_window = windowId; }
    // The process of the program the last selection started; 0 when none is known.
    void programStarted(qint64 pid) { m_pid = pid; }

    void pressed(int id);
    void released(int id);
    // The release just before, of the same moment, was a held key's repeat.
    void stillDown(int id);
    void cancel() { m_hold.cancel(); }
    bool isHolding() const { return m_hold.isHolding(); }
    // The input that brought the run back and is still down: its repeats and release are no inputs of the run.
    bool isSpent(int id) const { return m_hold.isSpent(id); }

private:
    void comeBack();

    WindowControl* m_windows;
    HoldWatch m_hold;
    quint64 m_window = 0;
    qint64 m_pid = 0;
    bool m_close = false;
};
