/*
 * Runs the two readers of desktop files against small files written into a temporary program
 * folder. loadDesktopForRun fills the entry list and settings of AppState, while
 * loadDesktopForEditing fills the pages and controls of EditorDocument and also updates AppState.
 * A file is seven setting lines followed by entries of five lines each. Both readers answer with a
 * LoadReport, whose loaded flag and messages are checked together with the state they leave
 * behind. Several tests give the same file to both readers, because they treat ampersands, missing
 * files and empty desktops differently.
 */
#include "Fifo.h"
#include "TempProgramFolder.h"
#include "document/AppState.h"
#include "document/DesktopFileReaders.h"
#include "document/EditorDocument.h"
#include "document/FileChecks.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace {
// The seven lines are, in order, scan type 1, key 37, rate 3, delay 2, caption size 24, colour 3
// and speech mode 1. All lie within the accepted ranges, so a test that starts its file with them
// gets no message about settings.
const QByteArray Settings = " 1 \r\n 37 \r\n 3 \r\n 2 \r\n 24 \r\n 3 \r\n 1 \r\n";

// Writes one field per line in the order name, phonetic spelling, shortcut, graphic, wave. An
// empty field still takes a line of its own, and a list shorter than five makes an entry that is
// cut off.
QByteArray entryLines(const QStringList& fields)
{
    // Starting from an empty array means an empty list adds nothing to the file.
    QByteArray out;
    for (const QString& f : fields)
        out += f.toUtf8() + "\r\n";
    return out;
}
} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its rows through the _data suffix,
// so the two names of a pair must change together.
class TestDesktopFileLoad : public QObject {
    Q_OBJECT
private slots:
    void missingFiles_data();
    void missingFiles();
    void runReaderFillsTheRunView();
    void editorReaderFillsPagesAndSettings();
    void damagedFiles_data();
    void damagedFiles();
    void onlyAnOrdinaryFileIsRead_data();
    void onlyAnOrdinaryFileIsRead();
    void outOfRangeSettings_data();
    void outOfRangeSettings();
    void moreThanTwentyEntriesUseTheFirstTwenty();
    void fileEndingInsideAnEntryKeepsIt();
    void fileExistsRules_data();
    void fileExistsRules();
};

void TestDesktopFileLoad::missingFiles_data()
{
    // Chooses the reader: true loads for a run, false loads for the editor.
    QTest::addColumn<bool>("forRun");
    QTest::addColumn<int>("missingField"); // 2 shortcut, 3 graphic, 4 wave
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("storedAs"); // "@path" keeps the path as read, "@checkers" the checkerboard
    QTest::addColumn<int>("flag");         // entryProblem (run) or changesNotSaved (editor)

    const QString nl = QStringLiteral("\n");
    // The run reader keeps the dead path and raises entryProblem. The entry name appears in the
    // message with its ampersand already doubled, as it is stored in the run view.
    QTest::newRow("run: missing shortcut is kept and reported")
        << true << 2 << "The Shortcut File /gone/x was not found for entry Tom && Jerry" + nl + " The entry will not be able to launch a program"
        << "@path" << 1;
    QTest::newRow("run: missing graphic becomes the checkerboard")
        << true << 3 << "The Graphic File /gone/x was not found for entry Tom && Jerry" + nl + " The graphic will be substituted with a checkerboard"
        << "@checkers" << 1;
    QTest::newRow("run: missing wave is emptied")
        << true << 4 << "The Wave File /gone/x was not found for entry Tom && Jerry" + nl + " The wave file for this entry was reinitialized"
        << "" << 1;
    // The editor empties the same field that the run keeps, leaves the ampersand single and does
    // not mark the document as changed.
    QTest::newRow("editor: missing shortcut is emptied")
        << false << 2 << "The Shortcut File /gone/x was not found for entry Tom & Jerry" + nl + " The shortcut for this entry was reinitialized"
        << "" << 0;
    // Of the three editor rows this is the one that expects changesNotSaved to be 1.
    QTest::newRow("editor: missing graphic becomes the checkerboard and marks a change")
        << false << 3 << "The Graphic file /gone/x was not found for entry Tom & Jerry" + nl + " The graphic file for this entry was set no graphic"
        << "@checkers" << 1;
    QTest::newRow("editor: missing wave is emptied")
        << false << 4 << "The Wave File /gone/x was not found for entry Tom & Jerry" + nl + " The wave file for this entry was reinitialized"
        << "" << 0;
}

