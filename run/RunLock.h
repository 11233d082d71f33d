#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class KeyboardGrab;
class QWidget;

// The keyboard of a locked run: held for the run's window while the program is in front, so no key the window
// manager or the desktop binds can take the run away, and let go while a started program is in front (it gets
// its keys; the way back still sees the switch, which it only observes). A grab refused because another client
// holds the keyboard is tried again, without a word. Whenever the keyboard changes hands, `lost` is told: a hold
// of Esc that began before then counts for nothing, since its release may have gone to another client.
class RunLock : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryMs = 200;

    // `wanted`: whether a locked run is up.
    RunLock(QWidget* window, KeyboardGrab* grab, std::function<bool()> wanted, std::function<void()> lost);
    ~RunLock() override;

    // Holds or lets go, as the run and the program's place in front now say.
    void update();
    bool isHeld() const { return m_held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    QWidget* m_window;
    KeyboardGrab* m_grab;
    std::function<bool()> m_wanted;
    std::function<void()> m_lost;
    QTimer* m_retry; // the window's
    bool m_held = false;
};
