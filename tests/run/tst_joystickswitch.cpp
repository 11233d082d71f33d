// Joystick and gamepad buttons in a run, through a controller service worked by hand: they take the path a key
// takes, with the same filter, hold, acceptance time, lock-out and continue panel.
#include "FakeJoystickInput.h"
#include "MainWindowFixture.h"
#include "app/FormSettings.h"
#include "app/SettingsMenu.h"
#include "app/SwitchTryArea.h"
#include "document/DesktopFileFormat.h"
#include "run/ContinuePanel.h"
#include "run/RunChooser.h"
#include "run/RunMode.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Made before the window that listens to them.
struct Controllers {
    FakeJoystickInput joysticks;
};

// Bases are built in the order listed and destroyed in reverse. Controllers must stay first: the
// fixture is given the address of joysticks, which has to outlive the window listening to it.
struct Window : Controllers, MainWindowFixture {
    Window() : MainWindowFixture(true, nullptr, &joysticks) {}

    // Brings a run of four entries, A to D, to its live state. A QVERIFY that fails in here
    // returns from start() only, not from the test that called it.
    void start(int scanType, int keyRow, const InputSettings& input = {})
    {
        // Buttons go to the window in front, so the form has to be active before any input is
        // played.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        DesktopFile file;
        file.settings = ScanSettings{qint16(scanType), qint16(keyRow), 2, 2, 8, 0, qint16(SpeechMode::NoSpeech)};
        for (const char* name : {"A", "B", "C", "D"})
            file.entries << DesktopEntry{QLatin1String(name), {}, folder.write(QLatin1String(name) + QStringLiteral(".desktop"), "[Desktop Entry]\n"), {}, {}};
        folder.write(QStringLiteral("desk.swd"), DesktopFileFormat::write(file));
        UserSettings settings;
        settings.input = input;
        form->runMode()->applyUserSettings(settings);
        form->runMode()->runDesktopFileNamed(QStringLiteral("desk.swd"));
        QVERIFY(form->runMode()->isLive());
        // Forgets the calls made while starting, so launches() counts only what the played inputs
        // set off.
        log.calls.clear();
    }
    // "d1@200": button 1 down 200 ms after the input before; "u1": up; 300 ms unless given.
    void play(const QString& inputs)
    {
        for (const QString& input : inputs.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList parts = input.split(u'@');
            // Time moves before the input is given, so the number after @ is the gap since the
            // previous input. In "d0 u0@50 d0" the second press comes 350 ms after the first.
            clock.advance(std::chrono::milliseconds(parts.size() > 1 ? parts.at(1).toInt() : 300));
            const int button = parts.first().mid(1).toInt();
            if (parts.first().startsWith(u'd'))
                joysticks.press(button);
            else
                joysticks.release(button);
        }
    }
    int launches() const { return int(log.calls.filter(QStringLiteral("shell.open")).size()); }
};
} // namespace

// Each test builds its own Window, so no highlight, clock or listener carries over from one to the
// next.
class TestJoystickSwitch : public QObject {
    Q_OBJECT
private slots:
    void buttonsTakeTheKeysPath_data();
    void buttonsTakeTheKeysPath();
    void buttonsBelongToTheWindowInFront();
    void tryYourSwitchNamesTheController();
    void theRunStopsListeningWhenItGoes();
};

void TestJoystickSwitch::buttonsTakeTheKeysPath_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("keyRow");
    QTest::addColumn<int>("acceptanceMs");
    QTest::addColumn<int>("lockoutMs");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<int>("highlight");
    QTest::addColumn<int>("launches");
    QTest::addColumn<bool>("panelShown");
    auto row = [](const char* name, int scanType, int keyRow, int acceptance, int lockout, const char* inputs,
                  int highlight, int launches, bool panel) {
        QTest::newRow(name) << scanType << keyRow << acceptance << lockout << QString::fromLatin1(inputs)
                            << highlight << launches << panel;
    };
    // Two presses of button 0, 350 ms apart, move the highlight to 2; button 2 then launches and
    // leaves the highlight where it is.
    row("the first button is the scan key, another button starts the entry", 1, 36, 0, 0,
        "d0 u0@50 d0 u0@50 d2 u2@50", 2, 1, false);
    row("with Left Click as the scan key the first button still scans", 1, 45, 0, 0, "d0 u0@50 d0 u0@50", 2, 0,
        false);
    // The second press comes 50 + 100 = 150 ms after the first, so only one step is made.
    row("a press within 0.25 s of the one before is dropped", 1, 36, 0, 0, "d0 u0@50 d0@100 u0@50", 1, 0, false);
    row("a press shorter than the acceptance time is ignored", 1, 36, 500, 0, "d0 u0@200", 0, 0, false);
    row("a press held for the acceptance time counts", 1, 36, 500, 0, "d0 u0@600", 1, 0, false);
    row("timed scanning: any button starts the entry and shows the continue panel", 2, 37, 0, 0, "d1 u1@50", 0,
        1, true);
    row("a button closes the continue panel without starting anything", 2, 37, 0, 0, "d1 u1@50 d0 u0@50", 0, 1,
        false);
    // The second press comes 550 ms after the first, inside the 2000 ms; in the next row it comes
    // after 2550 ms and closes the panel. Neither press adds a launch.
    row("within the lock-out even the continue panel stays", 2, 37, 0, 2000, "d1 u1@50 d0@500 u0@50", 0, 1, true);
    row("after the lock-out a button closes the continue panel", 2, 37, 0, 2000, "d1 u1@50 d0@2500 u0@50", 0, 1,
        false);
    row("in direct selection buttons do nothing", 4, 37, 0, 0, "d0 u0 d1 u1 d0 u0", 0, 0, false);
}

