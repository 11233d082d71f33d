#pragma once

#include "platform/JoystickInput.h"
#include "platform/JoystickListeners.h"
#include "platform/SetUp.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <set>

struct _SDL_Joystick;

// Controllers through SDL's joystick subsystem. SDL gathers controller input only when its events are pumped,
// and offers nothing to wait on from another event loop, so a timer on the GUI thread pumps them: every few
// milliseconds while a controller is open, so a press reaches the run within a frame, and a few times a second
// otherwise, just to notice one being plugged in. Each button event is handed to the listeners at once, on
// this thread. A controller pulled out lets go of whatever it held. Set up later, controllers are looked for
// from setUpNow() on; listeners may come before. It may be made on any thread; it lives on the application's.
class SdlJoystickInput final : public QObject, public JoystickInput {
    Q_OBJECT
public:
    static constexpr int ActiveIntervalMs = 6;
    static constexpr int IdleIntervalMs = 250;

    explicit SdlJoystickInput(SetUp setUp = SetUp::Now);
    ~SdlJoystickInput() override;

    void setUpNow();

    int listen(Listener listener) override;
    void stopListening(int handle) override;

    // Takes every event SDL has gathered now; the timer calls it.
    void poll();
    int openControllers() const { return int(m_open.size()); }

private:
    bool start();
    void stop();
    void deliver(const JoystickButton& button);
    void opened(int deviceIndex);
    void closed(int instance);
    void retime();

    QTimer m_timer;
    JoystickListeners m_listeners;
    bool m_setUp;
    bool m_started = false;
    struct Open {
        _SDL_Joystick* joystick;
        QString name;
        std::set<int> held;
    };
    std::map<int, Open> m_open; // by SDL's instance id
};
