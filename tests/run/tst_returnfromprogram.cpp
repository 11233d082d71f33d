// The way back from a started program, through the run screen: presses seen while another program is in front
// (a fake of the window system's watch), the hold in simulated time, and the window manager's fake.
#include "FakeJoystickInput.h"
#include "MainWindowFixture.h"
#include "document/DesktopFileFormat.h"
#include "run/ContinuePanel.h"
#include "run/RunMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {
constexpr int KeyA = 38, KeyEsc = 9;

struct Controllers {
    FakeJoystickInput joysticks;
};

struct Window : Controllers, MainWindowFixture {
    Window() : MainWindowFixture(true, nullptr, &joysticks) { shell.pid = 4242; }

    RunMode& run() const { return *form->runMode(); }
    // A run of three entries of the scan type, its way back held for 1500 ms.
    void start(int scanType, bool closeProgram = false, int holdMs = 1500)
    {
        UserSettings settings;
        settings.run.returnHoldMs = holdMs;
        settings.run.closeOnReturn = closeProgram;
        run().applyUserSettings(settings);
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        DesktopFile file;
        file.settings = ScanSettings{qint16(scanType), 36, 2, 2, 8, 0, qint16(SpeechMode::NoSpeech)};
        for (const char* name : {"A", "B", "C"})
            file.entries << DesktopEntry{QLatin1String(name), {},
                                         folder.write(QLatin1String(name) + QStringLiteral(".desktop"), "[Desktop Entry]\n"),
                                         {}, {}};
        folder.write(QStringLiteral("desk.swd"), DesktopFileFormat::write(file));
        run().runDesktopFileNamed(QStringLiteral("desk.swd"));
        QVERIFY(run().isLive());
        clock.advance(300ms);
    }
    // The program the run started comes in front: no window of ours is active any more.
    void programInFront()
    {
        QApplication::setActiveWindow(nullptr);
        windowManager.active = 77;
        QVERIFY(!QApplication::activeWindow());
    }
    void observed(ObservedPress::Kind kind, int code, bool down, bool reserved = false)
    {
        ObservedPress p;
        p.kind = kind;
        p.code = code;
        p.down = down;
        p.reserved = reserved;
        p.time = ++time;
        switchWatch.send(p);
    }
    // Simulated time passes and the hold timer looks, as it would when its time is up.
    void wait(std::chrono::milliseconds span)
    {
        clock.advance(span);
        auto* timer = form->findChild<QTimer*>(QStringLiteral("ReturnHoldTimer"));
        if (timer->isActive())
            QMetaObject::invokeMethod(timer, "timeout");
    }
    QStringList windowCalls() const { return log.calls.filter(QStringLiteral("windows.")); }
    QString activated() const { return QStringLiteral("windows.activate %1").arg(form->winId()); }
    // A key event of our own window, as the X server sends it after the run is back in front.
    void ownKey(QEvent::Type type, int nativeCode, bool autoRepeat = false)
    {
        QKeyEvent event(type, Qt::Key_A, {}, quint32(nativeCode), 0, 0, QStringLiteral("a"), autoRepeat);
        QObject* target = form->windowHandle()->focusObject();
        QCoreApplication::sendEvent(target ? target : form.get(), &event);
    }
    quint32 time = 1000;
};
} // namespace

class TestReturnFromProgram : public QObject {
    Q_OBJECT
private slots:
    void aSwitchOfTheRunHeldComesBack_data();
    void aSwitchOfTheRunHeldComesBack();
    void theRunIsAsItWasAndTheHoldIsNoInput();
    void aControllerButtonHeldComesBack();
    void switchesAreWatchedOnlyWhileThereIsAWayBack();
};

void TestReturnFromProgram::aSwitchOfTheRunHeldComesBack_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<bool>("button");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<int>("front"); // 0: the program, 1: the run, 2: the program, Qt not yet told
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("a key held over the program comes back") << 2 << false << KeyA << false << 0 << true;
    QTest::newRow("the left button held comes back") << 1 << true << 1 << false << 0 << true;
    QTest::newRow("another button is no switch of the run") << 1 << true << 3 << false << 0 << false;
    QTest::newRow("Esc, Alt and Ctrl are never a switch") << 2 << false << KeyEsc << true << 0 << false;
    QTest::newRow("in direct selection keys are no switch") << 4 << false << KeyA << false << 0 << false;
    QTest::newRow("in direct selection a touch or click is") << 4 << true << 1 << false << 0 << true;
    QTest::newRow("with the run in front its keys are its own") << 2 << false << KeyA << false << 1 << false;
    QTest::newRow("the window manager's word counts before Qt hears of the lost focus")
        << 2 << false << KeyA << false << 2 << true;
}

