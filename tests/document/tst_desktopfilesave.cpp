/*
 * Drives saveDesktopFile with a document, an AppState, a typed name and a folder, then checks the
 * result, the bytes on disk and the state. The typed name is tidied and judged, the filled pages
 * are gathered without gaps, and the file is written with CRLF line ends. A successful save
 * records the new file name and clears changesNotSaved, while the failures tested here leave the
 * state as it was. One test loads its saved file again to show that writer and reader agree.
 */
#include "FileSizeLimit.h"
#include "TempProgramFolder.h"
#include "document/AppState.h"
#include "document/DesktopFileReaders.h"
#include "document/DesktopFileWriter.h"
#include "document/EditorDocument.h"

#include <QDir>
#include <QFile>
#include <QTest>



namespace {
// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike. Where the difference matters, a test has to check existence separately.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the smallest document that can be saved, since fewer than two entries are refused. The
// shortcut and media paths need not exist, because saving does not look for them.
EditorDocument twoPages(const QString& checkers)
{
    EditorDocument doc;
    // The reset also writes to an AppState. This one is thrown away, so the tests begin with a
    // state of their own.
    AppState scratch;
    // Must come before the pages are set, because it blanks the pages.
    resetToBlankDesktop(doc, scratch, checkers);
    doc.pages[0] = {"Drawing", "", "/s/drawing.desktop", "/p/drawing.jpg", "/w/drawing.wav"};
    doc.pages[1] = {"Story Time", "Storee Time", "/s/story.desktop", checkers, ""};
    return doc;
}
} // namespace

class TestDesktopFileSave : public QObject {
    Q_OBJECT
private slots:
    void savesSettingsFromTheControlsAndFilledPages();
    void fileNameRule_data();
    void fileNameRule();
    void fewerThanTwoEntriesKeepsThePanelOpen();
    void gapsBetweenPagesCloseInTheFile();
    void twentyPagesMakeOneHundredAndSevenLines();
    void unwritableFolderChangesNothing();
    void failedSaveLeavesTheOldFileWhole();
    void lineBreaks_data();
    void lineBreaks();
};

void TestDesktopFileSave::savesSettingsFromTheControlsAndFilledPages()
{
    TempProgramFolder folder;
    EditorDocument doc = twoPages(folder.file("checkers.jpg"));
    doc.selectedScanType = 1;
    doc.selectedKeyIndex = 37;
    doc.sliderTime = 3;
    doc.sliderStep = 2;
    doc.selectedScanColor = 3;
    doc.selectedSpeechMode = 1;
    AppState state;
    // The caption size written to the file comes from the state, whereas the scan type, key, rate
    // and delay come from the controls.
    state.captionTextSize = 24;
    state.scanColor = 2; // saving writes the colour and speech mode from the options, not from here
    state.speechMode = 0;
    state.changesNotSaved = 1;

    const SaveResult r = saveDesktopFile(doc, state, QStringLiteral("mydesk"), folder.path());
    QCOMPARE(r.outcome, SaveResult::Outcome::Saved);
    QCOMPARE(r.message, QString());
    // The box gets the name with its extension, as the file is really called.
    QCOMPARE(r.boxText, QStringLiteral("mydesk.swd"));
    // The 24 is from the state, while the colour 3 and speech mode 1 are from the controls. Empty
    // fields remain as empty lines, which keeps each entry at five lines.
    const QByteArray expected = " 1 \r\n 37 \r\n 3 \r\n 2 \r\n 24 \r\n 3 \r\n 1 \r\n"
                                "Drawing\r\n\r\n/s/drawing.desktop\r\n/p/drawing.jpg\r\n/w/drawing.wav\r\n"
                                "Story Time\r\nStoree Time\r\n/s/story.desktop\r\n" +
                                folder.file("checkers.jpg").toUtf8() + "\r\n\r\n";
    QCOMPARE(readAll(folder.file("mydesk.swd")), expected);
    QCOMPARE(state.desktopFileName, QStringLiteral("mydesk.swd"));
    QCOMPARE(state.changesNotSaved, qint16(0));
    // Saving copies scan type, key, rate and delay from the controls into the state, but the state
    // keeps its own colour 2 and speech mode 0.
    QCOMPARE(state.settings(), (ScanSettings{1, 37, 3, 2, 24, 2, 0}));
}

