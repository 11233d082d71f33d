#pragma once

#include "run/IntervalTimer.h"

#include <QMetaObject>

class QTimer;

// One of the main window's QTimers seen as an IntervalTimer; the window keeps owning it.
class QtIntervalTimer final : public IntervalTimer {
public:
    explicit QtIntervalTimer(QTimer* timer);
    ~QtIntervalTimer() override;
    void setIntervalMs(int ms) override;
    void start() override;
    void stop() override;
    bool isActive() const override;
    void setTickHandler(std::function<void()> handler) override;

private:
    QTimer* m_timer;
    QMetaObject::Connection m_connection;
};
