// What is heard when the highlight lands on an entry, and the editor's test of one page.
#include "CallLog.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechSynth.h"
#include "RecordingMessageBoxes.h"
#include "TempProgramFolder.h"
#include "document/AppState.h"
#include "document/DesktopFileFormat.h"
#include "document/DesktopFileReaders.h"
#include "media/AuditoryCues.h"
#include "media/Sound.h"
#include "platform/ProgramFolder.h"

#include <QTest>

namespace {
// One program folder with its sounds, and fakes that write to a single log, so the order of sound,
// speech and messages can be compared as one list. Members are built in the order written: the log
// must stand above the fakes that take its address, and output and messages above the sound made
// from them.
struct Fixture {
    TempProgramFolder folder;
    CallLog log;
    FakeSoundOutput output{&log};
    FakeSpeechSynth speech{&log};
    RecordingMessageBoxes messages{&log};
    Sound sound{output, messages};
    ProgramFolder programFolder{folder.path()};
    // Four bytes are enough content here: the tests compare the paths that reach the fake output,
    // and what counts is whether the file exists.
    QString stopWav = folder.write(QStringLiteral("stop.wav"), "RIFF");
    QString movementWav = folder.write(QStringLiteral("movement.wav"), "RIFF");
    QString entryWav = folder.write(QStringLiteral("hello.wav"), "RIFF");

    // Remembers which files were already reported. It lives as long as the fixture, so several
    // announcements in one test behave like one run.
    MissingSounds missing{messages};

    void announce(AppState& state) { announceCurrentEntry(state, sound, speech, programFolder, missing); }
};

// Which of the two optional fields an entry has. The program name is set in every case.
enum class Kind { Wave, Phonetic, Neither, WaveAndPhonetic };

// The spelling "paynt" differs from the name "Paint" so that the log shows which of the two was
// spoken. The wave path is ignored for the kinds without a wave, so callers can pass it
// regardless.
DesktopEntry entryOf(Kind kind, const QString& wave)
{
    DesktopEntry e;
    e.programName = QStringLiteral("Paint");
    if (kind == Kind::Phonetic || kind == Kind::WaveAndPhonetic)
        e.phoneticSpelling = QStringLiteral("paynt");
    if (kind == Kind::Wave || kind == Kind::WaveAndPhonetic)
        e.waveFile = wave;
    return e;
}
} // namespace

// Each test function makes its own Fixture, so no row sees another's files or log. The data
// functions run without one and cannot know the temporary paths; they use capital placeholders
// that the test swaps for real paths. Whole logs are compared, so a call too many fails just as a
// lacking one does.
class TestAuditoryCues : public QObject {
    Q_OBJECT
private slots:
    void announcement_data();
    void announcement();
    void announcesTheCurrentEntryOnly();
    void rowAnnouncement_data();
    void rowAnnouncement();
    void ampersandsAreDoubledInRunMode();
    void missingWaveDuringARunIsReportedOnceAndScanningGoesOn_data();
    void missingWaveDuringARunIsReportedOnceAndScanningGoesOn();
    void missingStepSoundIsSilent();
    void editorTest_data();
    void editorTest();
};

void TestAuditoryCues::announcement_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("heard"); // "STOP", "MOVE" and "WAVE" stand for the three files; a step sound
    // stops what played before it, and what comes after it is queued to follow it
    const QStringList none;
    // The kind travels as an int to match the column's type; the test casts it back.
    auto row = [](const char* name, int mode, Kind kind, const QStringList& heard) {
        QTest::newRow(name) << mode << int(kind) << heard;
    };
    row("wave files: an entry's wave is played after the step sound", 0, Kind::Wave,
        {"sound.stop", "sound.play STOP", "sound.queue WAVE"});
    row("wave files: a phonetic spelling is never spoken, the movement sound plays", 0, Kind::Phonetic,
        {"sound.stop", "sound.play STOP", "sound.queue MOVE"});
    row("wave files: an entry with neither gets the movement sound", 0, Kind::Neither,
        {"sound.stop", "sound.play STOP", "sound.queue MOVE"});
    // The entry has a spelling as well, so this row also shows that the wave wins over it.
    row("synthesize: the wave plays after the step sound and nothing is spoken", 1, Kind::WaveAndPhonetic,
        {"sound.stop", "sound.play STOP", "sound.queue WAVE"});
    row("synthesize: the phonetic spelling is spoken", 1, Kind::Phonetic,
        {"sound.stop", "sound.play STOP", "speech.after paynt"});
    row("synthesize: without a spelling the name is spoken", 1, Kind::Neither,
        {"sound.stop", "sound.play STOP", "speech.after Paint"});
    row("no speech: a wave entry is silent, no step sound either", 2, Kind::Wave, none);
    row("no speech: a spelled entry is silent", 2, Kind::Phonetic, none);
    row("no speech: a bare entry is silent", 2, Kind::Neither, none);
    // The entry has both a wave and a spelling, yet neither is used: outside modes 0 to 2 only the
    // step sound is left.
    row("an unknown mode 3 gives the step sound alone", 3, Kind::WaveAndPhonetic, {"sound.stop", "sound.play STOP"});
    row("a negative mode gives the step sound alone", -1, Kind::Neither, {"sound.stop", "sound.play STOP"});
}

