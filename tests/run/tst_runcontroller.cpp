/*
 * Drives a RunController through the four scan types without a window and checks what it paints,
 * says and launches, and when. The fakes for view, boxes, sound, speech and shell write into one
 * shared log, so comparing a list also checks the order between them. A test builds a Run, changes
 * its state or settings, calls start, then feeds presses and advances simulated time, which runs
 * the timers. Taking the log empties it, so an expected list covers just the calls since the last
 * take. Time is usually let pass before a press, because one that comes right after a step is
 * dropped.
 */
#include "CallLog.h"
#include "FakeShell.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechSynth.h"
#include "ManualClock.h"
#include "RecordingMessageBoxes.h"
#include "SimulatedTime.h"
#include "TempProgramFolder.h"
#include "document/AppState.h"
#include "run/RunController.h"
#include "run/RunView.h"

#include <QTest>
#include <memory>

using namespace std::chrono_literals;

namespace {
class RecordingView final : public RunView {
public:
    explicit RecordingView(CallLog* log) : m_log(log) {}
    void setTileLook(int tile, const TileLook& look) override
    {
        QString extra;
        // Border and dimming are added only when present, so tests with the plain look can leave
        // them out of their expected lines, and an unexpected one still fails the comparison.
        if (look.borderPx > 0)
            extra += QStringLiteral(" border %1").arg(look.borderPx);
        if (look.dimmed)
            extra += QStringLiteral(" dimmed");
        // The caption colour is told from its red part alone: zero is logged as black, anything
        // else as white.
        m_log->add(QStringLiteral("tile %1 %2,%3,%4 on %5")
                       .arg(tile)
                       .arg(look.back.red)
                       .arg(look.back.green)
                       .arg(look.back.blue)
                       .arg(look.caption.red ? QStringLiteral("white") : QStringLiteral("black")) +
                   extra);
    }
    void showContinuePanel() override { m_log->add(QStringLiteral("panel shown")); }
    void hideContinuePanel() override { m_log->add(QStringLiteral("panel hidden")); }
    bool openDesktop(const QString& path) override
    {
        m_log->add(QStringLiteral("desktop opened ") + path);
        return true;
    }
    void showPauseBand(const QString& text) override { m_log->add(QStringLiteral("band ") + text); }
    void hidePauseBand() override { m_log->add(QStringLiteral("band hidden")); }
    // The bar's start is told in ms after the moment a ManualClock starts at.
    void showTimingBar(int first, int last, Clock::TimePoint start, int durationMs) override
    {
        // A fresh ManualClock serves as the zero point, which works only while each of them starts
        // at the same moment. A bar started 1500 ms into a test then reads "from 1500".
        const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(start - ManualClock().now()).count();
        m_log->add(QStringLiteral("bar %1-%2 from %3 for %4").arg(first).arg(last).arg(at).arg(durationMs));
    }
    void hideTimingBar() override { m_log->add(QStringLiteral("bar hidden")); }
    void flashTile(int tile, const TileLook& look) override
    {
        m_log->add(QStringLiteral("flash %1 %2,%3,%4")
                       .arg(tile)
                       .arg(look.back.red)
                       .arg(look.back.green)
                       .arg(look.back.blue));
    }

private:
    CallLog* m_log;
};

// A run over fakes in simulated time. Entries are named A, B, C...; their shortcuts exist unless listed.
// Records boxes like RecordingMessageBoxes and runs what a test wants to happen while one is open.
class OpenBoxes final : public MessageBoxes {
public:
    explicit OpenBoxes(CallLog* log) : m_recorder(log) {}
    void inform(const QString& text, const QString& title) override
    {
        m_recorder.inform(text, title);
        // Runs after the box is logged and before inform returns, as events would arrive while a
        // modal box is up. Calls it causes therefore follow the message in the log. It runs again
        // for each further box until a test clears it.
        if (whileOpen)
            whileOpen();
    }
    // Title comes before text here, the reverse of inform. A question does not run whileOpen.
    bool askYesNo(const QString& title, const QString& text) override
    {
        return m_recorder.askYesNo(title, text);
    }
    QStringList texts() const { return m_recorder.texts(); }
    std::function<void()> whileOpen;

private:
    RecordingMessageBoxes m_recorder;
};

// Members are declared in the order they need each other: log before the fakes, clock before the
// timers, and the controller last, so it is also the first to be destroyed. Tests change state
// after construction and expect the controller to see it.
struct Run {
    TempProgramFolder folder;
    CallLog log;
    OpenBoxes messages{&log};
    FakeSoundOutput sound{&log};
    FakeSpeechSynth speech{&log};
    FakeShell shell{&log};
    ManualClock clock;
    ManualTimer scanTimer{clock};
    ManualTimer stepTimer{clock};
    ManualTimer holdTimer{clock};
    // All three of the controller's timers are handed over, so a single advance can run the scan,
    // the step delay and the hold in the order they come due.
    SimulatedTime time{clock, {&scanTimer, &stepTimer, &holdTimer}};
    RecordingView view{&log};
    AppState state;
    std::unique_ptr<RunController> controller;

