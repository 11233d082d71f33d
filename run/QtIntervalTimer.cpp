#include "run/QtIntervalTimer.h"

#include <QTimer>

QtIntervalTimer::QtIntervalTimer(QTimer* timer) : m_timer(timer)
{
    // A coarse timer may fire 5 % early or late; a switch user's delay should be what the carer set.
    m_timer->setTimerType(Qt::PreciseTimer);
}

QtIntervalTimer::~QtIntervalTimer()
{
    QObject::disconnect(m_connection);
}

void QtIntervalTimer::setIntervalMs(int ms)
{
    m_timer->setInterval(ms);
}

void QtIntervalTimer::start()
{
    m_timer->start();
}

void QtIntervalTimer::stop()
{
    m_timer->stop();
}

bool QtIntervalTimer::isActive() const
{
    return m_timer->isActive();
}

void QtIntervalTimer::setTickHandler(std::function<void()> handler)
{
    QObject::disconnect(m_connection);
    m_connection = QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(handler));
}
