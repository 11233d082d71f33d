// The autostart entry that starts a desktop file at login, read back as the session would read it.
#include "FileSizeLimit.h"
#include "platform/LoginStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <glib.h>

namespace {
// What a session starts from the entry, through GLib's own reader and argument splitter.
QStringList argumentsAsGLibReadsThem(const QString& entryPath)
{
    GKeyFile* file = g_key_file_new();
    QStringList out;
    // A file that cannot be read leaves the list empty, and the key file is still freed at the
    // end.
    if (g_key_file_load_from_file(file, QFile::encodeName(entryPath).constData(), G_KEY_FILE_NONE, nullptr)) {
        // Reading the value as a string undoes the key file's own escapes. The quoting of the
        // command line is a second layer, which g_shell_parse_argv takes off below, so a backslash
        // in a name has to survive both.
        gchar* exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr);
        // The launcher turns "%%" into "%" before it splits the line.
        const QByteArray expanded = QByteArray(exec).replace("%%", "%");
        g_free(exec);
        gchar** argv = nullptr;
        // The splitter removes quotes but expands no variables or commands. On an error, such as a
        // quote left open, it hands out no vector, so freeing belongs inside this branch.
        if (g_shell_parse_argv(expanded.constData(), nullptr, &argv, nullptr)) {
            for (gchar** a = argv; *a; ++a)
                out << QString::fromUtf8(*a);
            g_strfreev(argv);
        }
    }
    g_key_file_free(file);
    return out;
}

// What the entry starts as this program reads it back; "(nothing)" when it starts nothing.
QStringList started(const QString& entryPath)
{
    // An empty optional becomes "(nothing)", which keeps it apart from an empty list, the result
    // for a command line that cannot be read.
    return LoginStart::startedCommand(entryPath).value_or(QStringList{"(nothing)"});
}

// The program whose absence makes the session skip the entry.
QString tryExecAsGLibReadsIt(const QString& entryPath)
{
    GKeyFile* file = g_key_file_new();
    QString out;
    if (g_key_file_load_from_file(file, QFile::encodeName(entryPath).constData(), G_KEY_FILE_NONE, nullptr)) {
        gchar* value = g_key_file_get_string(file, "Desktop Entry", "TryExec", nullptr);
        // TryExec holds a plain path and not a command line, so it is neither split nor unquoted.
        // A missing key gives null, which both fromUtf8 and g_free accept.
        out = QString::fromUtf8(value);
        g_free(value);
    }
    g_key_file_free(file);
    return out;
}

// A program that is there: an entry whose TryExec names a missing one starts nothing.
QString program()
{
    return QCoreApplication::applicationFilePath();
}
} // namespace

// Each test works in a temporary folder of its own, so the real autostart entry is not touched.
// LoginStart::write and LoginStart::remove return an empty text on success and otherwise the
// message for the user, which is why so many checks compare with QString().
class TestLoginStart : public QObject {
    Q_OBJECT
private slots:
    void theEntryStartsExactlyThatFile_data();
    void theEntryStartsExactlyThatFile();
    void clearingRemovesTheEntry();
    void aRefusedFolderIsToldAndTheOldEntryStays();
    void aFullDiskIsToldAndTheOldEntryStays();
    void whatAnEntryStartsIsReadBack();
};

void TestLoginStart::theEntryStartsExactlyThatFile_data()
{
    QTest::addColumn<QString>("executable"); // made in a scratch folder
    QTest::addColumn<QString>("desktopFile");
    QTest::newRow("a plain path") << "bin/tilemate" << "/home/ann/.local/share/tilemate/three.swd";
    QTest::newRow("blanks and a quote in the name")
        << "bin/tilemate" << "/home/ann/my files/Ann's \"big\" desktop.swd";
    // The program's folder has a blank in its name too, so the quoting is tested for the first
    // argument as well as for the last.
    QTest::newRow("dollar, backquote and backslash are not expanded")
        << "tile mate/tilemate" << "/home/ann/$HOME `id` back\\slash.swd";
    // "%f" and "%u" are field codes that a launcher replaces. To come through as text, each
    // percent sign has to be doubled in the entry, "100%%" for "100%", and the launcher halves it
    // again.
    QTest::newRow("a percent sign is not a field code") << "bin/tilemate" << "/home/ann/100% %f %u.swd";
    QTest::newRow("letters beyond ASCII") << "bin/tilemate" << "/home/zoë/Bücher ünd Spiele.swd";
}

void TestLoginStart::theEntryStartsExactlyThatFile()
{
    QFETCH(QString, executable);
    QFETCH(QString, desktopFile);
    QTemporaryDir dir;
    // The relative path from the row is replaced by the full one in the scratch folder, and this
    // is what the entry has to name.
    executable = dir.filePath(executable);
    QVERIFY(QDir().mkpath(QFileInfo(executable).path()));
    QFile made(executable);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.write("#!/bin/sh\n");
    made.close();
    // The file must be there and executable, because an entry whose TryExec cannot be run counts
    // as starting nothing.
    QVERIFY(made.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The folders "config/autostart" do not exist yet, so write() has to make them itself.
    const QString entry = dir.filePath(QStringLiteral("config/autostart/tilemate.desktop"));
    QCOMPARE(LoginStart::write(entry, executable, desktopFile), QString());

    QProcess validate;
    // The tool from the desktop's own utilities has to be installed, or the wait fails. It must
    // print nothing and exit with 0.
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY(validate.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(validate.readAll()), QString());
    QCOMPARE(validate.exitCode(), 0);

    // The entry is read by GLib and by the program's own reader. A mistake that write() and
    // startedCommand() had in common would show up in the first of the two.
    QCOMPARE(argumentsAsGLibReadsThem(entry), QStringList({executable, "--run", desktopFile}));
    QCOMPARE(started(entry), QStringList({executable, "--run", desktopFile}));
    QCOMPARE(tryExecAsGLibReadsIt(entry), executable);
    // Once the program is removed, the entry starts nothing.
    QVERIFY(QFile::remove(executable));
    QCOMPARE(started(entry), QStringList{"(nothing)"});}

void TestLoginStart::clearingRemovesTheEntry()
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("tilemate.desktop"));
    QCOMPARE(LoginStart::write(entry, program(), QStringLiteral("/a/b.swd")), QString());
    QVERIFY(QFile::exists(entry));
    QCOMPARE(LoginStart::remove(entry), QString());
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(started(entry), QStringList{"(nothing)"});
    // Nothing to remove is not a failure.
    QCOMPARE(LoginStart::remove(entry), QString());
}

