#pragma once

#include "platform/WindowControl.h"

#include <QByteArray>

struct xcb_connection_t;

// The window manager's EWMH messages, sent as a pager sends them: _NET_ACTIVE_WINDOW and _NET_CLOSE_WINDOW.
// A program's windows are found in _NET_CLIENT_LIST by their _NET_WM_PID, or, for a program whose toolkit does
// not set it, by the process the X server knows for their client (X-Resource).
class XcbWindowControl final : public WindowControl {
public:
    explicit XcbWindowControl(const QByteArray& display = {});
    ~XcbWindowControl() override;

    QString unavailableReason() const override { return m_problem; }
    quint64 activeWindow() override;
    void activate(quint64 windowId) override;
    int closeWindowsOf(qint64 pid) override;

private:
    void internAtoms();
    qint64 processOf(quint32 window);
    void sendToRoot(quint32 window, quint32 type, quint32 first, quint32 second);

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    QString m_problem;
    // Interned once: the server's names for them never change.
    quint32 m_activeWindow = 0, m_wmPid = 0, m_clientList = 0, m_closeWindow = 0;
};
