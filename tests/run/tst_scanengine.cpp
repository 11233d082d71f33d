/*
 * Checks the scanning engine by feeding it key presses, clicks and timer ticks at made-up moments
 * and comparing the actions it returns, turned into text, with expected strings. Some tests call
 * one engine method directly; those about holds, lock-out, cycle limits and rows go through a
 * small simulator that keeps the due times of the timers itself, so no real clock is read. The
 * engine writes its progress into the AppState it was built on, which is why tests prepare that
 * state first and look at its fields afterwards. Settings must be in place before the first event
 * is played.
 */
#include "document/AppState.h"
#include "run/KeyMapping.h"
#include "run/ScanEngine.h"

#include <QTest>

#include <algorithm>
#include <climits>

using namespace std::chrono_literals;
using TimePoint = ScanEngine::TimePoint;

namespace {
// Turns a batch of actions into one line of text, so that a single comparison covers which actions
// came, their values and their order. An empty batch gives an empty string, which is how the tests
// express that an input was ignored. A kind without a case here would add nothing to the text, so
// a new kind needs its own case to be noticed by the tests.
QString describe(const ScanActions& actions)
{
    QStringList out;
    for (const ScanAction& a : actions) {
        switch (a.kind) {
        case ScanAction::Kind::UnhighlightTile: out << QStringLiteral("unhighlight %1").arg(a.value); break;
        case ScanAction::Kind::HighlightTile: out << QStringLiteral("highlight %1").arg(a.value); break;
        case ScanAction::Kind::Announce: out << QStringLiteral("announce"); break;
        case ScanAction::Kind::Launch: out << QStringLiteral("launch"); break;
        case ScanAction::Kind::OpenDesktop: out << QStringLiteral("open desktop"); break;
        case ScanAction::Kind::UnhighlightRow: out << QStringLiteral("unhighlight row %1").arg(a.value); break;
        case ScanAction::Kind::HighlightRow: out << QStringLiteral("highlight row %1").arg(a.value); break;
        case ScanAction::Kind::AnnounceRow: out << QStringLiteral("announce row %1").arg(a.value); break;
        case ScanAction::Kind::ShowContinuePanel: out << QStringLiteral("show panel"); break;
        case ScanAction::Kind::HideContinuePanel: out << QStringLiteral("hide panel"); break;
        // The value tells the two uses of the band apart: FirstPress means the run waits for its
        // first press, and any other value is described as paused.
        case ScanAction::Kind::ShowPauseBand:
            out << (a.value == ScanAction::FirstPress ? QStringLiteral("show band first press")
                                                      : QStringLiteral("show band paused"));
            break;
        case ScanAction::Kind::HidePauseBand: out << QStringLiteral("hide band"); break;
        case ScanAction::Kind::StartScanTimer:
            out << QStringLiteral("start scan timer %1").arg(a.value);
            break;
        case ScanAction::Kind::StopScanTimer: out << QStringLiteral("stop scan timer"); break;
        case ScanAction::Kind::StartStepTimer:
            out << QStringLiteral("start step timer %1").arg(a.value);
            break;
        case ScanAction::Kind::StopStepTimer: out << QStringLiteral("stop step timer"); break;
        case ScanAction::Kind::StartHoldTimer:
            out << QStringLiteral("start hold timer %1").arg(a.value);
            break;
        case ScanAction::Kind::StopHoldTimer: out << QStringLiteral("stop hold timer"); break;
        }
    }
    return out.join(QStringLiteral(", "));
}

// A fixed moment ten hours after the clock's epoch, which leaves room for earlier moments such as
// T0 - 1s. All event times are offsets from it, so results do not depend on when the tests run.
const TimePoint T0 = TimePoint(10h);

// A live run of `entries` entries, started at T0, the highlight on `current`.
AppState runState(int scanType, int entries = 3, int current = 1, int scanKeyIndex = 37)
{
    AppState s;
    s.keyCodeTable.fill();
    s.scanType = qint16(scanType);
    s.scanKeyIndex = qint16(scanKeyIndex);
    // Rate and delay differ on purpose of telling them apart in the logs: 2 s shows up as a scan
    // timer of 2000 and 3 s as a step timer of 3000.
    s.scanRateSeconds = 2;
    s.stepDelaySeconds = 3;
    // The state holds the index of the last entry, not the number of entries: 3 entries give 2,
    // and a run of one entry gives 0.
    s.lastEntryIndex = qint16(entries - 1);
    s.currentEntry = qint16(current);
    // The 0.25 s filter measures from this moment, so an input sooner than T0 + 250 ms would be
    // dropped. Tests either begin at T0 + 1s or move this time back to T0 - 1s.
    s.lastInputTime = T0;
    return s;
}

// The calls the table-driven tests can make: Tile2 is a click on the tile with index 2, and the
// two ticks stand for a timer firing.
enum class Input { Key, Click, Tile2, ScanTick, StepTick };

// Switch events at made-up moments, in ms after T0: "down 13", "up 13", "click", "release", "tile 2".
struct SwitchEvent {
    int ms;
    // One word, followed by a number for the key code or tile index where one is needed. Besides
    // the forms above there is "still 13", a key reported as still down after its release.
    QString what;
};

// Runs a timeline of switch events through the engine and fires the hold, scan and step timers at the
// moments they fall due, earliest first. Each batch of actions is logged as "ms: actions".
class Timeline {
public:
    // Intervals are taken from the state here and converted to milliseconds, so a test that wants
    // another rate or delay must set it in the state before building the timeline. The engine
    // works on the caller's state, which therefore has to outlive this object.
    explicit Timeline(AppState& state, InputSettings input = {})
        : m_engine(state), m_scanInterval(state.scanRateSeconds * 1000),
          m_stepInterval(state.stepDelaySeconds * 1000)
    {
        m_engine.setInputSettings(input);
    }
    ScanEngine& engine() { return m_engine; }