    Run(int scanType, int entries, QStringList missingShortcuts = {})
    {
        state.keyCodeTable.fill();
        state.scanType = qint16(scanType);
        state.scanKeyIndex = 37;
        // The tests count with these two: 2 s between steps of timed scanning, and 3 s without a
        // press before one-switch scanning launches.
        state.scanRateSeconds = 2;
        state.stepDelaySeconds = 3;
        state.speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);
        // An index, not a count: three entries give 2.
        state.lastEntryIndex = qint16(entries - 1);
        for (int i = 0; i < entries; ++i) {
            const QString name = QString(QChar('A' + i));
            // For a missing shortcut the path is still entered but no file is written, so the
            // controller meets a name that leads nowhere and the test can look for that path in
            // the message.
            state.runEntries[i].programName = name;
            state.runEntries[i].shortcutFile = missingShortcuts.contains(name)
                                                   ? folder.file(name + QStringLiteral(".desktop"))
                                                   : folder.write(name + QStringLiteral(".desktop"), "x");
        }
        // Built but not started, so that a test can still choose speech, colours and input
        // settings before the first tile is painted.
        controller = std::make_unique<RunController>(
            state, view, RunServices{messages, sound, speech, shell, clock, ProgramFolder(folder.path())},
            scanTimer, stepTimer, holdTimer);
    }
    // The step sound, which stops what played before it.
    QString stop() const { return QStringLiteral("sound.play ") + folder.file(QStringLiteral("stop.wav")); }
    QString shortcut(const QString& name) const { return folder.file(name + QStringLiteral(".desktop")); }
    QStringList take()
    {
        const QStringList calls = log.calls;
        log.calls.clear();
        return calls;
    }
};
} // namespace

// Each test builds its own Run, so no log, clock or state passes from one to the next.
class TestRunController : public QObject {
    Q_OBJECT
private slots:
    void oneSwitchDelayTimeline();
    void timedScanningAndTheContinuePanel();
    void timedPressJustAfterATickIsDropped();
    void launchFailures_data();
    void launchFailures();
    void directSelectionAnnouncesOnlyWhatItCanOpen();
    void nothingScansOrLaunchesBehindAnOpenMessage();
    void heldPressesCountOnTheHoldTimer();
    void aPressHeldBehindAMessageNeverCounts();
    void strongerHighlightLooks();
    void rowsAreHighlightedAndAnnouncedWhole();
    void promptsAreReadAloudWhenChosen();
    void timingBarShowsTheTimeThatRuns();
    void selectionFlashesBeforeTheLaunch();
};