void TestDesktopFileLoad::missingFiles()
{
    QFETCH(bool, forRun);
    QFETCH(int, missingField);
    QFETCH(QString, message);
    QFETCH(QString, storedAs);
    QFETCH(int, flag);
    TempProgramFolder folder;
    // The other files of the entry have to exist, so that the replaced field is the sole cause of
    // a message.
    const QString shortcut = folder.write("tom.desktop", "[Desktop Entry]\n");
    // The checkerboard serves both as a valid graphic for the entries and as the expected
    // substitute for a missing one.
    const QString picture = folder.file("checkers.jpg");
    const QString wave = folder.write("tom.wav", "RIFF");
    QStringList fields{"Tom & Jerry", "", shortcut, picture, wave};
    // The column value is an index into the five fields: 2 replaces the shortcut, 3 the graphic
    // and 4 the wave.
    fields[missingField] = QStringLiteral("/gone/x");
    // The second entry is intact and has an empty wave path, which must not be reported. The exact
    // comparison of messages below depends on that.
    folder.write("desk.swd", Settings + entryLines(fields) + entryLines({"Other", "", shortcut, picture, ""}));

    AppState state;
    DesktopEntry entry;
    LoadReport report;
    if (forRun) {
        report = loadDesktopForRun("desk.swd", folder.path(), state);
        entry = state.runEntries[0];
        QCOMPARE(int(state.entryProblem), flag);
        QCOMPARE(entry.programName, QStringLiteral("Tom && Jerry"));
        // This is the index of the last entry and not a count, so two entries give 1.
        QCOMPARE(state.lastEntryIndex, qint16(1));
    } else {
        EditorDocument doc;
        report = loadDesktopForEditing("desk.swd", folder.path(), doc, state);
        entry = doc.pages[0];
        QCOMPARE(int(state.changesNotSaved), flag);
        QCOMPARE(entry.programName, QStringLiteral("Tom & Jerry"));
        QVERIFY(doc.previewVisible[0]);
    }
    // A missing file named by an entry is reported but does not stop the load.
    QVERIFY(report.loaded);
    QCOMPARE(report.messages, QStringList{message});
    // An empty storedAs falls through both tests and is compared as it stands, which means the
    // field was emptied.
    const QString expected = storedAs == "@path" ? QStringLiteral("/gone/x") : storedAs == "@checkers" ? picture : storedAs;
    const QString stored = missingField == 2 ? entry.shortcutFile : missingField == 3 ? entry.graphicFile : entry.waveFile;
    QCOMPARE(stored, expected);
}

void TestDesktopFileLoad::runReaderFillsTheRunView()
{
    TempProgramFolder folder;
    const QString shortcut = folder.write("a.desktop", "[Desktop Entry]\n");
    folder.write("desk.swd", " 2 \r\n 36 \r\n 3 \r\n 4 \r\n 5 \r\n 1 \r\n 0 \r\n" +
                                 entryLines({"A&B", "Ay", shortcut, "", ""}) +
                                 entryLines({"C", "", shortcut, "", ""}) + entryLines({"D", "", shortcut, "", ""}));
    AppState state;
    // A stale index has to be replaced: the file holds three entries, so 9 must become 2.
    state.lastEntryIndex = 9;
    state.runEntries[5].programName = QStringLiteral("from an earlier run");
    const LoadReport report = loadDesktopForRun("desk.swd", folder.path(), state);
    QVERIFY(report.loaded);
    // The caption size 5 is raised to 8 without a message, unlike a size above the range, which is
    // reported.
    QCOMPARE(report.messages, QStringList());
    QCOMPARE(state.settings(), (ScanSettings{2, 36, 3, 4, 8, 1, 0})); // a caption size below 8 becomes 8
    QCOMPARE(state.lastEntryIndex, qint16(2));
    QCOMPARE(state.entryProblem, qint16(0));
    // The run view doubles the ampersand, so A&B in the file becomes A&&B. The empty graphic and
    // wave stay empty and raise no problem.
    QCOMPARE(state.runEntries[0], (DesktopEntry{"A&&B", "Ay", shortcut, "", ""}));
    QCOMPARE(state.runEntries[2].programName, QStringLiteral("D"));
}

