#pragma once

#include "run/HoldWatch.h"
#include "run/QtIntervalTimer.h"

#include <QObject>

#include <functional>

struct AppState;
struct JoystickButton;
class Clock;
class MessageBoxes;
class QKeyEvent;
class QWidget;
class ReturnWatch;
class RunController;
class RunScreen;

// The run window's keys, clicks and touches, and the controllers' buttons, as the run's switch inputs: each goes
// down and comes up once, however the platform delivers it (a held key's repeats, a quick second click that
// comes as a double click), and goes to the run controller. In a locked run Esc counts only once held.
class RunInput : public QObject {
    Q_OBJECT
public:
    static constexpr int EscHoldMs = 3000;

    struct Parts {
        QWidget* window;       // the run's window: its events are the run's
        const AppState& state; // the scan type and key of the desktop on show
        RunController& controller;
        RunScreen& screen;
        ReturnWatch& returnWatch;
        MessageBoxes& messages;
        Clock& clock;
    };
    // `live`: whether the run's tiles are up; `locked`: whether the run is locked; `leaveLocked`: Esc was held.
    RunInput(const Parts& parts, std::function<bool()> live, std::function<bool()> locked,
             std::function<void()> leaveLocked);
    ~RunInput() override;

    // A switch going down or coming up, whatever the device: a key, or a controller's button as the key it
    // stands for. Everything after (filter, hold, acceptance time, lock-out, continue panel) is the same.
    void switchInput(int virtualKey, bool down);
    void joystickButton(const JoystickButton& button);
    // A locked run left or unlocked, or the keyboard changed hands: an Esc hold under way is forgotten.
    void cancelEscHold();
    // Told when Esc starts or stops being held in a locked run.
    void setEscHoldListener(std::function<void(bool holding)> listener) { m_escListener = std::move(listener); }
    // How much longer Esc must be held to leave; 0 when it is not held.
    int escMsLeft() const { return m_escHold.msLeft(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Esc going down, coming up or repeating in a locked run.
    void escKey(const QKeyEvent& key);

    Parts m_parts;
    std::function<bool()> m_live;
    std::function<bool()> m_locked;
    QtIntervalTimer m_escTimer;
    HoldWatch m_escHold;
    std::function<void(bool)> m_escListener;
    bool m_escShown = false;
    void tellEscHold();
    // The last key let go and when, by the window system's clock: a held key's repeat comes as a release and a
    // press that share one timestamp.
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
