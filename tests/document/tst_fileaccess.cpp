// The one way files are written and opened: a write replaces a file whole or not at all; only ordinary files
// are opened for reading.
#include "Fifo.h"
#include "FileSizeLimit.h"
#include "platform/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Gives an empty array both for an empty file and for one that cannot be opened, so a test that
// must tell the two apart also asks whether the file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and System bring in dot files, pipes and dangling links, so a leftover temporary file
// shows up whatever its kind. Folders are left out, which is why tests that make a subfolder do
// not list it.
QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the rows
// that QFETCH then reads one at a time. Each test works in its own QTemporaryDir, so no test
// depends on what another left behind.
class TestFileAccess : public QObject {
    Q_OBJECT
    static void bothWaysAtALink()
    {
        // Shared by the tests whose target is not a link: there the choice must make no
        // difference, so the same checks run once for Follow and once for Replace.
        QTest::addColumn<FileAccess::AtLink>("atLink");
        QTest::newRow("following a link") << FileAccess::AtLink::Follow;
        QTest::newRow("replacing a link") << FileAccess::AtLink::Replace;
    }
private slots:
    void writeReplacesTheFileWhole_data() { bothWaysAtALink(); }
    void writeReplacesTheFileWhole();
    void aWriteTheDiskCutsShortLeavesTheOldFile_data();
    void aWriteTheDiskCutsShortLeavesTheOldFile();
    void aWriteIntoAFolderThatCannotBeIsRefused_data() { bothWaysAtALink(); }
    void aWriteIntoAFolderThatCannotBeIsRefused();
    void aPlantedNameIsReplacedNeverWhatItLeadsTo_data();
    void aPlantedNameIsReplacedNeverWhatItLeadsTo();
    void permissionsAskedForAreExact_data() { bothWaysAtALink(); }
    void permissionsAskedForAreExact();
    void onlyOrdinaryFilesAreOpened_data();
    void onlyOrdinaryFilesAreOpened();
    void readWholeRefusesAFileTooLarge();
    void reasonsAreInTheLanguageInstalledWhenGiven();
};

void TestFileAccess::writeReplacesTheFileWhole()
{
    QFETCH(FileAccess::AtLink, atLink);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    // The first text is longer on purpose. Written over in place without cutting the file,
    // "second" would cover just "first," and leave "second and longer".
    QCOMPARE(FileAccess::writeWhole(path, "first, and longer", {}, atLink), QString());
    QCOMPARE(FileAccess::writeWhole(path, "second", {}, atLink), QString());
    QCOMPARE(readAll(path), QByteArray("second"));
    QCOMPARE(filesIn(dir.path()), QStringList{"a.txt"});
}

void TestFileAccess::aWriteTheDiskCutsShortLeavesTheOldFile_data()
{
    QTest::addColumn<QByteArray>("old"); // empty: no file before
    QTest::addColumn<int>("limit");
    QTest::addColumn<FileAccess::AtLink>("atLink");
    // The second half of each pair is the mode and the first is a suffix that keeps the row names
    // apart, so the three cases become six rows.
    for (const auto& [way, atLink] :
         {std::pair{"", FileAccess::AtLink::Follow}, std::pair{", replacing links", FileAccess::AtLink::Replace}}) {
        // With 4096 the write fails part of the way through the 65536 bytes; with 0 it fails at
        // the first byte.
        QTest::addRow("a file cut short leaves the old one%s", way) << QByteArray("old content") << 4096 << atLink;
        QTest::addRow("no file is made when nothing fits%s", way) << QByteArray() << 0 << atLink;
        QTest::addRow("a file over one that nothing fits leaves the old one%s", way)
            << QByteArray("old") << 0 << atLink;
    }
}

void TestFileAccess::aWriteTheDiskCutsShortLeavesTheOldFile()
{
    QFETCH(QByteArray, old);
    QFETCH(int, limit);
    QFETCH(FileAccess::AtLink, atLink);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    // The old file is written before the limit applies, so it is whole whatever the row's limit
    // is.
    if (!old.isEmpty())
        QCOMPARE(FileAccess::writeWhole(path, old), QString());
    const QByteArray large(64 * 1024, 'x');
    // The lambda hands back a bool instead of using QCOMPARE, because that macro returns from the
    // function it stands in, which here would be the lambda and not the test.
    QVERIFY(inChildWithFileSizeLimit(rlim_t(limit), [&] {
        // A write that crosses the limit may come back short or fail outright, so both reasons are
        // accepted. For the limit 4096 the second reads "Only 4096 of its 65536 bytes could be
        // written".
        const QString why = FileAccess::writeWhole(path, large, {}, atLink);
        // The reason is the system's, or says how much was written.
        return why == QStringLiteral("File too large") ||
               why == QStringLiteral("Only %1 of its 65536 bytes could be written: the disk may be full").arg(limit);
    }));
    // Needed beside the comparison of contents: an empty file left where none was before would
    // read the same as a missing one.
    QCOMPARE(QFile::exists(path), !old.isEmpty());
    QCOMPARE(readAll(path), old);
    // No temporary file is left behind.
    QCOMPARE(filesIn(dir.path()), old.isEmpty() ? QStringList() : QStringList{"a.txt"});
}

