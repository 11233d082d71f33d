// The SDL controller backend against the real library: SDL's virtual joystick is plugged in during a run and
// its buttons go through SDL's own event path, the backend's polling and the run's switch input.
#include "MainWindowFixture.h"
#include "document/DesktopFileFormat.h"
#include "platform/SdlJoystickInput.h"
#include "run/RunMode.h"

#include <QApplication>
#include <QTest>

#include <SDL.h>

using namespace std::chrono_literals;

namespace {
// Made before the window that listens to it.
struct Controllers {
    SdlJoystickInput joysticks;
};

struct Window : Controllers, MainWindowFixture {
    QList<JoystickButton> seen;
    int handle = 0;

    Window() : MainWindowFixture(true, nullptr, &joysticks)
    {
        handle = joysticks.listen([this](const JoystickButton& b) { seen << b; });
    }
    ~Window() { joysticks.stopListening(handle); }

    void startRun()
    {
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        DesktopFile file;
        file.settings = ScanSettings{1, 36, 2, 2, 8, 0, qint16(SpeechMode::NoSpeech)}; // Space scans
        for (const char* name : {"A", "B", "C", "D"})
            file.entries << DesktopEntry{QLatin1String(name), {},
                                         folder.write(QLatin1String(name) + QStringLiteral(".desktop"), "[Desktop Entry]\n"),
                                         {}, {}};
        folder.write(QStringLiteral("desk.swd"), DesktopFileFormat::write(file));
        form->runMode()->runDesktopFileNamed(QStringLiteral("desk.swd"));
        QVERIFY(form->runMode()->isLive());
        log.calls.clear();
        clock.advance(300ms); // past the filter that starts with the run
    }
    int downs() const { return int(std::count_if(seen.begin(), seen.end(), [](auto& b) { return b.down; })); }
    int ups() const { return int(seen.size()) - downs(); }
};

// A virtual controller, plugged in when made and pulled out when gone.
struct VirtualController {
    int index = -1;
    SDL_Joystick* joystick = nullptr;

    explicit VirtualController(const char* name)
    {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = 4;
        desc.naxes = 2;
        desc.nhats = 1;
        desc.name = name;
        index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0)
            joystick = SDL_JoystickOpen(index);
    }
    ~VirtualController() { pullOut(); SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }
    void set(int button, bool down) { SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0); }
    void pullOut()
    {
        if (!joystick)
            return;
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
        joystick = nullptr;
    }
};
} // namespace

class TestSdlJoystick : public QObject {
    Q_OBJECT
private slots:
    void aControllerPluggedInDuringARunScansAndStarts();
    void axesAndHatsAreNoSwitches();
    void noControllerMeansNothingHappens();
    void setUpLaterListenersHearControllersFromThenOn();
    void aListenerStoppedAsAButtonIsHandedOverIsNotCalled();
};

void TestSdlJoystick::aControllerPluggedInDuringARunScansAndStarts()
{
    Window w;
    w.startRun();
    QCOMPARE(w.joysticks.openControllers(), 0);
    VirtualController pad("Test Switch Box");
    QVERIFY2(pad.joystick, SDL_GetError());
    QTRY_COMPARE(w.joysticks.openControllers(), 1);

    // The first button scans.
    pad.set(0, true);
    QTRY_COMPARE(w.form->state().currentEntry, qint16(1));
    QCOMPARE(w.seen.first().controller, QStringLiteral("Test Switch Box"));
    pad.set(0, false);
    QTRY_COMPARE(w.ups(), 1);

    // Within 0.25 s of the press before, a press is dropped by the filter.
    w.clock.advance(100ms);
    pad.set(0, true);
    QTRY_COMPARE(w.downs(), 2);
    pad.set(0, false);
    QTRY_COMPARE(w.ups(), 2);
    QCOMPARE(w.form->state().currentEntry, qint16(1));

    // Held across many polls and a long time, it is one press.
    w.clock.advance(300ms);
    pad.set(0, true);
    QTRY_COMPARE(w.form->state().currentEntry, qint16(2));
    for (int i = 0; i < 5; ++i) {
        w.clock.advance(400ms);
        QTest::qWait(20);
    }
    pad.set(0, false);
    QTRY_COMPARE(w.ups(), 3);
    QCOMPARE(w.downs(), 3);
    QCOMPARE(w.form->state().currentEntry, qint16(2));

    // Another button starts the highlighted entry.
    w.clock.advance(300ms);
    pad.set(1, true);
    QTRY_COMPARE(w.log.calls, QStringList({"shell.open " + w.folder.file("C.desktop")}));
    pad.set(1, false);
    QTRY_COMPARE(w.ups(), 4);

    // Pulled out while a button is held: the button lets go, and the run goes on with the keyboard.
    pad.set(2, true);
    QTRY_COMPARE(w.downs(), 5);
    pad.pullOut();
    QTRY_COMPARE(w.joysticks.openControllers(), 0);
    QCOMPARE(w.ups(), 5);
    w.clock.advance(300ms);
    QTest::keyClick(w.form.get(), Qt::Key_Space);
    QCOMPARE(w.form->state().currentEntry, qint16(3));
}

