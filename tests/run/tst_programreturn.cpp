// The user's switch held to come back from a program the run started, in simulated time.
#include "CallLog.h"
#include "platform/WindowControl.h"
#include "ManualClock.h"
#include "SimulatedTime.h"
#include "run/HoldWatch.h"
#include "run/ProgramReturn.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {
// The step strings below spell these codes out as digits (65, 1001, 38), so a value changed here
// must be changed there too, or isSpent is asked about an input the script did not press.
constexpr int Space = 65, Button = 1001, Other = 38;

// The window manager's calls with the moment each came, in ms of simulated time.
struct TimedWindows final : WindowControl {
    CallLog& log;
    const ManualClock& clock;
    // Taken when the fake is built, so logged times count from there. The clock reference is
    // declared above it and is therefore bound before this reads it.
    Clock::TimePoint start = clock.now();
    TimedWindows(CallLog& l, const ManualClock& c) : log(l), clock(c) {}
    qint64 at() const { return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - start).count(); }
    QString unavailableReason() const override { return {}; }
    quint64 activeWindow() override { return 0; }
    void activate(quint64 windowId) override { log.add(QStringLiteral("windows.activate %1 @%2").arg(windowId).arg(at())); }
    int closeWindowsOf(qint64 pid) override
    {
        log.add(QStringLiteral("windows.close %1 @%2").arg(pid).arg(at()));
        return 1;
    }
};

// A way back over a fake window manager, in simulated time. Steps: "down:K", "up:K", "still:K" (the press of a
// held key's repeat pair), "wait:MS".
struct Way {
    // Declaration order is construction order: the timer needs the clock, the simulated time needs
    // both, and the way back takes the timer, the clock and the windows. Keep each member below
    // what it refers to.
    CallLog log;
    ManualClock clock;
    ManualTimer timer{clock};
    SimulatedTime time{clock, {&timer}};
    TimedWindows windows{log, clock};
    ProgramReturn back{timer, clock, &windows};

    Way(int holdMs, bool close, qint64 pid)
    {
        back.setHoldMs(holdMs);
        back.setCloseProgram(close);
        // 42 is the run's own window, the one to be brought forward; the pid belongs to the
        // started program, and 0 means none is known.
        back.setWindow(42);
        back.programStarted(pid);
    }
    void play(const QString& steps)
    {
        // Waiting goes through the simulated time, so a hold that runs out halfway through a long
        // wait is logged at its own moment, not at the end of the wait. A misspelt step word is
        // skipped without a failure.
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList parts = step.split(u':');
            const int n = parts.value(1).toInt();
            if (parts.first() == QLatin1String("wait"))
                time.advance(std::chrono::milliseconds(n));
            else if (parts.first() == QLatin1String("down"))
                back.pressed(n);
            else if (parts.first() == QLatin1String("up"))
                back.released(n);
            else if (parts.first() == QLatin1String("still"))
                back.stillDown(n);
        }
    }
};
} // namespace

class TestProgramReturn : public QObject {
    Q_OBJECT
private slots:
    void holdComesBack_data();
    void holdComesBack();
    void theInputThatCameBackIsSpentUntilItComesUp();
};

void TestProgramReturn::holdComesBack_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("close");
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("calls");
    const QStringList atTwo{QStringLiteral("windows.activate 42 @2000")};
    QTest::newRow("a key held two seconds brings the run forward at that moment")
        << 2000 << false << qint64(77) << "down:65 wait:5000" << atTwo;
    QTest::newRow("let go a moment early, nothing happens")
        << 2000 << false << qint64(77) << "down:65 wait:1999 up:65 wait:5000" << QStringList();
    // The up and the still come with no time between them, at 600 and at 1300 ms, so the hold
    // still counts from 0 and ends at 2000.
    QTest::newRow("a held key's repeats do not end the hold")
        << 2000 << false << qint64(77) << "down:65 wait:600 up:65 still:65 wait:700 up:65 still:65 wait:5000"
        << atTwo;
    // The second press comes at 1000 + 500 = 1500 ms and needs its own full 2000, hence 3500. The
    // first 1000 ms are not carried over.
    QTest::newRow("pressed again after letting go, the hold starts afresh")
        << 2000 << false << qint64(77) << "down:65 wait:1000 up:65 wait:500 down:65 wait:5000"
        << QStringList{QStringLiteral("windows.activate 42 @3500")};
    QTest::newRow("a second switch going down starts the hold afresh")
        << 2000 << false << qint64(77) << "down:65 wait:1000 down:1001 wait:5000"
        << QStringList{QStringLiteral("windows.activate 42 @3000")};
    QTest::newRow("the other switch coming up does not end the hold")
        << 2000 << false << qint64(77) << "down:65 wait:1000 up:38 wait:5000" << atTwo;
    QTest::newRow("with closing, the program's windows are asked to close first")
        << 2000 << true << qint64(77) << "down:1001 wait:5000"
        << QStringList{QStringLiteral("windows.close 77 @2000"), QStringLiteral("windows.activate 42 @2000")};
    QTest::newRow("with closing but no program known, only the run comes forward")
        << 2000 << true << qint64(0) << "down:1001 wait:5000" << atTwo;
    // A hold time of 0 means no way back at all, not one that returns at once.
    QTest::newRow("switched off, a hold does nothing") << 0 << true << qint64(77) << "down:65 wait:20000"
                                                       << QStringList();
}

void TestProgramReturn::holdComesBack()
{
    QFETCH(int, holdMs);
    QFETCH(bool, close);
    QFETCH(qint64, pid);
    QFETCH(QString, steps);
    QFETCH(QStringList, calls);
    Way w(holdMs, close, pid);
    w.play(steps);
    QCOMPARE(w.log.calls, calls);
}

void TestProgramReturn::theInputThatCameBackIsSpentUntilItComesUp()
{
    Way w(1000, true, 77);
    // The hold is up at 1000 ms; the other 500 pass with the key still down, which is what makes
    // it spent.
    w.play(QStringLiteral("down:65 wait:1500"));
    QVERIFY(w.back.isSpent(Space));
    QVERIFY(!w.back.isSpent(Other));
    // Still held, it brings nothing back a second time; the program is closed only once.
    w.play(QStringLiteral("still:65 down:65 wait:3000"));
    QCOMPARE(w.log.calls.size(), 2);
    w.play(QStringLiteral("up:65"));
    QVERIFY(!w.back.isSpent(Space));
    w.play(QStringLiteral("down:1001 wait:1000"));
    // The second press goes down at 1500 + 3000 = 4500 ms and returns at 5500. No second close is
    // logged, because no new program was announced after the first return.
    QCOMPARE(w.log.calls, (QStringList{QStringLiteral("windows.close 77 @1000"),
                                       QStringLiteral("windows.activate 42 @1000"),
                                       QStringLiteral("windows.activate 42 @5500")}));
    QVERIFY(w.back.isSpent(Button));
}

QTEST_GUILESS_MAIN(TestProgramReturn)
#include "tst_programreturn.moc"