void TestFileAccess::aWriteIntoAFolderThatCannotBeIsRefused()
{
    QFETCH(FileAccess::AtLink, atLink);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // The target is itself a folder. A refusal is any text that is not empty; the wording is left
    // open here, and the next check makes sure that the folder still stands.
    QVERIFY(!FileAccess::writeWhole(dir.filePath("folder"), "x", {}, atLink).isEmpty());
    QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
    // writeWhole does not make missing folders; a caller that wants them has to make them first.
    QVERIFY(!FileAccess::writeWhole(dir.filePath("missing/a.txt"), "x", {}, atLink).isEmpty());
    // A file where the folder should be: refused even to an administrator.
    QCOMPARE(FileAccess::writeWhole(dir.filePath("plain"), "x", {}, atLink), QString());
    QVERIFY(!FileAccess::writeWhole(dir.filePath("plain/a.txt"), "x", {}, atLink).isEmpty());
    QCOMPARE(readAll(dir.filePath("plain")), QByteArray("x"));
    // "folder" is not in the list because filesIn leaves folders out; a temporary file from one of
    // the refused writes would be.
    QCOMPARE(filesIn(dir.path()), QStringList{"plain"});
}

void TestFileAccess::aPlantedNameIsReplacedNeverWhatItLeadsTo_data()
{
    // Each string must match a branch in the test. One that matches none would plant nothing, and
    // the write would merely make a new file.
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to a file") << "link-file";
    QTest::newRow("a link to a folder") << "link-folder";
    QTest::newRow("a link to a device") << "link-device";
    QTest::newRow("a dangling link") << "dangling";
    QTest::newRow("a pipe") << "fifo";
}

// Whatever stands at the name, the write leaves an ordinary file there with the new bytes, and what a link
// led to is as it was.
void TestFileAccess::aPlantedNameIsReplacedNeverWhatItLeadsTo()
{
    QFETCH(QString, planted);
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    const QString essay = elsewhere + "/essay.txt";
    QCOMPARE(FileAccess::writeWhole(essay, "my essay"), QString());
    const QString path = dir.filePath("thumb.png");
    // Declared outside the branches so that the Fifo object lives until the test ends, not just
    // until its branch does.
    std::unique_ptr<Fifo> fifo;
    if (planted == "link-file")
        QVERIFY(QFile::link(essay, path));
    else if (planted == "link-folder")
        QVERIFY(QFile::link(elsewhere, path));
    else if (planted == "link-device")
        QVERIFY(QFile::link("/dev/null", path));
    else if (planted == "dangling")
        QVERIFY(QFile::link(elsewhere + "/missing.txt", path));
    else if (planted == "fifo")
        QVERIFY((fifo = std::make_unique<Fifo>(path))->made);

    QCOMPARE(FileAccess::writeWhole(path, "new", QFile::ReadOwner | QFile::WriteOwner, FileAccess::AtLink::Replace),
             QString());
    // Asked before isFile, which follows links: a link still leading to essay.txt would pass as an
    // ordinary file.
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(readAll(path), QByteArray("new"));
    QCOMPARE(readAll(essay), QByteArray("my essay"));
    // Catches the dangling case: a write that followed the link would have made missing.txt in
    // this folder.
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList{"essay.txt"});
    // Matters most when the tests run as root, who could replace /dev/null by an ordinary file.
    // The check is that the name still belongs to a character device.
    struct stat device {};
    QCOMPARE(::stat("/dev/null", &device), 0);
    QVERIFY(S_ISCHR(device.st_mode));
    QCOMPARE(filesIn(dir.path()), QStringList{"thumb.png"});
}

void TestFileAccess::permissionsAskedForAreExact()
{
    QFETCH(FileAccess::AtLink, atLink);
    QTemporaryDir dir;
    const QString path = dir.filePath("private.png");
    // A mask of 0077 strips the rights of group and others from new files: 0640 would come out as
    // 0600. The test therefore fails if the permissions are merely passed along when the file is
    // made. The mask belongs to the whole process, so it is put back before the first comparison,
    // which may leave the function.
    const mode_t oldMask = ::umask(0077);
    const QString why =
        FileAccess::writeWhole(path, "x", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup, atLink);
    ::umask(oldMask);
    QCOMPARE(why, QString());
    struct stat written {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &written), 0);
    // st_mode also holds the file type, which the mask 0777 removes. Owner read and write (0600)
    // with group read (0040) make 0640.
    QCOMPARE(written.st_mode & 0777, mode_t(0640));
}