void TestSdlJoystick::axesAndHatsAreNoSwitches()
{
    Window w;
    w.startRun();
    VirtualController pad("Test Pad");
    QTRY_COMPARE(w.joysticks.openControllers(), 1);
    SDL_JoystickSetVirtualAxis(pad.joystick, 0, 30000);
    SDL_JoystickSetVirtualHat(pad.joystick, 0, SDL_HAT_UP);
    // A button after them shows the events before it have all been taken.
    pad.set(3, true);
    QTRY_COMPARE(w.downs(), 1);
    QCOMPARE(w.seen.size(), 1);
    QCOMPARE(w.seen.first().button, 3);
    QCOMPARE(w.log.calls, QStringList({"shell.open " + w.folder.file("A.desktop")}));
}

void TestSdlJoystick::noControllerMeansNothingHappens()
{
    Window w;
    w.startRun();
    QTest::qWait(SdlJoystickInput::IdleIntervalMs * 2);
    QCOMPARE(w.joysticks.openControllers(), 0);
    QVERIFY(w.seen.isEmpty());
    QCOMPARE(w.form->state().currentEntry, qint16(0));
    QVERIFY(w.messages.texts().isEmpty());
}

// Set up later, as the program does once its window is painted: a listener that came before hears nothing
// until then, and a controller already plugged in from then on.
void TestSdlJoystick::setUpLaterListenersHearControllersFromThenOn()
{
    SdlJoystickInput joysticks(SetUp::Later);
    QList<JoystickButton> seen;
    const int handle = joysticks.listen([&seen](const JoystickButton& b) { seen << b; });
    VirtualController pad("Late Switch Box");
    QVERIFY2(pad.joystick, SDL_GetError());
    pad.set(0, true);
    QTest::qWait(SdlJoystickInput::IdleIntervalMs * 2);
    QCOMPARE(joysticks.openControllers(), 0);
    QVERIFY(seen.isEmpty());
    pad.set(0, false);

    joysticks.setUpNow();
    QTRY_COMPARE(joysticks.openControllers(), 1);
    pad.set(1, true);
    QTRY_COMPARE(seen.size(), 1);
    QCOMPARE(seen.first().button, 1);
    QVERIFY(seen.first().down);
    joysticks.stopListening(handle);
}

// A listener may stop another as it handles a button (the run leaving, say): the one stopped is not called
// with that button, even though its turn was still to come.
void TestSdlJoystick::aListenerStoppedAsAButtonIsHandedOverIsNotCalled()
{
    SdlJoystickInput joysticks;
    QList<JoystickButton> first, second;
    int secondHandle = 0;
    const int firstHandle = joysticks.listen([&](const JoystickButton& b) {
        first << b;
        if (secondHandle)
            joysticks.stopListening(std::exchange(secondHandle, 0));
    });
    secondHandle = joysticks.listen([&second](const JoystickButton& b) { second << b; });
    VirtualController pad("Switch Box");
    QVERIFY2(pad.joystick, SDL_GetError());
    QTRY_COMPARE(joysticks.openControllers(), 1);
    pad.set(0, true);
    QTRY_COMPARE(first.size(), 1);
    pad.set(0, false);
    QTRY_COMPARE(first.size(), 2);
    QVERIFY(second.isEmpty());
    joysticks.stopListening(firstHandle);
}

QTEST_MAIN(TestSdlJoystick)
#include "tst_sdljoystick.moc"
