/*
 * Checks the text format of desktop files in both directions: the exact bytes that write() gives,
 * and what parse() makes of those bytes and of looser input. The layout is seven number lines,
 * then five text lines for each entry, with an empty field still taking up its line. parse() hands
 * back the seven values and the entries together with a problem code, the number of the faulty
 * line and how many lines the last entry had. The tests share only a constant example, so they can
 * run in any order.
 */
#include "document/DesktopFileFormat.h"
#include "document/TextCodec.h"

#include <QTest>

namespace {
// Fields are given by position: program name, phonetic spelling, shortcut, graphic, wave file. The
// first entry lacks the spelling and the second lacks the sound, so an empty field is covered both
// in the middle of an entry and at the very end of the file.
DesktopFile workedExample()
{
    DesktopFile file;
    file.settings = {1, 37, 3, 2, 24, 3, 1};
    file.entries = {{"Drawing", "", "C:\\Shortcuts\\Drawing.lnk", "C:\\Pictures\\drawing.jpg", "C:\\Sounds\\drawing.wav"},
                    {"Story Time", "Storee Time", "C:\\Shortcuts\\Story Time.lnk", "C:\\Tiles\\checkers.jpg", ""}};
    return file;
}

// Written out by hand instead of being produced by write(), so a mistake made alike in writing and
// reading still shows. Numbers have a space on each side, text lines have none added.
const QByteArray workedExampleBytes = " 1 \r\n"
                                      " 37 \r\n"
                                      " 3 \r\n"
                                      " 2 \r\n"
                                      " 24 \r\n"
                                      " 3 \r\n"
                                      " 1 \r\n"
                                      "Drawing\r\n"
                                      "\r\n"
                                      "C:\\Shortcuts\\Drawing.lnk\r\n"
                                      "C:\\Pictures\\drawing.jpg\r\n"
                                      "C:\\Sounds\\drawing.wav\r\n"
                                      "Story Time\r\n"
                                      "Storee Time\r\n"
                                      "C:\\Shortcuts\\Story Time.lnk\r\n"
                                      "C:\\Tiles\\checkers.jpg\r\n"
                                      "\r\n";
} // namespace

class TestDesktopFileFormat : public QObject {
    Q_OBJECT
private slots:
    void writesTheWorkedExampleByteForByte();
    void numberLines_data();
    void numberLines();
    void textLinesAreKeptExactly();
    void writesUtf8AndReadsWindows1252_data();
    void writesUtf8AndReadsWindows1252();
    void oneHandEditedLineKeepsTheOthersUtf8();
    void lineEnds_data();
    void lineEnds();
    void settingsProblems_data();
    void settingsProblems();
    void entryShapes_data();
    void entryShapes();
};

void TestDesktopFileFormat::writesTheWorkedExampleByteForByte()
{
    QCOMPARE(DesktopFileFormat::write(workedExample()), workedExampleBytes);
    // Seven settings and two entries of five lines: 7 + 2 * 5 = 17. This guards the hand-written
    // bytes themselves.
    QCOMPARE(workedExampleBytes.count("\r\n"), 17);

    const DesktopFileFormat::Parsed parsed = DesktopFileFormat::parse(workedExampleBytes);
    QCOMPARE(parsed.problem, DesktopFileFormat::Parsed::Problem::None);
    QCOMPARE(parsed.values, (std::array<qint64, 7>{1, 37, 3, 2, 24, 3, 1}));
    QCOMPARE(parsed.entries, workedExample().entries);
}

void TestDesktopFileFormat::numberLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("value");
    QTest::newRow("one space each side") << QByteArray(" 1 ") << qint64(1);
    QTest::newRow("two digits") << QByteArray(" 37 ") << qint64(37);
    QTest::newRow("read without spaces") << QByteArray("37") << qint64(37);
    QTest::newRow("read with tabs and extra spaces") << QByteArray("\t  72   ") << qint64(72);
}

void TestDesktopFileFormat::numberLines()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, value);
    QByteArray bytes;
    // The same line fills all seven places, so every setting is read from that spelling, and with
    // nothing after them the file has no entries.
    for (int i = 0; i < 7; ++i)
        bytes += line + "\r\n";
    const auto parsed = DesktopFileFormat::parse(bytes);
    QCOMPARE(parsed.problem, DesktopFileFormat::Parsed::Problem::None);
    for (qint64 v : parsed.values)
        QCOMPARE(v, value);

    DesktopFile file;
    file.settings = {1, 37, 10, 2, 72, 0, 2};
    const QByteArray written = DesktopFileFormat::write(file);
    QVERIFY(written.startsWith(" 1 \r\n 37 \r\n 10 \r\n 2 \r\n 72 \r\n 0 \r\n 2 \r\n"));
    QCOMPARE(written.size(), 5 + 6 + 6 + 5 + 6 + 5 + 5);
}