// With one switch, each press moves the highlight and restarts the 3 s delay, and the delay
// running out launches the lit entry. Presses at 1 s and 3 s of the clock lead from A to C, so C
// starts at 6 s.
void TestRunController::oneSwitchDelayTimeline()
{
    Run run(3, 4);
    run.controller->start();
    QCOMPARE(run.take(),
             (QStringList{"tile 0 89,89,171 on white", "sound.stop", run.stop(), "speech.after A"}));
    QCOMPARE(run.stepTimer.intervalMs(), 3000);

    run.time.advance(1s); // 0 s of the timeline
    run.controller->keyPressed(32);
    run.time.advance(2s); // 2 s
    run.controller->keyPressed(32);
    QCOMPARE(run.state.currentEntry, qint16(2));
    run.time.advance(2999ms);
    // Taking the log here also clears the repaints of the two steps, so the next comparison sees
    // the launch alone.
    QVERIFY(!run.take().contains("shell.open " + run.shortcut("C")));
    run.time.advance(1ms); // 5 s: the full delay after the last press
    QCOMPARE(run.take(), (QStringList{"panel shown", "shell.open " + run.shortcut("C")}));
    QVERIFY(!run.stepTimer.isActive());
    QCOMPARE(run.state.awaitingContinue, qint16(1));

    // While the panel waits nothing runs; the next press only dismisses it and restarts the delay.
    run.time.advance(30s);
    QCOMPARE(run.take(), QStringList());
    run.controller->clicked();
    QCOMPARE(run.take(), QStringList{"panel hidden"});
    QCOMPARE(run.state.currentEntry, qint16(2));
    run.time.advance(3s);
    QCOMPARE(run.take(), (QStringList{"panel shown", "shell.open " + run.shortcut("C")}));
}

void TestRunController::timedScanningAndTheContinuePanel()
{
    Run run(2, 3);
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    run.controller->start();
    run.time.advance(6s);
    // Seven calls: one for the first tile at the start, then two for each step at 2, 4 and 6 s.
    // The tile being left is repainted before the next is lit, and after the last tile the scan
    // returns to the first.
    QCOMPARE(run.take(), (QStringList{"tile 0 89,89,171 on white", "tile 0 205,205,205 on black",
                                      "tile 1 89,89,171 on white", "tile 1 205,205,205 on black",
                                      "tile 2 89,89,171 on white", "tile 2 205,205,205 on black",
                                      "tile 0 89,89,171 on white"}));

    // Half a second past the step at 6 s, late enough for the press to count.
    run.time.advance(500ms);
    run.controller->keyPressed(13);
    QCOMPARE(run.take(), (QStringList{"panel shown", "shell.open " + run.shortcut("A")}));
    QVERIFY(!run.scanTimer.isActive());
    run.time.advance(10s);
    QCOMPARE(run.take(), QStringList());

    run.controller->keyPressed(27); // Esc does not dismiss
    QCOMPARE(run.take(), QStringList());
    run.controller->keyPressed(13);
    QCOMPARE(run.take(), QStringList{"panel hidden"});
    // A full interval passes before the next step, from the same tile.
    run.time.advance(1999ms);
    QCOMPARE(run.take(), QStringList());
    run.time.advance(1ms);
    QCOMPARE(run.take(), (QStringList{"tile 0 205,205,205 on black", "tile 1 89,89,171 on white"}));
}

// The press comes 200 ms after the step at 2 s, when it was probably meant for the tile before, so
// it is ignored. The timer is not restarted by it: the step at 4 s comes on time and reaches the
// third tile.
void TestRunController::timedPressJustAfterATickIsDropped()
{
    Run run(2, 3);
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    run.controller->start();
    run.time.advance(2s + 200ms);
    run.take();
    run.controller->keyPressed(13);
    QCOMPARE(run.take(), QStringList());
    QVERIFY(run.scanTimer.isActive());
    run.time.advance(2s);
    QCOMPARE(run.state.currentEntry, qint16(2));
}