void TestAuditoryCues::announcement()
{
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(QStringList, heard);
    Fixture f;
    AppState state;
    state.speechMode = qint16(mode);
    state.runEntries[0] = entryOf(Kind(kind), f.entryWav);
    state.lastEntryIndex = 0;
    f.announce(state);
    // The replacement is case-sensitive, so "STOP" becomes the path while the call name
    // "sound.stop" stays as it is.
    heard.replaceInStrings(QStringLiteral("STOP"), f.stopWav);
    heard.replaceInStrings(QStringLiteral("MOVE"), f.movementWav);
    heard.replaceInStrings(QStringLiteral("WAVE"), f.entryWav);
    QCOMPARE(f.log.calls, heard);
}

void TestAuditoryCues::announcesTheCurrentEntryOnly()
{
    Fixture f;
    AppState state;
    state.speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);
    for (int i = 0; i < 3; ++i)
        state.runEntries[i].programName = QStringLiteral("Entry %1").arg(i);
    // Three entries exist, but only the current one may be heard. Going from 2 back to 0 also
    // shows that the order of visits does not matter, and "Entry 1" must not turn up in the log.
    state.lastEntryIndex = 2;
    state.currentEntry = 2;
    f.announce(state);
    state.currentEntry = 0;
    f.announce(state);
    QCOMPARE(f.log.calls, (QStringList{"sound.stop", "sound.play " + f.stopWav, "speech.after Entry 2",
                                       "sound.stop", "sound.play " + f.stopWav, "speech.after Entry 0"}));
}

void TestAuditoryCues::rowAnnouncement_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("heard");
    // The row is spoken as one text joined with commas: entry 5 has no spelling and gives its
    // name, entry 6 gives "paynt" instead of "Paint", and entry 7 gives its name.
    QTest::newRow("synthesize: the row's names in order, spellings where given, its waves not played")
        << 1 << QStringList{"sound.stop", "sound.play STOP", "speech.after Music, paynt, Story"};
    // The movement sound is queued once for the whole row, not once for each of its three entries,
    // and the wave of entry 5 is not used.
    QTest::newRow("wave files: the movement sound, nothing spoken") << 0 << QStringList{"sound.stop", "sound.play STOP", "sound.queue MOVE"};
    QTest::newRow("no speech: silence") << 2 << QStringList();
}

void TestAuditoryCues::rowAnnouncement()
{
    QFETCH(int, mode);
    QFETCH(QStringList, heard);
    Fixture f;
    AppState state;
    state.speechMode = qint16(mode);
    state.runEntries[4].programName = QStringLiteral("Drawing"); // the row before
    // This entry has a real wave, so playing it by mistake would show up as a call with its path.
    state.runEntries[5] = entryOf(Kind::Wave, f.entryWav);
    state.runEntries[5].programName = QStringLiteral("Music");
    state.runEntries[6] = entryOf(Kind::Phonetic, f.entryWav);
    state.runEntries[7].programName = QStringLiteral("Story");
    // Named like entry 4 before the row, so that a range one too long at either end would be
    // heard. Both bounds passed below, 5 and 7, belong to the row.
    state.runEntries[8].programName = QStringLiteral("Beyond the last entry");
    state.lastEntryIndex = 7;
    announceRow(state, 5, 7, f.sound, f.speech, f.programFolder, f.missing);
    heard.replaceInStrings(QStringLiteral("STOP"), f.stopWav);
    heard.replaceInStrings(QStringLiteral("MOVE"), f.movementWav);
    QCOMPARE(f.log.calls, heard);
}