void TestReturnFromProgram::aSwitchOfTheRunHeldComesBack()
{
    QFETCH(int, scanType);
    QFETCH(bool, button);
    QFETCH(int, code);
    QFETCH(bool, reserved);
    QFETCH(int, front);
    QFETCH(bool, comesBack);
    Window w;
    w.start(scanType);
    QVERIFY(w.switchWatch.isWatching());
    if (front == 0)
        w.programInFront();
    if (front == 2)
        w.windowManager.active = 77;
    const auto kind = button ? ObservedPress::Kind::Button : ObservedPress::Kind::Key;
    w.observed(kind, code, true, reserved);
    w.wait(1499ms);
    QCOMPARE(w.windowCalls(), QStringList());
    w.wait(1ms);
    QCOMPARE(w.windowCalls(), comesBack ? QStringList{w.activated()} : QStringList());
    w.observed(kind, code, false, reserved);
}

void TestReturnFromProgram::theRunIsAsItWasAndTheHoldIsNoInput()
{
    Window w;
    w.start(2, true);
    QTest::keyClick(w.form.get(), Qt::Key_Space); // selects A: the continue panel, and A started
    QVERIFY(w.run().continuePanel()->isVisible());
    w.programInFront();
    w.observed(ObservedPress::Kind::Key, KeyA, true);
    w.wait(1500ms);
    // The program is asked to close first, then the run comes forward, as it was.
    QCOMPARE(w.windowCalls(), (QStringList{QStringLiteral("windows.close 4242"), w.activated()}));
    QApplication::setActiveWindow(w.form.get());
    QVERIFY(w.run().continuePanel()->isVisible());
    QCOMPARE(w.form->state().awaitingContinue, qint16(1));

    // The held key now reaches the run's window: its repeats and its release do not dismiss the panel.
    w.clock.advance(300ms);
    w.ownKey(QEvent::KeyPress, KeyA);
    w.ownKey(QEvent::KeyPress, KeyA, true);
    w.ownKey(QEvent::KeyRelease, KeyA);
    QVERIFY(w.run().continuePanel()->isVisible());
    // The next press is the user's.
    w.clock.advance(300ms);
    w.ownKey(QEvent::KeyPress, KeyA);
    QVERIFY(!w.run().continuePanel()->isVisible());
    w.ownKey(QEvent::KeyRelease, KeyA);
}

void TestReturnFromProgram::aControllerButtonHeldComesBack()
{
    Window w;
    w.start(1);
    w.programInFront();
    w.joysticks.press(0);
    w.wait(1600ms);
    QCOMPARE(w.windowCalls(), QStringList{w.activated()});
    QApplication::setActiveWindow(w.form.get());
    // Its release is no input: the highlight stays where it was.
    w.clock.advance(300ms);
    w.joysticks.release(0);
    QCOMPARE(w.form->state().currentEntry, qint16(0));
    w.clock.advance(300ms);
    w.joysticks.press(0);
    w.joysticks.release(0);
    QCOMPARE(w.form->state().currentEntry, qint16(1));
}

void TestReturnFromProgram::switchesAreWatchedOnlyWhileThereIsAWayBack()
{
    Window w;
    QVERIFY(!w.switchWatch.isWatching());
    w.start(2, false, 0);
    QVERIFY(!w.switchWatch.isWatching());
    UserSettings settings;
    settings.run.returnHoldMs = 3000;
    w.run().applyUserSettings(settings);
    QVERIFY(w.switchWatch.isWatching());
    w.form->menuItem("Administration")->trigger();
    QVERIFY(!w.switchWatch.isWatching());
}

QTEST_MAIN(TestReturnFromProgram)
#include "tst_returnfromprogram.moc"
