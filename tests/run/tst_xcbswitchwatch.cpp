// The X11 switch watch against a real X server: Xvfb started for the test, presses made with XTest as a switch
// interface makes them, and another client's window in front that must still get every key.
#include "platform/XcbSwitchWatch.h"

#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace {
// The caller owns the replies and events xcb hands out and must release them with free, so the
// default delete of a unique_ptr would be wrong for them.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// A private X server for the test.
struct Xvfb {
    QProcess process;
    QByteArray display;

    Xvfb()
    {
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output as a line, so tests running side by side don't fight over one number.
        process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        // Waits for the whole line, as a first read could hold only part of the number. At most
        // 100 waits of 100 ms, so about ten seconds; without a line, display stays empty and the
        // test has to check for that.
        for (int i = 0; i < 100 && !process.canReadLine(); ++i)
            process.waitForReadyRead(100);
        const QByteArray number = process.readLine().trimmed();
        if (!number.isEmpty())
            display = ':' + number;
    }
    ~Xvfb()
    {
        process.terminate();
        process.waitForFinished(5000);
    }
};

// Another program: a connection of its own with a window that has the keyboard.
struct OtherProgram {
    xcb_connection_t* c;
    xcb_window_t window = 0;

    explicit OtherProgram(const QByteArray& display) : c(xcb_connect(display.constData(), nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window = xcb_generate_id(c);
        const quint32 events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                               XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE;
        // The window covers the whole 640x480 screen, so button presses land in it wherever the
        // pointer is.
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 640, 480, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        // Mapped before it gets the focus: the X server refuses the focus to a window that is not
        // viewable.
        xcb_map_window(c, window);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        // A round trip: the window is there and has the keyboard before anything is pressed.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    ~OtherProgram() { xcb_disconnect(c); }

    // The keycode of a keysym in the server's keyboard map.
    int keycode(quint32 keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, FreeDeleter> map(xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1),
            nullptr));
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        // The reply is one flat table with keysyms_per_keycode entries for each keycode, starting
        // at min_keycode. With 7 entries per keycode and a lowest keycode of 8, a match at i = 215
        // gives 8 + 215 / 7 = 38.
        for (int i = 0; i < xcb_get_keyboard_mapping_keysyms_length(map.get()); ++i)
            if (syms[i] == keysym)
                return setup->min_keycode + i / map->keysyms_per_keycode;
        // Zero can mean "not found", since X keycodes start at 8.
        return 0;
    }
    void fake(quint8 type, int detail)
    {
        // The detail is a keycode for key events and a button number for button events. The flush
        // matters: xcb otherwise keeps the request in its buffer and nothing is pressed.
        xcb_test_fake_input(c, type, quint8(detail), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    }
    // What the window got, as "key 38 down".
    QStringList received()
    {
        QStringList got;
        // Polling does not block, so one call may return only the events that have arrived so far;
        // a caller that expects more has to add up several calls.
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            // The top bit only marks events sent by another client, so it is masked off before the
            // type is compared.
            const int type = e->response_type & 0x7f;
            // Key and button events share one layout in the X protocol, so detail can be read
            // through the key type for both.
            const auto* key = reinterpret_cast<xcb_key_press_event_t*>(e);
            if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
                got << QStringLiteral("key %1 %2").arg(key->detail).arg(type == XCB_KEY_PRESS ? "down" : "up");
            if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE)
                got << QStringLiteral("button %1 %2").arg(key->detail).arg(type == XCB_BUTTON_PRESS ? "down" : "up");
            std::free(e);
        }
        return got;
    }
};

// Gives "key 38 down", or "key 38 down reserved" for a reserved press, so that whole sequences
// compare as string lists.
QString describe(const ObservedPress& p)
{
    return QStringLiteral("%1 %2 %3%4")
        .arg(p.kind == ObservedPress::Kind::Key ? "key" : "button")
        .arg(p.code)
        .arg(p.down ? "down" : "up")
        .arg(p.reserved ? " reserved" : "");
}
} // namespace

class TestXcbSwitchWatch : public QObject {
    Q_OBJECT
private slots:
    void pressesAreSeenAndStillReachTheProgramInFront();
    void withoutADisplayItSaysWhy();
};

