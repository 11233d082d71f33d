// The two ways of playing a wave file, over recording fakes.
#include "CallLog.h"
#include "FakeSoundOutput.h"
#include "RecordingMessageBoxes.h"
#include "TempProgramFolder.h"
#include "media/Sound.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

// Runs the sound player over a fake output and fake message boxes that write into one shared call
// log, so a test compares what was played, stopped or reported, and in what order. Wave files come
// from a temporary folder made afresh for each run of a test; nothing is really played, and a few
// bytes are enough for a file to count as present. Playing a wave file checks the path first and
// reports a bad one, while cues and queued sounds go straight to the output.
class TestSound : public QObject {
    Q_OBJECT
private slots:
    void loops_data();
    void loops();
    void cueAndQueuedSoundHandOverEvenMissingFiles();
    void missingFileIsReported_data();
    void missingFileIsReported();
    void programCarriesOnAfterAMissingFile();
};

void TestSound::loops_data()
{
    QTest::addColumn<Sound::Loop>("loop");
    QTest::addColumn<bool>("loops");
    QTest::newRow("a repeating sound loops") << Sound::Loop::Repeat << true;
    QTest::newRow("a sound played once does not loop") << Sound::Loop::Once << false;
}

void TestSound::loops()
{
    QFETCH(Sound::Loop, loop);
    QFETCH(bool, loops);
    TempProgramFolder folder;
    const QString wave = folder.write(QStringLiteral("a.wav"), "RIFF");
    CallLog log;
    FakeSoundOutput output(&log);
    RecordingMessageBoxes messages(&log);
    Sound sound(output, messages);

    sound.playWaveFile(wave, loop);
    // The whole log is compared, so a stop or a message beside the one play call would fail too.
    // The Repeat row expects "sound.play.loop " and the path, the Once row "sound.play " and the
    // path.
    QCOMPARE(log.calls,
             (QStringList{(loops ? QStringLiteral("sound.play.loop ") : QStringLiteral("sound.play ")) + wave}));
}

void TestSound::cueAndQueuedSoundHandOverEvenMissingFiles()
{
    // The output is silent for a missing file by itself; there is no message on this path. The cue cuts off
    // what played before it, which a cue that cannot play must not leave going.
    CallLog log;
    FakeSoundOutput output(&log);
    RecordingMessageBoxes messages(&log);
    Sound sound(output, messages);
    sound.playCue(QStringLiteral("/no/such/stop.wav"));
    sound.queueWaveFile(QStringLiteral("/no/such/name.wav"));
    QCOMPARE(log.calls, (QStringList{QStringLiteral("sound.stop"), QStringLiteral("sound.play /no/such/stop.wav"),
                                     QStringLiteral("sound.queue /no/such/name.wav")}));
}

void TestSound::missingFileIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a file that is not there") << QStringLiteral("gone.wav");
    QTest::newRow("a folder") << QStringLiteral("folder.wav");
    QTest::newRow("a hidden file") << QStringLiteral(".hidden.wav");
    QTest::newRow("no path at all") << QString();
}

void TestSound::missingFileIsReported()
{
    QFETCH(QString, name);
    TempProgramFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("folder.wav"));
    // This file does exist and has the same bytes as a playable one: only its hidden name gets it
    // reported.
    folder.write(QStringLiteral(".hidden.wav"), "RIFF");
    // The row without a name keeps a null path, so its message ends right after "file ".
    const QString path = name.isEmpty() ? QString() : folder.file(name);
    CallLog log;
    FakeSoundOutput output(&log);
    RecordingMessageBoxes messages(&log);
    Sound sound(output, messages);

    sound.playWaveFile(path, Sound::Loop::Once);
    // One entry and no more: the output is not called for a path that was reported.
    QCOMPARE(log.calls, QStringList{QStringLiteral("message Could't find file ") + path});
    QCOMPARE(messages.boxes().first().title, QStringLiteral("Tilemate"));
    QVERIFY(!messages.boxes().first().question);
}

void TestSound::programCarriesOnAfterAMissingFile()
{
    TempProgramFolder folder;
    const QString next = folder.write(QStringLiteral("next.wav"), "RIFF");
    CallLog log;
    FakeSoundOutput output(&log);
    RecordingMessageBoxes messages(&log);
    Sound sound(output, messages);

    // Inside a running event loop: the loop must neither be ended nor lose its next event.
    QEventLoop loop;
    bool nextEventRan = false;
    QTimer::singleShot(0, &loop, [&] {
        sound.playWaveFile(folder.file(QStringLiteral("gone.wav")), Sound::Loop::Once);
        QTimer::singleShot(0, &loop, [&] {
            nextEventRan = true;
            sound.playWaveFile(next, Sound::Loop::Once);
            // 7 tells this exit from a plain quit, which returns 0, and from the timeout's -1.
            loop.exit(7);
        });
    });
    // Keeps a lost event from hanging the test. With the loop as its context, the timer dies with
    // it and cannot fire into locals that are gone.
    QTimer::singleShot(5000, &loop, [&] { loop.exit(-1); });
    QCOMPARE(loop.exec(), 7);
    QVERIFY(nextEventRan);
    QCOMPARE(log.calls, (QStringList{QStringLiteral("message Could't find file ") +
                                         folder.file(QStringLiteral("gone.wav")),
                                     QStringLiteral("sound.play ") + next}));
    QVERIFY(!messages.texts().first().contains(QStringLiteral("terminate")));
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
