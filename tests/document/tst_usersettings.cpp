/*
 * Checks how the user's settings are read from and written to an ini-style file, including files
 * that are damaged, huge or partly someone else's. Reading yields the settings, the keys whose
 * values had to be replaced and a problem text; writing yields an empty string or a message for
 * the user. The tests compare whole UserSettings values, which the toString overload makes legible
 * when they differ. They share one temporary folder, so each test that makes files needs names of
 * its own there. Failed writes are provoked by a folder at the target, a file where a folder
 * should be and a limit on file size, and must leave what was there untouched.
 */
#include "FileSizeLimit.h"
#include "document/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Lets a UserSettings be a column of test data, which addColumn and QFETCH need. It has to stand
// outside any namespace.
Q_DECLARE_METATYPE(UserSettings)

namespace {
// Starts from the defaults and applies the change, so a row names just the values that differ from
// them.
UserSettings with(std::function<void(UserSettings&)> change)
{
    UserSettings s;
    change(s);
    return s;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Every group written out, so a failed comparison of whole settings shows which value differs.
char* toString(const UserSettings& s)
{
    const auto flag = [](bool b) { return b ? "true" : "false"; };
    // QCOMPARE frees the text with delete[], so it has to come from qstrdup and not point into the
    // temporary byte array. Each arg call fills the lowest marker left, so the calls must stay in
    // the order of the numbers; a new value needs both a marker and a call at the matching place.
    return qstrdup(QStringLiteral("input {%1 %2 %3 %4 %5} display {%6 %7 %8 %9 %10 %11} speech {\"%12\" %13 %14} "
                                  "speakPrompts %15 run {%16 %17 %18} language \"%19\"")
                       .arg(s.input.acceptanceMs)
                       .arg(s.input.lockoutMs)
                       .arg(s.input.cycleLimit)
                       .arg(s.input.scanPattern == ScanPattern::Rows ? "rows" : "tiles")
                       .arg(flag(s.input.firstPressStarts))
                       .arg(s.display.highlightBorderPx)
                       .arg(flag(s.display.dimOthers))
                       .arg(flag(s.display.fillTiles))
                       .arg(flag(s.display.fullScreen))
                       .arg(flag(s.display.timingBar))
                       .arg(flag(s.display.selectionFlash))
                       .arg(s.speech.voice)
                       .arg(s.speech.rateWpm)
                       .arg(s.speech.volume)
                       .arg(flag(s.speakPrompts))
                       .arg(flag(s.run.locked))
                       .arg(s.run.returnHoldMs)
                       .arg(flag(s.run.closeOnReturn))
                       .arg(s.language)
                       .toUtf8()
                       .constData());
}

class TestUserSettings : public QObject {
    Q_OBJECT
private slots:
    void defaultsAreTodaysBehaviour();
    void reading_data();
    void reading();
    void roundTripKeepsForeignKeys();
    void hugeValuesOfOtherKeysAreKeptUnread();
    void aFolderInPlaceOfTheFileIsTold();
    void missingFolderIsMade();
    void unwritablePlaceGivesAMessageAndChangesNothing();
    void aFullDiskLeavesTheOldFile();
    void pathFollowsXdgConfigHome();

private:
    // One folder for the whole run, removed with the test object. What a test writes is still
    // there for the tests after it.
    QTemporaryDir m_dir;
};

// These values are also what the other tests mean by UserSettings(). A changed default has to be
// changed here and in the file text expected by hugeValuesOfOtherKeysAreKeptUnread, which spells
// out 160, 100 and tiles.
void TestUserSettings::defaultsAreTodaysBehaviour()
{
    const UserSettings s;
    QCOMPARE(s.input.acceptanceMs, 0);
    QCOMPARE(s.input.lockoutMs, 0);
    QCOMPARE(s.input.cycleLimit, 0);
    QCOMPARE(s.display.highlightBorderPx, 0);
    QVERIFY(s.input.scanPattern == ScanPattern::Tiles);
    QVERIFY(!s.input.firstPressStarts);
    QVERIFY(!s.display.dimOthers && !s.display.fillTiles && !s.display.fullScreen);
    QVERIFY(!s.display.timingBar && !s.display.selectionFlash && !s.speakPrompts);
    // The desktop's language and its voice: en-us on an English desktop.
    QCOMPARE(s.language, QString());
    QCOMPARE(s.speech.voice, QString());
    QCOMPARE(s.speech.rateWpm, 160);
    QCOMPARE(s.speech.volume, 100);
    QVERIFY(!s.run.locked);
    QCOMPARE(s.run.returnHoldMs, 0);
    QVERIFY(!s.run.closeOnReturn);
}

void TestUserSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file"); // "-" for no file at all
    QTest::addColumn<UserSettings>("expected");
    // Names the keys whose value was not taken as it stood, whether clamped or set to the default.
    // The order is fixed and is not that of the file: the row on wrong types has cycleLimit before
    // lockoutMs in its text but after it in this list.
    QTest::addColumn<QStringList>("replaced");

    // Neither a missing nor an empty file counts as a replaced value, so a first start has nothing
    // to report.
    QTest::newRow("a missing file gives the defaults") << QByteArray("-") << UserSettings() << QStringList();
    QTest::newRow("an empty file gives the defaults") << QByteArray() << UserSettings() << QStringList();
    QTest::newRow("every key is read")
        << QByteArray("[input]\nacceptanceMs=500\nlockoutMs=1500\ncycleLimit=3\nscanPattern=rows\n"
                      "firstPressStarts=true\n"
                      "[display]\nhighlightBorderPx=12\ndimOthers=true\nfillTiles=true\nfullScreen=true\n"
                      "timingBar=true\nselectionFlash=true\nlanguage=de\n"
                      "[speech]\nvoice=en-gb\nrateWpm=220\nvolume=150\nspeakPrompts=true\n[run]\nlocked=true\n"
                      "returnHoldMs=2500\ncloseOnReturn=true\n")
        << with([](UserSettings& s) {
               // The values go by position, in the order acceptanceMs, lockoutMs, cycleLimit,
               // scanPattern, firstPressStarts.
               s.input = {500, 1500, 3, ScanPattern::Rows, true};
               s.display = {12, true, true, true, true, true};
               // The file keeps language in [display] and speakPrompts in [speech], though both
               // are fields of UserSettings itself and not of those groups.
               s.language = QStringLiteral("de");
               s.speech = {QStringLiteral("en-gb"), 220, 150};
               s.speakPrompts = true;
               s.run = {true, 2500, true};
           })
        << QStringList();
    QTest::newRow("values above their range are clamped to the top")
        << QByteArray("[input]\nacceptanceMs=99999\nlockoutMs=6000\ncycleLimit=21\n"
                      "[display]\nhighlightBorderPx=41\n[speech]\nrateWpm=1000\nvolume=201\n")
        << with([](UserSettings& s) {
               // 99999 becomes 2000, 6000 becomes 5000 and 21 becomes 20. The last two fields are
               // left out and keep their defaults. Values one above the top, such as 21, 41 and
               // 201, pin the exact end of a range.
               s.input = {2000, 5000, 20};
               s.display.highlightBorderPx = 40;
               s.speech.rateWpm = 450;
               s.speech.volume = 200;
           })
        << QStringList{"input/acceptanceMs", "input/lockoutMs",  "input/cycleLimit",
                       "display/highlightBorderPx", "speech/rateWpm", "speech/volume"};
    QTest::newRow("values below their range are clamped to the bottom")
        << QByteArray("[input]\nacceptanceMs=-1\n[speech]\nrateWpm=10\nvolume=-5\n")
        << with([](UserSettings& s) {
               // acceptanceMs=-1 is clamped to 0, which is the default too, so it is not set here;
               // that it was replaced shows in the list alone.
               s.speech.rateWpm = 80;
               s.speech.volume = 0;
           })
        << QStringList{"input/acceptanceMs", "speech/rateWpm", "speech/volume"};
    // The range has a gap: 0 means off, and otherwise the hold runs from 1000 to 10000. So 400 is
    // raised to 1000 and not dropped to 0.
    QTest::newRow("a return hold is off, or between the shortest and the longest")
        << QByteArray("[run]\nreturnHoldMs=400\n") << with([](UserSettings& s) { s.run.returnHoldMs = 1000; })
        << QStringList{"run/returnHoldMs"};
    QTest::newRow("a return hold above the longest is the longest")
        << QByteArray("[run]\nreturnHoldMs=60000\ncloseOnReturn=perhaps\n")
        << with([](UserSettings& s) { s.run.returnHoldMs = 10000; })
        << QStringList{"run/returnHoldMs", "run/closeOnReturn"};
    // A negative hold goes to 0 and not up to 1000, unlike the 400 above.
    QTest::newRow("a return hold below nothing is off")
        << QByteArray("[run]\nreturnHoldMs=-5\n") << UserSettings() << QStringList{"run/returnHoldMs"};
    // The last two numbers, of 26 digits, do not fit in 64 bits either. Their sign still decides
    // the end they are clamped to: cycleLimit goes to 0, its default, and volume to 200.
    QTest::newRow("a number too large for any integer is clamped, not wrapped")
        << QByteArray("[input]\nlockoutMs=99999999999999999\ncycleLimit=-99999999999999999999999999\n"
                      "[speech]\nvolume=12345678901234567890123456\n")
        << with([](UserSettings& s) {
               s.input.lockoutMs = 5000;
               s.speech.volume = 200;
           })
        << QStringList{"input/lockoutMs", "input/cycleLimit", "speech/volume"};
    // 1e9 is read as a number and then clamped to 2000, so it is reported. 2.5e3 is the whole
    // number 2500, lies within 0 to 5000 and is taken without a report.
    QTest::newRow("a number with an exponent is a number")
        << QByteArray("[input]\nacceptanceMs=1e9\nlockoutMs=2.5e3\n")
        << with([](UserSettings& s) {
               s.input.acceptanceMs = 2000;
               s.input.lockoutMs = 2500;
           })
        << QStringList{"input/acceptanceMs"};
    // QSettings uses the @Variant form for values it serialises and would rebuild the object while
    // reading. Here the text stays text and fails as a number like any other word, which gives the
    // default 0.
    QTest::newRow("a value stored as a serialised object is not a number and is not decoded")
        << QByteArray("[input]\nacceptanceMs=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QImage)\n"
                      "[display]\nhighlightBorderPx=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x4)\n")
        << UserSettings() << QStringList{"input/acceptanceMs", "display/highlightBorderPx"};
    // Two lines for one key are no fault to report: 200 is taken and the list stays empty.
    QTest::newRow("the last of two lines of one key counts")
        << QByteArray("[input]\nacceptanceMs=100\nacceptanceMs=200\n")
        << with([](UserSettings& s) { s.input.acceptanceMs = 200; }) << QStringList();
    // A number must be whole, so 1.5 is refused and not rounded. An empty number is refused as
    // well, and 2 is no flag. These give the default instead of the nearest end of the range.
    QTest::newRow("a value of the wrong type gives the default")
        << QByteArray("[input]\nacceptanceMs=half a second\ncycleLimit=1.5\nlockoutMs=\n"
                      "[display]\nhighlightBorderPx=thick\ndimOthers=maybe\nfullScreen=2\n")
        << UserSettings()
        << QStringList{"input/acceptanceMs", "input/lockoutMs", "input/cycleLimit",
                       "display/highlightBorderPx", "display/dimOthers", "display/fullScreen"};
    QTest::newRow("the scan pattern is tiles or rows in any case; anything else gives tiles")
        << QByteArray("[input]\nscanPattern= Rows \n") << with([](UserSettings& s) {
               s.input.scanPattern = ScanPattern::Rows;
           }) << QStringList();
    // "yes" is not taken as true; the words for a flag are those of the next row.
    QTest::newRow("an unknown scan pattern or a bad new flag gives its default")
        << QByteArray("[input]\nscanPattern=columns\nfirstPressStarts=soon\n[display]\ntimingBar=yes\n"
                      "[speech]\nspeakPrompts=loud\n")
        << UserSettings()
        << QStringList{"input/scanPattern", "input/firstPressStarts", "display/timingBar", "speech/speakPrompts"};
    // fullScreen=False gives the same value as the default, so just the empty list shows that the
    // word was understood.
    QTest::newRow("flags are read as true/false or 1/0 in any case")
        << QByteArray("[display]\ndimOthers=TRUE\nfillTiles=1\nfullScreen=False\n")
        << with([](UserSettings& s) {
               s.display.dimOthers = true;
               s.display.fillTiles = true;
           })
        << QStringList();
    QTest::newRow("spaces around a value are ignored")
        << QByteArray("[input]\nacceptanceMs = 300 \n")
        << with([](UserSettings& s) { s.input.acceptanceMs = 300; }) << QStringList();
    // A slash alone does not make a name a path: this voice is kept letter for letter, while the
    // next row's, which climbs through parent folders, is replaced.
    QTest::newRow("a voice with a variant or a family is kept")
        << QByteArray("[speech]\nvoice=gmw/en-US+f3\n")
        << with([](UserSettings& s) { s.speech.voice = QStringLiteral("gmw/en-US+f3"); }) << QStringList();
    QTest::newRow("a voice name that is a path gives the default voice")
        << QByteArray("[speech]\nvoice=../../../etc/passwd\n") << UserSettings() << QStringList{"speech/voice"};
    // For these two keys empty is a proper value and equals the default, so nothing is reported,
    // unlike the empty number above.
    QTest::newRow("an empty language and voice follow the desktop's language")
        << QByteArray("[display]\nlanguage=\n[speech]\nvoice=\n") << UserSettings() << QStringList();
    QTest::newRow("a language of another form than de, pt_BR or sr-Latn follows the desktop's")
        << QByteArray("[display]\nlanguage=../de\n") << UserSettings() << QStringList{"display/language"};
    // The first line stands before any group and the second in the wrong one. Both are passed over
    // in silence, as keys of others would be.
    QTest::newRow("keys outside their group are not ours")
        << QByteArray("acceptanceMs=700\n[display]\nacceptanceMs=700\n") << UserSettings() << QStringList();
    QTest::newRow("a damaged file gives the defaults")
        << QByteArray("\x00\xff\xfe[[[input\n=\n\x01\x02=\x03\n[input]acceptanceMs\n", 40) << UserSettings()
        << QStringList();
}

void TestUserSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(UserSettings, expected);
    QFETCH(QStringList, replaced);
    const QString path = m_dir.filePath(QStringLiteral("reading/%1.conf").arg(QTest::currentDataTag()));
    if (file != "-") {
        // The row's name becomes part of the path, and one with slashes, such as "true/false or
        // 1/0", stands for nested folders. They have to exist before the file can be opened.
        QDir().mkpath(QFileInfo(path).path());
        // The file closes at the end of this block, which puts its buffered bytes on disk before
        // readUserSettings looks.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    const UserSettingsRead read = readUserSettings(path);
    QCOMPARE(read.settings, expected);
    QCOMPARE(read.replaced, replaced);
}

void TestUserSettings::roundTripKeepsForeignKeys()
{
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.conf"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One group that is not ours and one old value of ours: the first must survive the write,
        // the second must become 750.
        f.write("[autostart]\ndesktop=home.swd\n[input]\nacceptanceMs=100\n");
    }
    const UserSettings s = with([](UserSettings& x) {
        x.input = {750, 2500, 4, ScanPattern::Rows, true};
        // The flags are mixed on purpose, so that two of them exchanged between writing and
        // reading would show. The border of 40, like the rate, volume and return hold below, sits
        // at an end of its range.
        x.display = {40, true, false, true, true, false};
        x.speech = {QStringLiteral("de"), 80, 0};
        x.speakPrompts = true;
        x.run = {true, 10000, true};
        x.language = QStringLiteral("pt_BR");
    });
    QCOMPARE(writeUserSettings(path, s), QString());
    const UserSettingsRead back = readUserSettings(path);
    QCOMPARE(back.settings, s);
    // Values at the ends of their ranges must come back without being counted as clamped.
    QVERIFY(back.replaced.isEmpty());
    QVERIFY2(readAll(path).contains("[autostart]\ndesktop=home.swd"), readAll(path).constData());
}