void TestAuditoryCues::ampersandsAreDoubledInRunMode()
{
    // Through the run reader, as a run loads it: the caption form is what gets spoken.
    Fixture f;
    DesktopFile file;
    file.settings.speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);
    DesktopEntry tom;
    tom.programName = QStringLiteral("Tom & Jerry");
    DesktopEntry rock;
    rock.programName = QStringLiteral("Rock&Roll");
    file.entries = {tom, rock};
    // Written by the real format writer and read back by the run loader, since it is on this path
    // that "Tom & Jerry" becomes "Tom && Jerry". Entries set directly in the state would skip that
    // step.
    f.folder.write(QStringLiteral("amp.swd"), DesktopFileFormat::write(file));
    AppState state;
    QVERIFY(loadDesktopForRun(QStringLiteral("amp.swd"), f.folder.path(), state).loaded);
    // Only the announcements below are to be compared, so anything logged up to here is dropped.
    f.log.calls.clear();

    f.announce(state);
    state.currentEntry = 1;
    f.announce(state);
    QCOMPARE(f.log.calls, (QStringList{"sound.stop", "sound.play " + f.stopWav, "speech.after Tom && Jerry",
                                       "sound.stop", "sound.play " + f.stopWav, "speech.after Rock&&Roll"}));
}

void TestAuditoryCues::missingWaveDuringARunIsReportedOnceAndScanningGoesOn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("movementGone");
    // Two rounds over two entries make four announcements, each opening with the stop and the step
    // sound. The message about the wave belongs to the first of them alone; when entry 0 comes
    // round again, its fallback is used without a word.
    QTest::addColumn<QStringList>("heard"); // two rounds over entry 0 (its wave deleted) and entry 1 (none)
    const QString gone = QStringLiteral("message Could't find file WAVE");
    QTest::newRow("wave files: the deleted wave falls back to the movement sound")
        << 0 << false
        << QStringList{"sound.stop", "sound.play STOP", gone, "sound.queue MOVE", "sound.stop", "sound.play STOP", "sound.queue MOVE",
                       "sound.stop", "sound.play STOP", "sound.queue MOVE", "sound.stop", "sound.play STOP", "sound.queue MOVE"};
    // Both files are reported within the first announcement, the wave and then the movement sound
    // it falls back to. The other three hold just the step sound, with no second message for
    // either file.
    QTest::newRow("wave files: without the movement sound too, scanning goes on in silence")
        << 0 << true
        << QStringList{"sound.stop", "sound.play STOP", gone, "message Could't find file MOVE", "sound.stop", "sound.play STOP",
                       "sound.stop", "sound.play STOP", "sound.stop", "sound.play STOP"};
    // The movement sound is deleted here too, but no message names it: in this mode the fallback
    // is speech, so that file is not asked for.
    QTest::newRow("synthesize: the deleted wave falls back to the spoken name")
        << 1 << true
        << QStringList{"sound.stop", "sound.play STOP", gone, "speech.after Paint", "sound.stop", "sound.play STOP",
                       "speech.after Paint", "sound.stop", "sound.play STOP", "speech.after Paint",
                       "sound.stop", "sound.play STOP", "speech.after Paint"};
}