void TestJoystickSwitch::buttonsTakeTheKeysPath()
{
    QFETCH(int, scanType);
    QFETCH(int, keyRow);
    QFETCH(int, acceptanceMs);
    QFETCH(int, lockoutMs);
    QFETCH(QString, inputs);
    QFETCH(int, highlight);
    QFETCH(int, launches);
    QFETCH(bool, panelShown);
    Window w;
    w.start(scanType, keyRow, {acceptanceMs, lockoutMs, 0});
    w.play(inputs);
    // The cast is needed because QCOMPARE wants both sides of the same type.
    QCOMPARE(w.form->state().currentEntry, qint16(highlight));
    QCOMPARE(w.launches(), launches);
    QCOMPARE(w.form->runMode()->continuePanel()->isVisible(), panelShown);
}

void TestJoystickSwitch::buttonsBelongToTheWindowInFront()
{
    Window w;
    w.start(1, 36);
    // The settings window in front takes the buttons into "Try your switch", and the run does not move.
    w.form->menuItem("menu_userSettings")->trigger();
    FormSettings* settings = w.form->settingsMenu()->settingsWindow();
    QVERIFY(settings);
    QApplication::setActiveWindow(settings);
    QVERIFY(QTest::qWaitForWindowActive(settings));
    w.play("d0 u0");
    QCOMPARE(w.form->state().currentEntry, qint16(0));
    settings->close();
    QApplication::setActiveWindow(w.form.get());
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    // The same input as before now moves the highlight to 1, so it was the window in front that
    // kept the run still.
    w.play("d0 u0");
    QCOMPARE(w.form->state().currentEntry, qint16(1));
}

void TestJoystickSwitch::tryYourSwitchNamesTheController()
{
    Window w;
    w.start(1, 36);
    w.form->menuItem("menu_userSettings")->trigger();
    FormSettings* settings = w.form->settingsMenu()->settingsWindow();
    QApplication::setActiveWindow(settings);
    QVERIFY(QTest::qWaitForWindowActive(settings));
    // Not listening until it has the focus, for buttons as for keys.
    w.play("d0 u0@100");
    QCOMPARE(settings->tryArea()->results()->count(), 0);
    // From here on presses are listed. The one played before the focus came leaves no trace: the
    // next is reported as the first press.
    settings->tryArea()->setFocus();
    w.clock.advance(1s);
    w.joysticks.press(0, QStringLiteral("Big Red Switch"));
    w.clock.advance(300ms);
    w.joysticks.release(0, QStringLiteral("Big Red Switch"));
    w.clock.advance(700ms);
    // Held 300 ms and then 700 ms of rest puts this press 1.00 s after the one before, as its text
    // says. Buttons count from 0 here and from 1 in the text, so 3 is shown as button 4.
    w.joysticks.press(3, QStringLiteral("Gamepad"));
    w.clock.advance(100ms);
    w.joysticks.release(3, QStringLiteral("Gamepad"));
    QCOMPARE(settings->tryArea()->results()->count(), 2);
    // The newest press stands at the top of the list, so item 0 is the Gamepad although it was
    // pressed second.
    QCOMPARE(settings->tryArea()->results()->item(0)->text(),
             QStringLiteral("Gamepad, button 4 (any other key): Held 0.10 s, 1.00 s after the press before. "
                            "Acceptance time: taken. Lock-out: taken."));
    QCOMPARE(settings->tryArea()->results()->item(1)->text(),
             QStringLiteral("Big Red Switch, button 1 (the scan key): Held 0.30 s, first press. Acceptance time: "
                            "taken. Lock-out: taken."));
    QCOMPARE(w.form->state().currentEntry, qint16(0));
    settings->close();
    // Waits for the window to be gone, since only then can the count below show that its listener
    // went with it.
    QTRY_VERIFY(!w.form->settingsMenu()->settingsWindow());
    QCOMPARE(w.joysticks.listeners(), 1); // the run's own
}

void TestJoystickSwitch::theRunStopsListeningWhenItGoes()
{
    Window w;
    w.start(1, 36);
    QCOMPARE(w.joysticks.listeners(), 1);
    // Destroys the window alone; joysticks belongs to the other base and is still there to be
    // asked for its listeners.
    w.form.reset();
    QCOMPARE(w.joysticks.listeners(), 0);
}

// The full application object is needed here, because these tests open real widgets.
QTEST_MAIN(TestJoystickSwitch)
#include "tst_joystickswitch.moc"