    // Logs the start as the "0:" line and arms the timer it asks for. Tests that skip this call
    // begin with all timers idle, so no ticks mix into their logs.
    void startRun() { apply(0, m_engine.start(T0)); }
    // Merges two sources in time order: the event list, which must be sorted by ms, and the
    // earliest due timer. Each pass handles one of them and then looks again, because the reply
    // may have started or stopped a timer. Whatever falls exactly on untilMs is still played. Due
    // times survive the call, while the position in the event list starts at 0 again.
    QStringList run(const QList<SwitchEvent>& events, int untilMs)
    {
        int next = 0;
        for (;;) {
            // With no events left, INT_MAX stands for never, the same value an idle timer has.
            // Once both sources are at INT_MAX the loop ends, provided untilMs is smaller.
            const int eventAt = next < events.size() ? events[next].ms : INT_MAX;
            const int timerAt = std::min({m_holdDue, m_scanDue, m_stepDue});
            const int at = std::min(eventAt, timerAt);
            if (at > untilMs)
                break;
            const TimePoint now = T0 + std::chrono::milliseconds(at);
            // When an event and a timer fall on the same moment, the event goes first. For a press
            // at 1000 with a hold of 500 and a release at 1500, the engine sees the release before
            // the hold timer and has to count the press from there.
            if (at == timerAt && timerAt < eventAt) {
                // Among timers due together the order is hold, scan, step. The hold timer's due
                // time is not moved on here, unlike the other two, so it relies on the engine's
                // reply to stop or restart it; otherwise the same tick would come up again.
                if (at == m_holdDue)
                    apply(at, m_engine.holdTimerTick(now));
                else if (at == m_scanDue) {
                    // Scan and step timers repeat, so the next due time is set before the reply is
                    // applied. A stop or restart in the reply then has the last word. The other
                    // way round, a stop would be undone, and adding the interval to INT_MAX would
                    // overflow.
                    m_scanDue += m_scanInterval;
                    apply(at, m_engine.scanTimerTick(now));
                } else {
                    m_stepDue += m_stepInterval;
                    apply(at, m_engine.stepTimerTick(now));
                }
                continue;
            }
            const QStringList what = events[next++].what.split(u' ');
            // For "click" and "release" there is no second word, so this yields 0 and is not used.
            // For "tile 2" the number is the tile index rather than a key code.
            const qint16 key = qint16(what.value(1).toInt());
            if (what[0] == u"down")
                apply(at, m_engine.keyDown(key, now));
            else if (what[0] == u"up")
                apply(at, m_engine.keyUp(key, now));
            else if (what[0] == u"still")
                apply(at, m_engine.keyStillDown(key, now));
            else if (what[0] == u"click")
                apply(at, m_engine.clickDown(now));
            else if (what[0] == u"tile")
                apply(at, m_engine.tileDown(key, now));
            else
                apply(at, m_engine.clickUp(now));
        }
        // Hands over the log and leaves it empty, so a further run would report only its own
        // lines.
        return std::exchange(m_log, {});
    }

private:
    // Carries out the timer actions of a reply as the owner of real timers would, in list order,
    // so "stop step timer, start step timer 0" leaves the timer running. Other kinds change
    // nothing here and only appear in the log.
    void apply(int at, const ScanActions& actions)
    {
        using Kind = ScanAction::Kind;
        for (const ScanAction& a : actions) {
            switch (a.kind) {
            case Kind::StartHoldTimer: m_holdDue = at + a.value; break;
            case Kind::StopHoldTimer: m_holdDue = INT_MAX; break;
            case Kind::StartScanTimer:
                // A value of 0 means start again with the interval last used. With a rate of 2000,
                // "start scan timer 0" at 2500 makes the next tick due at 4500, a full interval
                // after the restart whatever was left of the old one.
                if (a.value > 0)
                    m_scanInterval = a.value;
                m_scanDue = at + m_scanInterval;
                break;
            case Kind::StopScanTimer: m_scanDue = INT_MAX; break;
            case Kind::StartStepTimer:
                if (a.value > 0)
                    m_stepInterval = a.value;
                m_stepDue = at + m_stepInterval;
                break;
            case Kind::StopStepTimer: m_stepDue = INT_MAX; break;
            default: break;
            }
        }
        // Empty replies leave no line, so an ignored press is visible only by its absence from the
        // expected log.
        if (!actions.isEmpty())
            m_log << QStringLiteral("%1: %2").arg(at).arg(describe(actions));
    }

    ScanEngine m_engine;
    // INT_MAX marks a timer that is not running; a real due time is always an offset in ms from
    // T0.
    int m_holdDue = INT_MAX;
    int m_scanDue = INT_MAX;
    int m_stepDue = INT_MAX;
    // Both intervals outlive a stop, because a later start with value 0 goes back to them.
    int m_scanInterval;
    int m_stepInterval;
    QStringList m_log;
};
} // namespace

// Lets the test tables store these types in their columns. The macro specialises a template in the
// global namespace, so it has to stand outside the anonymous namespace that holds the types.
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(SwitchEvent)

class TestScanEngine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests and calls the slot of the same name ending in _data
    // first to get its rows. The names must therefore match exactly, and a new test has to be
    // declared here to run.
    void inputs_data();
    void inputs();
    void start_data();
    void start();
    void filter_data();
    void filter();
    void reservedKeysNeverReachTheEngine_data();
    void reservedKeysNeverReachTheEngine();
    void continuePanelInputOnlyDismisses_data();
    void continuePanelInputOnlyDismisses();
    void wrapAround_data();
    void wrapAround();
    void keyCodesFromQt_data();
    void keyCodesFromQt();
    void acceptanceTime_data();
    void acceptanceTime();
    void selectingALinkOpensItsDesktop_data();
    void selectingALinkOpensItsDesktop();
    void lockout_data();
    void lockout();
    void cycleLimit_data();
    void cycleLimit();
    void rows_data();
    void rows();
    void firstPressStartsTheOneSwitchDelay_data();
    void firstPressStartsTheOneSwitchDelay();
    void defaultSettingsCountAPressAsItGoesDown();
};