void TestAuditoryCues::missingWaveDuringARunIsReportedOnceAndScanningGoesOn()
{
    QFETCH(int, mode);
    QFETCH(bool, movementGone);
    QFETCH(QStringList, heard);
    Fixture f;
    AppState state;
    state.speechMode = qint16(mode);
    state.runEntries[0] = entryOf(Kind::Wave, f.entryWav);
    state.runEntries[1] = entryOf(Kind::Neither, QString());
    state.lastEntryIndex = 1;
    // Deleted only after the entry has taken the path, so the entry still names a wave that is no
    // longer there.
    QFile::remove(f.entryWav);
    if (movementGone)
        QFile::remove(f.movementWav);
    for (int round = 0; round < 2; ++round)
        for (qint16 i = 0; i <= 1; ++i) {
            // The same MissingSounds serves all four announcements, which is what keeps the second
            // round free of messages.
            state.currentEntry = i;
            f.announce(state);
        }
    QStringList expected;
    // Each call is taken by value because replace changes the string in place.
    for (QString call : heard)
        expected << call.replace("STOP", f.stopWav).replace("MOVE", f.movementWav).replace("WAVE", f.entryWav);
    QCOMPARE(f.log.calls, expected);

    // A new run reports again.
    f.missing.forget();
    // Cleared so that the message found below can only come from the announcement after forget(),
    // not from the first round.
    f.log.calls.clear();
    state.currentEntry = 0;
    f.announce(state);
    QVERIFY(f.log.calls.contains("message Could't find file " + f.entryWav));
}

void TestAuditoryCues::missingStepSoundIsSilent()
{
    // The step sound goes to the output without a check; the output makes a missing file silent, and what
    // played before is stopped all the same.
    Fixture f;
    QFile::remove(f.stopWav);
    AppState state;
    state.speechMode = qint16(SpeechMode::WaveFiles);
    state.runEntries[0] = entryOf(Kind::Wave, f.entryWav);
    f.announce(state);
    QCOMPARE(f.log.calls, (QStringList{"sound.stop", "sound.play " + f.stopWav, "sound.queue " + f.entryWav}));
    // Unlike an entry's lost wave, a lost step sound brings up no message box.
    QVERIFY(f.messages.boxes().isEmpty());
}

void TestAuditoryCues::editorTest_data()
{
    QTest::addColumn<QString>("wave");
    QTest::addColumn<QString>("phonetic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("an empty page has nothing to play")
        << QString() << QString() << QString() << QStringList{"message Nothing to play"};
    // The page has all three fields filled in, so the row shows that the wave goes before both
    // spelling and name.
    QTest::newRow("a page's wave file plays, without step or movement sound")
        << QStringLiteral("WAVE") << QStringLiteral("paynt") << QStringLiteral("Paint")
        << QStringList{"sound.play WAVE"};
    QTest::newRow("the phonetic spelling is spoken without stopping speech first")
        << QString() << QStringLiteral("paynt") << QStringLiteral("Paint")
        << QStringList{"speech.speak paynt"};
    // The ampersand stays single here, while the run reader doubles it: the page is spoken from
    // its own text.
    QTest::newRow("a page with only a name speaks the name exactly as typed")
        << QString() << QString() << QStringLiteral("Tom & Jerry") << QStringList{"speech.speak Tom & Jerry"};
    QTest::newRow("a page with only a spelling speaks it")
        << QString() << QStringLiteral("paynt") << QString() << QStringList{"speech.speak paynt"};
    // The page has a name, but it is not spoken. The editor's test reports the lost wave and stops
    // there, while a run would fall back.
    QTest::newRow("a page's wave that is gone is reported")
        << QStringLiteral("/no/such/hello.wav") << QString() << QStringLiteral("Paint")
        << QStringList{"message Could't find file /no/such/hello.wav"};
}

void TestAuditoryCues::editorTest()
{
    QFETCH(QString, wave);
    QFETCH(QString, phonetic);
    QFETCH(QString, name);
    QFETCH(QStringList, heard);
    Fixture f;
    DesktopEntry page;
    // Only the exact placeholder is swapped for the real file. The path that does not exist goes
    // through unchanged and so appears as written in the expected message.
    page.waveFile = wave == QLatin1String("WAVE") ? f.entryWav : wave;
    page.phoneticSpelling = phonetic;
    page.programName = name;
    // The speech mode of the desktop plays no part in the test.
    testAuditoryPlayback(page, f.sound, f.speech, f.messages);
    heard.replaceInStrings(QStringLiteral("WAVE"), f.entryWav);
    QCOMPARE(f.log.calls, heard);
    // The log compared above already fixes how many messages appear; this adds the title, which
    // the expected calls do not hold. With no boxes the loop checks nothing.
    for (const RecordingMessageBoxes::Box& box : f.messages.boxes())
        QCOMPARE(box.title, QStringLiteral("Tilemate"));
}

QTEST_GUILESS_MAIN(TestAuditoryCues)
#include "tst_auditorycues.moc"