// Text lines, unlike number lines, are not trimmed, and quotes, commas and ampersands are neither
// escaped nor treated as separators. Only a line end closes a field.
void TestDesktopFileFormat::textLinesAreKeptExactly()
{
    DesktopFile file;
    file.entries = {{"  Tom & \"Jerry\", the game ", "", "/a,b/c.desktop", "", ""}};
    const QByteArray bytes = DesktopFileFormat::write(file);
    // The leading line end belongs to the last setting. After the shortcut come three: its own,
    // then one each for the empty graphic and wave file.
    QVERIFY(bytes.contains("\r\n  Tom & \"Jerry\", the game \r\n\r\n/a,b/c.desktop\r\n\r\n\r\n"));
    QCOMPARE(DesktopFileFormat::parse(bytes).entries, file.entries);
}

void TestDesktopFileFormat::writesUtf8AndReadsWindows1252_data()
{
    QTest::addColumn<QByteArray>("nameBytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("UTF-8 is read as UTF-8") << QByteArray("Caf\xc3\xa9 \xe2\x82\xac") << QString::fromUtf8("Café €");
    // The byte e9 followed by a space is not valid UTF-8, so the line is read as Windows-1252,
    // where 80 is the euro sign and 93 and 94 are the curly quotes.
    QTest::newRow("Windows-1252 letters and the euro sign")
        << QByteArray("Caf\xe9 \x80 \x93x\x94") << QString::fromUtf8("Café € “x”");
    QTest::newRow("UTF-8 byte-order mark is dropped") << QByteArray("\xef\xbb\xbfZ") << QStringLiteral("Z");
}

void TestDesktopFileFormat::writesUtf8AndReadsWindows1252()
{
    QFETCH(QByteArray, nameBytes);
    QFETCH(QString, name);
    // This row cannot go through the common path below, which puts the name after the settings. It
    // checks the mark in front of a setting and then the decoder directly.
    if (nameBytes.startsWith("\xef\xbb\xbf")) {
        // The mark can only stand at the very start of a file.
        const QByteArray bytes = "\xef\xbb\xbf 4 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\n";
        // If the mark were kept, the first line would not be a number and the value 4 could not
        // come out.
        QCOMPARE(DesktopFileFormat::parse(bytes).values[0], qint64(4));
        QCOMPARE(TextCodec::decode(nameBytes), name);
        return;
    }
    // The name's own line end and four empty lines complete exactly one entry.
    const QByteArray bytes = " 4 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\n" + nameBytes + "\r\n\r\n\r\n\r\n\r\n";
    const auto parsed = DesktopFileFormat::parse(bytes);
    QCOMPARE(parsed.entries.size(), 1);
    QCOMPARE(parsed.entries.first().programName, name);

    DesktopFile file;
    file.entries = {{name, "", "", "", ""}};
    // Whatever encoding the name was read from, it is written as UTF-8.
    QVERIFY(DesktopFileFormat::write(file).contains(name.toUtf8() + "\r\n"));
}

// A file written by the program, then one field typed in by hand in a Western-European editor.
void TestDesktopFileFormat::oneHandEditedLineKeepsTheOthersUtf8()
{
    // The spelling line holds Windows-1252 bytes (e7 and 80) between lines in UTF-8, so the
    // encoding has to be decided line by line. Decided once for the whole file, that single line
    // would garble the name and the shortcut. The last line also ends in a bare line feed after CR
    // LF elsewhere.
    const QByteArray bytes = " 4 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\n"
                             "Caf\xc3\xa9\r\nGar\xe7on \x80\r\n/a/caf\xc3\xa9.desktop\r\n\r\n\xef\xbb\xbfx.wav\n";
    const auto parsed = DesktopFileFormat::parse(bytes);
    QCOMPARE(parsed.entries.size(), 1);
    const DesktopEntry& e = parsed.entries.first();
    QCOMPARE(e.programName, QString::fromUtf8("Café"));
    QCOMPARE(e.phoneticSpelling, QString::fromUtf8("Garçon €"));
    QCOMPARE(e.shortcutFile, QString::fromUtf8("/a/café.desktop"));
    // A byte-order mark counts only at the start of the file; inside it is a character of the field.
    QCOMPARE(e.waveFile, QChar(0xFEFF) + QStringLiteral("x.wav"));

    // Saved again, every line is UTF-8.
    DesktopFile file;
    file.entries = parsed.entries;
    const QByteArray saved = DesktopFileFormat::write(file);
    // The hand-typed line has changed bytes: e7 became c3 a7, and 80 became e2 82 ac. Its
    // neighbours are the same as before.
    QVERIFY(saved.contains("Caf\xc3\xa9\r\nGar\xc3\xa7on \xe2\x82\xac\r\n/a/caf\xc3\xa9.desktop\r\n"));
    QCOMPARE(DesktopFileFormat::parse(saved).entries, parsed.entries);
}

// The last column is the number of lines the last entry really had. It is 5 for a complete entry
// and also when there are no entries, so a smaller number means a file that was cut short.
void TestDesktopFileFormat::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("lastEntryLines");
    const QByteArray settings = " 1 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\n";
    QTest::newRow("last line without its line end is still read")
        << settings + "A\r\n\r\n/s\r\n/g\r\n/w" << 1 << 5;
    QTest::newRow("line feeds alone end lines") << QByteArray("1\n37\n2\n2\n8\n0\n1\nA\n\n/s\n/g\n\n") << 1 << 5;
    QTest::newRow("carriage returns alone end lines") << QByteArray("1\r37\r2\r2\r8\r0\r1\rA\r\r/s\r/g\r\r") << 1 << 5;
    // The fifth line of A is empty and complete; the one line end after it would start a second
    // entry, but an empty line with nothing behind it must not count.
    QTest::newRow("a stray line end at the end is no entry") << settings + "A\r\n\r\n/s\r\n/g\r\n\r\n\r\n" << 1 << 5;
    // B has its name and nothing more, giving two entries with 1 line in the last.
    QTest::newRow("a file ending after a program name keeps it") << settings + "A\r\n\r\n/s\r\n/g\r\n\r\nB\r\n" << 2 << 1;
    QTest::newRow("no entries") << settings << 0 << 5;
}

