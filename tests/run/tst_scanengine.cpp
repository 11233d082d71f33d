#include "document/AppState.h"
#include "run/KeyMapping.h"
#include "run/ScanEngine.h"

#include <QTest>

using namespace std::chrono_literals;
using TimePoint = ScanEngine::TimePoint;

namespace {
QString describe(const ScanActions& actions)
{
    QStringList out;
    for (const ScanAction& a : actions) {
        switch (a.kind) {
        case ScanAction::Kind::UnhighlightTile: out << QStringLiteral("unhighlight %1").arg(a.value); break;
        case ScanAction::Kind::HighlightTile: out << QStringLiteral("highlight %1").arg(a.value); break;
        case ScanAction::Kind::Announce: out << QStringLiteral("announce"); break;
        case ScanAction::Kind::Launch: out << QStringLiteral("launch"); break;
        case ScanAction::Kind::ShowContinuePanel: out << QStringLiteral("show panel"); break;
        case ScanAction::Kind::HideContinuePanel: out << QStringLiteral("hide panel"); break;
        case ScanAction::Kind::StartScanTimer:
            out << QStringLiteral("start scan timer %1").arg(a.value);
            break;
        case ScanAction::Kind::StopScanTimer: out << QStringLiteral("stop scan timer"); break;
        case ScanAction::Kind::StartStepTimer:
            out << QStringLiteral("start step timer %1").arg(a.value);
            break;
        case ScanAction::Kind::StopStepTimer: out << QStringLiteral("stop step timer"); break;
        }
    }
    return out.join(QStringLiteral(", "));
}

const TimePoint T0 = TimePoint(10h);

// A live run of `entries` entries, started at T0, the highlight on `current`.
AppState runState(int scanType, int entries = 3, int current = 1, int scanKeyIndex = 37)
{
    AppState s;
    s.keyCodeTable.fill();
    s.scanType = qint16(scanType);
    s.scanKeyIndex = qint16(scanKeyIndex);
    s.scanRateSeconds = 2;
    s.stepDelaySeconds = 3;
    s.lastEntryIndex = qint16(entries - 1);
    s.currentEntry = qint16(current);
    s.lastInputTime = T0;
    return s;
}

enum class Input { Key, Click, Tile2, ScanTick, StepTick };
} // namespace

Q_DECLARE_METATYPE(Input)

class TestScanEngine : public QObject {
    Q_OBJECT
private slots:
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
};

void TestScanEngine::inputs_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("scanKeyIndex");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<int>("awaitingAfter");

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
    QTest::newRow("timed: a key stops the timer, shows the panel, launches")
        << 2 << enter << Input::Key << 65 << "stop scan timer, show panel, launch" << 1 << 1;
    QTest::newRow("timed: a click does the same")
        << 2 << enter << Input::Click << 0 << "stop scan timer, show panel, launch" << 1 << 1;
    QTest::newRow("1 switch: a key scans and restarts the delay")
        << 3 << enter << Input::Key << 65
        << "unhighlight 1, announce, highlight 2, stop step timer, start step timer 0" << 2 << 0;
    QTest::newRow("1 switch: a click scans too")
        << 3 << enter << Input::Click << 0
        << "unhighlight 1, announce, highlight 2, stop step timer, start step timer 0" << 2 << 0;
    QTest::newRow("1 switch: the delay running out launches")
        << 3 << enter << Input::StepTick << 0 << "stop step timer, show panel, launch" << 1 << 1;
    QTest::newRow("direct: a tile click selects that tile")
        << 4 << enter << Input::Tile2 << 0 << "launch" << 2 << 0;
    QTest::newRow("direct: a key does nothing") << 4 << enter << Input::Key << 13 << "" << 1 << 0;
    QTest::newRow("direct: a click outside the tiles does nothing")
        << 4 << enter << Input::Click << 0 << "" << 1 << 0;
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
    QCOMPARE(state.stepDelayExpired, qint16(0));
}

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
    QTest::newRow("a reported problem starts silently") << 2 << 1 << "highlight 0, start scan timer 2000";
    QTest::newRow("an unknown scan type highlights and announces only") << 0 << 0 << "highlight 0, announce";
}

void TestScanEngine::start()
{
    QFETCH(int, scanType);
    QFETCH(int, entryProblem);
    QFETCH(QString, actions);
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

void TestScanEngine::filter_data()
{
    QTest::addColumn<QList<int>>("pressesMs");
    QTest::addColumn<int>("acceptedSteps");
    QTest::newRow("0.2 s apart: the second is dropped") << QList<int>{1000, 1200} << 1;
    QTest::newRow("0.3 s apart: both count") << QList<int>{1000, 1300} << 2;
    QTest::newRow("exactly 0.25 s apart: both count") << QList<int>{1000, 1250} << 2;
    QTest::newRow("a dropped input does not move the filter") << QList<int>{1000, 1200, 1300} << 2;
    QTest::newRow("key repeat every 0.1 s passes one in 0.25 s")
        << QList<int>{1000, 1100, 1200, 1300, 1400, 1500, 1600} << 3;
}

void TestScanEngine::filter()
{
    QFETCH(QList<int>, pressesMs);
    QFETCH(int, acceptedSteps);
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
    AppState state = runState(scanType, 3, 1, 45);
    state.awaitingContinue = qint16(awaiting);
    ScanEngine engine(state);
    QCOMPARE(describe(engine.handleKeyInput(qint16(key), T0 + 1s)), QString());
    QCOMPARE(state.awaitingContinue, qint16(awaiting));
    QCOMPARE(state.lastInputTime, T0);
}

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
    QCOMPARE(state.lastInputTime, T0);
}

void TestScanEngine::wrapAround_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("actions");
    QTest::newRow("after the last of 7 comes the first") << 7 << 6 << "unhighlight 6, announce, highlight 0";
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

QTEST_GUILESS_MAIN(TestScanEngine)
#include "tst_scanengine.moc"