// One row for each combination of scan type, scan key and input. Scan types run from 1, two
// switches, through 2, timed, and 3, one switch, to 4, direct selection. Expected are the actions,
// the current entry and whether the continue panel is waiting.
void TestScanEngine::inputs_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("scanKeyIndex");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<int>("awaitingAfter");

    // These are scan key indexes, not key codes. The index 37 goes with a press of code 13, while
    // key code 37 is the Left arrow in the key code table further down.
    const int enter = 37, leftClick = 45;
    QTest::newRow("2 switches: the scan key scans")
        << 1 << enter << Input::Key << 13 << "unhighlight 1, announce, highlight 2" << 2 << 0;
    QTest::newRow("2 switches: another key launches and stays")
        << 1 << enter << Input::Key << 32 << "launch" << 1 << 0;
    QTest::newRow("2 switches: a click launches") << 1 << enter << Input::Click << 0 << "launch" << 1 << 0;
    QTest::newRow("2 switches: a tile click is a plain click")
        << 1 << enter << Input::Tile2 << 0 << "launch" << 1 << 0;
    QTest::newRow("2 switches, Left Click: a click scans")
        << 1 << leftClick << Input::Click << 0 << "unhighlight 1, announce, highlight 2" << 2 << 0;
    QTest::newRow("2 switches, Left Click: a click on another tile scans, not selects")
        << 1 << leftClick << Input::Tile2 << 0 << "unhighlight 1, announce, highlight 2" << 2 << 0;
    QTest::newRow("2 switches, Left Click: any key launches")
        << 1 << leftClick << Input::Key << 13 << "launch" << 1 << 0;
    QTest::newRow("2 switches: an unmapped key launches")
        << 1 << enter << Input::Key << 255 << "launch" << 1 << 0;
    QTest::newRow("timed: a tick scans")
        << 2 << enter << Input::ScanTick << 0 << "unhighlight 1, announce, highlight 2" << 2 << 0;
    // Only timed and one-switch scanning raise the continue panel in this table. The timer is
    // stopped ahead of the launch, so the highlight cannot move on while the panel waits, and the
    // current entry stays 1.
    QTest::newRow("timed: a key stops the timer, shows the panel, launches")
        << 2 << enter << Input::Key << 65 << "stop scan timer, show panel, launch" << 1 << 1;
    QTest::newRow("timed: a click does the same")
        << 2 << enter << Input::Click << 0 << "stop scan timer, show panel, launch" << 1 << 1;
    // The highlight moves first, then the step timer is stopped and started with 0, its previous
    // interval, so each press gives the user the whole delay again.
    QTest::newRow("1 switch: a key scans and restarts the delay")
        << 3 << enter << Input::Key << 65
        << "unhighlight 1, announce, highlight 2, stop step timer, start step timer 0" << 2 << 0;
    QTest::newRow("1 switch: a click scans too")
        << 3 << enter << Input::Click << 0
        << "unhighlight 1, announce, highlight 2, stop step timer, start step timer 0" << 2 << 0;
    QTest::newRow("1 switch: the delay running out launches")
        << 3 << enter << Input::StepTick << 0 << "stop step timer, show panel, launch" << 1 << 1;
    // The touched tile becomes current, 1 changing to 2, before the launch, so the current entry
    // names what was launched. No highlight actions come, as direct selection shows no highlight.
    QTest::newRow("direct: a tile click selects that tile")
        << 4 << enter << Input::Tile2 << 0 << "launch" << 2 << 0;
    QTest::newRow("direct: a key does nothing") << 4 << enter << Input::Key << 13 << "" << 1 << 0;
    QTest::newRow("direct: a click outside the tiles does nothing")
        << 4 << enter << Input::Click << 0 << "" << 1 << 0;
    // The number 7 matches no scan type, so the input is swallowed without actions and the state
    // keeps its entry.
    QTest::newRow("an unknown scan type does nothing") << 7 << enter << Input::Key << 13 << "" << 1 << 0;
}

void TestScanEngine::inputs()
{
    QFETCH(int, scanType);
    QFETCH(int, scanKeyIndex);
    QFETCH(Input, input);
    QFETCH(int, key);
    QFETCH(QString, actions);
    QFETCH(int, currentAfter);
    QFETCH(int, awaitingAfter);

    AppState state = runState(scanType, 3, 1, scanKeyIndex);
    ScanEngine engine(state);
    // One second after the last input, well clear of the 0.25 s filter, so that an empty result
    // can only come from the rule the row is about.
    const TimePoint now = T0 + 1s;
    ScanActions out;
    switch (input) {
    case Input::Key: out = engine.handleKeyInput(qint16(key), now); break;
    case Input::Click: out = engine.handleClickInput(now); break;
    case Input::Tile2: out = engine.tileClick(2, now); break;
    case Input::ScanTick: out = engine.scanTimerTick(now); break;
    case Input::StepTick: out = engine.stepTimerTick(now); break;
    }
    QCOMPARE(describe(out), actions);
    QCOMPARE(state.currentEntry, qint16(currentAfter));
    QCOMPARE(state.awaitingContinue, qint16(awaitingAfter));
    // Stays 0 even in the row where the step tick launches, so the delay running out leaves no
    // mark behind for the next input.
    QCOMPARE(state.stepDelayExpired, qint16(0));
}

// Expected replies to starting a run. The timer starts between the highlight and the announcement,
// and its value is the setting in ms: 2 s becomes 2000 and 3 s becomes 3000.
void TestScanEngine::start_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("entryProblem");
    QTest::addColumn<QString>("actions");
    QTest::newRow("2 switches: highlight and announce") << 1 << 0 << "highlight 0, announce";
    QTest::newRow("timed: the scan timer starts at the rate")
        << 2 << 0 << "highlight 0, start scan timer 2000, announce";
    QTest::newRow("1 switch: the step timer starts at the delay")
        << 3 << 0 << "highlight 0, start step timer 3000, announce";
    QTest::newRow("direct: no highlight, no timer, silence") << 4 << 0 << "";
    // A reported entry problem holds back only the announcement; highlight and timer come as
    // usual.
    QTest::newRow("a reported problem starts silently") << 2 << 1 << "highlight 0, start scan timer 2000";
    QTest::newRow("an unknown scan type highlights and announces only") << 0 << 0 << "highlight 0, announce";
}

void TestScanEngine::start()
{
    QFETCH(int, scanType);
    QFETCH(int, entryProblem);
    QFETCH(QString, actions);
    // Begins with leftovers of an earlier run: entry 2 current, the panel waiting and the delay
    // expired. Starting must bring the current entry back to 0 for each scan type in the table,
    // and the flags are checked for the types that use them.
    AppState state = runState(scanType, 3, 2);
    state.entryProblem = qint16(entryProblem);
    state.awaitingContinue = 1;
    state.stepDelayExpired = 1;
    ScanEngine engine(state);
    QCOMPARE(describe(engine.start(T0 + 5s)), actions);
    QCOMPARE(state.currentEntry, qint16(0));
    QCOMPARE(state.lastInputTime, T0 + 5s);
    if (scanType == 2 || scanType == 3)
        QCOMPARE(state.awaitingContinue, qint16(0));
    if (scanType == 3)
        QCOMPARE(state.stepDelayExpired, qint16(0));
    // The filter measures from the start: an input at once is dropped.
    QCOMPARE(describe(engine.handleScanInput(13, T0 + 5s + 100ms)), QString());
}

// The filter drops an input that comes less than 0.25 s after the last accepted one. Each row
// lists press times and how many of them should move the highlight.
void TestScanEngine::filter_data()
{
    QTest::addColumn<QList<int>>("pressesMs");
    QTest::addColumn<int>("acceptedSteps");
    QTest::newRow("0.2 s apart: the second is dropped") << QList<int>{1000, 1200} << 1;
    QTest::newRow("0.3 s apart: both count") << QList<int>{1000, 1300} << 2;
    // The limit itself is accepted: 1250 - 1000 is 250 ms, which is enough.
    QTest::newRow("exactly 0.25 s apart: both count") << QList<int>{1000, 1250} << 2;
    // The press at 1300 is measured from the accepted one at 1000, which gives 300 ms. Measured
    // from the dropped press at 1200 it would be 100 ms and be lost too, and a quickly repeating
    // key would then block itself for good.
    QTest::newRow("a dropped input does not move the filter") << QList<int>{1000, 1200, 1300} << 2;
    // Accepted are 1000, then 1300 as the first press at or after 1250, then 1600 as the first at
    // or after 1550, which makes 3.
    QTest::newRow("key repeat every 0.1 s passes one in 0.25 s")
        << QList<int>{1000, 1100, 1200, 1300, 1400, 1500, 1600} << 3;
}