// With two switches a failed launch leaves no panel up. With the timed and the one-switch scan the
// panel is already shown when the launch fails, and must be dismissed as after a launch that
// worked.
void TestRunController::launchFailures_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<bool>("shortcutMissing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("panelShown");
    QTest::newRow("2 switches, missing shortcut") << 1 << true << "Could't find file %1" << false;
    QTest::newRow("2 switches, shell refuses: the caption keeps its doubled ampersand")
        << 1 << false << "The Tilemate was not able to run Tom && Jerry\n(refused)" << false;
    QTest::newRow("timed, missing shortcut: the panel is up with the message")
        << 2 << true << "Could't find file %1" << true;
    QTest::newRow("1 switch, shell refuses")
        << 3 << false << "The Tilemate was not able to run Tom && Jerry\n(refused)" << true;
}

void TestRunController::launchFailures()
{
    QFETCH(int, scanType);
    QFETCH(bool, shortcutMissing);
    QFETCH(QString, message);
    QFETCH(bool, panelShown);
    Run run(scanType, 2, shortcutMissing ? QStringList{"A"} : QStringList{});
    // Only the caption changes; the shortcut file keeps the name A, which is why the path is still
    // asked for by that letter.
    run.state.runEntries[0].programName = QStringLiteral("Tom && Jerry");
    // The shell refuses A in every row. Where the shortcut is missing as well, the expected text
    // is the one for the missing file, so that check has to come before the shell is asked.
    run.shell.failing().insert(run.shortcut("A"));
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    run.controller->start();
    run.time.advance(1s);
    run.take();
    // With one switch a press would move on to the next entry, so the launch is reached by letting
    // the delay run out. In the other types key 65 selects.
    if (scanType == 3)
        run.time.advance(3s);
    else
        run.controller->keyPressed(65);
    QCOMPARE(run.messages.texts(), QStringList{message.arg(run.shortcut("A"))});
    QCOMPARE(run.state.awaitingContinue, qint16(panelShown ? 1 : 0));
    QCOMPARE(run.take().contains("panel shown"), panelShown);
    // The run goes on: the next input dismisses the panel or is handled as usual.
    run.time.advance(1s);
    run.controller->keyPressed(13);
    if (panelShown) {
        QCOMPARE(run.take(), QStringList{"panel hidden"});
        // Dismissing the panel must set the right timer going again, the scan timer or the step
        // delay; otherwise the run would stand still.
        QVERIFY(scanType == 2 ? run.scanTimer.isActive() : run.stepTimer.isActive());
    } else {
        QCOMPARE(run.state.currentEntry, qint16(1));
    }
}

// A missing shortcut is reported before anything is said, so the name B is not announced. Keys and
// clicks outside a tile have no meaning in this scan type.
void TestRunController::directSelectionAnnouncesOnlyWhatItCanOpen()
{
    Run run(4, 3, {"B"});
    run.controller->start();
    QCOMPARE(run.take(), QStringList());
    run.time.advance(1s);
    run.controller->tileClicked(1);
    QCOMPARE(run.take(), QStringList{"message Could't find file " + run.shortcut("B")});
    run.time.advance(1s);
    run.controller->tileClicked(2);
    QCOMPARE(run.take(),
             (QStringList{"sound.stop", run.stop(), "speech.after C", "shell.open " + run.shortcut("C")}));
    run.controller->keyPressed(13);
    run.controller->clicked();
    QCOMPARE(run.take(), QStringList());
}

