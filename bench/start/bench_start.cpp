// From starting the program to its banner window mapped, against a bare Qt Widgets window of the same size
// with a menu bar and a picture, started in turn with it; and from starting it with --run to the first
// sound of the run's first announcement (the step cue) and to the entry's spoken name after it. Each start is
// a new process in the X server of $DISPLAY; the window counts as mapped when the server says so. Sound goes
// to SDL's "disk" driver, which writes what is played, paced as a sound card plays it, into a pipe read here.
// Given an EARLIER build of the program, it is measured the same way in turn, for a before and after.
// Prints each run, then the medians, and the peak memory of each program.
// Run it through run-bench-start.sh, which gives it its own X server, window manager and session bus.
// Usage: bench-start TILEMATE BARE_WINDOW PICTURE [runs [EARLIER]]
#include "QuietSpawn.h"
#include "document/DesktopFileFormat.h"

#include <QFile>
#include <QString>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>


namespace {
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Started {
    pid_t pid = -1;
    Clock::time_point at;
};

Started spawn(const std::vector<std::string>& args)
{
    Started s;
    s.at = Clock::now();
    s.pid = spawnQuietly(args);
    return s;
}

// Ends the program, once it has had the time to finish starting, and returns its peak memory in MB.
double finish(pid_t pid)
{
    usleep(1500000);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    for (int i = 0; i < 100; ++i) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            return usage.ru_maxrss / 1024.0;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Lets the windows of the program before go, then drops every event the server sent so far.
void settle(xcb_connection_t* x)
{
    usleep(200000);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(x))
        free(e);
}

// Waits for a top-level window to be mapped; milliseconds since `started`, or NAN after 10 s.
double waitForMap(xcb_connection_t* x, Clock::time_point started)
{
    const int fd = xcb_get_file_descriptor(x);
    while (msSince(started) < 10000) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
            free(e);
            if (mapped)
                return msSince(started);
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    return NAN;
}

// Reads the played sound from the pipe: when the first sound starts, and when the next one starts after at
// least 30 ms of silence. NAN for what did not come within 10 s.
struct Heard {
    double first = NAN;
    double second = NAN;
};
Heard listen(int fifo, Clock::time_point started, int rate)
{
    Heard heard;
    std::vector<float> buffer(4096);
    size_t silentFrames = 0;
    bool inFirst = false;
    while (msSince(started) < 10000 && std::isnan(heard.second)) {
        pollfd p{fifo, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t got = read(fifo, buffer.data(), buffer.size() * sizeof(float));
        if (got <= 0) {
            usleep(2000);
            continue;
        }
        const double now = msSince(started);
        for (size_t i = 0; i + 1 < size_t(got) / sizeof(float); i += 2) {
            const bool loud = std::fabs(buffer[i]) > 1e-3f || std::fabs(buffer[i + 1]) > 1e-3f;
            if (std::isnan(heard.first)) {
                if (loud) {
                    heard.first = now;
                    inFirst = true;
                }
            } else if (inFirst) {
                silentFrames = loud ? 0 : silentFrames + 1;
                if (silentFrames > size_t(rate) * 30 / 1000)
                    inFirst = false;
            } else if (loud) {
                heard.second = now;
                break;
            }
        }
    }
    return heard;
}

// A desktop of three entries with spoken names, scanned in time, for --run.
std::string writeDesktop(const std::string& folder)
{
    const QString launcher = QString::fromStdString(folder) + QStringLiteral("/entry.desktop");
    QFile l(launcher);
    if (!l.open(QIODevice::WriteOnly) || l.write("[Desktop Entry]\nType=Application\nName=x\nExec=true\n") < 0)
        return {};
    DesktopFile file;
    file.settings.scanType = qint16(ScanType::TimeScan);
    file.settings.speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);
    for (const char* name : {"Music", "Games", "Paint"})
        file.entries << DesktopEntry{QString::fromLatin1(name), {}, launcher, {}, {}};
    const std::string path = folder + "/bench-start.swd";
    QFile swd(QString::fromStdString(path));
    if (!swd.open(QIODevice::WriteOnly) || swd.write(DesktopFileFormat::write(file)) < 0)
        return {};
    return path;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench-start TILEMATE BARE_WINDOW PICTURE [runs [EARLIER]]\n");
        return 2;
    }
    const std::string tilemate = argv[1], bare = argv[2], picture = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 12;
    const std::string earlier = argc > 5 ? argv[5] : std::string();

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X server at $DISPLAY\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    // The played sound comes through a pipe, read as it is written.
    char folder[] = "/tmp/bench-start.XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string fifoPath = std::string(folder) + "/sound";
    mkfifo(fifoPath.c_str(), 0600);
    setenv("XDG_CONFIG_HOME", folder, 1);
    const std::string desktop = writeDesktop(folder);

