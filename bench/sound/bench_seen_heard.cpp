// What a switch user sees and hears, measured from outside the program as they meet it: a real sound server
// (PulseAudio with a null sink, recorded from its monitor with the time each block arrives), key presses sent
// through XTest, and repaints seen through XDamage. Beside Tilemate, in the same run, the floor: a minimal SDL2
// program that answers a key with a repaint and the same cue (bench-floor).
//
// For each press: press -> window repainted, press -> cue audible, and (Tilemate, speaking names) cue -> name
// audible against the cue's own length and espeak-ng's own leading silence for that name. Then start -> first
// sound (Tilemate with --run against the floor started with --cue-at-start), and the sound server's processor
// time while each program sits idle.
// Run it through run-bench-seen-heard.sh, which starts the X server, the window manager and the sound server.
// Usage: bench-seen-heard TILEMATE FLOOR SOUND_SERVER_PID [presses]
#include "BenchDesktops.h"
#include "QuietSpawn.h"

#include <QFile>
#include <QString>

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>


namespace {
using Clock = std::chrono::steady_clock;
constexpr int Rate = 44100;
constexpr int Block = 64; // frames a read of the monitor takes: 1.45 ms
constexpr float Audible = 0.01f;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    double median = NAN, p95 = NAN, worst = NAN;
};

Figures figures(std::vector<double> v)
{
    Figures f;
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
    if (v.empty())
        return f;
    std::sort(v.begin(), v.end());
    f.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    f.p95 = v[std::min(v.size() - 1, size_t(std::ceil(0.95 * double(v.size()))) - 1)];
    f.worst = v.back();
    return f;
}

// Everything the sound server plays, as it reaches the null sink's monitor, with when each block arrived.
class Monitor {
public:
    bool start()
    {
        const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32LE, Rate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.fragsize = Block * sizeof(float);
        int error = 0;
        m_stream = pa_simple_new(nullptr, "bench-seen-heard", PA_STREAM_RECORD, "bench.monitor", "monitor", &sampleFormat,
                                 nullptr, &attr, &error);
        if (!m_stream) {
            std::fprintf(stderr, "cannot record the monitor: %s\n", pa_strerror(error));
            return false;
        }
        m_quit = false;
        m_thread = std::thread([this] { run(); });
        return true;
    }
    // Stops recording, so that the sink can fall idle when nothing else plays.
    void stop()
    {
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(std::exchange(m_stream, nullptr));
    }
    ~Monitor() { stop(); }
    // When the first sample louder than the threshold, at or after `after`, was played; nullopt-like
    // Clock::time_point{} when none came by `wait`.
    Clock::time_point firstLoud(Clock::time_point after, Clock::duration wait) const
    {
        const Clock::time_point until = Clock::now() + wait;
        for (;;) {
            {
                std::lock_guard lock(m_mutex);
                for (size_t b = 0; b < m_blockEnds.size(); ++b) {
                    if (m_blockEnds[b] < after)
                        continue;
                    for (int i = 0; i < Block; ++i) {
                        const Clock::time_point at = sampleTime(b, i);
                        if (at >= after && std::fabs(m_samples[b * Block + size_t(i)]) > Audible)
                            return at;
                    }
                }
            }
            if (Clock::now() > until)
                return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Waits until nothing has been heard for `quiet`, at most `limit`.
    void waitForQuiet(Clock::duration quiet, Clock::duration limit) const
    {
        const Clock::time_point until = Clock::now() + limit;
        while (Clock::now() < until) {
            const Clock::time_point since = Clock::now() - quiet;
            if (firstLoud(since, {}) == Clock::time_point{})
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    void run()
    {
        float buffer[Block];
        while (!m_quit) {
            int error = 0;
            if (pa_simple_read(m_stream, buffer, sizeof buffer, &error) < 0)
                return;
            const Clock::time_point arrived = Clock::now();
            std::lock_guard lock(m_mutex);
            m_samples.insert(m_samples.end(), buffer, buffer + Block);
            m_blockEnds.push_back(arrived);
        }
    }
    // A block's samples end when it arrives; each before is a frame earlier.
    Clock::time_point sampleTime(size_t block, int i) const
    {
        return m_blockEnds[block] -
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(Block - 1 - i) / Rate));
    }

    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    mutable std::mutex m_mutex;
    std::vector<float> m_samples;
    std::vector<Clock::time_point> m_blockEnds;
};

// The X side: finding the programs' windows, pressing keys as a keyboard would, and hearing of each repaint.
class Display {
public:
    bool open()
    {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_conn, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr));
        m_space = keycodeOf(0x20);
        return m_space != 0;
    }
    ~Display()
    {
        if (m_conn)
            xcb_disconnect(m_conn);
    }
    // The client window titled `title`, waiting up to `seconds` for it.
    xcb_window_t find(const std::string& title, int seconds)
    {
        const Clock::time_point until = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < until) {
            if (xcb_window_t w = search(m_root, title))
                return w;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    }
    void watch(xcb_window_t window)
    {
        m_damage = xcb_generate_id(m_conn);
        xcb_damage_create(m_conn, m_damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(m_conn);
    }
    void unwatch()
    {
        xcb_damage_destroy(m_conn, m_damage);
        xcb_flush(m_conn);
    }
    void activate(xcb_window_t window)
    {
        // As a pager asks the window manager, then the focus itself.
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, 18, "_NET_ACTIVE_WINDOW"), nullptr);
        if (atom) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = atom->atom;
            event.data.data32[0] = 2;
            xcb_send_event(m_conn, 0, m_root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
            free(atom);
        }
        xcb_set_input_focus(m_conn, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(m_conn);
    }
    // Forgets the repaints so far, once none has come for `quiet`.
    void settle(Clock::duration quiet)
    {
        Clock::time_point last = Clock::now();
        while (Clock::now() - last < quiet) {
            if (nextRepaint(std::chrono::milliseconds(10)) != Clock::time_point{})
                last = Clock::now();
        }
    }
    void key(bool down)
    {
        xcb_test_fake_input(m_conn, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, m_space, XCB_CURRENT_TIME, XCB_NONE, 0,
                            0, 0);
        xcb_flush(m_conn);
    }
    // When the next repaint was seen; Clock::time_point{} when none came within `wait`.
    Clock::time_point nextRepaint(Clock::duration wait)
    {
        const Clock::time_point until = Clock::now() + wait;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
                const bool damage = (event->response_type & 0x7f) == m_damageEvent;
                free(event);
                if (damage) {
                    const Clock::time_point at = Clock::now();
                    xcb_damage_subtract(m_conn, m_damage, XCB_NONE, XCB_NONE);
                    xcb_flush(m_conn);
                    return at;
                }
            }
            const auto left = until - Clock::now();
            if (left <= Clock::duration::zero())
                return {};
            pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
            poll(&fd, 1, std::max(1, int(ms(left))));
        }
    }