void TestRunController::nothingScansOrLaunchesBehindAnOpenMessage()
{
    Run run(2, 3, {"A"});
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    run.controller->start();
    run.time.advance(1s);
    run.take();
    // The message stays open for 10 s, while keys, clicks and ticks of a restarted timer arrive.
    run.messages.whileOpen = [&run] {
        // Started by hand, so the test also covers a timer that ticks while the message is open.
        // Five rounds of 2 s each give it time for a step, and neither the steps nor the presses
        // may have an effect.
        run.scanTimer.start();
        for (int i = 0; i < 5; ++i) {
            run.time.advance(2s);
            run.controller->keyPressed(13);
            run.controller->clicked();
        }
    };
    run.controller->keyPressed(13);
    QCOMPARE(run.take(), (QStringList{"panel shown", "message Could't find file " + run.shortcut("A")}));
    QCOMPARE(run.state.currentEntry, qint16(0));
    QCOMPARE(run.state.awaitingContinue, qint16(1));
}

void TestRunController::heldPressesCountOnTheHoldTimer()
{
    Run run(1, 3);
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    // The first value is how long, in ms, a press must be held to count.
    run.controller->setInputSettings({500, 0, 0});
    run.controller->start();
    run.time.advance(1s);
    run.take();

    run.controller->keyPressed(13);
    // 150 of 500 ms: the release cancels the press and must stop the hold timer too, or it would
    // count the press later.
    run.time.advance(150ms);
    run.controller->keyReleased(13);
    run.time.advance(1s);
    QCOMPARE(run.take(), QStringList());
    QVERIFY(!run.holdTimer.isActive());

    run.controller->keyPressed(13);
    run.time.advance(499ms);
    QCOMPARE(run.take(), QStringList());
    run.time.advance(1ms); // counts while still held
    QCOMPARE(run.take(), (QStringList{"tile 0 205,205,205 on black", "tile 1 89,89,171 on white"}));
    run.time.advance(200ms);
    run.controller->keyReleased(13);
    QCOMPARE(run.take(), QStringList());

    // A click held long enough selects, like any other input but the scan key.
    run.time.advance(1s);
    run.controller->clicked();
    run.time.advance(600ms);
    run.controller->released();
    QCOMPARE(run.take(), QStringList{"shell.open " + run.shortcut("B")});
}

// The press goes down at 2900 ms and would count at 3200. The delay runs out at 3000 and opens the
// message, which stays until 4000, so the press's time is up behind it. A press that counted
// afterwards would dismiss a panel the user has hardly seen.
void TestRunController::aPressHeldBehindAMessageNeverCounts()
{
    Run run(3, 3, {"A"});
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    run.controller->setInputSettings({300, 0, 0});
    run.controller->start();
    run.take();
    // The switch goes down just before the one-switch delay runs out and starts A, whose shortcut is
    // missing; the switch's time is up while the message is open, and it comes up after.
    run.time.advance(2900ms);
    run.controller->keyPressed(32);
    run.messages.whileOpen = [&run] { run.time.advance(1s); };
    run.time.advance(100ms);
    run.messages.whileOpen = nullptr;
    run.controller->keyReleased(32);
    QCOMPARE(run.take(), (QStringList{"panel shown", "message Could't find file " + run.shortcut("A")}));
    QCOMPARE(run.state.awaitingContinue, qint16(1)); // the press did not dismiss the panel
    QVERIFY(!run.holdTimer.isActive());
}

void TestRunController::strongerHighlightLooks()
{
    Run run(2, 3);
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    run.state.scanColor = qint16(ScanColor::Green);
    run.controller->setDisplaySettings({10, true, false, false});
    run.controller->start();
    run.time.advance(2s);
    // All tiles are darkened before the first is lit, and a tile the highlight leaves goes back to
    // dimmed, not to the plain look. The caption turns black on green, while it is white on the
    // default highlight.
    QCOMPARE(run.take(), (QStringList{"tile 0 205,205,205 on white dimmed", "tile 1 205,205,205 on white dimmed",
                                      "tile 2 205,205,205 on white dimmed", "tile 0 0,200,0 on black border 10",
                                      "tile 0 205,205,205 on white dimmed", "tile 1 0,200,0 on black border 10"}));

    // Direct selection has no highlight, so nothing is darkened.
    Run direct(4, 2);
    direct.controller->setDisplaySettings({10, true, false, false});
    direct.controller->start();
    QCOMPARE(direct.take(), QStringList());
}

