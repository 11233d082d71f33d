// The real shell against GIO: launchers start their program, other files their default application.
#include "platform/GioShell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A small program that records its arguments in the file "marker" beside it, and its process in "pid".
QString writeMarkerScript(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("record.sh"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The order of the three commands matters. The process number is written first, and the marker
    // is filled under a temporary name and then renamed, so a test that sees the marker finds it
    // complete and can read "pid" at once. The arguments are joined with spaces: one argument
    // "drawing" gives "started drawing".
    f.write("#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\n"
            "printf '%s' \"started $*\" > \"$(dirname \"$0\")/marker.tmp\"\n"
            "mv \"$(dirname \"$0\")/marker.tmp\" \"$(dirname \"$0\")/marker\"\n");
    f.close();
    // The Exec lines name the script itself rather than a shell, so it needs the execute bit.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// A failed open marks the running test as failed but returns only from this function, as QVERIFY
// does in any helper.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Empty as long as the marker does not exist, which lets the tests poll this until the program has
// run.
QByteArray readMarker(const QTemporaryDir& dir)
{
    QFile f(dir.filePath(QStringLiteral("marker")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The process the program ran as, which the shell must have reported.
qint64 startedPid(const QTemporaryDir& dir)
{
    // The trim drops the newline that echo adds. Without the file the result is 0, which cannot
    // equal a reported pid that was checked to be above 0.
    QFile f(dir.filePath(QStringLiteral("pid")));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
}
} // namespace

class TestGioShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void launcherStartsItsProgram();
    void launcherWithSpacesAndCaseInName();
    void otherFileOpensWithDefaultApplication();
    void missingFileFails();
    void refusedLauncherSaysWhy_data();
    void refusedLauncherSaysWhy();

private:
    QTemporaryDir m_home; // private desktop data and configuration, so the test owns the default applications
    QTemporaryDir m_work;
    QString m_script;
};

// Runs once before the other tests. The variables must be set before the first use of GIO, because
// GLib reads these folders once and keeps them for the life of the process. The viewer's entry and
// the default list work together: one says what to run for text/plain, the other picks it.
void TestGioShell::initTestCase()
{
    QVERIFY(m_home.isValid() && m_work.isValid());
    m_script = writeMarkerScript(m_work);
    QDir(m_home.path()).mkpath(QStringLiteral("data/applications"));
    QDir(m_home.path()).mkpath(QStringLiteral("config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    writeFile(m_home.filePath(QStringLiteral("data/applications/tilemate-test-viewer.desktop")),
              "[Desktop Entry]\nType=Application\nName=Test viewer\nMimeType=text/plain;\nExec=" +
                  QFile::encodeName(m_script) + " %f\n");
    writeFile(m_home.filePath(QStringLiteral("config/mimeapps.list")),
              "[Default Applications]\ntext/plain=tilemate-test-viewer.desktop\n");
}

void TestGioShell::launcherStartsItsProgram()
{
    const QString launcher = m_work.filePath(QStringLiteral("Drawing.desktop"));
    writeFile(launcher, "[Desktop Entry]\nType=Application\nName=Drawing\nExec=" +
                            QFile::encodeName(m_script) + " drawing\n");
    GioShell shell;
    const Shell::Result result = shell.open(launcher);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The program runs on its own after open() returns, so its marker is awaited for up to 5
    // seconds. Only then is the pid file sure to be there for the comparison below.
    QTRY_COMPARE_WITH_TIMEOUT(readMarker(m_work), QByteArray("started drawing"), 5000);
    QVERIFY(result.pid > 0);
    QCOMPARE(startedPid(m_work), result.pid);
    // The tests share one work folder, so a marker left behind could satisfy the next test before
    // its program has run.
    QFile::remove(m_work.filePath(QStringLiteral("marker")));
}

void TestGioShell::launcherWithSpacesAndCaseInName()
{
    // The path reaches GIO as a path: spaces and shell characters in it mean nothing.
    QDir(m_work.path()).mkpath(QStringLiteral("my apps; $(x)"));
    // The capital ending must still count as a launcher. "started paint" can only come from the
    // Exec line; opened as a document, the file's path would be recorded instead.
    const QString launcher = m_work.filePath(QStringLiteral("my apps; $(x)/Paint & Draw.DESKTOP"));
    writeFile(launcher, "[Desktop Entry]\nType=Application\nName=Paint\nExec=" + QFile::encodeName(m_script) +
                            " paint\n");
    GioShell shell;
    const Shell::Result result = shell.open(launcher);
    QVERIFY2(result.ok, qPrintable(result.error));
    QTRY_COMPARE_WITH_TIMEOUT(readMarker(m_work), QByteArray("started paint"), 5000);
    QFile::remove(m_work.filePath(QStringLiteral("marker")));
}

void TestGioShell::otherFileOpensWithDefaultApplication()
{
    const QString text = m_work.filePath(QStringLiteral("notes about it.txt"));
    writeFile(text, "hello\n");
    GioShell shell;
    const Shell::Result result = shell.open(text);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The viewer's %f is replaced by the file, so the marker holds the whole path with its spaces.
    QTRY_COMPARE_WITH_TIMEOUT(readMarker(m_work), QByteArray("started ") + QFile::encodeName(text), 5000);
    QVERIFY(result.pid > 0);
    QCOMPARE(startedPid(m_work), result.pid);
    QFile::remove(m_work.filePath(QStringLiteral("marker")));
}

void TestGioShell::missingFileFails()
{
    GioShell shell;
    // One plain file and one launcher: both must give the same message, so the launcher is not
    // reported as damaged when it is simply not there.
    for (const QString& name : {QStringLiteral("Spchapi.exe"), QStringLiteral("gone.desktop")}) {
        const Shell::Result result = shell.open(m_work.filePath(name));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("The file does not exist"));
    }
    QVERIFY(!shell.open(QString()).ok);
}

void TestGioShell::refusedLauncherSaysWhy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // a word the message must hold
    QTest::newRow("a launcher without Exec is refused with that reason")
        << QByteArray("[Desktop Entry]\nType=Application\nName=X\n") << QStringLiteral("Exec");
    // Exec names a program that can run, so the refusal comes from TryExec alone.
    QTest::newRow("a launcher whose TryExec program is missing names it")
        << QByteArray(
               "[Desktop Entry]\nType=Application\nName=X\nTryExec=tilemate-no-such-program\nExec=true\n")
        << QStringLiteral("The program tilemate-no-such-program is not installed");
    QTest::newRow("a launcher of another type is refused")
        << QByteArray("[Desktop Entry]\nType=Directory\nName=X\n")
        << QStringLiteral("The launcher is of type Directory, not an application");
    QTest::newRow("a damaged launcher is refused") << QByteArray("\x01\x02 not a key file\n[[[") << QString();
    // An Exec line is present, but under another section, where it does not count.
    QTest::newRow("a launcher without its section is refused")
        << QByteArray("[Something Else]\nExec=true\n")
        << QStringLiteral("The launcher has no [Desktop Entry] section");
}

void TestGioShell::refusedLauncherSaysWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString launcher = m_work.filePath(QStringLiteral("refused.desktop"));
    // Each row writes the same file name; opening for writing empties it first, so nothing of the
    // row before remains.
    writeFile(launcher, content);
    GioShell shell;
    const Shell::Result result = shell.open(launcher);
    QVERIFY(!result.ok);
    // A refusal must carry some text in every row, whatever words the row asks for.
    QVERIFY(!result.error.isEmpty());
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
}

QTEST_GUILESS_MAIN(TestGioShell)
#include "tst_gioshell.moc"