private:
    xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_conn);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            m_conn, xcb_get_keyboard_mapping(m_conn, setup->min_keycode, uint8_t(count)), nullptr);
        if (!map)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        xcb_keycode_t found = 0;
        for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i)
            if (syms[i] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
        free(map);
        return found;
    }
    xcb_window_t search(xcb_window_t window, const std::string& title)
    {
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64), nullptr);
        if (name) {
            const std::string got(static_cast<const char*>(xcb_get_property_value(name)),
                                  size_t(xcb_get_property_value_length(name)));
            free(name);
            if (got == title)
                return window;
        }
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, window), nullptr);
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        xcb_window_t found = 0;
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
            found = search(children[i], title);
        free(tree);
        return found;
    }

    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    xcb_damage_damage_t m_damage = 0;
    xcb_keycode_t m_space = 0;
};

void end(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Seconds of processor time the process has had.
double cpuSeconds(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return NAN;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime are the 14th and 15th fields of the line, the 12th and 13th after the name.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double secondsOfWave(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return NAN;
    sf_close(file);
    return double(info.frames) / info.samplerate;
}

// espeak-ng's own silence before the first sound of `text`, in the voice and rate Tilemate speaks English with.
double leadingSilenceMs(const std::string& text)
{
    const std::string command = "espeak-ng -v en-us -s 160 --stdout '" + text + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return NAN;
    std::vector<char> bytes;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    pclose(pipe);
    // A 16-bit mono wave at 22050 Hz with a 44-byte header.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
        const auto sample = int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1])) << 8);
        if (std::abs(sample) > Audible * 32768)
            return double(i - 44) / 2 / 22050 * 1000;
    }
    return NAN;
}