void TestUserSettings::hugeValuesOfOtherKeysAreKeptUnread()
{
    // Pictures stored by another program: ten values of 320 KB.
    const QString path = m_dir.filePath(QStringLiteral("huge.conf"));
    // The comment line stands before the group, so it also shows that lines which are no keys are
    // kept.
    QByteArray others = "; kept as written\n[pictures]\n";
    for (int i = 0; i < 10; ++i)
        others += "picture" + QByteArray::number(i) + "=@Variant(\\0\\0\\0\\x7f" +
                  QByteArray(320 * 1024, 'A') + ")\n";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[input]\nacceptanceMs=300\n\n" + others + "\n[display]\nfoo = bar\n");
    }
    const UserSettingsRead read = readUserSettings(path);
    QCOMPARE(read.settings.input.acceptanceMs, 300);
    QVERIFY(read.replaced.isEmpty());
    // The ten values come to 3276800 bytes, so a file of over three megabytes must still be read
    // without a complaint.
    QCOMPARE(read.problem, QString());

    UserSettings changed;
    changed.input.acceptanceMs = 450;
    changed.display.dimOthers = true;
    // 300 becomes 450 on its own line. Keys missing from [input] go after it, before the blank
    // line, and those of [display] go after foo = bar, which keeps its spaces. The groups [speech]
    // and [run] are not there yet, so they are added at the end, each after a blank line.
    QCOMPARE(writeUserSettings(path, changed), QString());
    // Every line of others stays as it stood, in its place; ours take their old places or end their group.
    QCOMPARE(readAll(path), "[input]\nacceptanceMs=450\nlockoutMs=0\ncycleLimit=0\nscanPattern=tiles\n"
                            "firstPressStarts=false\n\n" +
                                others +
                                "\n[display]\nfoo = bar\nhighlightBorderPx=0\ndimOthers=true\nfillTiles=false\n"
                                "fullScreen=false\ntimingBar=false\nselectionFlash=false\nlanguage=\n\n[speech]\nvoice=\n"
                                "rateWpm=160\nvolume=100\nspeakPrompts=false\n\n[run]\nlocked=false\nreturnHoldMs=0\n"
                                "closeOnReturn=false\n");
    QCOMPARE(readUserSettings(path).settings, changed);
}