// Seven entries make a row of five, A to E, and a row of two, F and G. A press on the scan key
// moves between rows, or between entries once a row is entered; another key enters the row or
// starts the entry.
void TestRunController::rowsAreHighlightedAndAnnouncedWhole()
{
    Run run(1, 7);
    InputSettings rows;
    rows.scanPattern = ScanPattern::Rows;
    run.controller->setInputSettings(rows);
    run.controller->setDisplaySettings({6, true, false, false});
    run.controller->start();
    QStringList expected;
    for (int i = 0; i < 7; ++i)
        expected << QStringLiteral("tile %1 205,205,205 on white dimmed").arg(i);
    const auto highlighted = [](int tile) { return QStringLiteral("tile %1 89,89,171 on white border 6").arg(tile); };
    const auto dimmed = [](int tile) { return QStringLiteral("tile %1 205,205,205 on white dimmed").arg(tile); };
    for (int i = 0; i < 5; ++i)
        expected << highlighted(i);
    expected << "sound.stop" << run.stop() << "speech.after A, B, C, D, E";
    QCOMPARE(run.take(), expected);

    // The scan key moves to the second row, another key enters it.
    run.time.advance(1s);
    run.controller->keyPressed(13);
    // The row is lit before it is heard.
    expected = QStringList{dimmed(0),      dimmed(1),      dimmed(2),    dimmed(3),  dimmed(4),
                           highlighted(5), highlighted(6), "sound.stop", run.stop(), "speech.after F, G"};
    QCOMPARE(run.take(), expected);
    run.time.advance(1s);
    run.controller->keyPressed(32);
    QCOMPARE(run.take(),
             (QStringList{dimmed(5), dimmed(6), highlighted(5), "sound.stop", run.stop(), "speech.after F"}));
    run.time.advance(1s);
    run.controller->keyPressed(13);
    QCOMPARE(run.take(), (QStringList{dimmed(5), highlighted(6), "sound.stop", run.stop(), "speech.after G"}));
    // The entry lit starts, and the run goes back to its row.
    run.time.advance(1s);
    run.controller->keyPressed(32);
    // The launch comes before the repaint. Tile 6 is dimmed first and then lit again as part of
    // its row, and the row is not announced a second time.
    QCOMPARE(run.take(), (QStringList{"shell.open " + run.shortcut("G"), dimmed(6), highlighted(5), highlighted(6)}));
}

void TestRunController::promptsAreReadAloudWhenChosen()
{
    Run run(2, 3);
    // Turns off the spoken entry names only; prompts have their own setting, so the speech calls
    // below come from prompts alone.
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    // The third value is the number of rounds before scanning pauses. One round of three tiles at
    // 2 s each ends at 6 s.
    run.controller->setInputSettings({0, 0, 1});
    run.controller->setSpeakPrompts(true);
    run.controller->start();
    run.time.advance(6s);
    // Skips the seven repaints of the round, the last of which lights the first tile again. The
    // pause therefore begins on A, and A is what the later press starts.
    QCOMPARE(run.take().mid(7), (QStringList{"band Scanning has paused. Press the switch to go on.", "speech.stop",
                                             "speech.speak Scanning has paused. Press the switch to go on."}));
    run.time.advance(1s);
    // The press that ends the pause does nothing else; selecting takes another one.
    run.controller->keyPressed(13);
    QCOMPARE(run.take(), QStringList{"band hidden"});
    run.time.advance(1s);
    run.controller->keyPressed(13);
    QCOMPARE(run.take(), (QStringList{"panel shown", "speech.stop",
                                      "speech.speak Press the switch, click the mouse or press any key to continue",
                                      "shell.open " + run.shortcut("A")}));

    // Off, the same run is silent.
    run.controller->setSpeakPrompts(false);
    run.controller->start();
    run.time.advance(6s);
    QVERIFY(!run.take().join(u'|').contains(QLatin1String("speech")));
}