void TestFileAccess::onlyOrdinaryFilesAreOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // empty: opened
    QTest::newRow("an ordinary file") << "file" << "";
    QTest::newRow("a link to an ordinary file") << "link" << "";
    // A plain open of a pipe for reading waits until somebody opens it for writing, so without the
    // refusal this row would hang instead of failing.
    QTest::newRow("a pipe nobody writes to is refused at once") << "fifo" << "It is not an ordinary file";
    QTest::newRow("a socket") << "socket" << "It is not an ordinary file";
    QTest::newRow("a device") << "device" << "It is not an ordinary file";
    QTest::newRow("a folder") << "folder" << "It is a folder, not a file";
    QTest::newRow("a missing file") << "missing" << "No such file or directory";
}

void TestFileAccess::onlyOrdinaryFilesAreOpened()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The "missing" row matches no branch below, so nothing is made at this path.
    QString path = dir.filePath("thing.swd");
    std::unique_ptr<Fifo> fifo;
    int socketFd = -1;
    if (kind == "file" || kind == "link") {
        QCOMPARE(FileAccess::writeWhole(dir.filePath("real.swd"), "content"), QString());
        if (kind == "file")
            path = dir.filePath("real.swd");
        else
            QVERIFY(QFile::link(dir.filePath("real.swd"), path));
    } else if (kind == "fifo") {
        fifo = std::make_unique<Fifo>(path);
        QVERIFY(fifo->made);
    } else if (kind == "socket") {
        socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a short fixed array, so the temporary folder's path has to fit in it;
        // qstrncpy ends the copy with a zero byte. The bind that follows makes the socket's entry
        // in the folder.
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        QCOMPARE(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    } else if (kind == "device") {
        // Reading this device yields bytes without end, so a reader that accepted it would not
        // finish.
        path = QStringLiteral("/dev/zero");
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("thing.swd"));
    }

    QFile file(path);
    QString why;
    // On success the reason must stay empty as well, since it is compared with the row's empty
    // error.
    const bool opened = FileAccess::openRegular(file, &why);
    QCOMPARE(opened, error.isEmpty());
    QCOMPARE(why, error);
    if (error.isEmpty()) {
        QCOMPARE(file.readAll(), QByteArray("content"));
        QCOMPARE(file.fileName(), path); // the name stays, for readers that go by its suffix
    } else {
        QVERIFY(!file.isOpen());
    }
    if (socketFd >= 0)
        ::close(socketFd);
}

void TestFileAccess::readWholeRefusesAFileTooLarge()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QCOMPARE(FileAccess::writeWhole(path, "12345"), QString());
    QByteArray bytes;
    QString why;
    // The limit is inclusive: 5 bytes pass a limit of 5 and are refused at 4, and the reason names
    // the file's real size.
    QVERIFY(FileAccess::readWhole(path, 5, &bytes, &why));
    QCOMPARE(bytes, QByteArray("12345"));
    QVERIFY(!FileAccess::readWhole(path, 4, &bytes, &why));
    QCOMPARE(why, QStringLiteral("It is too large (5 bytes)"));
}

namespace {
class FolderReasonTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both context and source text must match. For other texts the null string tells Qt that
        // this translator has no answer, so the source text is used.
        return QByteArray(context) == "FileAccess" && QByteArray(source) == "It is a folder, not a file"
                   ? QStringLiteral("Es ist ein Ordner, keine Datei")
                   : QString();
    }
    // A QTranslator that has loaded no file counts as empty, and installTranslator returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
};
} // namespace

// The translations are installed after the program has started; a reason fixed before then would stay English.
void TestFileAccess::reasonsAreInTheLanguageInstalledWhenGiven()
{
    QTemporaryDir dir;
    QByteArray bytes;
    QString english;
    // The temporary folder itself serves as the path, which gives the one reason the translator
    // knows. The same call is made before and after installing it, so the language is the sole
    // difference.
    QVERIFY(!FileAccess::readWhole(dir.path(), 100, &bytes, &english));
    FolderReasonTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QString translated;
    QVERIFY(!FileAccess::readWhole(dir.path(), 100, &bytes, &translated));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(english, QStringLiteral("It is a folder, not a file"));
    QCOMPARE(translated, QStringLiteral("Es ist ein Ordner, keine Datei"));
}

// Starts a QCoreApplication without a display, which is enough for files and for installing a
// translator.
QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