void TestDesktopFileLoad::editorReaderFillsPagesAndSettings()
{
    TempProgramFolder folder;
    const QString shortcut = folder.write("a.desktop", "[Desktop Entry]\n");
    folder.write("desk.swd", " 3 \r\n 45 \r\n 7 \r\n 9 \r\n 30 \r\n 2 \r\n 2 \r\n" +
                                 entryLines({"A&B", "Ay", shortcut, "", ""}) + entryLines({"C", "", shortcut, "", ""}));
    EditorDocument doc;
    // Text left on a page beyond the entries of the file must be gone after the load, which the
    // check of page 5 below proves.
    doc.pages[5].programName = QStringLiteral("left over");
    AppState state;
    // Set beforehand so that the 0 expected below can only come from the load.
    state.changesNotSaved = 1;
    const LoadReport report = loadDesktopForEditing("desk.swd", folder.path(), doc, state);
    QVERIFY(report.loaded);
    QCOMPARE(report.messages, QStringList());
    QCOMPARE(state.desktopFileName, QStringLiteral("desk.swd"));
    QCOMPARE(state.changesNotSaved, qint16(0));
    // The settings reach AppState as well as the controls. Caption size is checked here alone,
    // since it is read from the state and not from a control of the document.
    QCOMPARE(state.settings(), (ScanSettings{3, 45, 7, 9, 30, 2, 2}));
    QCOMPARE(doc.selectedScanType, qint16(3));
    QCOMPARE(doc.selectedKeyIndex, qint16(45));
    QCOMPARE(doc.sliderTime, qint16(7));
    QCOMPARE(doc.sliderStep, qint16(9));
    QCOMPARE(doc.selectedScanColor, qint16(2));
    QCOMPARE(doc.selectedSpeechMode, qint16(2));
    // An empty graphic in the file stays empty. The checkerboard path is put on pages that got no
    // entry, as on page 5.
    QCOMPARE(doc.pages[0], (DesktopEntry{"A&B", "Ay", shortcut, "", ""}));
    QCOMPARE(doc.pages[5], (DesktopEntry{{}, {}, {}, folder.file("checkers.jpg"), {}}));
    // Pages holding nothing but the checkerboard do not count as filled.
    QCOMPARE(doc.filledPageCount(), 2);
}

void TestDesktopFileLoad::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The run must refuse every row, so this column tells only what the editor does.
    QTest::addColumn<bool>("editorLoads");
    QTest::newRow("empty file") << QByteArray()
                                << "The desktop file desk.swd is damaged: it ends before its seven settings." << false;
    // Lines are counted from 1, and the message quotes the line with its surrounding spaces.
    QTest::newRow("a word among the settings")
        << QByteArray(" 1 \r\n 37 \r\n fast \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\nA\r\n\r\n\r\n\r\n\r\n")
        << "The desktop file desk.swd is damaged: line 3 should hold a number but holds \" fast \"." << false;
    // The length 16 is given because the bytes contain zeros; without it the array would end at
    // the first one. The message for this row leaves out the content of the line.
    QTest::newRow("a picture renamed to a desktop file")
        << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01", 16)
        << "The desktop file desk.swd is damaged: line 1 should hold a number."
        << false;
    // Here the readers part: a run needs an entry to show, while the editor can open an empty
    // desktop and go on from there.
    QTest::newRow("settings and no entries cannot run")
        << Settings << "The desktop file desk.swd holds no entries, so there is nothing to run." << true;
    // The text is not a number either, so a message about size shows that the size is judged
    // before the lines are.
    QTest::newRow("a file too large to be a desktop file")
        << QByteArray(2 * 1024 * 1024, 'x') << "The file desk.swd is too large to be a desktop file." << false;
}