std::string writeDesktop(const std::string& folder, int entries)
{
    DesktopFile file;
    // Step scanning with two switches, Space scanning, names spoken.
    file.settings = {1, 36, 2, 2, 14, 0, qint16(SpeechMode::SynthesizeWhenNoWave)};
    const QString where = QString::fromStdString(folder);
    file.entries = namedEntries(entries, writeTrueLauncher(where), QStringLiteral("Entry"), 1);
    return writeDesktopFile(where, QStringLiteral("bench.swd"), file).toStdString();
}

struct Press {
    double repaint = NAN, cue = NAN, nameAfterCue = NAN;
};

// One press of Space at a random moment of the device's cycle, as a user's press comes.
Press press(Display& x, const Monitor& monitor, double cueSeconds, bool named, std::mt19937& random)
{
    monitor.waitForQuiet(std::chrono::milliseconds(150), std::chrono::seconds(3));
    x.settle(std::chrono::milliseconds(80));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    Press p;
    const Clock::time_point t0 = Clock::now();
    x.key(true);
    const Clock::time_point repainted = x.nextRepaint(std::chrono::seconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    x.key(false);
    if (repainted != Clock::time_point{})
        p.repaint = ms(repainted - t0);
    const Clock::time_point cue = monitor.firstLoud(t0, std::chrono::seconds(2));
    if (cue == Clock::time_point{})
        return p;
    p.cue = ms(cue - t0);
    if (named) {
        const auto cueEnd = cue + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(cueSeconds));
        const Clock::time_point name = monitor.firstLoud(cueEnd, std::chrono::seconds(3));
        if (name != Clock::time_point{})
            p.nameAfterCue = ms(name - cue);
    }
    return p;
}

