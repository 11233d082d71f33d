// A press that counts once held, in simulated time: the carer's Esc that leaves a locked run.
#include "ManualClock.h"
#include "SimulatedTime.h"
#include "run/HoldWatch.h"

#include <QTest>

using namespace std::chrono_literals;

class TestHoldWatch : public QObject {
    Q_OBJECT
private slots:
    void escHeldThreeSecondsLeaves();
};

void TestHoldWatch::escHeldThreeSecondsLeaves()
{
    ManualClock clock;
    ManualTimer timer(clock);
    SimulatedTime time(clock, {&timer});
    QList<qint64> left;
    const Clock::TimePoint start = clock.now();
    HoldWatch esc(timer, clock, [&](int) {
        left << std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - start).count();
    });
    esc.setLengthMs(3000);
    esc.down(27);
    time.advance(2900ms);
    esc.up(27);
    time.advance(5000ms);
    QCOMPARE(left, QList<qint64>());
    esc.down(27);
    time.advance(1000ms);
    esc.up(27);
    esc.stillDown(27); // an unmarked repeat pair
    time.advance(5000ms);
    QCOMPARE(left, QList<qint64>{10900});
    // Still held after it counted, it does not count again.
    esc.stillDown(27);
    esc.down(27);
    time.advance(5000ms);
    QCOMPARE(left, QList<qint64>{10900});
    esc.up(27);
    esc.down(27);
    esc.cancel();
    time.advance(5000ms);
    QCOMPARE(left, QList<qint64>{10900});
}

QTEST_GUILESS_MAIN(TestHoldWatch)
#include "tst_holdwatch.moc"