void TestUserSettings::aFolderInPlaceOfTheFileIsTold()
{
    const QString path = m_dir.filePath(QStringLiteral("folder/tilemate.conf"));
    // mkpath makes a folder at the settings file's own name, not just the folders above it.
    QVERIFY(QDir().mkpath(path));
    const UserSettingsRead read = readUserSettings(path);
    QCOMPARE(read.settings, UserSettings());
    // The reason in brackets is the one FileAccess gives for a folder. Reading and writing wrap it
    // in different sentences, and both name the full path so that the user can find the place.
    QCOMPARE(read.problem, QStringLiteral("The settings file %1 could not be read (It is a folder, not a file), so "
                                          "Tilemate uses its defaults.")
                               .arg(path));
    QCOMPARE(writeUserSettings(path, UserSettings()),
             QStringLiteral("The settings could not be saved to %1\n(It is a folder, not a file)\nCheck that this "
                            "folder exists and that you may write to it; the settings shown have not been saved.")
                 .arg(path));
    QVERIFY(QFileInfo(path).isDir());
}

void TestUserSettings::missingFolderIsMade()
{
    // Two levels are missing here, new and tilemate, and writeUserSettings makes both, as happens
    // for a user without any configuration yet.
    const QString path = m_dir.filePath(QStringLiteral("new/tilemate/tilemate.conf"));
    QCOMPARE(writeUserSettings(path, UserSettings()), QString());
    QVERIFY(QFile::exists(path));
    QCOMPARE(readUserSettings(path).settings, UserSettings());
}