void TestScanEngine::filter()
{
    QFETCH(QList<int>, pressesMs);
    QFETCH(int, acceptedSteps);
    // Twenty entries starting from 0 keep the highlight from wrapping, so the current entry equals
    // the number of accepted presses.
    AppState state = runState(1, 20, 0);
    ScanEngine engine(state);
    for (int ms : pressesMs)
        engine.handleKeyInput(13, T0 + std::chrono::milliseconds(ms));
    QCOMPARE(state.currentEntry, qint16(acceptedSteps));
}

void TestScanEngine::reservedKeysNeverReachTheEngine_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("awaiting");
    QTest::addColumn<int>("key");
    // Codes 27, 18 and 17 are Esc, Alt and Ctrl. Crossing them with the four scan types gives 12
    // rows.
    for (int type = 1; type <= 4; ++type)
        for (int key : {27, 18, 17})
            QTest::addRow("scan type %d, key %d", type, key) << type << 0 << key;
    QTest::newRow("Esc does not dismiss the continue panel") << 2 << 1 << 27;
    QTest::newRow("Ctrl does not dismiss the continue panel") << 3 << 1 << 17;
}

void TestScanEngine::reservedKeysNeverReachTheEngine()
{
    QFETCH(int, scanType);
    QFETCH(int, awaiting);
    QFETCH(int, key);
    // With scan key index 45, Left Click, an ordinary key would launch in two-switch scanning.
    // Silence here is therefore due to the reserved keys and not to the scan type.
    AppState state = runState(scanType, 3, 1, 45);
    state.awaitingContinue = qint16(awaiting);
    ScanEngine engine(state);
    QCOMPARE(describe(engine.handleKeyInput(qint16(key), T0 + 1s)), QString());
    QCOMPARE(state.awaitingContinue, qint16(awaiting));
    // A reserved key must not count as the last input either, or pressing Ctrl would make the
    // filter swallow a switch press right after it.
    QCOMPARE(state.lastInputTime, T0);
}

// While the panel waits, an input is used up by closing it: nothing is launched and the highlight
// stays put. The timer then starts with 0, its earlier interval.
void TestScanEngine::continuePanelInputOnlyDismisses_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("actions");
    QTest::newRow("timed: a key dismisses and restarts the scan timer")
        << 2 << Input::Key << "hide panel, start scan timer 0";
    QTest::newRow("timed: a click on a tile dismisses without selecting")
        << 2 << Input::Tile2 << "hide panel, start scan timer 0";
    QTest::newRow("1 switch: a click dismisses and restarts the step timer")
        << 3 << Input::Click << "hide panel, start step timer 0";
}

void TestScanEngine::continuePanelInputOnlyDismisses()
{
    QFETCH(int, scanType);
    QFETCH(Input, input);
    QFETCH(QString, actions);
    AppState state = runState(scanType, 3, 1);
    state.awaitingContinue = 1;
    ScanEngine engine(state);
    // Well inside the filter interval: dismissing does not pass the filter.
    const TimePoint now = T0 + 50ms;
    const ScanActions out = input == Input::Key     ? engine.handleKeyInput(65, now)
                            : input == Input::Click ? engine.handleClickInput(now)
                                                    : engine.tileClick(2, now);
    QCOMPARE(describe(out), actions);
    QCOMPARE(state.awaitingContinue, qint16(0));
    QCOMPARE(state.currentEntry, qint16(1));
    // Dismissing does not set the last input time either, so the filter goes on measuring from the
    // input before it.
    QCOMPARE(state.lastInputTime, T0);
}

void TestScanEngine::wrapAround_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("actions");
    QTest::newRow("after the last of 7 comes the first") << 7 << 6 << "unhighlight 6, announce, highlight 0";
    // With a single entry the next one is the same one, so it is unhighlighted and highlighted
    // again. The announcement is repeated, which lets the user hear that scanning goes on.
    QTest::newRow("one entry stays highlighted and is announced again")
        << 1 << 0 << "unhighlight 0, announce, highlight 0";
    QTest::newRow("after the last of 20 comes the first")
        << 20 << 19 << "unhighlight 19, announce, highlight 0";
}

void TestScanEngine::wrapAround()
{
    QFETCH(int, entries);
    QFETCH(int, current);
    QFETCH(QString, actions);
    AppState state = runState(2, entries, current);
    ScanEngine engine(state);
    QCOMPARE(describe(engine.scanTimerTick(T0 + 2s)), actions);
}

// Digits and letters follow a plain offset: digit 9 is 48 + 9 = 57, keypad digit 9 is 96 + 9 =
// 105, and F12 is 112 + 11 = 123. The keypad flag separates the two sets of digits, while both
// Enter keys give 13 and so work alike as the scan key.
void TestScanEngine::keyCodesFromQt_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("code");
    QTest::newRow("digit 0") << int(Qt::Key_0) << false << 48;
    QTest::newRow("digit 9") << int(Qt::Key_9) << false << 57;
    QTest::newRow("keypad digit 0 has its own code") << int(Qt::Key_0) << true << 96;
    QTest::newRow("keypad digit 9") << int(Qt::Key_9) << true << 105;
    QTest::newRow("letter A") << int(Qt::Key_A) << false << 65;
    QTest::newRow("letter Z") << int(Qt::Key_Z) << false << 90;
    QTest::newRow("Return is Enter") << int(Qt::Key_Return) << false << 13;
    QTest::newRow("keypad Enter is Enter") << int(Qt::Key_Enter) << true << 13;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << 32;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false << 9;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false << 16;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << 8;
    QTest::newRow("Left") << int(Qt::Key_Left) << false << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << false << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << false << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << 40;
    QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << false << 123;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false << 27;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << false << 18;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << false << 17;
    // A key without a code gets a placeholder instead of being dropped, so it can still act as a
    // switch, for example as the other key that launches.
    QTest::newRow("a key without a code is still an input")
        << int(Qt::Key_Exclam) << false << KeyMapping::UnmappedKey;
}

void TestScanEngine::keyCodesFromQt()
{
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, code);
    QCOMPARE(KeyMapping::virtualKeyCode(qtKey, keypad), code);
}

