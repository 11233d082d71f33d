#pragma once

#include "run/ProgramReturn.h"
#include "run/QtIntervalTimer.h"

#include <QtGlobal>

#include <functional>

struct AppState;
struct ObservedPress;
struct Services;
class QKeyEvent;
class QWidget;

// The way back from a program the run started: while the run is up and has a way back, the run's switches are
// watched over the other program (observed, never taken from it), and one held long enough brings the run back
// in front. The switch that did so is still down when the run's own window gets it again: its repeats and its
// release are no inputs of the run, whichever device it is.
class ReturnWatch {
public:
    // `live`: whether the run's tiles are up.
    ReturnWatch(QWidget* window, const Services& services, const AppState& state, std::function<bool()> live);
    ~ReturnWatch();

    void setHoldMs(int ms);
    void setCloseProgram(bool close) { m_return.setCloseProgram(close); }
    // Watches or stops watching, as the run and the settings now say.
    void update();
    void programStarted(qint64 pid) { m_return.programStarted(pid); }

    // True when this key event of the run's own window belongs to the switch that brought it back.
    bool takesKey(const QKeyEvent& key);
    // True when a controller's button goes to the way back: held while another program is in front (`front` is
    // the application's window in front, null for another program's), or the one that brought the run back.
    bool takesButton(int button, bool down, QWidget* front);

private:
    void observed(const ObservedPress& press);
    bool ownWindowInFront() const;

    QWidget* m_window;
    const Services& m_services;
    const AppState& m_state;
    std::function<bool()> m_live;
    QtIntervalTimer m_timer;
    ProgramReturn m_return;
    int m_holdMs = 0;
    // The last release seen while another program was in front, to tell a held key's repeats.
    int m_observedUp = 0;
    quint32 m_observedUpAt = 0;
    // The key that brought the run back, let go (or repeating) and when, by the window system's clock.
    int m_spentKey = 0;
    quint64 m_spentKeyUpAt = 0;
};
