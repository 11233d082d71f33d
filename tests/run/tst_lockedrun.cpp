// A locked run: full screen without the menu bar, deaf to Alt and to closing; the carer leaves it by holding Esc
// for three seconds, in simulated time.
#include "MainWindowFixture.h"
#include "document/DesktopFileFormat.h"
#include "platform/Language.h"
#include "run/RunMode.h"

#include <QAction>
#include <QFrame>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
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
    void initTestCase()
    {
        // English as the program speaks it: with its plural forms.
        Language::installTranslations(*qApp, QStringLiteral("en"), {QStringLiteral(TILEMATE_PROGRAM_DIR "/translations")});
    }
    void aLockedRunHasNoWayOutButEsc();
    void escHeldThreeSecondsReturnsToTheBanner();
    void anUnlockedRunIsAsItWas();
    void theKeyboardIsHeldWhileALockedRunIsInFront();
    void theCarerHoldingEscSeesTheSecondsLeft();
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

// The locked run holds the keyboard while it is in front, so no key the window manager binds reaches the window
// manager; a started program in front gets its keys, and the run holds them again once it is back. Another
// client holding the keyboard is waited out.
void TestLockedRun::theKeyboardIsHeldWhileALockedRunIsInFront()
{
    Window w;
    const QString grab = QStringLiteral("keyboard.grab %1").arg(w.form->winId());
    const auto keyboard = [&] {
        QCoreApplication::processEvents();
        QStringList calls = w.log.calls.filter(QStringLiteral("keyboard."));
        w.log.calls.clear();
        return calls;
    };
    w.start(true);
    QCOMPARE(keyboard(), QStringList{grab});

    // A program started from the run comes in front: the run lets go; back in front, it holds them again.
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(keyboard(), QStringList{"keyboard.release"});
    QApplication::setActiveWindow(w.form.get());
    QCOMPARE(keyboard(), QStringList{grab});

    // Another client holds the keyboard for a while: the run tries again until it has it.
    QApplication::setActiveWindow(nullptr);
    keyboard();
    w.keyboardGrab.refusals = 3;
    QApplication::setActiveWindow(w.form.get());
    QCoreApplication::processEvents();
    auto* retry = w.form->findChild<QTimer*>(QStringLiteral("LockGrabRetry"));
    QVERIFY(retry);
    for (int i = 0; i < 5 && !w.keyboardGrab.held; ++i) {
        QVERIFY(retry->isActive());
        QMetaObject::invokeMethod(retry, "timeout");
    }
    QCOMPARE(keyboard(), (QStringList{"keyboard.refused", "keyboard.refused", "keyboard.refused", grab}));
    QVERIFY(!retry->isActive());
    QVERIFY(w.messages.texts().isEmpty()); // nothing is said of it

    // Unlocked while up, and left for the banner: the keyboard goes back at once.
    UserSettings settings;
    w.run().applyUserSettings(settings);
    QCOMPARE(keyboard(), QStringList{"keyboard.release"});
    settings.run.locked = true;
    w.run().applyUserSettings(settings);
    QCOMPARE(keyboard(), QStringList{grab});
    w.key(QEvent::KeyPress, Qt::Key_Escape);
    w.wait(3000ms);
    QCOMPARE(w.form->mode(), ModeHost::Mode::Banner);
    QCOMPARE(keyboard(), QStringList{"keyboard.release"});
    QVERIFY(!w.keyboardGrab.held);

    // An unlocked run never holds it.
    Window unlocked;
    unlocked.start(false);
    QCoreApplication::processEvents();
    QCOMPARE(unlocked.log.calls.filter(QStringLiteral("keyboard.")), QStringList());
}

// While Esc is held in a locked run, a band tells the carer how long is left, and goes when Esc is let go. A
// hold under way when the keyboard changes hands (a program comes in front) counts for nothing.
void TestLockedRun::theCarerHoldingEscSeesTheSecondsLeft()
{
    Window w;
    w.start(true);
    QLabel* band = w.form->findChild<QLabel*>(QStringLiteral("LabelEscHold"));
    QVERIFY(band && !band->isVisible());
    w.key(QEvent::KeyPress, Qt::Key_Escape);
    QVERIFY(band->isVisible());
    QCOMPARE(band->text(), QStringLiteral("Keep holding Esc: the run screen closes in 3 seconds."));
    w.wait(2100ms);
    auto* countdown = w.form->findChild<QTimer*>(QStringLiteral("EscCountdown"));
    QVERIFY(countdown && countdown->isActive());
    QMetaObject::invokeMethod(countdown, "timeout");
    QCOMPARE(band->text(), QStringLiteral("Keep holding Esc: the run screen closes in 1 second."));
    QCOMPARE(band->accessibleName(), band->text());
    w.key(QEvent::KeyRelease, Qt::Key_Escape);
    QVERIFY(!band->isVisible());
    QVERIFY(w.run().isLive());

    // Held again, and then a program comes in front: the hold is over, whatever comes after.
    w.key(QEvent::KeyPress, Qt::Key_Escape);
    QVERIFY(band->isVisible());
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::processEvents();
    QVERIFY(!band->isVisible());
    QApplication::setActiveWindow(w.form.get());
    QCoreApplication::processEvents();
    w.wait(3000ms);
    QVERIFY(w.run().isLive());
}

QTEST_MAIN(TestLockedRun)
#include "tst_lockedrun.moc"