void TestXcbSwitchWatch::pressesAreSeenAndStillReachTheProgramInFront()
{
    // Declared before its two clients, so it is destroyed after them and they disconnect from a
    // server that still runs.
    Xvfb server;
    QVERIFY2(!server.display.isEmpty(), "Xvfb did not start");
    XcbSwitchWatch watch(server.display);
    QCOMPARE(watch.unavailableReason(), QString());
    OtherProgram other(server.display);
    const int a = other.keycode(0x61), escape = other.keycode(0xff1b), ctrl = other.keycode(0xffe3);
    QVERIFY(a && escape && ctrl);

    QStringList seen;
    watch.start([&](const ObservedPress& p) { seen << describe(p); });
    QVERIFY(watch.isWatching());
    other.fake(XCB_KEY_PRESS, a);
    other.fake(XCB_KEY_RELEASE, a);
    other.fake(XCB_BUTTON_PRESS, 1);
    other.fake(XCB_BUTTON_RELEASE, 1);
    other.fake(XCB_KEY_PRESS, escape);
    other.fake(XCB_KEY_RELEASE, escape);
    other.fake(XCB_KEY_PRESS, ctrl);
    other.fake(XCB_KEY_RELEASE, ctrl);
    const QStringList expected{
        QStringLiteral("key %1 down").arg(a),         QStringLiteral("key %1 up").arg(a),
        QStringLiteral("button 1 down"),              QStringLiteral("button 1 up"),
        QStringLiteral("key %1 down reserved").arg(escape), QStringLiteral("key %1 up reserved").arg(escape),
        QStringLiteral("key %1 down reserved").arg(ctrl),   QStringLiteral("key %1 up reserved").arg(ctrl)};
    // The list has to match in full, so order, doubled events and the reserved mark are all
    // checked, while the retries let the event loop deliver the presses.
    QTRY_COMPARE(seen, expected);

    // Observed, not taken: the window in front got every key and button too.
    QStringList inFront;
    // Each try appends what has come since the last one. Waiting for at least 8 rather than
    // exactly 8 lets a surplus event through to the comparison below, which then shows it.
    QTRY_VERIFY((inFront += other.received()).size() >= 8);
    QCOMPARE(inFront,
             (QStringList{QStringLiteral("key %1 down").arg(a), QStringLiteral("key %1 up").arg(a),
                          QStringLiteral("button 1 down"), QStringLiteral("button 1 up"),
                          QStringLiteral("key %1 down").arg(escape), QStringLiteral("key %1 up").arg(escape),
                          QStringLiteral("key %1 down").arg(ctrl), QStringLiteral("key %1 up").arg(ctrl)}));

    // Stopped, nothing more comes; started again, it does.
    watch.stop();
    QVERIFY(!watch.isWatching());
    seen.clear();
    other.fake(XCB_KEY_PRESS, a);
    other.fake(XCB_KEY_RELEASE, a);
    // An absence can't be waited for, so a stray press gets 300 ms of running event loop in which
    // to show up.
    QTest::qWait(300);
    QCOMPARE(seen, QStringList());
    watch.start([&](const ObservedPress& p) { seen << describe(p); });
    other.fake(XCB_KEY_PRESS, a);
    // Exactly one entry: a press made while the watch was stopped must not be delivered late. The
    // release follows only after this check, as it could add a second entry.
    QTRY_COMPARE(seen, QStringList{QStringLiteral("key %1 down").arg(a)});
    other.fake(XCB_KEY_RELEASE, a);
}

void TestXcbSwitchWatch::withoutADisplayItSaysWhy()
{
    XcbSwitchWatch watch(QByteArrayLiteral(":4077"));
    QVERIFY(!watch.unavailableReason().isEmpty());
    // Starting without a display must be harmless and leave the watch not watching.
    watch.start([](const ObservedPress&) {});
    QVERIFY(!watch.isWatching());
}

// No GUI application is made, so the test program needs no display of its own, yet it still has
// the event loop that the waits rely on.
QTEST_GUILESS_MAIN(TestXcbSwitchWatch)
#include "tst_xcbswitchwatch.moc"