void TestDesktopFileLoad::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(bool, editorLoads);
    TempProgramFolder folder;
    folder.write("desk.swd", bytes);

    AppState state;
    state.lastEntryIndex = 4;
    state.scanType = 2;
    const LoadReport run = loadDesktopForRun("desk.swd", folder.path(), state);
    QVERIFY(!run.loaded);
    QCOMPARE(run.messages, QStringList{message});
    // A refused run must leave the earlier index of 4 in place.
    QCOMPARE(state.lastEntryIndex, qint16(4));

    EditorDocument doc;
    AppState editorState;
    const LoadReport edit = loadDesktopForEditing("desk.swd", folder.path(), doc, editorState);
    QCOMPARE(edit.loaded, editorLoads);
    QCOMPARE(edit.messages, editorLoads ? QStringList() : QStringList{message});
    QCOMPARE(doc.filledPageCount(), 0);
    // The file name is stored only when the load succeeds, so a refused file never becomes the
    // current desktop.
    QCOMPARE(editorState.desktopFileName, editorLoads ? QStringLiteral("desk.swd") : QString());
}

void TestDesktopFileLoad::onlyAnOrdinaryFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    // Opening a pipe for reading normally waits for a writer, and here there is none. The kind of
    // file must therefore be found out before it is opened, or the test would hang.
    QTest::newRow("a pipe is refused before anything waits on it") << "fifo" << "It is not an ordinary file";
    QTest::newRow("a device") << "device" << "It is not an ordinary file";
    QTest::newRow("a folder") << "folder" << "It is a folder, not a file";
}

void TestDesktopFileLoad::onlyAnOrdinaryFileIsRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    TempProgramFolder folder;
    QString name = QStringLiteral("desk.swd");
    // Declared outside the branch so that the Fifo object lives through both loads.
    std::unique_ptr<Fifo> fifo;
    if (kind == "fifo") {
        fifo = std::make_unique<Fifo>(folder.file(name));
        // Without this check a pipe that could not be made would show up later as a confusing
        // difference in the message.
        QVERIFY(fifo->made);
    } else if (kind == "device") {
        // Reading this device never reaches an end, so a reader that tried to take it whole would
        // not return.
        name = QStringLiteral("/dev/zero"); // named on the command line
    } else {
        // The folder carries the very name that is asked for, so the name alone cannot give it
        // away.
        QVERIFY(QDir(folder.path()).mkdir(name));
    }
    // Both readers give the same text, with the name as it was passed in and not the full path.
    const QStringList message{QStringLiteral("The desktop file %1 could not be opened:\n%2").arg(name, why)};
    AppState state;
    const LoadReport run = loadDesktopForRun(name, folder.path(), state);
    QVERIFY(!run.loaded);
    QCOMPARE(run.messages, message);
    EditorDocument doc;
    const LoadReport edit = loadDesktopForEditing(name, folder.path(), doc, state);
    QVERIFY(!edit.loaded);
    QCOMPARE(edit.messages, message);
}