// With an acceptance time of 500 ms, going down only starts the hold timer, and the press counts
// once it has been held that long. "stop hold timer" appears both when a press is given up and as
// the first action when it counts.
void TestScanEngine::acceptanceTime_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("awaiting");
    QTest::addColumn<QList<SwitchEvent>>("events");
    QTest::addColumn<QStringList>("log");

    const QString hold = QStringLiteral("start hold timer 500");
    const QString cancel = QStringLiteral("stop hold timer");
    const QString step = QStringLiteral("unhighlight 1, announce, highlight 2");
    QTest::newRow("a 150 ms press is ignored")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 13"}, {1150, "up 13"}}
        << QStringList{"1000: " + hold, "1150: " + cancel};
    QTest::newRow("a 600 ms hold counts at 500 ms, not at release")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 13"}, {1600, "up 13"}}
        << QStringList{"1000: " + hold, "1500: " + cancel + ", " + step};
    QTest::newRow("a press held exactly the acceptance time counts")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 13"}, {1500, "up 13"}}
        << QStringList{"1000: " + hold, "1500: " + cancel + ", " + step};
    QTest::newRow("releasing another key does not end the hold")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 13"}, {1200, "up 32"}}
        << QStringList{"1000: " + hold, "1500: " + cancel + ", " + step};
    // The hold belongs to the latest switch: 32 goes down at 1300, so the due time moves from 1500
    // to 1800 and the press counts as 32, which launches instead of scanning. No stop is logged,
    // because the new start replaces the old due time.
    QTest::newRow("a second switch going down starts the hold afresh")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 13"}, {1300, "down 32"}, {1900, "up 32"}}
        << QStringList{"1000: " + hold, "1300: " + hold, "1800: " + cancel + ", launch"};
    QTest::newRow("a short click is ignored, a long one selects")
        << 1 << 0 << QList<SwitchEvent>{{1000, "click"}, {1100, "release"}, {2000, "click"}, {2700, "release"}}
        << QStringList{"1000: " + hold, "1100: " + cancel, "2000: " + hold, "2500: " + cancel + ", launch"};
    QTest::newRow("direct selection: a held touch on a tile selects it")
        << 4 << 0 << QList<SwitchEvent>{{1000, "tile 2"}, {1600, "release"}}
        << QStringList{"1000: " + hold, "1500: " + cancel + ", launch"};
    QTest::newRow("the continue panel goes only with a press held long enough")
        << 2 << 1 << QList<SwitchEvent>{{1000, "down 13"}, {1100, "up 13"}, {2000, "down 13"}}
        << QStringList{"1000: " + hold, "1100: " + cancel, "2000: " + hold,
                       "2500: " + cancel + ", hide panel, start scan timer 0"};
    // Of the 500 ms, 200 had passed at the release, so the timer restarts with 300 and the press
    // counts at 1500, just as if the release had not been reported. The time 1200 appears twice
    // because each reply gets its own line.
    QTest::newRow("a release found to be a repeat goes on with the hold for the time left")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 13"}, {1200, "up 13"}, {1200, "still 13"}, {1900, "up 13"}}
        << QStringList{"1000: " + hold, "1200: " + cancel, "1200: start hold timer 300",
                       "1500: " + cancel + ", " + step};
    // Neither "still" event may revive the hold: 32 is not the key released at 1100, and by 1250 a
    // click has taken the place of the press of 13.
    QTest::newRow("a repeat of another key or after a new press changes nothing")
        << 1 << 0
        << QList<SwitchEvent>{{1000, "down 13"}, {1100, "up 13"}, {1100, "still 32"}, {1200, "click"},
                              {1250, "release"}, {1250, "still 13"}}
        << QStringList{"1000: " + hold, "1100: " + cancel, "1200: " + hold, "1250: " + cancel};
    QTest::newRow("Esc held long is still not an input")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 27"}, {2000, "up 27"}} << QStringList();
    // The first press counts at 500 and the second goes down at 650, only 150 ms later. It still
    // counts, as it is judged when its hold completes at 1150, 650 ms after the first.
    QTest::newRow("a held press still passes the 0.25 s filter from the last one")
        << 1 << 0 << QList<SwitchEvent>{{0, "down 13"}, {600, "up 13"}, {650, "down 13"}, {1200, "up 13"}}
        << QStringList{"0: " + hold, "500: " + cancel + ", " + step, "650: " + hold,
                       "1150: " + cancel + ", unhighlight 2, announce, highlight 0"};
}

void TestScanEngine::acceptanceTime()
{
    QFETCH(int, scanType);
    QFETCH(int, awaiting);
    QFETCH(QList<SwitchEvent>, events);
    QFETCH(QStringList, log);
    AppState state = runState(scanType, 3, 1);
    state.awaitingContinue = qint16(awaiting);
    state.lastInputTime = T0 - 1s;
    // The three settings are the acceptance time in ms, the lock-out in ms and the cycle limit; 0
    // switches one off.
    Timeline timeline(state, {500, 0, 0});
    // Playing on for a second after the last event gives a hold begun by that event time to
    // complete, and shows any unwanted late action. The event list must not be empty.
    QCOMPARE(timeline.run(events, events.last().ms + 1000), log);
}

void TestScanEngine::selectingALinkOpensItsDesktop_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<QList<SwitchEvent>>("events");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("2 switches: the other key opens the linked desktop")
        << 1 << QList<SwitchEvent>{{1000, "down 32"}} << QStringList{"1000: open desktop"};
    // Opening a desktop replaces the launch and the panel: the scan timer stops, but nothing waits
    // to be dismissed.
    QTest::newRow("timed: the scan timer stops and no continue panel shows")
        << 2 << QList<SwitchEvent>{{1000, "click"}} << QStringList{"1000: stop scan timer, open desktop"};
    QTest::newRow("direct: the touched tile's desktop opens")
        << 4 << QList<SwitchEvent>{{1000, "tile 2"}} << QStringList{"1000: open desktop"};
    QTest::newRow("a second press within the lock-out does not count")
        << 1 << QList<SwitchEvent>{{1000, "down 32"}, {1400, "down 32"}} << QStringList{"1000: open desktop"};
}

