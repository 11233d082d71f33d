/*
 * Checks the command line at three depths. arguments() and pathsAndNames() call the parsing
 * functions directly, answersWithoutADisplay() starts the built program as a child process, and
 * runStartsWithoutTheChooser() hands a file to the run mode of a main window in this process.
 * Except for pathsAndNames(), each test takes its cases from the rows of its _data function, so a
 * new case is usually just a new row.
 */
#include "MainWindowFixture.h"
#include "app/CommandLine.h"
#include "document/DesktopFileFormat.h"
#include "run/RunChooser.h"
#include "run/RunMode.h"
#include "run/RunTile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void arguments_data();
    void arguments();
    void pathsAndNames();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void runStartsWithoutTheChooser_data();
    void runStartsWithoutTheChooser();
};

// The "version" row of arguments() expects exactly this name and number. The child process in
// answersWithoutADisplay() does not see them and is compared with TILEMATE_VERSION instead.
void TestCommandLine::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tilemate"));
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8"));
}

void TestCommandLine::arguments_data()
{
    // "out" and "err" hold a fragment that must occur in the text, but an empty one means that
    // nothing at all may be printed there.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("runFile");

    QTest::newRow("nothing") << QStringList{} << false << 0 << "" << "" << "";
    QTest::newRow("run name") << QStringList{"--run", "three.swd"} << false << 0 << "" << "" << "three.swd";
    QTest::newRow("run= with blanks") << QStringList{"--run=My desk.swd"} << false << 0 << "" << ""
                                      << "My desk.swd";
    QTest::newRow("help") << QStringList{"--help"} << true << 0 << "--run <FILE>" << "" << "";
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << "Usage:" << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << true << 0 << "Tilemate 9.8\n" << "" << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << true << 2 << "" << "Unknown option 'bogus'"
                                    << "";
    QTest::newRow("run left without a file by the launcher started from a menu opens the banner")
        << QStringList{"--run"} << false << 0 << "" << "" << "";
    // An equals sign with nothing after it is a mistake with exit code 2, unlike the bare --run
    // above, which is accepted and leaves runFile empty.
    QTest::newRow("run empty") << QStringList{"--run="} << true << 2 << "" << "no name" << "";
    QTest::newRow("stray argument") << QStringList{"three.swd"} << true << 2 << "" << "Unexpected argument"
                                    << "";
}

void TestCommandLine::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(bool, finished);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, runFile);

    // The program's name goes first, as in argv; the rows leave it out.
    const CommandLine c = parseCommandLine(QStringList{QStringLiteral("tilemate")} + args);
    QCOMPARE(c.finished, finished);
    QCOMPARE(c.exitCode, exitCode);
    QCOMPARE(c.runFile, runFile);
    if (out.isEmpty())
        QCOMPARE(c.out, QString());
    else
        QVERIFY2(c.out.contains(out), qPrintable(c.out));
    if (err.isEmpty()) {
        QCOMPARE(c.err, QString());
    } else {
        QVERIFY2(c.err.contains(err), qPrintable(c.err));
        // A mistake shows the usage with it.
        QVERIFY(c.err.contains(QStringLiteral("--run <FILE>")));
    }
}

void TestCommandLine::pathsAndNames()
{
    // A bare name comes back as typed, to be found in the program's folder later, and an absolute
    // path is left alone too.
    QCOMPARE(desktopFileToRun(QStringLiteral("My desk.swd")), QStringLiteral("My desk.swd"));
    QCOMPARE(desktopFileToRun(QStringLiteral("/home/a/desk.swd")), QStringLiteral("/home/a/desk.swd"));
    // A relative path with a folder part, even just "./", is made absolute from the working
    // directory, and the dot is dropped from the result.
    QCOMPARE(desktopFileToRun(QStringLiteral("sub/desk.swd")), QDir::current().absoluteFilePath("sub/desk.swd"));
    QCOMPARE(desktopFileToRun(QStringLiteral("./desk.swd")), QDir::current().absoluteFilePath("desk.swd"));
}

void TestCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("out");
    // The macro has to be a string literal, since the compiler joins it to its neighbours.
    QTest::newRow("--version over ssh or in a script") << "--version" << "Tilemate " TILEMATE_VERSION "\n";
    QTest::newRow("-v likewise") << "-v" << "Tilemate " TILEMATE_VERSION "\n";
    QTest::newRow("--help likewise") << "--help" << "--run <FILE>";
    QTest::newRow("-h likewise") << "-h" << "Usage:";
}

// The real program, with no display to connect to: the window system is never asked.
void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, out);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: if the tests themselves run with a platform that needs no display,
    // the child would inherit it and the check would prove nothing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TILEMATE_PROGRAM), {option});
    QVERIFY(program.waitForFinished(20000));
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    // The exit code means something only after a normal exit, so this is checked first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(printed.contains(out), qPrintable(printed));
    // Even one warning about the display on standard error fails the row.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
}

void TestCommandLine::runStartsWithoutTheChooser_data()
{
    QTest::addColumn<QString>("where"); // "folder", "elsewhere", "missing", "damaged"
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("message");
    QTest::newRow("name in the program folder") << "folder" << true << "";
    QTest::newRow("path elsewhere, blank in the name") << "elsewhere" << true << "";
    QTest::newRow("missing") << "missing" << false << "could not be opened";
    // The empty message is contained in any text, so for this row only the file's name is looked
    // for in the box.
    QTest::newRow("damaged") << "damaged" << false << "";
}

void TestCommandLine::runStartsWithoutTheChooser()
{
    QFETCH(QString, where);
    QFETCH(bool, runs);
    QFETCH(QString, message);

    // The isVisible() checks below count a widget's parents too, so the fixture's window has to be
    // on show, as it is by default.
    MainWindowFixture w;
    QTemporaryDir elsewhere;
    DesktopFile file;
    file.settings = ScanSettings{2, 37, 2, 2, 8, 0, qint16(SpeechMode::NoSpeech)};
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")})
        file.entries << DesktopEntry{name, {}, w.folder.write(name + ".desktop", "[Desktop Entry]\n"), {}, {}};
    // The same valid bytes serve both rows that run, so only the place and the form of the
    // argument differ between them.
    const QByteArray bytes = DesktopFileFormat::write(file);

    QString argument;
    if (where == "folder") {
        w.folder.write(QStringLiteral("three.swd"), bytes);
        argument = QStringLiteral("three.swd");
    } else if (where == "elsewhere") {
        argument = elsewhere.filePath(QStringLiteral("my desk.swd"));
        QFile out(argument);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    } else if (where == "missing") {
        // The folder exists but the file was never written, so it is the file that is missing and
        // not its folder.
        argument = elsewhere.filePath(QStringLiteral("gone.swd"));
    } else {
        // The text breaks off after two numbers, so the file opens but cannot be read as a whole
        // desktop file.
        w.folder.write(QStringLiteral("bad.swd"), " 2 \r\n 37 \r\n");
        argument = QStringLiteral("bad.swd");
    }

    RunMode& run = *w.form->runMode();
    run.runDesktopFileNamed(desktopFileToRun(argument));
    QVERIFY(!run.chooser()->isVisible());
    QCOMPARE(run.isLive(), runs);
    QCOMPARE(run.tile(0)->isVisible(), runs);
    QCOMPARE(run.tile(1)->isVisible(), runs);
    QCOMPARE(w.form->scanTimer()->isActive(), runs);
    // The banner and the run screen take turns: a file that fails to run must leave the banner on
    // show.
    QCOMPARE(w.form->frameBanner()->isVisible(), !runs);
    if (runs) {
        QCOMPARE(w.messages.texts(), QStringList());
        QCOMPARE(run.tile(1)->caption(), QStringLiteral("B"));
    } else {
        QCOMPARE(w.messages.texts().size(), 1);
        // Only the last part of the path is looked for, "gone.swd" in the missing row, so the box
        // may show the full path or just the name.
        QVERIFY(w.messages.texts().first().contains(QFileInfo(argument).fileName()));
        QVERIFY(w.messages.texts().first().contains(message));
    }
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