void TestUserSettings::unwritablePlaceGivesAMessageAndChangesNothing()
{
    // A file where the folder should be is refused even to root.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    {
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    }
    const QString path = blocker + QStringLiteral("/tilemate.conf");
    UserSettings s;
    s.input.acceptanceMs = 300;
    const QString message = writeUserSettings(path, s);
    // The beginning alone is compared, since the reason that follows depends on how the system
    // refuses.
    QVERIFY(message.startsWith(QStringLiteral("The settings could not be saved to ") + path));
    QCOMPARE(readAll(blocker), QByteArray("not a folder"));
    // The failed write must not show up in a later read: the defaults come back, not the 300 that
    // was to be saved.
    QCOMPARE(readUserSettings(path).settings, UserSettings());
}

void TestUserSettings::aFullDiskLeavesTheOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("full.conf"));
    UserSettings old;
    old.input.acceptanceMs = 100;
    QCOMPARE(writeUserSettings(path, old), QString());
    // Kept as bytes and not as settings, so that even a change of layout in the old file would be
    // noticed.
    const QByteArray before = readAll(path);
    UserSettings s;
    s.input.acceptanceMs = 300;
    // The limit is well below the size of the file: the group line and acceptanceMs=300 take 25
    // bytes, and lockoutMs=0 would bring them to 37. The write therefore breaks off in the third
    // line.
    QVERIFY(inChildWithFileSizeLimit(30, [&] {
        return writeUserSettings(path, s).startsWith(QStringLiteral("The settings could not be saved to ") + path);
    }));
    QCOMPARE(readAll(path), before);
    // The folder also holds what other tests wrote, so the list is narrowed to names beginning
    // with full.conf. A temporary file named after the target would be caught.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.conf*")}, QDir::Files | QDir::Hidden),
             QStringList{"full.conf"});
}

void TestUserSettings::pathFollowsXdgConfigHome()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("cfg")).toUtf8());
    const QString path = defaultUserSettingsPath();
    // Put back before the comparison, which leaves the function when it fails; otherwise later
    // code in this process would see the test's folder.
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(path, m_dir.filePath(QStringLiteral("cfg/tilemate/tilemate.conf")));
}

// A QCoreApplication is enough here, so the tests run without a display.
QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
