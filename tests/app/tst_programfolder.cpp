// Which folder the program works in: a portable folder beside the executable, or the user's data folder
// seeded from the installed assets.
#include "FileSizeLimit.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// QVERIFY leaves only this helper when the file cannot be opened: the running test is marked as
// failed, but its caller carries on. The helper must return void for the same reason.
void write(const QString& path, const QByteArray& bytes)
{
    // QFile creates a file but not the folders above it, so without this step the nested paths
    // used below could not be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives "(missing)" instead of empty bytes, so a comparison that
// fails shows whether the file was absent or merely empty.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// An installed tree: bin/ without assets, share/tilemate/ with them and the guide's pictures.
struct Installed {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // three paths below are built from it. Its destructor removes the whole tree.
    QTemporaryDir root;
    QString bin = root.filePath(QStringLiteral("bin"));
    QString share = root.filePath(QStringLiteral("share/tilemate"));
    // Only a path at this point. Neither the folder nor its parents exist until choose() or a test
    // makes them, which is what lets a test ask whether choose() created it.
    QString data = root.filePath(QStringLiteral("home/.local/share/tilemate"));
    Installed()
    {
        // The assets go into share alone, so nothing else would create bin. It stays empty, and a
        // test makes it portable by writing one file into it.
        QDir().mkpath(bin);
        write(share + QStringLiteral("/checkers.jpg"), "installed checkers");
        write(share + QStringLiteral("/stop.wav"), "installed stop");
        write(share + QStringLiteral("/user_guide.htm"), "installed guide");
        write(share + QStringLiteral("/guide/banner.png"), "installed picture");
    }
};
} // namespace

class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void portableFolderBesideTheExecutableStaysTheProgramFolder_data();
    void portableFolderBesideTheExecutableStaysTheProgramFolder();
    void installedCopyWorksInTheSeededDataFolder();
    void seedingAddsWhatIsMissingAndNeverOverwrites();
    void dataFolderThatCannotBeCreatedIsNamedAndTheAssetsStillRead();
    void dataFolderThatCannotBeWrittenIsNamedAndStillUsed();
    void aFullDiskIsToldAndLeavesNoAssetCutShort();
    void onlyANewDataFolderWithoutDesktopsIsAFirstStart();
    void translationsAreReadWhereTheyAreAndNeverSeeded();
};

// Each row puts a single file in bin, so either of the two must be enough on its own for the
// folder to be taken as portable.
void TestProgramFolder::portableFolderBesideTheExecutableStaysTheProgramFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the build's folder, with the checkerboard") << QStringLiteral("checkers.jpg");
    QTest::newRow("a used folder whose checkerboard was deleted still has its desktops")
        << QStringLiteral("Amira.swd");
}

void TestProgramFolder::portableFolderBesideTheExecutableStaysTheProgramFolder()
{
    QFETCH(QString, file);
    Installed t;
    write(t.bin + QLatin1Char('/') + file, "portable");
    const ProgramFolder::Choice c = ProgramFolder::choose(t.bin, t.share, t.data);
    QCOMPARE(c.folder.path(), t.bin);
    QCOMPARE(c.problem, QString());
    // Choosing the portable folder must happen before any seeding: not even an empty data folder
    // may appear.
    QVERIFY(!QFileInfo::exists(t.data));
}