void TestScanEngine::selectingALinkOpensItsDesktop()
{
    QFETCH(int, scanType);
    QFETCH(QList<SwitchEvent>, events);
    QFETCH(QStringList, log);
    AppState state = runState(scanType, 3, 1);
    // Every entry becomes a link, because the rows select different ones: entry 1 by switch and
    // entry 2 by touch.
    for (int i = 0; i < 3; ++i)
        state.runEntries[size_t(i)].shortcutFile = QStringLiteral("/desks/next.SWD");
    state.lastInputTime = T0 - 1s;
    Timeline timeline(state, {0, 2000, 0});
    QCOMPARE(timeline.run(events, events.last().ms + 1000), log);
    QCOMPARE(state.awaitingContinue, qint16(0));
    // A link that cannot be opened is a failed launch: where a continue panel belongs, it waits.
    QCOMPARE(describe(timeline.engine().linkNotOpened()), scanType == 2 ? QStringLiteral("show panel") : QString());
    QCOMPARE(state.awaitingContinue, qint16(scanType == 2));
}

// After a selection, further presses are ignored for 2000 ms, so an unsteady hand does not start a
// program twice or close the panel at once.
void TestScanEngine::lockout_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("acceptanceMs");
    QTest::addColumn<QList<SwitchEvent>>("events");
    QTest::addColumn<QStringList>("log");

    // The lock-out from the launch at 1000 lasts until 3000: 2999 is still ignored and 3000
    // already counts.
    QTest::newRow("2 switches: a second selection within the lock-out is ignored")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 32"}, {1400, "down 32"}, {2999, "down 32"}, {3000, "down 32"}}
        << QStringList{"1000: launch", "3000: launch"};
    QTest::newRow("2 switches: the scan key is locked out too")
        << 1 << 0 << QList<SwitchEvent>{{1000, "down 32"}, {2000, "down 13"}, {3100, "down 13"}}
        << QStringList{"1000: launch", "3100: unhighlight 1, announce, highlight 2"};
    QTest::newRow("timed: the continue panel cannot be dismissed during the lock-out")
        << 2 << 0 << QList<SwitchEvent>{{1000, "click"}, {1500, "click"}, {3000, "click"}}
        << QStringList{"1000: stop scan timer, show panel, launch", "3000: hide panel, start scan timer 0"};
    QTest::newRow("direct: a tile touched again at once does not start its program twice")
        << 4 << 0 << QList<SwitchEvent>{{1000, "tile 2"}, {1300, "tile 2"}} << QStringList{"1000: launch"};
    // The launch comes at 1300, when the 300 ms hold completes, so the lock-out ends at 3300. The
    // press at 2800 falls inside it and never starts a hold timer, which is why holding it until
    // 4000 changes nothing.
    QTest::newRow("a press that goes down during the lock-out never counts, however long it is held")
        << 1 << 300 << QList<SwitchEvent>{{1000, "down 32"}, {1400, "up 32"}, {2800, "down 13"}, {4000, "up 13"}}
        << QStringList{"1000: start hold timer 300", "1300: stop hold timer, launch"};
}

void TestScanEngine::lockout()
{
    QFETCH(int, scanType);
    QFETCH(int, acceptanceMs);
    QFETCH(QList<SwitchEvent>, events);
    QFETCH(QStringList, log);
    AppState state = runState(scanType, 3, 1);
    state.lastInputTime = T0 - 1s;
    Timeline timeline(state, {acceptanceMs, 2000, 0});
    QCOMPARE(timeline.run(events, events.last().ms + 1000), log);
}

// The cycle limit is the number of full rounds that may pass without a press before timed scanning
// pauses. With three entries a round is three steps.
void TestScanEngine::cycleLimit_data()
{
    QTest::addColumn<int>("cycleLimit");
    QTest::addColumn<QList<SwitchEvent>>("events");
    QTest::addColumn<int>("untilMs");
    QTest::addColumn<QStringList>("log");

    // Three entries, a step every second from the start of the run.
    const QStringList twoRounds{"0: highlight 0, start scan timer 1000, announce",
                                "1000: unhighlight 0, announce, highlight 1",
                                "2000: unhighlight 1, announce, highlight 2",
                                "3000: unhighlight 2, announce, highlight 0",
                                "4000: unhighlight 0, announce, highlight 1",
                                "5000: unhighlight 1, announce, highlight 2"};
    // Two rounds of three steps make the sixth step the last. That step is still carried out, so
    // scanning rests on entry 0 with the highlight shown, and the stop and the band follow in the
    // same reply.
    QTest::newRow("after two silent rounds scanning stops where it is")
        << 2 << QList<SwitchEvent>{} << 10000
        << twoRounds + QStringList{"6000: unhighlight 2, announce, highlight 0, stop scan timer, show band paused"};
    QTest::newRow("the next press starts scanning again from where it stands and selects nothing")
        << 2 << QList<SwitchEvent>{{8000, "down 13"}, {8500, "down 13"}} << 9000
        << twoRounds +
               QStringList{"6000: unhighlight 2, announce, highlight 0, stop scan timer, show band paused",
                           "8000: hide band, announce, start scan timer 0",
                           "8500: stop scan timer, show panel, launch"};
    // Restarted at 5000, the timer steps at 6000, 7000 and 8000, and the third step completes the
    // new round.
    QTest::newRow("after the restart the rounds are counted afresh")
        << 1 << QList<SwitchEvent>{{5000, "click"}} << 10000
        << QStringList{"0: highlight 0, start scan timer 1000, announce",
                       "1000: unhighlight 0, announce, highlight 1",
                       "2000: unhighlight 1, announce, highlight 2",
                       "3000: unhighlight 2, announce, highlight 0, stop scan timer, show band paused",
                       "5000: hide band, announce, start scan timer 0",
                       "6000: unhighlight 0, announce, highlight 1",
                       "7000: unhighlight 1, announce, highlight 2",
                       "8000: unhighlight 2, announce, highlight 0, stop scan timer, show band paused"};
    // Rounds are counted in steps since the count began, not by passing entry 0. After the
    // dismissal at 2000 the steps at 3000, 4000 and 5000 make one round, so scanning pauses on
    // entry 1, where it resumed. Had the step at 1000 still counted, it would have paused at 4000.
    QTest::newRow("a selection and its dismissal start the count again")
        << 1 << QList<SwitchEvent>{{1500, "down 13"}, {2000, "down 13"}} << 6000
        << QStringList{"0: highlight 0, start scan timer 1000, announce",
                       "1000: unhighlight 0, announce, highlight 1",
                       "1500: stop scan timer, show panel, launch",
                       "2000: hide panel, start scan timer 0",
                       "3000: unhighlight 1, announce, highlight 2",
                       "4000: unhighlight 2, announce, highlight 0",
                       "5000: unhighlight 0, announce, highlight 1, stop scan timer, show band paused"};
    QTest::newRow("no limit: scanning goes on") << 0 << QList<SwitchEvent>{} << 7000
                                                << twoRounds + QStringList{"6000: unhighlight 2, announce, highlight 0",
                                                                           "7000: unhighlight 0, announce, highlight 1"};
}