void print(const char* what, const std::vector<double>& values, const char* unit = "ms")
{
    const Figures f = figures(values);
    std::printf("  %-44s median %7.1f  95th %7.1f  worst %7.1f %s  (%zu)\n", what, f.median, f.p95, f.worst, unit,
                values.size());
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench-seen-heard TILEMATE FLOOR SOUND_SERVER_PID [presses]\n");
        return 2;
    }
    const std::string tilemate = argv[1];
    const std::string floorProgram = argv[2];
    const pid_t server = pid_t(std::atoi(argv[3]));
    const int presses = argc > 4 ? std::max(10, std::atoi(argv[4])) : 60;
    const std::string folder = tilemate.substr(0, tilemate.rfind('/'));
    const std::string cue = folder + "/stop.wav";
    const double cueSeconds = secondsOfWave(cue);
    char scratch[] = "/tmp/bench-seen-heard.XXXXXX";
    if (!mkdtemp(scratch))
        return 1;
    const std::string desktop = writeDesktop(scratch, 20);

    Monitor monitor;
    Display x;
    if (!monitor.start() || !x.open()) {
        std::fprintf(stderr, "no sound server monitor or no X server with XTest and XDamage\n");
        return 1;
    }
    std::mt19937 random(11);
    std::printf("the cue: %s, %.1f ms\n", cue.c_str(), cueSeconds * 1000);

    // Both programs up side by side; the presses go to each in turn, in rounds of ten.
    const pid_t floorPid = spawnQuietly({floorProgram, cue});
    const pid_t tilematePid = spawnQuietly({tilemate, "--run", desktop});
    const xcb_window_t floorWindow = x.find("Floor", 20);
    const xcb_window_t tilemateWindow = x.find("Tilemate", 20);
    if (!floorWindow || !tilemateWindow) {
        std::fprintf(stderr, "a window did not come up\n");
        end(floorPid);
        end(tilematePid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::vector<double> floorRepaint, floorCue, repaint, cueHeard, nameAfterCue, nameGoal;
    for (int round = 0; round * 10 < presses; ++round) {
        for (const bool isTilemate : {false, true}) {
            const xcb_window_t window = isTilemate ? tilemateWindow : floorWindow;
            x.activate(window);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            x.watch(window);
            for (int i = 0; i < 10; ++i) {
                const Press p = press(x, monitor, cueSeconds, isTilemate, random);
                (isTilemate ? repaint : floorRepaint).push_back(p.repaint);
                (isTilemate ? cueHeard : floorCue).push_back(p.cue);
                if (isTilemate) {
                    nameAfterCue.push_back(p.nameAfterCue);
                    // The entry now highlighted: each press moves one on, from the first.
                    const int entry = (round * 10 + i + 1) % 20 + 1;
                    nameGoal.push_back(cueSeconds * 1000 + 5 +
                                       leadingSilenceMs("Entry " + std::to_string(entry)));
                }
            }
            x.unwatch();
        }
    }
    // After a rest, as a user who stops to watch: Tilemate's stream has rested (3 s), and then the server's sink
    // too (8 s: the server suspends it 5 s after the last stream went quiet).
    std::vector<double> restedCue[2], restedFloorCue[2];
    for (int rest = 0; rest < 2; ++rest)
        for (const bool isTilemate : {false, true}) {
            const xcb_window_t window = isTilemate ? tilemateWindow : floorWindow;
            x.activate(window);
            x.watch(window);
            for (int i = 0; i < 4; ++i) {
                std::this_thread::sleep_for(std::chrono::seconds(rest == 0 ? 3 : 8));
                const Press p = press(x, monitor, cueSeconds, false, random);
                (isTilemate ? restedCue[rest] : restedFloorCue[rest]).push_back(p.cue);
            }
            x.unwatch();
        }
    std::printf("\npress -> seen and heard (%d presses each, PulseAudio null sink, XTest, XDamage)\n", presses);
    print("floor: press -> repainted", floorRepaint);
    print("Tilemate: press -> highlight repainted", repaint);
    print("floor: press -> cue audible", floorCue);
    print("Tilemate: press -> cue audible", cueHeard);
    print("Tilemate: cue audible -> name audible", nameAfterCue);
    print("  goal: cue length + 5 ms + espeak's own lead", nameGoal);
    std::vector<double> overGoal;
    for (size_t i = 0; i < nameAfterCue.size(); ++i)
        overGoal.push_back(nameAfterCue[i] - nameGoal[i]);
    print("  name audible beyond the goal", overGoal);
    const Figures fc = figures(floorCue), tc = figures(cueHeard);
    std::printf("  cue audible: Tilemate / floor, median %.2f x\n", tc.median / fc.median);
    print("after 3 s of rest, floor: press -> cue audible", restedFloorCue[0]);
    print("after 3 s of rest, Tilemate: press -> cue audible", restedCue[0]);
    print("after 8 s of rest, floor: press -> cue audible", restedFloorCue[1]);
    print("after 8 s of rest, Tilemate: press -> cue audible", restedCue[1]);

    // Idle: each program alone with a window up and nothing to play, and the sound server's processor time
    // meanwhile; the first seconds after the last sound are left out.
    std::printf("\nsound server's processor time, 20 s with nothing playing\n");
    monitor.stop();
    const auto idle = [&](const char* what) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const double before = cpuSeconds(server);
        std::this_thread::sleep_for(std::chrono::seconds(20));
        std::printf("  %-44s %.2f %% of a core\n", what, (cpuSeconds(server) - before) / 20 * 100);
    };
    end(floorPid);
    idle("Tilemate alone, its desktop up");
    end(tilematePid);
    idle("neither program up");
    const pid_t idleFloor = spawnQuietly({floorProgram, cue});
    idle("the floor alone, its window up");
    end(idleFloor);
    if (!monitor.start())
        return 1;

    // Start to first sound, each program in turn.
    // Start to first sound, each program in turn: the floor with its cue before any window and after it.
    std::vector<double> starts[3];
    const std::vector<std::string> commands[3] = {
        {floorProgram, cue, "--cue-at-start"}, {floorProgram, cue, "--cue-after-window"}, {tilemate, "--run", desktop}};
    for (int i = 0; i < 12; ++i) {
        for (int which = 0; which < 3; ++which) {
            monitor.waitForQuiet(std::chrono::milliseconds(300), std::chrono::seconds(5));
            const Clock::time_point t0 = Clock::now();
            const pid_t pid = spawnQuietly(commands[which]);
            const Clock::time_point heard = monitor.firstLoud(t0, std::chrono::seconds(10));
            starts[which].push_back(heard == Clock::time_point{} ? NAN : ms(heard - t0));
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            end(pid);
        }
    }
    std::printf("\nstart -> first sound\n");
    print("floor, the cue before any window", starts[0]);
    print("floor, the cue once its window is up", starts[1]);
    print("Tilemate --run", starts[2]);
    const double tilemateStart = figures(starts[2]).median;
    std::printf("  Tilemate / floors, median %.2f x and %.2f x\n", tilemateStart / figures(starts[0]).median,
                tilemateStart / figures(starts[1]).median);
    return 0;
}
