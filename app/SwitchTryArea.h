#pragma once

#include "document/UserSettings.h"
#include "run/SwitchTrial.h"

#include <QFrame>
#include <functional>

class Clock;
class QLabel;
class QListWidget;

// "Try your switch": while it has the focus, every key press (Tab and Esc aside, so the keyboard can still
// leave it) and every click on it is a switch press. Each press is listed when it comes up, newest first.
class SwitchTryArea : public QFrame {
    Q_OBJECT
public:
    // `settings` gives the acceptance time and lock-out as they stand in the window, saved or not.
    SwitchTryArea(const Clock& clock, std::function<InputSettings()> settings, QWidget* parent);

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
    void pressed();
    void released();

    const Clock& m_clock;
    std::function<InputSettings()> m_settings;
    SwitchTrial m_trial;
    QLabel* m_state;
    QListWidget* m_results;
};
