// A locked run: full screen without the menu bar, deaf to Alt and to closing; the carer leaves it by holding Esc
// for three seconds, in simulated time.
#include "MainWindowFixture.h"
#include "document/DesktopFileFormat.h"
#include "run/RunMode.h"

#include <QAction>
#include <QFrame>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {
struct Window : MainWindowFixture {
    RunMode& run() const { return *form->runMode(); }
    void start(bool locked)
    {
        UserSettings settings;
        settings.run.locked = locked;
        run().applyUserSettings(settings);
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        DesktopFile file;
        file.settings = ScanSettings{1, 36, 2, 2, 8, 0, qint16(SpeechMode::NoSpeech)};
        for (const char* name : {"A", "B", "C"})
            file.entries << DesktopEntry{QLatin1String(name), {},
                                         folder.write(QLatin1String(name) + QStringLiteral(".desktop"), "[Desktop Entry]\n"),
                                         {}, {}};
        folder.write(QStringLiteral("desk.swd"), DesktopFileFormat::write(file));
        run().runDesktopFileNamed(QStringLiteral("desk.swd"));
        QVERIFY(run().isLive());
        clock.advance(300ms);
    }
    // Simulated time passes and the Esc timer looks, as it would when its time is up.
    void wait(std::chrono::milliseconds span)
    {
        clock.advance(span);
        auto* timer = form->findChild<QTimer*>(QStringLiteral("LockEscTimer"));
        if (timer->isActive())
            QMetaObject::invokeMethod(timer, "timeout");
    }
    // A key as the X server sends it: a held key repeats with marked presses and releases.
    void key(QEvent::Type type, Qt::Key k, bool autoRepeat = false, quint64 time = 0)
    {
        QKeyEvent event(type, k, {}, 0, 0, 0, QString(), autoRepeat);
        event.setTimestamp(time ? time : ++m_time);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QApplication::sendEvent(target, &event);
    }
    bool menuBarShown() const { return form->menuBar()->isVisible(); }
    quint64 m_time = 1000;
};
} // namespace

class TestLockedRun : public QObject {
    Q_OBJECT
private slots:
    void aLockedRunHasNoWayOutButEsc();
    void escHeldThreeSecondsReturnsToTheBanner();
    void anUnlockedRunIsAsItWas();
};

void TestLockedRun::aLockedRunHasNoWayOutButEsc()
{
    Window w;
    w.start(true);
    QVERIFY(w.form->isFullScreen());
    QVERIFY(!w.menuBarShown());
    QVERIFY(w.run().isLocked());

    // Alt opens nothing; the close button and Alt+F4 (both a close request) are ignored.
    w.key(QEvent::KeyPress, Qt::Key_Alt);
    w.key(QEvent::KeyRelease, Qt::Key_Alt);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!w.menuBarShown());
    QVERIFY(!w.form->close());
    QVERIFY(w.form->isVisible());
    QVERIFY(w.run().isLive());
    QCOMPARE(w.exits, 0);

    // The switch still scans, and Esc is never a switch.
    w.key(QEvent::KeyPress, Qt::Key_Escape);
    w.key(QEvent::KeyRelease, Qt::Key_Escape);
    QCOMPARE(w.form->state().currentEntry, qint16(0));
    QTest::keyClick(w.form.get(), Qt::Key_Space);
    QCOMPARE(w.form->state().currentEntry, qint16(1));
}

void TestLockedRun::escHeldThreeSecondsReturnsToTheBanner()
{
    Window w;
    w.start(true);
    // Let go a moment early: the run goes on.
    w.key(QEvent::KeyPress, Qt::Key_Escape);
    w.wait(2999ms);
    w.key(QEvent::KeyRelease, Qt::Key_Escape);
    w.wait(5000ms);
    QVERIFY(w.run().isLive());

    // Held, with the repeats of a held key (marked, and a release and press of one moment), for three seconds.
    w.key(QEvent::KeyPress, Qt::Key_Escape);
    w.wait(500ms);
    w.key(QEvent::KeyRelease, Qt::Key_Escape, true);
    w.key(QEvent::KeyPress, Qt::Key_Escape, true);
    w.wait(500ms);
    w.key(QEvent::KeyRelease, Qt::Key_Escape, false, 7000);
    w.key(QEvent::KeyPress, Qt::Key_Escape, false, 7000);
    w.wait(1999ms);
    QVERIFY(w.run().isLive());
    w.wait(1ms);
    QVERIFY(!w.run().isLive());
    QCOMPARE(w.form->mode(), ModeHost::Mode::Banner);
    QVERIFY(w.form->frameBanner()->isVisible());
    QVERIFY(!w.run().isLocked());
    QVERIFY(w.menuBarShown());
    QVERIFY(!w.form->isFullScreen());
    // The window closes as usual again.
    w.key(QEvent::KeyRelease, Qt::Key_Escape);
    QVERIFY(w.form->close());
}

void TestLockedRun::anUnlockedRunIsAsItWas()
{
    Window w;
    w.start(false);
    QVERIFY(w.menuBarShown());
    QVERIFY(!w.form->isFullScreen());
    QVERIFY(!w.run().isLocked());
    w.key(QEvent::KeyPress, Qt::Key_Escape);
    w.wait(5000ms);
    QVERIFY(w.run().isLive());
    w.key(QEvent::KeyRelease, Qt::Key_Escape);
    // Locked while the run is up, it locks at once; unlocked, it lets go at once.
    UserSettings settings;
    settings.run.locked = true;
    w.run().applyUserSettings(settings);
    QVERIFY(w.run().isLocked());
    QVERIFY(!w.menuBarShown());
    settings.run.locked = false;
    w.run().applyUserSettings(settings);
    QVERIFY(w.menuBarShown());
    QVERIFY(w.form->close());
}

QTEST_MAIN(TestLockedRun)
#include "tst_lockedrun.moc"
