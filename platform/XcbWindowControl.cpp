/*
 * Finds and steers other programs' windows through properties and client messages on the X root
 * window. The constructor connects and interns the atoms that the later requests use; if it cannot
 * connect, m_problem stays set and the public calls return 0 or do nothing. activate and
 * closeWindowsOf both send through sendToRoot, and must flush afterwards because the messages wait
 * in xcb's buffer. closeWindowsOf walks the window manager's client list and keeps the windows
 * whose processOf lies in the process tree.
 */
#include "platform/XcbWindowControl.h"

#include "platform/ProcessTree.h"

#include <QCoreApplication>

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(XcbWindowControl)
};

// A pager's requests: window managers that refuse a program's own requests to come forward honour these.
constexpr quint32 SourcePager = 2;

// xcb allocates replies with malloc, so they must go back through free, not delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;
} // namespace

XcbWindowControl::XcbWindowControl(const QByteArray& display)
{
    m_connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_problem = Texts::tr("There is no X11 display whose windows could be brought forward.");
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    internAtoms();
}

XcbWindowControl::~XcbWindowControl()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void XcbWindowControl::internAtoms()
{
    // Asked for together: one round trip to the server for all of them.
    const std::pair<const char*, quint32*> atoms[] = {{"_NET_ACTIVE_WINDOW", &m_activeWindow},
                                                      {"_NET_WM_PID", &m_wmPid},
                                                      {"_NET_CLIENT_LIST", &m_clientList},
                                                      {"_NET_CLOSE_WINDOW", &m_closeWindow}};
    xcb_intern_atom_cookie_t cookies[std::size(atoms)];
    // The 0 asks the server to create a name it does not know yet, so XCB_ATOM_NONE is left to
    // mean that the request failed.
    for (size_t i = 0; i < std::size(atoms); ++i)
        cookies[i] = xcb_intern_atom(m_connection, 0, quint16(std::strlen(atoms[i].first)), atoms[i].first);
    for (size_t i = 0; i < std::size(atoms); ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookies[i], nullptr));
        *atoms[i].second = reply ? reply->atom : quint32(XCB_ATOM_NONE);
    }
}

// The message names the window it concerns but goes to the root with the substructure masks, which
// is where a window manager listens. Words of data not set here are sent as zero. Nothing is
// flushed, so several messages can leave together.
void XcbWindowControl::sendToRoot(quint32 window, quint32 type, quint32 first, quint32 second)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

quint64 XcbWindowControl::activeWindow()
{
    if (!m_problem.isEmpty())
        return 0;
    // The property is read from offset 0 for one 32-bit word, a single window id.
    Reply<xcb_get_property_reply_t> active(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, m_activeWindow, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // The length counts bytes, so one id is 4. A property that is not set comes back with format 0
    // and is refused here too.
    if (!active || active->format != 32 || xcb_get_property_value_length(active.get()) != 4)
        return 0;
    return *static_cast<const quint32*>(xcb_get_property_value(active.get()));
}

void XcbWindowControl::activate(quint64 windowId)
{
    if (!m_problem.isEmpty() || windowId == 0)
        return;
    // _NET_ACTIVE_WINDOW takes the source first and the time second; _NET_CLOSE_WINDOW takes them
    // the other way round.
    sendToRoot(quint32(windowId), m_activeWindow, SourcePager, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

qint64 XcbWindowControl::processOf(quint32 window)
{
    // The process the window itself names is tried first; the X server is asked only when that
    // property is absent or malformed.
    Reply<xcb_get_property_reply_t> pid(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_wmPid, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) == 4)
        return *static_cast<const quint32*>(xcb_get_property_value(pid.get()));
    xcb_res_client_id_spec_t query{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    Reply<xcb_res_query_client_ids_reply_t> ids(
        xcb_res_query_client_ids_reply(m_connection, xcb_res_query_client_ids(m_connection, 1, &query), nullptr));
    if (!ids)
        return 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem; xcb_res_client_id_value_next(&it)) {
        // Each id: which client and what kind of value, then how long its values are.
        [[maybe_unused]] const auto& [id, valueBytes] = *it.data;
        // A pid is a single 32-bit value; ids of another kind or length are passed over.
        if (id.mask == XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID && xcb_res_client_id_value_value_length(it.data) == 1)
            return *xcb_res_client_id_value_value(it.data);
    }
    return 0;
}

int XcbWindowControl::closeWindowsOf(qint64 pid)
{
    // A pid of 0 is also processOf's answer for an unknown owner, so it must not be searched for.
    if (!m_problem.isEmpty() || pid <= 0)
        return 0;
    const QList<qint64> processes = ProcessTree::withDescendants(pid);
    // The limit counts 32-bit words, so at most 4096 windows are read.
    Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_root, m_clientList, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!list || list->format != 32)
        return 0;
    const auto* windows = static_cast<const quint32*>(xcb_get_property_value(list.get()));
    // The length is in bytes and an id takes four: 12 bytes are 3 windows.
    const int count = xcb_get_property_value_length(list.get()) / 4;
        int asked = 0;
    for (int i = 0; i < count; ++i) {
        // processOf waits for the server at least once for each window, so the time taken grows
        // with the list.
        if (!processes.contains(processOf(windows[i])))
            continue;
        sendToRoot(windows[i], m_closeWindow, XCB_CURRENT_TIME, SourcePager);
        ++asked;
    }
    xcb_flush(m_connection);
    return asked;
}