void TestDesktopFileSave::fileNameRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxText");
    using O = SaveResult::Outcome;
    // Only the ends are trimmed; the space inside the name stays.
    QTest::newRow("spaces around the name are removed and the extension added")
        << "  my desk  " << int(O::Saved) << "" << "my desk.swd";
    QTest::newRow("a name ending in the extension is kept") << "games.swd" << int(O::Saved) << "" << "games.swd";
    // The extension is compared with regard to case, so .SWD does not count as present.
    QTest::newRow("the extension in capitals gets a second one") << "games.SWD" << int(O::Saved) << "" << "games.SWD.swd";
    // This name also starts with a dot, yet it gets the shorter message, so the bare extension is
    // judged before the rule on leading dots.
    QTest::newRow("the extension alone is not valid") << ".swd" << int(O::NameNotValid) << "Filename not valid" << ".swd";
    // After trimming nothing is left, and the box is emptied as well.
    QTest::newRow("spaces only need a name") << "    " << int(O::NameRequired) << "Filename required" << "";
    QTest::newRow("nothing typed needs a name") << "" << int(O::NameRequired) << "Filename required" << "";
    // The name put into this text already has its extension, so sub/desk is reported as
    // sub/desk.swd.
    const QString refused = QStringLiteral("The name \"%1\" cannot be used for a desktop file.\n"
                                           "Type a name without any of these characters: \\ / : * ? \" < > |");
    QTest::newRow("a folder separator is refused") << "sub/desk" << int(O::NameRefused) << refused.arg("sub/desk.swd")
                                                   << "sub/desk.swd";
    // The name starts with a dot too, but the message is the one about characters, so that rule is
    // applied first.
    QTest::newRow("a way out of the folder is refused")
        << "../desk.swd" << int(O::NameRefused) << refused.arg("../desk.swd") << "../desk.swd";
    QTest::newRow("a backslash is refused") << "a\\b" << int(O::NameRefused) << refused.arg("a\\b.swd") << "a\\b.swd";
    // A tab is refused with the same text, although the characters listed there do not include it.
    QTest::newRow("a control character is refused")
        << "a\tb" << int(O::NameRefused) << refused.arg("a\tb.swd") << "a\tb.swd";
    // Three typed dots and the dot of the extension make four in the file name.
    QTest::newRow("dots inside a name do no harm") << "Wait..." << int(O::Saved) << "" << "Wait....swd";
    QTest::newRow("a name starting with a dot would be hidden from every list")
        << ".hidden" << int(O::NameRefused)
        << "The name \".hidden.swd\" starts with a dot, which would hide the desktop file from every list.\n"
           "Type a name that does not start with a dot."
        << ".hidden.swd";
    // The extension is added first, so two dots become ...swd, and the rule on leading dots then
    // refuses it.
    QTest::newRow("two dots alone start with a dot too")
        << ".." << int(O::NameRefused)
        << "The name \"...swd\" starts with a dot, which would hide the desktop file from every list.\n"
           "Type a name that does not start with a dot."
        << "...swd";
}

void TestDesktopFileSave::fileNameRule()
{
    QFETCH(QString, typed);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QFETCH(QString, boxText);
    TempProgramFolder folder;
    // The subfolder has to exist. Otherwise sub/desk would fail for want of a folder, and the
    // check for an empty subfolder would prove nothing.
    QDir(folder.path()).mkdir("sub");
    EditorDocument doc = twoPages(folder.file("checkers.jpg"));
    AppState state;
    state.changesNotSaved = 1;

    const SaveResult r = saveDesktopFile(doc, state, typed, folder.path());
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.message, message);
    QCOMPARE(r.boxText, boxText);
    // A bad name does not ask for the panel to stay open; having too few entries does.
    QVERIFY(!r.panelStaysOpen);
    const QStringList written = QDir(folder.path()).entryList({"*.swd", "*.SWD"}, QDir::Files);
    if (r.outcome == SaveResult::Outcome::Saved) {
        // The box must show exactly the name that is on disk, and no second file may appear.
        QCOMPARE(written, QStringList{boxText});
        QCOMPARE(state.changesNotSaved, qint16(0));
    } else {
        QVERIFY(written.isEmpty());
        QVERIFY(QDir(folder.path() + "/sub").entryList(QDir::Files).isEmpty());
        // Looks beside the program folder, where ../desk.swd would have landed.
        QVERIFY(!QFile::exists(folder.path() + "/../desk.swd"));
        // A refused name must leave the document marked as unsaved and without a file name.
        QCOMPARE(state.changesNotSaved, qint16(1));
        QCOMPARE(state.desktopFileName, QString());
    }
}