void TestDesktopFileFormat::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    QFETCH(int, lastEntryLines);
    const auto parsed = DesktopFileFormat::parse(bytes);
    QCOMPARE(parsed.problem, DesktopFileFormat::Parsed::Problem::None);
    QCOMPARE(parsed.entries.size(), entries);
    QCOMPARE(parsed.lastEntryLines, lastEntryLines);
    // first() needs a list that is not empty, and one row has no entries. The first entry is the
    // one checked because every other row begins with A.
    if (entries > 0) {
        QCOMPARE(parsed.entries.first().programName, QStringLiteral("A"));
        QCOMPARE(parsed.entries.first().shortcutFile, QStringLiteral("/s"));
        QCOMPARE(parsed.entries.first().graphicFile, QStringLiteral("/g"));
    }
}

// Line numbers count from 1, and 0 means that no single line is to blame, as when the file ends
// too early.
void TestDesktopFileFormat::settingsProblems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The problem code travels as an int, a type QTest can store and print without registration.
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("badLine");
    using P = DesktopFileFormat::Parsed::Problem;
    QTest::newRow("empty file") << QByteArray() << int(P::SettingsIncomplete) << 0;
    QTest::newRow("ends inside the settings") << QByteArray(" 1 \r\n 37 \r\n 2 \r\n") << int(P::SettingsIncomplete) << 0;
    QTest::newRow("a word where a number belongs")
        << QByteArray(" 1 \r\n 37 \r\n two \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\n") << int(P::SettingNotNumber) << 3;
    // The empty line is not skipped: it counts as setting 2 and is refused there.
    QTest::newRow("an empty setting line") << QByteArray(" 1 \r\n\r\n 2 \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\n")
                                            << int(P::SettingNotNumber) << 2;
    QTest::newRow("binary bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(P::SettingNotNumber) << 1;
}

void TestDesktopFileFormat::settingsProblems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, problem);
    QFETCH(int, badLine);
    const auto parsed = DesktopFileFormat::parse(bytes);
    QCOMPARE(int(parsed.problem), problem);
    QCOMPARE(parsed.badLine, badLine);
    QVERIFY(parsed.entries.isEmpty());
}

void TestDesktopFileFormat::entryShapes_data()
{
    QTest::addColumn<int>("entryCount");
    QTest::newRow("two entries") << 2;
    QTest::newRow("twenty entries") << 20;
    // The parser itself sets no limit at twenty; it returns every entry it finds.
    QTest::newRow("twenty-one entries are all parsed") << 21;
}

void TestDesktopFileFormat::entryShapes()
{
    QFETCH(int, entryCount);
    DesktopFile file;
    // Names and shortcuts carry the index, so a swapped, lost or shifted entry makes the final
    // comparison fail.
    for (int i = 0; i < entryCount; ++i)
        file.entries.append({QStringLiteral("E%1").arg(i), {}, QStringLiteral("/s%1").arg(i), {}, {}});
    const QByteArray bytes = DesktopFileFormat::write(file);
    // For 21 entries this is 7 + 5 * 21 = 112 line ends, empty fields included.
    QCOMPARE(bytes.count("\r\n"), 7 + 5 * entryCount);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(DesktopFileFormat::parse(bytes).entries, file.entries);
}

// Nothing here opens a window, so the tests run on a core application and need no display.
QTEST_GUILESS_MAIN(TestDesktopFileFormat)
#include "tst_desktopfileformat.moc"