void TestLoginStart::aRefusedFolderIsToldAndTheOldEntryStays()
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("autostart/tilemate.desktop"));
    QCOMPARE(LoginStart::write(entry, program(), QStringLiteral("/a/old.swd")), QString());
    // The entry's place taken by a folder: refused even to root, and the file in it is left alone.
    const QString blocked = dir.filePath(QStringLiteral("autostart/tilemate.desktop/x"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("other"))));
    // This folder sits exactly where the entry would go, so the entry cannot take its place.
    const QString asFolder = dir.filePath(QStringLiteral("other/tilemate.desktop"));
    QVERIFY(QDir().mkpath(asFolder));
    const QString problem = LoginStart::write(asFolder, program(), QStringLiteral("/a/new.swd"));
    // The message gives only the name of the desktop file but the full path of the entry, with the
    // reason in parentheses after it.
    QVERIFY2(problem.startsWith(QStringLiteral("Tilemate could not set new.swd to start at login, because it could "
                                               "not write ") + asFolder + QStringLiteral(" (")),
             qPrintable(problem));
    QVERIFY(problem.endsWith(QStringLiteral(").\nCheck that you may write to this folder; nothing was changed.")));
    // Here the existing entry, a file, would have to serve as a folder, so this write fails too,
    // and the next line shows that the entry still starts old.swd.
    QVERIFY(!LoginStart::write(blocked, program(), QStringLiteral("/a/new.swd")).isEmpty());
    QCOMPARE(started(entry), QStringList({program(), "--run", "/a/old.swd"}));
    QVERIFY(!LoginStart::remove(asFolder).isEmpty());
}

void TestLoginStart::aFullDiskIsToldAndTheOldEntryStays()
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("autostart/tilemate.desktop"));
    QCOMPARE(LoginStart::write(entry, program(), QStringLiteral("/a/old.swd")), QString());
    QFile old(entry);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The bytes are kept, so that the comparison at the end would also notice an entry that was
    // cut short or only partly changed.
    const QByteArray before = old.readAll();
    old.close();
    // Room for part of an entry only.
    QVERIFY(inChildWithFileSizeLimit(40, [&] {
        const QString problem =
            LoginStart::write(entry, program(), QStringLiteral("/a/new.swd"));
        // The outcome leaves the lambda as a single bool, which the QVERIFY around the call then
        // checks.
        return problem.startsWith(QStringLiteral("Tilemate could not set new.swd to start at login")) &&
               problem.endsWith(QStringLiteral("nothing was changed."));
    }));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    // Hidden files are listed too, so a half-written temporary file left beside the entry would
    // make this fail.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("autostart"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"tilemate.desktop"});
}

void TestLoginStart::whatAnEntryStartsIsReadBack()
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("tilemate.desktop"));
    // Every call overwrites the same entry, and the file is closed before it is read back so that
    // all of its text is on disk.
    const auto startedFrom = [&](const QByteArray& text) {
        QFile file(entry);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        file.close();
        return started(entry);
    };
    // Without a TryExec line the entry counts even though "tilemate" is a bare name. The next case
    // shows that "--run=/a/b.swd" stays one argument.
    QCOMPARE(startedFrom("[Desktop Entry]\nExec=tilemate --run /a/b.swd\n"),
             QStringList({"tilemate", "--run", "/a/b.swd"}));
    QCOMPARE(startedFrom("[Desktop Entry]\nExec=tilemate --run=/a/b.swd\n"), QStringList({"tilemate", "--run=/a/b.swd"}));
    QCOMPARE(startedFrom("[Desktop Entry]\nExec=tilemate\n"), QStringList{"tilemate"});
    // Quoting that is not closed: the line cannot be read.
    QCOMPARE(startedFrom("[Desktop Entry]\nExec=tilemate --run \"/a/b.swd\n"), QStringList());
    // An Exec line counts only in the "Desktop Entry" group.
    QCOMPARE(startedFrom("[Other]\nExec=tilemate --run /a/b.swd\n"), QStringList{"(nothing)"});
    // Switched off in the session's own list of start-up programs, or its program gone.
    QCOMPARE(startedFrom("[Desktop Entry]\nExec=tilemate --run /a/b.swd\nHidden=true\n"), QStringList{"(nothing)"});
    QCOMPARE(startedFrom("[Desktop Entry]\nTryExec=/no/such/tilemate\nExec=/no/such/tilemate --run /a/b.swd\n"),
             QStringList{"(nothing)"});
}

// No window is needed, but a QCoreApplication is, as program() asks it for the path of the running
// test.
QTEST_GUILESS_MAIN(TestLoginStart)
#include "tst_loginstart.moc"
