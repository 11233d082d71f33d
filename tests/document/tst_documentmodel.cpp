/*
 * Checks the starting values that the editor and the readers build on. KeyCodeTable turns a key
 * index into a caption and a code, but only after fill() has been called. resetToBlankDesktop
 * clears an EditorDocument and an AppState together, and a new AppState holds nothing but zeros
 * and empty text.
 */
#include "document/AppState.h"
#include "document/EditorDocument.h"
#include "document/KeyCodeTable.h"

#include <QTest>

class TestDocumentModel : public QObject {
    Q_OBJECT
private slots:
    void keyCodeTableRows_data();
    void keyCodeTableRows();
    void keyCodeTableIsEmptyUntilFilled();
    void blankDesktopHasTheDefaults();
    void resetAfterARunGivesCaptionSizeEight();
    void appStateStartsEmpty();
};

void TestDocumentModel::keyCodeTableRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("code");
    // The digits run from row 0 to 9 with the code 48 + row, so row 9 gives 57.
    QTest::newRow("row 0 is the digit 0") << 0 << "0" << 48;
    QTest::newRow("row 9 is the digit 9") << 9 << "9" << 57;
    // The letters fill rows 10 to 35 with the code 65 + (row - 10), so row 35 gives 90. The order
    // of rows matters because desktop files store the row number and not the code.
    QTest::newRow("row 10 is the letter A") << 10 << "A" << 65;
    QTest::newRow("row 35 is the letter Z") << 35 << "Z" << 90;
    QTest::newRow("row 36 is Space") << 36 << "Space Key" << 32;
    QTest::newRow("row 37 is Enter") << 37 << "Enter" << 13;
    QTest::newRow("row 38 is Tab") << 38 << "Tab" << 9;
    QTest::newRow("row 39 is Shift") << 39 << "Shift" << 16;
    QTest::newRow("row 40 is Backspace") << 40 << "Backspace" << 8;
    QTest::newRow("row 41 is Left Arrow") << 41 << "Left Arrow" << 37;
    QTest::newRow("row 42 is Right Arrow") << 42 << "Right Arrow" << 39;
    QTest::newRow("row 43 is Up Arrow") << 43 << "Up Arrow" << 38;
    QTest::newRow("row 44 is Down Arrow") << 44 << "Down Arrow" << 40;
    // The last row is a mouse click, and its -1 cannot be mistaken for one of the key codes above.
    QTest::newRow("row 45 is a click") << 45 << "Left Click" << -1;
}

void TestDocumentModel::keyCodeTableRows()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(int, code);
    KeyCodeTable table;
    // Without this call the lookups below would find an empty table.
    table.fill();
    QCOMPARE(table.caption(row), caption);
    QCOMPARE(int(table.code(row)), code);
}

void TestDocumentModel::keyCodeTableIsEmptyUntilFilled()
{
    KeyCodeTable table;
    QVERIFY(!table.isFilled());
    // Before filling, the row for Enter gives 0 and not its code 13.
    QCOMPARE(int(table.code(37)), 0);
    table.fill();
    QVERIFY(table.isFilled());
    // Row 46 is just past the end and -1 just before the start. Both give an empty caption.
    QCOMPARE(table.caption(46), QString());
    QCOMPARE(table.caption(-1), QString());
}

void TestDocumentModel::blankDesktopHasTheDefaults()
{
    EditorDocument doc;
    // The values set here differ from the defaults, so the checks below show that the reset really
    // replaces them.
    doc.pages[4].programName = QStringLiteral("Old");
    doc.previewVisible[2] = true;
    AppState state;
    state.desktopFileName = QStringLiteral("old.swd");
    state.currentEntry = 6;
    state.changesNotSaved = 1;
    resetToBlankDesktop(doc, state, QStringLiteral("/prog/checkers.jpg"));

    // Every page now holds the checkerboard path, yet none counts as filled.
    QCOMPARE(doc.filledPageCount(), 0);
    QCOMPARE(doc.selectedScanType, qint16(ScanType::DirectClick));
    // Row 37 of the key table is Enter.
    QCOMPARE(doc.selectedKeyIndex, qint16(37));
    QCOMPARE(doc.sliderTime, qint16(2));
    QCOMPARE(doc.sliderStep, qint16(2));
    QCOMPARE(doc.selectedScanColor, qint16(ScanColor::Blue));
    QCOMPARE(doc.selectedSpeechMode, qint16(SpeechMode::SynthesizeWhenNoWave));
    for (const DesktopEntry& page : doc.pages)
        QCOMPARE(page, (DesktopEntry{{}, {}, {}, QStringLiteral("/prog/checkers.jpg"), {}}));
    QVERIFY2(doc.previewVisible[2], "a reset does not change a preview's visibility");
    QCOMPARE(state.captionTextSize, qint16(8));
    QCOMPARE(state.desktopFileName, QString());
    QCOMPARE(state.currentEntry, qint16(0));
    QCOMPARE(state.changesNotSaved, qint16(0));
}

void TestDocumentModel::resetAfterARunGivesCaptionSizeEight()
{
    EditorDocument doc;
    AppState state;
    // The size left by a run must not carry over into a new desktop.
    state.captionTextSize = 30;
    resetToBlankDesktop(doc, state, QStringLiteral("/p/checkers.jpg"));
    QCOMPARE(state.captionTextSize, qint16(8));
}

void TestDocumentModel::appStateStartsEmpty()
{
    const AppState state;
    // Scan type 0 lies outside the range 1 to 4 that the readers accept, so a fresh state has no
    // usable settings until a load or a reset and save supplies them.
    QCOMPARE(state.settings(), (ScanSettings{0, 0, 0, 0, 0, 0, 0}));
    // A desktop with a single entry would also have the last index 0, so this value does not tell
    // whether anything is loaded.
    QCOMPARE(state.lastEntryIndex, qint16(0));
    // Index 19 is the last of the twenty places that the run reader can fill.
    QCOMPARE(state.runEntries[19], DesktopEntry{});
    QVERIFY(state.desktopFileName.isEmpty());
}

QTEST_GUILESS_MAIN(TestDocumentModel)
#include "tst_documentmodel.moc"