void TestRunController::timingBarShowsTheTimeThatRuns()
{
    Run run(3, 7);
    run.state.speechMode = qint16(SpeechMode::NoSpeech);
    run.controller->setInputSettings({500, 0, 0});
    // The fifth value turns the timing bar on; the sixth, used further down, turns on the flash.
    run.controller->setDisplaySettings({0, false, false, false, true, false});
    run.controller->start();
    QCOMPARE(run.take(), (QStringList{"tile 0 89,89,171 on white", "bar 0-0 from 0 for 3000"}));

    // A held switch: the bar shows its acceptance time, then the delay again from the step.
    run.time.advance(1s);
    run.controller->keyPressed(32);
    QCOMPARE(run.take(), QStringList{"bar 0-0 from 1000 for 500"});
    run.time.advance(500ms);
    // The hold is up at 1000 + 500 = 1500 ms, and the new delay counts from there, not from the
    // later release.
    QCOMPARE(run.take(), (QStringList{"tile 0 205,205,205 on black", "tile 1 89,89,171 on white",
                                      "bar 1-1 from 1500 for 3000"}));
    run.controller->keyReleased(32);
    QCOMPARE(run.take(), QStringList());
    // The delay runs out: the panel waits and no time runs.
    run.time.advance(3s);
    // The bar goes last, after the launch, because the panel now waits without a time limit.
    QCOMPARE(run.take(), (QStringList{"panel shown", "shell.open " + run.shortcut("B"), "bar hidden"}));

    // Timed scanning by rows: the bar spans the row, and starts again with each step.
    Run rows(2, 7);
    rows.state.speechMode = qint16(SpeechMode::NoSpeech);
    InputSettings byRows;
    byRows.scanPattern = ScanPattern::Rows;
    rows.controller->setInputSettings(byRows);
    rows.controller->setDisplaySettings({0, false, false, false, true, false});
    rows.controller->start();
    // The bar is drawn after the tiles, so it is the last call of a step. Its range is the whole
    // lit row, 0-4 and then 5-6.
    QCOMPARE(rows.take().last(), QStringLiteral("bar 0-4 from 0 for 2000"));
    rows.time.advance(2s);
    QCOMPARE(rows.take().last(), QStringLiteral("bar 5-6 from 2000 for 2000"));
}

void TestRunController::selectionFlashesBeforeTheLaunch()
{
    // Direct selection has no highlight; the touched tile flashes in the inverse of the highlight colours.
    Run direct(4, 3);
    direct.state.speechMode = qint16(SpeechMode::NoSpeech);
    direct.controller->setDisplaySettings({0, false, false, false, false, true});
    direct.controller->start();
    direct.time.advance(1s);
    direct.controller->tileClicked(2);
    // Each part of the colour is taken from 255: the highlight 89,89,171 gives 166,166,84. The
    // flash has to come before the launch, as the program may cover the tile.
    QCOMPARE(direct.take(), (QStringList{"flash 2 166,166,84", "shell.open " + direct.shortcut("C")}));

    Run step(1, 3);
    step.state.speechMode = qint16(SpeechMode::NoSpeech);
    step.state.scanColor = qint16(ScanColor::Red);
    step.controller->setDisplaySettings({0, false, false, false, false, true});
    step.controller->start();
    step.take();
    step.time.advance(1s);
    step.controller->keyPressed(32);
    // The flash follows the chosen scan colour, here red, whose inverse is 0,255,255.
    QCOMPARE(step.take(), (QStringList{"flash 0 0,255,255", "shell.open " + step.shortcut("A")}));
}

QTEST_GUILESS_MAIN(TestRunController)
#include "tst_runcontroller.moc"