void TestProgramFolder::installedCopyWorksInTheSeededDataFolder()
{
    Installed t;
    const ProgramFolder::Choice c = ProgramFolder::choose(t.bin, t.share, t.data);
    QCOMPARE(c.problem, QString());
    // canonicalPath() resolves symbolic links, so two spellings of the same folder compare as
    // equal, for instance when the temporary folder is reached through a link.
    QCOMPARE(QDir(c.folder.path()).canonicalPath(), QDir(t.data).canonicalPath());
    QCOMPARE(read(c.folder.file(QStringLiteral("checkers.jpg"))), QByteArray("installed checkers"));
    QCOMPARE(read(c.folder.file(QStringLiteral("stop.wav"))), QByteArray("installed stop"));
    QCOMPARE(read(c.folder.file(QStringLiteral("user_guide.htm"))), QByteArray("installed guide"));
    // The picture lies one level down, so seeding has to copy the subfolder too. The count that
    // follows looks at plain files only: checkers.jpg, stop.wav and user_guide.htm make 3, and
    // guide is left out as a folder.
    QCOMPARE(read(c.folder.file(QStringLiteral("guide/banner.png"))), QByteArray("installed picture"));
    // Nothing is left behind by the check that the folder can be written.
    QCOMPARE(QDir(t.data).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// The data folder is filled in part before the first call, so one run has to keep some files and
// add others. The kept ones differ in content from the installed ones, which makes an overwrite
// visible, both at the top and inside guide.
void TestProgramFolder::seedingAddsWhatIsMissingAndNeverOverwrites()
{
    Installed t;
    write(t.data + QStringLiteral("/checkers.jpg"), "the user's own checkers");
    write(t.data + QStringLiteral("/guide/banner.png"), "the user's own picture");
    write(t.data + QStringLiteral("/mine.swd"), "a desktop");
    QCOMPARE(ProgramFolder::choose(t.bin, t.share, t.data).problem, QString());
    QCOMPARE(read(t.data + QStringLiteral("/checkers.jpg")), QByteArray("the user's own checkers"));
    QCOMPARE(read(t.data + QStringLiteral("/guide/banner.png")), QByteArray("the user's own picture"));
    QCOMPARE(read(t.data + QStringLiteral("/mine.swd")), QByteArray("a desktop"));
    QCOMPARE(read(t.data + QStringLiteral("/stop.wav")), QByteArray("installed stop"));

    // A second start changes nothing either, and a file the user deleted comes back.
    QFile::remove(t.data + QStringLiteral("/stop.wav"));
    QCOMPARE(ProgramFolder::choose(t.bin, t.share, t.data).problem, QString());
    QCOMPARE(read(t.data + QStringLiteral("/checkers.jpg")), QByteArray("the user's own checkers"));
    QCOMPARE(read(t.data + QStringLiteral("/stop.wav")), QByteArray("installed stop"));
}

void TestProgramFolder::dataFolderThatCannotBeCreatedIsNamedAndTheAssetsStillRead()
{
    // A file where the data folder's parent should be: no user, root included, can make the folder.
    Installed t;
    const QString blocker = t.root.filePath(QStringLiteral("home/.local/share"));
    // write() makes home/.local as real folders and then a plain file named share, so the path to
    // the data folder runs through a file.
    write(blocker, "not a folder");
    const ProgramFolder::Choice c = ProgramFolder::choose(t.bin, t.share, t.data);
    // With no data folder to be had, the installed folder itself is the one returned, and the
    // problem text is set alongside it.
    QCOMPARE(c.folder.path(), t.share);
    QVERIFY2(c.problem.contains(QDir::toNativeSeparators(t.data)), qPrintable(c.problem));
    QVERIFY2(c.problem.startsWith(QStringLiteral("Tilemate cannot write in its data folder")), qPrintable(c.problem));
}

void TestProgramFolder::dataFolderThatCannotBeWrittenIsNamedAndStillUsed()
{
    Installed t;
    // This first call creates and seeds the folder while it can still be written, so the later one
    // meets a folder in use that has turned read-only.
    QVERIFY(ProgramFolder::choose(t.bin, t.share, t.data).problem.isEmpty());
    write(t.data + QStringLiteral("/mine.swd"), "a desktop");
    // The execute right stays, because without it the files inside could not be reached at all;
    // only adding and removing files is refused.
    QVERIFY(QFile::setPermissions(t.data, QFile::ReadOwner | QFile::ExeOwner));
    QFile probe(t.data + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) { // permissions do not bind this user (root)
        probe.remove();
        // Has to come before QSKIP, which returns from the test at once.
        QFile::setPermissions(t.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("this user can write in a read-only folder");
    }
    const ProgramFolder::Choice c = ProgramFolder::choose(t.bin, t.share, t.data);
    // Put back before the checks, because a failing check returns immediately and the temporary
    // tree could then not be removed.
    QFile::setPermissions(t.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The user's desktops are still there to run.
    QCOMPARE(QDir(c.folder.path()).canonicalPath(), QDir(t.data).canonicalPath());
    QVERIFY2(c.problem.contains(QDir::toNativeSeparators(QDir(t.data).absolutePath())), qPrintable(c.problem));
}

void TestProgramFolder::aFullDiskIsToldAndLeavesNoAssetCutShort()
{
    Installed t;
    // Four times the limit of 1024 bytes set below, while each of the other assets is under 20
    // bytes and fits.
    write(t.share + QStringLiteral("/movement.wav"), QByteArray(4096, 'w'));
    // Room for the small assets, not for the sound.
    QVERIFY(inChildWithFileSizeLimit(1024, [&] {
        const ProgramFolder::Choice c = ProgramFolder::choose(t.bin, t.share, t.data);
        return c.problem.contains(QStringLiteral("movement.wav could not be copied there: "));
    }));
    // Seeding skips files that exist, so a copy cut off at 1024 bytes would count as present and
    // never be replaced. The failed copy must therefore leave nothing under the final name.
    QVERIFY(!QFileInfo::exists(t.data + QStringLiteral("/movement.wav")));
    // The next start, with room, copies it whole.
    QCOMPARE(ProgramFolder::choose(t.bin, t.share, t.data).problem, QString());
    QCOMPARE(read(t.data + QStringLiteral("/movement.wav")), QByteArray(4096, 'w'));
}

void TestProgramFolder::onlyANewDataFolderWithoutDesktopsIsAFirstStart()
{
    Installed t;
    // The same tree is used twice: the first call finds no data folder and makes it, the second
    // finds it there.
    QVERIFY(ProgramFolder::choose(t.bin, t.share, t.data).firstStart);
    QVERIFY(!ProgramFolder::choose(t.bin, t.share, t.data).firstStart); // the next start

    Installed used;
    write(used.data + QStringLiteral("/Amira.swd"), "a desktop of the user's");
    QVERIFY(!ProgramFolder::choose(used.bin, used.share, used.data).firstStart);

    Installed withDesktops;
    // Here the data folder is new, but the installed assets include a desktop, and that alone is
    // enough for it not to be a first start.
    write(withDesktops.share + QStringLiteral("/shipped.swd"), "a desktop that comes installed");
    QVERIFY(!ProgramFolder::choose(withDesktops.bin, withDesktops.share, withDesktops.data).firstStart);

    Installed portable;
    write(portable.bin + QStringLiteral("/checkers.jpg"), "portable");
    QVERIFY(!ProgramFolder::choose(portable.bin, portable.share, portable.data).firstStart);
}

void TestProgramFolder::translationsAreReadWhereTheyAreAndNeverSeeded()
{
    Installed t;
    write(t.share + QStringLiteral("/translations/tilemate_de.qm"), "installed translation");
    QCOMPARE(ProgramFolder::choose(t.bin, t.share, t.data).problem, QString());
    QVERIFY(QFileInfo::exists(t.data + QStringLiteral("/checkers.jpg")));
    // An upgrade's translations reach the user at once, instead of an old copy in the data folder.
    QVERIFY(!QFileInfo::exists(t.data + QStringLiteral("/translations")));
    QCOMPARE(ProgramFolder::translations(t.bin, t.share), t.share + QStringLiteral("/translations"));
    // A portable folder carries its own.
    write(t.bin + QStringLiteral("/checkers.jpg"), "portable");
    // No translations folder exists in bin, yet its path is returned: checkers.jpg decides, not
    // whether translations are present.
    QCOMPARE(ProgramFolder::translations(t.bin, t.share), t.bin + QStringLiteral("/translations"));
}

QTEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
