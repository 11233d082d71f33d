#include "run/QtIntervalTimer.h"

#include <QTimer>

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
