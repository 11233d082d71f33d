// From a controller's button to the repainted highlight, through SDL's real event path: SDL's virtual joystick
// is plugged in and its first button set down at a random moment against the backend's polling; the time runs
// until the tile that should now be highlighted has been painted. The event loop waits as the program's does,
// so the figure includes the wait for the next poll. Runs offscreen unless a display is given.
// Usage: bench-run-joystick [presses]
#include "BenchDesktops.h"
#include "BenchServices.h"
#include "app/Form1.h"
#include "document/AppState.h"
#include "platform/SdlJoystickInput.h"
#include "run/RunMode.h"
#include "run/RunTile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {
// Watches one tile at a time: the press loop names the tile that should light up next and supplies
// what to do when its paint event arrives.
class PaintWatch final : public QObject {
public:
    RunTile* target = nullptr;
    // Runs at each paint of the target while it is set. The press loop gives it a lambda that
    // refers to its own local variables, so it has to be emptied before they go.
    std::function<void()> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The call comes as the paint event arrives, before the tile draws itself, so the time
        // noted leaves out the drawing of that tile.
        if (event->type() == QEvent::Paint && watched == target && painted)
            painted();
        return false;
    }
};

// The entries are given names and a launcher here but no pictures, and speech is off, which keeps
// the work of a step small beside the wait for the poll.
void writeDesktop(const QString& folder)
{
    DesktopFile file;
    file.settings.scanType = qint16(ScanType::StepScan);
    file.settings.scanKeyIndex = 36; // Space
    file.settings.captionTextSize = 14;
    file.settings.speechMode = qint16(SpeechMode::NoSpeech);
    file.entries = namedEntries(20, writeTrueLauncher(folder, QStringLiteral("x")));
    writeDesktopFile(folder, QStringLiteral("bench.swd"), file);
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    QTemporaryDir dir;
    writeDesktop(dir.path());

    // Declared before the form, so it outlives the form that is given a pointer to it.
    SdlJoystickInput joysticks;
    BenchServices bench;
    Services services = bench.services(dir.path());
    // BenchServices leaves this pointer alone, so it is filled in here, before the form receives
    // the services.
    services.joysticks = &joysticks;
    Form1 form(services);
    form.show();
    form.activateWindow();
    QElapsedTimer activating;
    // Activation arrives as an event from the window system, so the loop runs for up to 2 seconds.
    // Where it does not come, the call below makes the form active within Qt.
    activating.start();
    while (!form.isActiveWindow() && activating.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!form.isActiveWindow())
        QApplication::setActiveWindow(&form);
    form.runMode()->runDesktopFileNamed(QStringLiteral("bench.swd"));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (!form.runMode()->isLive()) {
        std::fprintf(stderr, "the run did not start\n");
        return 1;
    }

    // SDL counts the starts of a subsystem, so this one does not disturb a start made elsewhere in
    // the process.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SDL_VirtualJoystickDesc desc;
    // Clears the fields that are not set below, so SDL does not read stray values from the stack.
    // The version tells SDL which layout the structure has.
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.nbuttons = 2;
    desc.name = "Bench Switch";
    // A negative index means the attach failed. Opening is then skipped and the pointer stays
    // null, so one check covers both failures.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!pad) {
        std::fprintf(stderr, "no virtual joystick: %s\n", SDL_GetError());
        return 1;
    }
    // The backend learns of the new controller while events are processed, so presses wait until
    // it has opened it.
    QElapsedTimer plugged;
    plugged.start();
    while (joysticks.openControllers() == 0 && plugged.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (joysticks.openControllers() == 0) {
        std::fprintf(stderr, "the controller was not seen\n");
        return 1;
    }

    // Told after the run has handled the button: the run listens first.
    QElapsedTimer sincePress;
    // Rewritten at each press and read after the repaint, so it holds the time for the press just
    // made.
    double handledAt = 0;
    bool released = false;
    joysticks.listen([&](const JoystickButton& b) {
        if (b.down)
            handledAt = double(sincePress.nsecsElapsed()) / 1e6;
        else
            released = true;
    });

    PaintWatch watch;
    for (int i = 0; i < RunMode::TileCount; ++i)
        form.runMode()->tile(i)->installEventFilter(&watch);
    const AppState& state = form.state();
    std::vector<double> handled, repainted;
    for (int n = 0; n < presses; ++n) {
        // Worked out before the press, while currentEntry is still the old one; after entry 19 of
        // 20 comes (19 + 1) % 20 = 0.
        watch.target = form.runMode()->tile((state.currentEntry + 1) % (state.lastEntryIndex + 1));
        QEventLoop loop;
        bool done = false;
        watch.painted = [&] {
            repainted.push_back(double(sincePress.nsecsElapsed()) / 1e6);
            done = true;
            loop.quit();
        };
        // At a random moment against the polling, as a person presses.
        QTimer::singleShot(int(QRandomGenerator::global()->bounded(3, 12)), Qt::PreciseTimer, [&] {
            // Started just before the button goes down, so the random delay of 3 to 11 ms is left
            // out and the wait for the next poll is counted.
            sincePress.start();
            SDL_JoystickSetVirtualButton(pad, 0, 1);
        });
        // Gives up after a second. With the loop as its context, the timer dies with it, so one
        // left from a quick press cannot end a later loop.
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        // The callback refers to loop and done, which end with this turn, and a paint caused by
        // the release must not be noted either.
        watch.painted = nullptr;
        // A repaint and a timeout both end the loop, so done tells them apart.
        if (!done) {
            std::fprintf(stderr, "the highlight was not repainted (active %d, handled %.2f, entry %d)\n", int(form.isActiveWindow()), handledAt, int(state.currentEntry));
            return 1;
        }
        handled.push_back(handledAt);
        // Cleared before the button goes up, then awaited. Were the button set down again before a
        // poll had seen it up, the backend would find no change and the next press would be lost.
        released = false;
        SDL_JoystickSetVirtualButton(pad, 0, 0);
        while (!released)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    std::printf("platform %s, window %dx%d, %d presses, polling every %d ms while a controller is open\n",
                qPrintable(QGuiApplication::platformName()), form.width(), form.height(), presses,
                SdlJoystickInput::ActiveIntervalMs);
    std::printf("button down to handled by the run:  median %.2f ms, 95th %.2f ms, max %.2f ms\n",
                percentile(handled, 0.5), percentile(handled, 0.95), percentile(handled, 1.0));
    std::printf("button down to repainted highlight: median %.2f ms, 95th %.2f ms, max %.2f ms\n",
                percentile(repainted, 0.5), percentile(repainted, 0.95), percentile(repainted, 1.0));

    // What polling costs while nothing is pressed: with the controller open, then with none.
    const auto idleCpu = [] {
        // Gives milliseconds of processor time for each second of real time: 30 ms used over 3.0
        // seconds gives 10.0. Dividing by the measured time allows for a loop that ends a little
        // late.
        const std::clock_t before = std::clock();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        return 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC / (double(wall.elapsed()) / 1000.0);
    };
    const double withController = idleCpu();
    // Closed before it is detached. No events run between the detaching and the second
    // measurement, so the backend's handling of the removal falls inside that figure.
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    const double without = idleCpu();
    std::printf("idle processor time: %.1f ms a second with a controller open, %.1f ms a second without\n",
                withController, without);
    return 0;
}
