#pragma once

#include <QString>
#include <functional>

// A button of a joystick or gamepad going down or coming up. Axes and hats are not switches and never come.
struct JoystickButton {
    int button = 0; // 0: the controller's first button
    bool down = true;
    QString controller; // the name the controller gives itself
};

// Joysticks and gamepads as switches: controllers plugged in at any time are watched while anyone listens.
// Without a controller, listening costs next to nothing and says nothing.
class JoystickInput {
public:
    using Listener = std::function<void(const JoystickButton&)>;

    virtual ~JoystickInput() = default;
    // Returns the handle that stops it.
    virtual int listen(Listener listener) = 0;
    virtual void stopListening(int handle) = 0;
};