void TestDesktopFileSave::fewerThanTwoEntriesKeepsThePanelOpen()
{
    TempProgramFolder folder;
    EditorDocument doc = twoPages(folder.file("checkers.jpg"));
    // A default entry has no name or paths, which leaves one filled page and so one too few.
    doc.pages[1] = {};
    AppState state;
    const SaveResult r = saveDesktopFile(doc, state, QStringLiteral("  one  "), folder.path());
    QCOMPARE(r.outcome, SaveResult::Outcome::TooFewEntries);
    QCOMPARE(r.message, QStringLiteral("File must contain at least two entries"));
    QVERIFY(r.panelStaysOpen);
    // The box text comes back exactly as typed, spaces included, and not trimmed as in a save.
    QCOMPARE(r.boxText, QStringLiteral("  one  "));
    QVERIFY(QDir(folder.path()).entryList({"*.swd"}).isEmpty());
}

void TestDesktopFileSave::gapsBetweenPagesCloseInTheFile()
{
    TempProgramFolder folder;
    const QString checkers = folder.file("checkers.jpg");
    EditorDocument doc;
    AppState state;
    resetToBlankDesktop(doc, state, checkers);
    // The shortcut is a real file because the desktop is loaded again below, where a missing one
    // would be emptied and reported.
    const QString shortcut = folder.write("app.desktop", "[Desktop Entry]\n");
    doc.pages[0] = {"Zero", "", shortcut, checkers, ""};
    doc.pages[3] = {"Three", "Tree", shortcut, checkers, ""};
    // The empty graphic must come back empty and not as the checkerboard.
    doc.pages[7] = {"Seven", "", shortcut, "", ""};
    QCOMPARE(saveDesktopFile(doc, state, "gaps", folder.path()).outcome, SaveResult::Outcome::Saved);
    // Seven settings and three entries of five lines make 22. Unfilled pages between them write
    // nothing.
    QCOMPARE(readAll(folder.file("gaps.swd")).count("\r\n"), 7 + 15);

    EditorDocument loaded;
    AppState state2;
    const LoadReport report = loadDesktopForEditing("gaps.swd", folder.path(), loaded, state2);
    QVERIFY(report.loaded);
    QCOMPARE(report.messages, QStringList());
    QCOMPARE(loaded.pages[0], doc.pages[0]);
    // Pages 0, 3 and 7 return as pages 0, 1 and 2: their order is kept but their positions are
    // not.
    QCOMPARE(loaded.pages[1], doc.pages[3]);
    QCOMPARE(loaded.pages[2], doc.pages[7]);
    QCOMPARE(loaded.pages[3], (DesktopEntry{{}, {}, {}, checkers, {}}));
    QCOMPARE(loaded.filledPageCount(), 3);
}

void TestDesktopFileSave::twentyPagesMakeOneHundredAndSevenLines()
{
    TempProgramFolder folder;
    EditorDocument doc;
    AppState state;
    resetToBlankDesktop(doc, state, folder.file("checkers.jpg"));
    // A name alone is enough to make a page count as filled.
    for (int i = 0; i < 20; ++i)
        doc.pages[i].programName = QStringLiteral("Entry %1").arg(i);
    QCOMPARE(saveDesktopFile(doc, state, "full", folder.path()).outcome, SaveResult::Outcome::Saved);
    const QByteArray bytes = readAll(folder.file("full.swd"));
    // Seven settings and twenty entries of five lines: 7 + 100 = 107.
    QCOMPARE(bytes.count("\r\n"), 107);
    QVERIFY(bytes.endsWith("\r\n"));
}

void TestDesktopFileSave::unwritableFolderChangesNothing()
{
    TempProgramFolder folder;
    // A folder that is really a file cannot be written into, not even by an administrator.
    const QString notAFolder = folder.write("plain-file", "x");
    EditorDocument doc = twoPages(folder.file("checkers.jpg"));
    // A copy taken before the save, so that the pages can be compared afterwards.
    const EditorDocument before = doc;
    AppState state;
    state.changesNotSaved = 1;
    state.desktopFileName = QStringLiteral("earlier.swd");
    state.scanType = 2;
    const SaveResult r = saveDesktopFile(doc, state, "desk", notAFolder);
    QCOMPARE(r.outcome, SaveResult::Outcome::WriteFailed);
    // Only the beginning and end of the message are fixed. The reason between them may differ from
    // system to system.
    QVERIFY2(r.message.startsWith("The desktop file desk.swd could not be saved:\n"), qPrintable(r.message));
    QVERIFY(r.message.endsWith("\nNothing was changed on disk."));
    QCOMPARE(state.changesNotSaved, qint16(1));
    QCOMPARE(state.desktopFileName, QStringLiteral("earlier.swd"));
    // The state keeps its scan type of 2, so settings from the controls may be copied into it only
    // after the write has worked.
    QCOMPARE(state.scanType, qint16(2));
    QCOMPARE(doc.pages, before.pages);
    QCOMPARE(readAll(notAFolder), QByteArray("x"));
}