void TestDesktopFileLoad::outOfRangeSettings_data()
{
    QTest::addColumn<QByteArray>("settings");
    // Both lists follow the order of the lines in the file, so they can be compared with each
    // other as well.
    QTest::addColumn<QList<int>>("run");    // AppState after the run reader
    QTest::addColumn<QList<int>>("editor"); // scan type, key, rate, delay, caption, colour, speech of the controls
    QTest::addColumn<QString>("runMessage");
    // Scan type and colour fall back to fixed values and not to the nearest bound: type 0 becomes
    // 4, not 1, and colour 7 becomes 0, not 3.
    QTest::newRow("a run that could not scan or show its highlight selects directly in blue")
        << QByteArray(" 0 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 7 \r\n 1 \r\n") << QList<int>{4, 37, 2, 2, 8, 0, 1}
        << QList<int>{4, 37, 2, 2, 8, 0, 1}
        << "Some settings of the desktop file desk.swd are out of range:\n"
           "scan type 0 (1 to 4): Select Directly with a Mouse Click or Touch Screen is used\n"
           "highlight colour 7 (0 to 3): Blue is used";
    // The run keeps 3 and says nothing. The editor's control shows 1 instead, and the editor has
    // to report that change.
    QTest::newRow("speech mode 3 keeps its meaning for the run: the step sound alone")
        << QByteArray(" 2 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 1 \r\n 3 \r\n") << QList<int>{2, 37, 2, 2, 8, 1, 3}
        << QList<int>{2, 37, 2, 2, 8, 1, 1} << QString();
    // Rate, delay and caption size move to the nearest bound: 0 becomes 1, 40 becomes 10 and 500
    // becomes 72. The key has no nearest meaning, so 99 becomes 37, which is Enter.
    QTest::newRow("scan key, rates and a huge caption size are replaced")
        << QByteArray(" 1 \r\n 99 \r\n 0 \r\n 40 \r\n 500 \r\n 0 \r\n 1 \r\n") << QList<int>{1, 37, 1, 10, 72, 0, 1}
        << QList<int>{1, 37, 1, 10, 72, 0, 1}
        << "Some settings of the desktop file desk.swd are out of range:\n"
           "scan key 99 (0 to 45): Enter is used\n"
           "scanning rate 0 seconds (1 to 10): 1 is used\n"
           "step delay 40 seconds (1 to 10): 10 is used\n"
           "caption size 500 (8 to 72): 72 is used";
    // Cut to 16 bits, 65537 would turn into 1, a valid scan type. The range must be checked on the
    // full number before it is narrowed.
    QTest::newRow("numbers beyond 16 bits do not wrap round")
        << QByteArray(" 65537 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n -70000 \r\n 1 \r\n")
        << QList<int>{4, 37, 2, 2, 8, 0, 1} << QList<int>{4, 37, 2, 2, 8, 0, 1}
        << "Some settings of the desktop file desk.swd are out of range:\n"
           "scan type 65537 (1 to 4): Select Directly with a Mouse Click or Touch Screen is used\n"
           "highlight colour -70000 (0 to 3): Blue is used";
}

void TestDesktopFileLoad::outOfRangeSettings()
{
    QFETCH(QByteArray, settings);
    QFETCH(QList<int>, run);
    QFETCH(QList<int>, editor);
    QFETCH(QString, runMessage);
    TempProgramFolder folder;
    // The entries have empty paths, which pass the file check, so any message here is about the
    // settings.
    folder.write("desk.swd", settings + entryLines({"A", "", "", "", ""}) + entryLines({"B", "", "", "", ""}));

    AppState state;
    const LoadReport r = loadDesktopForRun("desk.swd", folder.path(), state);
    QVERIFY(r.loaded);
    QCOMPARE(r.messages, runMessage.isEmpty() ? QStringList() : QStringList{runMessage});
    const ScanSettings s = state.settings();
    // The extra parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators of macro arguments.
    QCOMPARE((QList<int>{s.scanType, s.scanKeyIndex, s.scanRateSeconds, s.stepDelaySeconds, s.captionTextSize,
                         s.scanColor, s.speechMode}),
             run);

    EditorDocument doc;
    AppState es;
    const LoadReport e = loadDesktopForEditing("desk.swd", folder.path(), doc, es);
    QVERIFY(e.loaded);
    QCOMPARE((QList<int>{doc.selectedScanType, doc.selectedKeyIndex, doc.sliderTime, doc.sliderStep,
                         es.captionTextSize, doc.selectedScanColor, doc.selectedSpeechMode}),
             editor);
    // The editor is silent only when it shows the same values as the run and the run had nothing
    // to report. For speech mode 3 the lists differ, so a message is required although runMessage
    // is empty.
    QCOMPARE(e.messages.isEmpty(), editor == run && runMessage.isEmpty());
}

