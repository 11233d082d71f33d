#pragma once

#include "document/UserSettings.h"
#include "run/SwitchTrial.h"

#include <QFrame>
#include <functional>

class Clock;
class JoystickInput;
struct JoystickButton;
class QLabel;
class QListWidget;

// "Try your switch": while it has the focus, every key press (Tab and Esc aside, so the keyboard can still
// leave it), every click on it (but the one that moved the focus here) and every button of a joystick or
// gamepad is a switch press. Each press is listed when it comes up, newest first, under the name of its key,
// mouse button or controller button.
class SwitchTryArea : public QFrame {
    Q_OBJECT
public:
    // `settings` gives the acceptance time and lock-out as they stand in the window, saved or not.
    // `joysticks` may be null: no controllers.
    SwitchTryArea(const Clock& clock, std::function<InputSettings()> settings, JoystickInput* joysticks,
                  QWidget* parent);
    ~SwitchTryArea() override;

    QListWidget* results() const { return m_results; }
    QLabel* state() const { return m_state; }

    static QString describe(const SwitchTrial::Press& press, const InputSettings& input);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pressed(const QString& source);
    void released();
    void joystickButton(const JoystickButton& button);

    const Clock& m_clock;
    std::function<InputSettings()> m_settings;
    JoystickInput* m_joysticks;
    int m_joystickListener = 0;
    SwitchTrial m_trial;
    QString m_heldSource; // what the press down now came from: the key's, button's or controller's name
    bool m_clickedIn = false;    // the focus came with a click, whose press is still to come
    bool m_ignoredClick = false; // that click's release is still to come
    QLabel* m_state;
    QListWidget* m_results;
};