void TestDesktopFileSave::failedSaveLeavesTheOldFileWhole()
{
    TempProgramFolder folder;
    // A complete desktop file with two entries, so any change to it shows up in the byte
    // comparison below.
    const QByteArray old = " 1 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\nA\r\n\r\n\r\n\r\n\r\nB\r\n\r\n\r\n\r\n\r\n";
    folder.write("desk.swd", old);
    const EditorDocument doc = twoPages(folder.file("checkers.jpg"));

    // The write stopped part-way, as a full disk would stop it.
    QVERIFY(inChildWithFileSizeLimit(20, [&] {
        // The state belongs to the lambda, so what happened to it must be judged inside. The
        // single bool it returns joins the outcome, both ends of the message and the unsaved mark.
        AppState state;
        state.changesNotSaved = 1;
        const SaveResult r = saveDesktopFile(doc, state, "desk", folder.path());
        // The failure is reported and the document keeps its changes.
        return r.outcome == SaveResult::Outcome::WriteFailed &&
               r.message.startsWith("The desktop file desk.swd could not be saved:\n") &&
               r.message.endsWith("\nNothing was changed on disk.") && state.changesNotSaved == 1;
    }));
    // The old bytes survive only if the new content is not written straight over the existing
    // file.
    QCOMPARE(readAll(folder.file("desk.swd")), old);
    // Hidden files are listed too, so a temporary file left behind by the broken write would be
    // noticed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"checkers.jpg", "desk.swd"}));
}

// The line-break tests are defined below this point. That works because the class above already
// declares them, which is enough for main() and the moc output.
QTEST_GUILESS_MAIN(TestDesktopFileSave)
#include "tst_desktopfilesave.moc"

void TestDesktopFileSave::lineBreaks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QByteArray>("firstEntry"); // empty: nothing may be written
    // The pair of characters gives one space, not two.
    QTest::newRow("a break inside a name becomes one space")
        << "Story\r\nTime" << "" << "/s/a.desktop" << QByteArray("Story Time\r\n\r\n/s/a.desktop\r\n");
    // Breaks at either end are dropped without leaving a space behind.
    QTest::newRow("breaks at the ends of a spelling go")
        << "Paint" << "\nPaynt\r" << "/s/a.desktop" << QByteArray("Paint\r\nPaynt\r\n/s/a.desktop\r\n");
    QTest::newRow("a run of breaks inside becomes one space")
        << "A\n\n\rB" << "" << "/s/a.desktop" << QByteArray("A B\r\n\r\n/s/a.desktop\r\n");
    // A name can lose a break and still be readable, but a changed path would point to a different
    // file, so the save is refused instead.
    QTest::newRow("a path with a break is refused whole") << "Paint" << "" << "/s/a\nb.desktop" << QByteArray();
}

void TestDesktopFileSave::lineBreaks()
{
    QFETCH(QString, name);
    QFETCH(QString, spelling);
    QFETCH(QString, shortcut);
    QFETCH(QByteArray, firstEntry);
    TempProgramFolder folder;
    EditorDocument doc = twoPages(folder.file("checkers.jpg"));
    doc.pages[0].programName = name;
    doc.pages[0].phoneticSpelling = spelling;
    doc.pages[0].shortcutFile = shortcut;
    AppState state;
    state.changesNotSaved = 1;
    const SaveResult r = saveDesktopFile(doc, state, QStringLiteral("desk"), folder.path());
    const QByteArray bytes = readAll(folder.file("desk.swd"));
    // An empty firstEntry marks the row that must be refused; the checks for a saved file are
    // skipped by the return.
    if (firstEntry.isEmpty()) {
        QCOMPARE(r.outcome, SaveResult::Outcome::PathHasLineBreak);
        QCOMPARE(r.message, QStringLiteral("The desktop file cannot be saved: the shortcut of the entry Paint names "
                                           "a file whose name holds a line break, which a desktop file cannot "
                                           "store.\nClear it and choose a file whose name has no line break."));
        // Checked separately because readAll gives the same empty array for a missing file and an
        // empty one.
        QVERIFY(!QFile::exists(folder.file("desk.swd")));
        QCOMPARE(state.changesNotSaved, qint16(1));
        return;
    }
    QCOMPARE(r.outcome, SaveResult::Outcome::Saved);
    // The line end in front ties the match to the start of a line, right after the last setting.
    QVERIFY(bytes.contains("\r\n" + firstEntry));
    // Every line of the file is one field: 7 settings and two entries of five.
    QCOMPARE(bytes.count("\r\n"), 17);
    // With 17 pairs counted above, equal totals for the single characters prove that no stray CR
    // or LF got into a field.
    QCOMPARE(bytes.count('\r'), 17);
    QCOMPARE(bytes.count('\n'), 17);
}