void TestScanEngine::cycleLimit()
{
    QFETCH(int, cycleLimit);
    QFETCH(QList<SwitchEvent>, events);
    QFETCH(int, untilMs);
    QFETCH(QStringList, log);
    AppState state = runState(2, 3, 0);
    // Set before the timeline is built, since that is where the interval is read.
    state.scanRateSeconds = 1;
    Timeline timeline(state, {0, 0, cycleLimit});
    timeline.startRun();
    QCOMPARE(timeline.run(events, untilMs), log);
    // The expected pause state follows from the log: the engine must report itself paused exactly
    // when the last line ends with the paused band.
    QCOMPARE(timeline.engine().isPaused(), log.last().endsWith(QLatin1String("show band paused")));
}

// Row scanning first steps over rows of five tiles and then over the tiles of the chosen row.
// Twelve entries make row 0 with tiles 0 to 4, row 1 with 5 to 9 and row 2 with 10 and 11. Moving
// to a row makes its first tile the current entry.
void TestScanEngine::rows_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("cycleLimit");
    QTest::addColumn<QList<SwitchEvent>>("events");
    QTest::addColumn<int>("untilMs");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("currentAfter");

    // Enter (13) is the scan key of two-switch scanning; 32 any other key. A rate of 2 s, a delay of 3 s.
    const QString enterRow1 = QStringLiteral("unhighlight row 1, announce, highlight 5");
    // After the launch the highlight goes back to row 1, yet the current entry stays 6, so it
    // still names the launched entry.
    QTest::newRow("2 switches: scan, select, scan, select starts the seventh entry, then back at its row")
        << 1 << 12 << 0
        << QList<SwitchEvent>{{1000, "down 13"}, {1500, "down 32"}, {2000, "down 13"}, {2500, "down 32"}}
        << 2500
        << QStringList{"0: highlight row 0, announce row 0", "1000: unhighlight row 0, announce row 1, highlight row 1",
                       "1500: " + enterRow1, "2000: unhighlight 5, announce, highlight 6",
                       "2500: launch, unhighlight 6, highlight row 1"}
        << 6;
    QTest::newRow("2 switches: after the row's last tile the scan key goes back to the rows; they wrap")
        << 1 << 12 << 0
        << QList<SwitchEvent>{{1000, "down 13"}, {1500, "down 13"}, {2000, "down 32"}, {2500, "down 13"},
                              {3000, "down 13"}, {3500, "down 13"}}
        << 3500
        << QStringList{"0: highlight row 0, announce row 0", "1000: unhighlight row 0, announce row 1, highlight row 1",
                       "1500: unhighlight row 1, announce row 2, highlight row 2",
                       "2000: unhighlight row 2, announce, highlight 10", "2500: unhighlight 10, announce, highlight 11",
                       "3000: unhighlight 11, announce row 2, highlight row 2",
                       "3500: unhighlight row 2, announce row 0, highlight row 0"}
        << 0;
    // Six entries leave tile 5 alone in row 1, so the scan key finds no next tile and returns to
    // the row.
    QTest::newRow("2 switches: a row of one tile is left at the next scan")
        << 1 << 6 << 0 << QList<SwitchEvent>{{1000, "down 13"}, {1500, "click"}, {2000, "down 13"}} << 2000
        << QStringList{"0: highlight row 0, announce row 0", "1000: unhighlight row 0, announce row 1, highlight row 1",
                       "1500: " + enterRow1, "2000: unhighlight 5, announce row 1, highlight row 1"}
        << 5;
    // Five entries fill a single row, and choosing a row would be a wasted press, so the run uses
    // tile highlights from the start.
    QTest::newRow("a desktop of one row starts inside it and scans as tiles do")
        << 1 << 5 << 0 << QList<SwitchEvent>{{1000, "down 13"}, {1500, "down 32"}} << 1500
        << QStringList{"0: highlight 0, announce", "1000: unhighlight 0, announce, highlight 1", "1500: launch"} << 1;
    QTest::newRow("direct selection is unchanged")
        << 4 << 12 << 0 << QList<SwitchEvent>{{1000, "tile 7"}} << 1000 << QStringList{"1000: launch"} << 7;
    // Entering the row at 2500 restarts the timer, so the first tile step comes at 4500 and not at
    // 4000. Steps then visit tiles 6 to 9, and the one after the last tile, at 12500, returns to
    // row 1.
    QTest::newRow("timed: the timer steps the rows, a press enters, the timer steps its tiles, "
                  "an unanswered pass goes back to the rows")
        << 2 << 12 << 0 << QList<SwitchEvent>{{2500, "down 65"}} << 14500
        << QStringList{"0: highlight row 0, start scan timer 2000, announce row 0",
                       "2000: unhighlight row 0, announce row 1, highlight row 1",
                       "2500: " + enterRow1 + ", start scan timer 0",
                       "4500: unhighlight 5, announce, highlight 6",
                       "6500: unhighlight 6, announce, highlight 7",
                       "8500: unhighlight 7, announce, highlight 8",
                       "10500: unhighlight 8, announce, highlight 9",
                       "12500: unhighlight 9, announce row 1, highlight row 1",
                       "14500: unhighlight row 1, announce row 2, highlight row 2"}
        << 10;
    QTest::newRow("timed: after the continue panel scanning resumes at the row of the started entry")
        << 2 << 12 << 0 << QList<SwitchEvent>{{2500, "click"}, {5000, "click"}, {7000, "down 65"}} << 8000
        << QStringList{"0: highlight row 0, start scan timer 2000, announce row 0",
                       "2000: unhighlight row 0, announce row 1, highlight row 1",
                       "2500: " + enterRow1 + ", start scan timer 0",
                       "4500: unhighlight 5, announce, highlight 6",
                       "5000: stop scan timer, show panel, launch",
                       "7000: hide panel, unhighlight 6, announce row 1, highlight row 1, start scan timer 0"}
        << 6;
    // Three rows make a round, so a limit of 1 pauses at the third row step, at 6000. The press at
    // 8000 only resumes and does not enter row 0.
    QTest::newRow("timed: the cycle limit counts rounds of the rows, and the next press only starts again")
        << 2 << 12 << 1 << QList<SwitchEvent>{{8000, "down 65"}} << 10000
        << QStringList{"0: highlight row 0, start scan timer 2000, announce row 0",
                       "2000: unhighlight row 0, announce row 1, highlight row 1",
                       "4000: unhighlight row 1, announce row 2, highlight row 2",
                       "6000: unhighlight row 2, announce row 0, highlight row 0, stop scan timer, show band paused",
                       "8000: hide band, announce row 0, start scan timer 0",
                       "10000: unhighlight row 0, announce row 1, highlight row 1"}
        << 5;
    // Tile steps from 4500 to 10500 and the return to the row at 12500 are not counted. The count
    // runs over the row steps at 14500, 16500 and 18500, and the third one pauses scanning on row
    // 1.
    QTest::newRow("timed: entering a row starts the count again, and its tiles do not count")
        << 2 << 12 << 1 << QList<SwitchEvent>{{2500, "down 65"}} << 20000
        << QStringList{"0: highlight row 0, start scan timer 2000, announce row 0",
                       "2000: unhighlight row 0, announce row 1, highlight row 1",
                       "2500: " + enterRow1 + ", start scan timer 0",
                       "4500: unhighlight 5, announce, highlight 6",
                       "6500: unhighlight 6, announce, highlight 7",
                       "8500: unhighlight 7, announce, highlight 8",
                       "10500: unhighlight 8, announce, highlight 9",
                       "12500: unhighlight 9, announce row 1, highlight row 1",
                       "14500: unhighlight row 1, announce row 2, highlight row 2",
                       "16500: unhighlight row 2, announce row 0, highlight row 0",
                       "18500: unhighlight row 0, announce row 1, highlight row 1, stop scan timer, show band paused"}
        << 5;
    // Each press pushes the 3 s delay back: the one at 1000 moves its end from 3000 to 4000, where
    // row 1 is entered, and the one at 5000 moves it to 8000, where entry 6 is launched.
    QTest::newRow("1 switch: a press moves to the next row, the delay enters it, presses step its tiles, "
                  "the delay starts the entry; after the panel the delay enters its row again")
        << 3 << 12 << 0 << QList<SwitchEvent>{{1000, "down 65"}, {5000, "down 65"}, {9000, "click"}} << 12000
        << QStringList{"0: highlight row 0, start step timer 3000, announce row 0",
                       "1000: unhighlight row 0, announce row 1, highlight row 1, stop step timer, start step timer 0",
                       "4000: " + enterRow1 + ", start step timer 0",
                       "5000: unhighlight 5, announce, highlight 6, stop step timer, start step timer 0",
                       "8000: stop step timer, show panel, launch",
                       "9000: hide panel, unhighlight 6, announce row 1, highlight row 1, start step timer 0",
                       "12000: " + enterRow1 + ", start step timer 0"}
        << 5;
}