void TestDesktopFileLoad::moreThanTwentyEntriesUseTheFirstTwenty()
{
    TempProgramFolder folder;
    QByteArray bytes = Settings;
    // Makes E0 to E22. The first twenty end at E19, so the last index is 19 and the three beyond
    // it are dropped with a message.
    for (int i = 0; i < 23; ++i)
        bytes += entryLines({QStringLiteral("E%1").arg(i), "", "", "", ""});
    folder.write("desk.swd", bytes);
    AppState state;
    const LoadReport r = loadDesktopForRun("desk.swd", folder.path(), state);
    QVERIFY(r.loaded);
    QCOMPARE(r.messages, QStringList{"The desktop file desk.swd holds 23 entries; only the first 20 are used."});
    QCOMPARE(state.lastEntryIndex, qint16(19));
    QCOMPARE(state.runEntries[19].programName, QStringLiteral("E19"));

    EditorDocument doc;
    AppState es;
    QVERIFY(loadDesktopForEditing("desk.swd", folder.path(), doc, es).loaded);
    // The editor keeps to the same limit of twenty pages.
    QCOMPARE(doc.filledPageCount(), 20);
}

void TestDesktopFileLoad::fileEndingInsideAnEntryKeepsIt()
{
    TempProgramFolder folder;
    const QString shortcut = folder.write("a.desktop", "[Desktop Entry]\n");
    // The second entry has its name line and nothing more, so four of its five lines are missing.
    folder.write("desk.swd", Settings + entryLines({"A", "", shortcut, "", ""}) + entryLines({"Last"}));
    AppState state;
    const LoadReport r = loadDesktopForRun("desk.swd", folder.path(), state);
    QVERIFY2(r.loaded, "the run goes on with what the file holds");
    QCOMPARE(r.messages, QStringList{"The desktop file desk.swd ends in the middle of its entry \"Last\"; "
                                     "the lines missing from that entry were left empty."});
    // The cut-off entry still counts, which makes the last index 1.
    QCOMPARE(state.lastEntryIndex, qint16(1));
    QCOMPARE(state.runEntries[1], (DesktopEntry{"Last", "", "", "", ""}));
    QCOMPARE(state.scanType, qint16(1));

    EditorDocument doc;
    AppState es;
    QVERIFY(loadDesktopForEditing("desk.swd", folder.path(), doc, es).loaded);
    QCOMPARE(doc.pages[1].programName, QStringLiteral("Last"));
    QCOMPARE(doc.selectedScanType, qint16(1));
}

void TestDesktopFileLoad::fileExistsRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    // This rule lets an entry without a graphic or wave load without a complaint.
    QTest::newRow("an empty path passes") << "" << true;
    // The names starting with @ are replaced in the test by paths inside its temporary folder.
    QTest::newRow("an ordinary file") << "@file" << true;
    QTest::newRow("a folder does not count") << "@folder" << false;
    // The file really is created; the dot at the start of its name is what rules it out.
    QTest::newRow("a hidden file does not count") << "@hidden" << false;
    QTest::newRow("a device does not count") << "/dev/zero" << false;
    QTest::newRow("a missing file") << "/no/such/file" << false;
}

void TestDesktopFileLoad::fileExistsRules()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    TempProgramFolder folder;
    QString path = name;
    if (name == "@file")
        path = folder.write("plain.txt", "x");
    else if (name == "@hidden")
        path = folder.write(".hidden", "x");
    else if (name == "@folder")
        path = folder.path();
    QCOMPARE(fileExists(path), exists);
}

// Supplies a main() without a GUI application, so no display is needed. The .moc include that
// follows is required because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestDesktopFileLoad)
#include "tst_desktopfileload.moc"
