/*
 * Opens an X connection of its own, selects raw XInput 2 events on the root window and hands each
 * one to the listener as an ObservedPress. The constructor either records in m_problem why
 * watching is impossible, which turns start into a no-op, or learns the extension's opcode and
 * whether touches can be selected. start finds the reserved keycodes before it selects events, and
 * from then on a socket notifier drives readEvents. stop undoes the selection and empties the
 * queue, but keeps the connection for the next start.
 */
#include "platform/XcbSwitchWatch.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(XcbSwitchWatch)
};

// The keysyms of the keys that are never a switch: Esc, both Alts, AltGr and both Ctrls.
constexpr quint32 ReservedKeysyms[] = {0xff1b, 0xffe9, 0xffea, 0xfe03, 0xffe3, 0xffe4};

// Owns a reply or event that xcb allocated with malloc and leaves to the caller to free. Copying
// is barred because two owners would free the same pointer twice.
template <typename T> struct Freed {
    T* p;
    explicit Freed(T* q) : p(q) {}
    ~Freed() { std::free(p); }
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};
} // namespace

XcbSwitchWatch::XcbSwitchWatch(const QByteArray& display)
{
    // xcb_connect returns an object even when it fails, so failure shows only through the error
    // check, and the destructor disconnects in either case.
    m_connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_problem = Texts::tr("There is no X11 display to watch the switch on.");
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_connection, &xcb_input_id);
    // The version is asked only when the extension is present, since xcb shuts down a connection
    // that uses a missing one. Touch events came with 2.2; a server that answers 2.1 is watched
    // for keys and buttons alone.
    Freed<xcb_input_xi_query_version_reply_t> version(
        ext && ext->present
            ? xcb_input_xi_query_version_reply(m_connection, xcb_input_xi_query_version(m_connection, 2, 2), nullptr)
            : nullptr);
    if (!version || version->major_version < 2) {
        m_problem = Texts::tr("The X11 display has no XInput 2, which watching the switch needs.");
        return;
    }
    m_xinput = ext->major_opcode;
    m_touch = version->minor_version >= 2;
}

XcbSwitchWatch::~XcbSwitchWatch()
{
    // The notifier goes first because it watches the socket that disconnecting closes.
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

void XcbSwitchWatch::start(Listener listener)
{
    if (!m_problem.isEmpty())
        return;
    // While already watching, only the listener changes; the selection and the notifier stay as
    // they are.
    const bool started = bool(m_listener);
    m_listener = std::move(listener);
    if (started)
        return;
    findReservedKeys();
    select(true);
    if (!m_notifier) {
        m_notifier =
            std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readEvents(); });
    }
    m_notifier->setEnabled(true);
    // Such events already sit in xcb's queue, so the socket need not become readable again and the
    // notifier might not fire for them.
    readEvents(); // anything that came with the replies above
}

void XcbSwitchWatch::stop()
{
    if (!m_listener)
        return;
    m_listener = {};
    // Kept, not deleted: stop may be called from a listener, inside the notifier's own signal.
    m_notifier->setEnabled(false);
    select(false);
    // Whatever the server sent before it took the change is no longer wanted.
    while (xcb_generic_event_t* e = xcb_poll_for_event(m_connection))
        std::free(e);
}

void XcbSwitchWatch::select(bool on)
{
    // The request expects the header directly followed by its mask words, here one, so these two
    // fields must stay adjacent. Left at 0, the mask deselects everything.
    struct {
        xcb_input_event_mask_t head;
        quint32 mask;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, 0};
    if (on) {
        mask.mask = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE |
                    XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
        if (m_touch)
            mask.mask |= XCB_INPUT_XI_EVENT_MASK_RAW_TOUCH_BEGIN | XCB_INPUT_XI_EVENT_MASK_RAW_TOUCH_END;
    }
    xcb_input_xi_select_events(m_connection, m_root, 1, &mask.head);
    // A round trip: the server has taken the change before this returns, whatever other clients send
    // meanwhile, and every event it sent before is in our queue.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void XcbSwitchWatch::findReservedKeys()
{
    m_reserved.clear();
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    Freed<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, quint8(count)), nullptr));
    // Without a mapping the set stays empty and no key is reported as reserved.
    if (!map || map->keysyms_per_keycode == 0)
        return;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.p);
    const int per = map->keysyms_per_keycode;
    const int total = xcb_get_keyboard_mapping_keysyms_length(map.p);
    // The table holds one row of keysyms for each keycode. With first 8 and 7 keysyms a row, index
    // 10 lies in the second row: 8 + 10 / 7 = keycode 9.
    for (int i = 0; i < total; ++i)
        for (quint32 reserved : ReservedKeysyms)
            if (syms[i] == reserved)
                m_reserved.insert(first + i / per);
}

void XcbSwitchWatch::readEvents()
{
    while (xcb_generic_event_t* raw = xcb_poll_for_event(m_connection)) {
        Freed<xcb_generic_event_t> event(raw);
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        if ((raw->response_type & 0x7f) != XCB_GE_GENERIC || !m_listener)
            continue;
        const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(raw);
        if (ge->extension != m_xinput)
            continue;
        // Raw key, button and touch events share the layout of the fields read here, so one type
        // serves for all of them.
        const auto* in = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(raw);
        ObservedPress press;
        press.time = in->time;
        press.code = int(in->detail);
        switch (ge->event_type) {
        case XCB_INPUT_RAW_KEY_PRESS:
        case XCB_INPUT_RAW_KEY_RELEASE:
            press.down = ge->event_type == XCB_INPUT_RAW_KEY_PRESS;
            press.reserved = m_reserved.contains(press.code);
            break;
        case XCB_INPUT_RAW_BUTTON_PRESS:
        case XCB_INPUT_RAW_BUTTON_RELEASE:
            press.kind = ObservedPress::Kind::Button;
            press.down = ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS;
            break;
        case XCB_INPUT_RAW_TOUCH_BEGIN:
        case XCB_INPUT_RAW_TOUCH_END:
            // A touch is the left button, as the run takes it.
            press.kind = ObservedPress::Kind::Button;
            // A touch's detail is the number of the touch, not a button, so it is replaced.
            press.code = 1;
            press.down = ge->event_type == XCB_INPUT_RAW_TOUCH_BEGIN;
            break;
        default: continue;
        }
        m_listener(press);
    }
    // Polling returns null both for an empty queue and for a broken connection. A dead socket can
    // stay readable, so the notifier is turned off to keep it from firing endlessly.
    if (xcb_connection_has_error(m_connection)) {
        m_notifier->setEnabled(false);
        m_problem = Texts::tr("The connection to the X11 display was lost.");
    }
}