    // One program's start to its window mapped, and its peak memory.
    const auto mapped = [x](const std::vector<std::string>& args, std::vector<double>& ms, std::vector<double>& mb) {
        // Sound as the machine has it: a pipe nobody reads would hold up whatever opens the device.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        settle(x);
        const Started s = spawn(args);
        ms.push_back(waitForMap(x, s.at));
        mb.push_back(finish(s.pid));
    };
    // A run's step cue and spoken name, and its peak memory.
    const auto heard = [&](const std::string& program, std::vector<double>& cue, std::vector<double>& name,
                           std::vector<double>& mb) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", fifoPath.c_str(), 1);
        const int fifo = open(fifoPath.c_str(), O_RDONLY | O_NONBLOCK);
        const Started c = spawn({program, "--run", desktop});
        const Heard h = listen(fifo, c.at, 44100);
        mb.push_back(finish(c.pid));
        close(fifo);
        cue.push_back(h.first);
        name.push_back(h.second);
    };

    std::vector<double> banner, bareMap, cue, spoken, bannerMb, bareMb, runMb;
    std::vector<double> earlierBanner, earlierCue, earlierSpoken, earlierBannerMb, earlierRunMb;
    std::printf("%6s %11s %10s %6s %14s %10s", "run", "banner (ms)", "bare (ms)", "ratio", "step cue (ms)",
                "name (ms)");
    if (!earlier.empty())
        std::printf(" | %13s %6s %14s %10s", "earlier (ms)", "ratio", "step cue (ms)", "name (ms)");
    std::printf("\n");
    const auto row = [&](const char* label, auto pick) {
        std::printf("%6s %11.1f %10.1f %6.2f %14.1f %10.1f", label, pick(banner), pick(bareMap),
                    pick(banner) / pick(bareMap), pick(cue), pick(spoken));
        if (!earlier.empty())
            std::printf(" | %13.1f %6.2f %14.1f %10.1f", pick(earlierBanner), pick(earlierBanner) / pick(bareMap),
                        pick(earlierCue), pick(earlierSpoken));
        std::printf("\n");
        std::fflush(stdout);
    };
    for (int run = 0; run < runs; ++run) {
        // In turn, so a drift of the machine's speed touches each alike.
        mapped({tilemate}, banner, bannerMb);
        mapped({bare, picture}, bareMap, bareMb);
        if (!earlier.empty())
            mapped({earlier}, earlierBanner, earlierBannerMb);
        if (!desktop.empty()) {
            heard(tilemate, cue, spoken, runMb);
            if (!earlier.empty())
                heard(earlier, earlierCue, earlierSpoken, earlierRunMb);
        }
        row(std::to_string(run + 1).c_str(), [](const std::vector<double>& v) { return v.empty() ? NAN : v.back(); });
    }
    row("median", [](const std::vector<double>& v) { return median(v); });
    std::printf("peak memory (MB, median): banner %.1f, bare window %.1f, run %.1f", median(bannerMb),
                median(bareMb), median(runMb));
    if (!earlier.empty())
        std::printf("; earlier banner %.1f, earlier run %.1f", median(earlierBannerMb), median(earlierRunMb));
    std::printf("\n");
    std::filesystem::remove_all(folder);
    xcb_disconnect(x);
    return 0;
}
