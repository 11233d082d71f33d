#include "app/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// Qt paints a window as it handles its first exposure; a call queued then comes once that picture is out. A
// window that is never exposed (started hidden behind another) still gets it after a while.
constexpr int UnexposedMs = 1000;

class FirstExposure : public QObject {
public:
    FirstExposure(QWindow* window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
        QTimer::singleShot(UnexposedMs, this, [this] { fire(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { fire(); });
        return false;
    }

private:
    void fire()
    {
        if (!m_then)
            return;
        parent()->removeEventFilter(this);
        std::exchange(m_then, nullptr)();
        deleteLater();
    }

    std::function<void()> m_then;
};
} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> then)
{
    window->winId(); // makes the native window whose exposure is watched
    new FirstExposure(window->windowHandle(), std::move(then));
}
