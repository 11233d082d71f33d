#pragma once

#include "platform/SwitchWatch.h"

#include <QByteArray>
#include <QSet>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// Raw key and button events of the X server's input devices (XInput 2), selected on the root window: the
// server copies them to us and still delivers every event to the program in front, grabbed or not. A
// connection of its own is read only when the server has something for it, so watching costs nothing idle.
class XcbSwitchWatch final : public SwitchWatch {
public:
    // The display as DISPLAY names it; empty: DISPLAY.
    explicit XcbSwitchWatch(const QByteArray& display = {});
    ~XcbSwitchWatch() override;

    QString unavailableReason() const override { return m_problem; }
    void start(Listener listener) override;
    void stop() override;
    bool isWatching() const override { return bool(m_listener); }

private:
    void select(bool on);
    void readEvents();
    void findReservedKeys();

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    quint8 m_xinput = 0; // the extension's major opcode
    bool m_touch = false;
    QString m_problem;
    QSet<int> m_reserved;
    Listener m_listener;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
