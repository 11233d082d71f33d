#include "run/RunLock.h"

#include "platform/KeyboardGrab.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

RunLock::RunLock(QWidget* window, KeyboardGrab* grab, std::function<bool()> wanted, std::function<void()> lost)
    : m_window(window), m_grab(grab), m_wanted(std::move(wanted)), m_lost(std::move(lost)), m_retry(new QTimer(window))
{
    m_retry->setInterval(RetryMs);
    m_retry->setObjectName(QStringLiteral("LockGrabRetry"));
    connect(m_retry, &QTimer::timeout, this, &RunLock::update);
    // The program in front or not: a window of its own active, or another program's. Looked at once the
    // change is through, when Qt knows which window is active.
    qApp->installEventFilter(this);
}

bool RunLock::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate || type == QEvent::ApplicationStateChange)
        QMetaObject::invokeMethod(this, &RunLock::update, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

RunLock::~RunLock()
{
    release();
}

void RunLock::update()
{
    const bool inFront = QApplication::activeWindow() != nullptr;
    if (!m_grab || !m_wanted() || !inFront) {
        m_retry->stop();
        release();
        return;
    }
    if (m_held)
        return;
    m_held = m_grab->grab(m_window->winId());
    if (m_held) {
        m_retry->stop();
        // Until now another client may have had the keys: what it got of them is not known here.
        m_lost();
    } else if (!m_retry->isActive()) {
        m_retry->start();
    }
}

void RunLock::release()
{
    if (!m_held)
        return;
    m_held = false;
    m_grab->release();
    m_lost();
}