void TestScanEngine::rows()
{
    QFETCH(int, scanType);
    QFETCH(int, entries);
    QFETCH(int, cycleLimit);
    QFETCH(QList<SwitchEvent>, events);
    QFETCH(int, untilMs);
    QFETCH(QStringList, log);
    AppState state = runState(scanType, entries, 0);
    InputSettings input;
    // Acceptance time and lock-out keep their defaults, so events act at the moment they occur.
    input.cycleLimit = cycleLimit;
    input.scanPattern = ScanPattern::Rows;
    Timeline timeline(state, input);
    timeline.startRun();
    QCOMPARE(timeline.run(events, untilMs), log);
    // What launched, and where the run stands, by the entry that is current.
    QFETCH(int, currentAfter);
    QCOMPARE(state.currentEntry, qint16(currentAfter));
}

void TestScanEngine::firstPressStartsTheOneSwitchDelay_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QList<SwitchEvent>>("events");
    QTest::addColumn<QStringList>("log");

    // A delay of 3 s; nothing runs until the press, which moves nothing and starts the delay afresh.
    QTest::newRow("tiles: the first press starts the delay; after the panel it waits again")
        << 3 << false << QList<SwitchEvent>{{10000, "down 65"}, {14000, "down 65"}}
        << QStringList{"0: highlight 0, announce, show band first press",
                       "10000: hide band, announce, start step timer 3000",
                       "13000: stop step timer, show panel, launch", "14000: hide panel, show band first press"};
    // The delay has two stages: it enters row 0 at 13000 and launches tile 0 at 16000. Dismissing
    // the panel returns to the row and waits for another first press.
    QTest::newRow("rows: the delay after the first press enters the row")
        << 12 << true << QList<SwitchEvent>{{10000, "click"}, {16500, "click"}, {20000, "click"}}
        << QStringList{"0: highlight row 0, announce row 0, show band first press",
                       "10000: hide band, announce row 0, start step timer 3000",
                       "13000: unhighlight row 0, announce, highlight 0, start step timer 0",
                       "16000: stop step timer, show panel, launch",
                       "16500: hide panel, unhighlight 0, announce row 0, highlight row 0, show band first press",
                       "20000: hide band, announce row 0, start step timer 3000"};
}

void TestScanEngine::firstPressStartsTheOneSwitchDelay()
{
    QFETCH(int, entries);
    QFETCH(bool, rows);
    QFETCH(QList<SwitchEvent>, events);
    QFETCH(QStringList, log);
    AppState state = runState(3, entries, 0);
    InputSettings input;
    input.firstPressStarts = true;
    input.scanPattern = rows ? ScanPattern::Rows : ScanPattern::Tiles;
    Timeline timeline(state, input);
    timeline.startRun();
    // Two more seconds are shorter than the 3 s delay, so a delay started by the last press does
    // not run out within the log.
    QCOMPARE(timeline.run(events, events.last().ms + 2000), log);
}

void TestScanEngine::defaultSettingsCountAPressAsItGoesDown()
{
    // With every setting at its default, going down is the old key press: same actions, same moment.
    for (int scanType = 1; scanType <= 4; ++scanType) {
        // Each engine gets its own state, because both write to it; sharing one would let the
        // first call change what the second sees.
        AppState a = runState(scanType, 3, 1);
        AppState b = runState(scanType, 3, 1);
        ScanEngine old(a);
        // Despite its name this is an engine and not a moment: it takes the press and release
        // calls, while the other takes the direct input calls.
        ScanEngine now(b);
        // The calls are at least a second apart, so the filter drops none of them. The current
        // entry and the panel flag carry over between them: in timed scanning the key launches,
        // the tile click then closes the panel, and the last click launches again.
        QCOMPARE(describe(now.keyDown(65, T0 + 1s)), describe(old.handleKeyInput(65, T0 + 1s)));
        QCOMPARE(describe(now.keyUp(65, T0 + 2s)), QString());
        QCOMPARE(describe(now.tileDown(2, T0 + 3s)), describe(old.tileClick(2, T0 + 3s)));
        QCOMPARE(describe(now.clickUp(T0 + 4s)), QString());
        QCOMPARE(describe(now.clickDown(T0 + 5s)), describe(old.handleClickInput(T0 + 5s)));
        QCOMPARE(b.currentEntry, a.currentEntry);
        QCOMPARE(b.awaitingContinue, a.awaitingContinue);
    }
}

// Supplies a main function with a QCoreApplication, so the tests run without a display. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestScanEngine)
#include "tst_scanengine.moc"
