// From a switch going down over another program to Tilemate's window active again, through the real X server
// and window manager: another client's window is brought in front, Space goes down through XTest (as a switch
// interface sends it), and the time runs until the root window's _NET_ACTIVE_WINDOW names the run's window.
// The figure less the hold length is how late the way back is. Then the processor time of the process while
// idle, with the raw-event watch on and off. Needs an X display with a window manager (run-bench-return.sh).
// Usage: bench-run-return [presses]
#include "BenchDesktops.h"
#include "BenchServices.h"
#include "app/Form1.h"
#include "platform/XcbSwitchWatch.h"
#include "platform/XcbWindowControl.h"
#include "run/RunMode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {
constexpr int HoldMs = 1000;

void writeDesktop(const QString& folder)
{
    DesktopFile file;
    file.settings.scanType = qint16(ScanType::StepScan);
    file.settings.scanKeyIndex = 36; // Space
    file.settings.speechMode = qint16(SpeechMode::NoSpeech);
    file.entries = namedEntries(4, writeTrueLauncher(folder, QStringLiteral("x")));
    writeDesktopFile(folder, QStringLiteral("bench.swd"), file);
}

// Another program: a window of a connection of its own, brought in front as a pager would, and the switch
// pressed through XTest.
struct OtherProgram {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_window_t window = xcb_generate_id(c);
    xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");

    OtherProgram()
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 400, 300, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        xcb_map_window(c, window);
        xcb_flush(c);
    }
    ~OtherProgram() { xcb_disconnect(c); }
    xcb_atom_t atom(const char* name)
    {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    xcb_window_t activeWindow()
    {
        auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, root, active, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t w = 0;
        if (r && xcb_get_property_value_length(r) == 4)
            w = *static_cast<xcb_window_t*>(xcb_get_property_value(r));
        std::free(r);
        return w;
    }
    void comeForward()
    {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = window;
        m.type = active;
        m.data.data32[0] = 2;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
        xcb_flush(c);
    }
    void key(bool down)
    {
        xcb_test_fake_input(c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, 65, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    }
};

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Processor time a second while the event loop waits for 5 seconds.
double idleCpu()
{
    const double before = cpuMs();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return (cpuMs() - before) / (double(wall.elapsed()) / 1000.0);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(5, atoi(argv[1])) : 50;
    QTemporaryDir dir;
    writeDesktop(dir.path());

    BenchServices bench;
    SteadyClock clock;
    XcbSwitchWatch watch;
    XcbWindowControl windows;
    if (!watch.unavailableReason().isEmpty() || !windows.unavailableReason().isEmpty()) {
        std::fprintf(stderr, "%s%s\n", qPrintable(watch.unavailableReason()), qPrintable(windows.unavailableReason()));
        return 1;
    }
    Services services = bench.services(dir.path());
    services.clock = &clock;
    services.switchWatch = &watch;
    services.windows = &windows;
    Form1 form(services);
    UserSettings settings;
    settings.run.returnHoldMs = HoldMs;
    form.runMode()->applyUserSettings(settings);
    form.show();
    form.runMode()->runDesktopFileNamed(QStringLiteral("bench.swd"));
    OtherProgram other;
    const xcb_window_t ours = xcb_window_t(form.winId());
    if (!waitFor([&] { return form.runMode()->isLive() && watch.isWatching(); }, 5000)) {
        std::fprintf(stderr, "the run did not start watching\n");
        return 1;
    }

    std::vector<double> late;
    for (int n = 0; n < presses; ++n) {
        other.comeForward();
        if (!waitFor([&] { return other.activeWindow() == other.window && !QApplication::activeWindow(); }, 3000)) {
            std::fprintf(stderr, "the other window did not come in front\n");
            return 1;
        }
        // At a random moment, as a person presses.
        const int pause = int(QRandomGenerator::global()->bounded(20, 120));
        waitFor([] { return false; }, pause);
        QElapsedTimer sincePress;
        other.key(true);
        sincePress.start();
        if (!waitFor([&] { return other.activeWindow() == ours; }, HoldMs + 3000)) {
            std::fprintf(stderr, "Tilemate did not come back in front\n");
            return 1;
        }
        late.push_back(double(sincePress.nsecsElapsed()) / 1e6 - HoldMs);
        other.key(false);
        waitFor([] { return false; }, 50);
    }
    std::printf("platform %s, hold %d ms, %d holds over another window under the window manager\n",
                qPrintable(QGuiApplication::platformName()), HoldMs, presses);
    std::printf("switch down to Tilemate active, less the hold: median %.2f ms, 95th %.2f ms, worst %.2f ms\n",
                percentile(late, 0.5), percentile(late, 0.95), percentile(late, 1.0));

    // What watching costs while nothing is pressed: another window in front, the watch on, then off.
    other.comeForward();
    waitFor([&] { return other.activeWindow() == other.window; }, 3000);
    const double watching = idleCpu();
    settings.run.returnHoldMs = 0;
    form.runMode()->applyUserSettings(settings);
    const bool stopped = !watch.isWatching();
    const double notWatching = idleCpu();
    std::printf("idle processor time: %.3f ms a second watching the switch, %.3f ms a second not watching%s\n",
                watching, notWatching, stopped ? "" : " (the watch did not stop)");
    return 0;
}
