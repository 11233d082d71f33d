// Filling a page without a file manager: the bullseye's menu by keyboard, a picture or a sound chosen in a
// file dialog going the way of a drop, and a program chosen from the desktop's list of applications, read
// through GIO from made-up launchers and a made-up icon theme.
#include "MainWindowFixture.h"
#include "document/EditorDocument.h"
#include "editor/BullseyeMenu.h"
#include "editor/EditorMode.h"
#include "editor/EntryPage.h"
#include "editor/ProgramChooser.h"
#include "editor/ProgramEntry.h"
#include "editor/SampleDesktop.h"
#include "document/DesktopFileReaders.h"
#include "document/AppState.h"
#include "platform/GioAppCatalog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Launchers and icons in folders of their own, named by XDG_DATA_DIRS before anything reads it.
struct MadeUpDesktop {
    // Declared ahead of share and ownIcon because their initialisers call dir.filePath, and
    // members are set up in the order they stand here. Destroying the struct removes the whole
    // folder.
    QTemporaryDir dir;
    QString share = dir.filePath(QStringLiteral("share"));
    QString ownIcon = dir.filePath(QStringLiteral("abacus.png"));

    // Runs before the application exists and before Qt Test has started, so a failure here ends
    // the program through qFatal instead of failing a test.
    MadeUpDesktop()
    {
        QDir().mkpath(share + QStringLiteral("/applications"));
        QDir().mkpath(dir.filePath(QStringLiteral("home")));
        // The name "abacus" is in small letters on purpose for the sorting check: compared by
        // character code it would come after "Zebra Paint", compared without regard to case it
        // comes first.
        launcher("zebra", "Name=Zebra Paint\nExec=true\nIcon=zebra\nCategories=Graphics;\n");
        launcher("abacus", "Name=abacus\nExec=true %f\nIcon=" + ownIcon.toUtf8() + "\nCategories=Utility;Calculator;\n");
        launcher("writer", "Name=Writer\nExec=true\nIcon=no-such-icon\nCategories=Utility;TextEditor;\n");
        launcher("plain", "Name=Plain Tool\nExec=true\n");
        // This launcher, the next two and broken.desktop below are the ones the catalogue has to
        // leave out; none of them is among the names the list test expects.
        launcher("hidden", "Name=Hidden One\nExec=true\nHidden=true\n");
        launcher("nodisplay", "Name=Not In Menus\nExec=true\nNoDisplay=true\n");
        launcher("noexec", "Name=Without Exec\nIcon=zebra\n");
        // Tilemate's own launcher, and a program that runs in a terminal.
        const QString tilemate = dir.filePath(QStringLiteral("bin/tilemate"));
        // The path is taken from the share folder, so the leading ".." puts the script in a bin
        // folder beside it. GIO passes over a launcher whose Exec program cannot be found and run,
        // hence a real file here and the execute permission on the next line. The other launchers
        // name "true", which is found on the PATH.
        write(QStringLiteral("../bin/tilemate"), "#!/bin/sh\n");
        QFile::setPermissions(tilemate, QFile::ReadOwner | QFile::ExeOwner);
        launcher("org.tilemate.Tilemate", "Name=Tilemate\nExec=" + tilemate.toUtf8() + "\nIcon=zebra\n");
        launcher("shell", "Name=Shell Tool\nExec=true\nTerminal=true\nIcon=zebra\nCategories=Utility;TextEditor;\n");
        write(QStringLiteral("applications/broken.desktop"), "this is not a launcher\n");

        // Two fixed sizes are declared so that the same icon name leads to two different files;
        // the loop below paints them red at 48 and blue at 256, and the colour then tells which of
        // them was taken.
        write(QStringLiteral("icons/hicolor/index.theme"),
              "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps,256x256/apps\n\n"
              "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n\n"
              "[256x256/apps]\nSize=256\nContext=Applications\nType=Fixed\n");
        for (const auto& [size, colour] : {std::pair{48, Qt::red}, std::pair{256, Qt::blue}}) {
            const QString folder = share + QStringLiteral("/icons/hicolor/%1x%1/apps").arg(size);
            if (!QDir().mkpath(folder) || !icon(size, colour).save(folder + QStringLiteral("/zebra.png")))
                qFatal("cannot write the icon theme");
        }
        if (!icon(64, Qt::green).save(ownIcon))
            qFatal("cannot write an icon");

        // XDG_DATA_DIRS replaces the system's data folders and XDG_DATA_HOME the user's own with
        // an empty one, so launchers installed on the machine running the test cannot join the
        // list and upset the exact comparisons.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(share));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    // The id becomes the file name, so "zebra" gives zebra.desktop. The keys follow the group
    // header directly and need a line break after each of them.
    void launcher(const char* id, const QByteArray& keys) const
    {
        write(QStringLiteral("applications/%1.desktop").arg(QLatin1String(id)),
              "[Desktop Entry]\nType=Application\n" + keys);
    }
    // Creates missing folders on the way, which is how the icon theme's folder and the bin folder
    // come about. A write that stores fewer bytes than given counts as a failure too.
    void write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = share + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    // A square of the colour with a transparent corner, which must come out white.
    static QImage icon(int size, const QColor& colour)
    {
        // The format needs an alpha channel, since the pixel value 0 set below means fully
        // transparent. In a 256 pixel icon the clear corner covers x and y from 0 to 63.
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(colour);
        for (int y = 0; y < size / 4; ++y)
            for (int x = 0; x < size / 4; ++x)
                img.setPixel(x, y, 0);
        return img;
    }
    // Gives the full path of a launcher, built from the same share string that went into
    // XDG_DATA_DIRS, so that the tests can compare it as text with what the catalogue reports.
    QString app(const char* id) const { return share + QStringLiteral("/applications/%1.desktop").arg(QLatin1String(id)); }
};

// Set in main before the tests run. It points at a local variable there, which lives until the
// last test is over.
MadeUpDesktop* desktop = nullptr;

// The main window with the editor open, reading its programs from the catalogue passed in. The
// tests declare the catalogue before the Editor, so it is destroyed after the window that uses it.
struct Editor : MainWindowFixture {
    explicit Editor(AppCatalog* apps) : MainWindowFixture(true, apps)
    {
        form->menuItem("Administration")->trigger();
        settlePreviews();
    }

    EditorMode& ed() const { return *form->editorMode(); }
    // Returns a reference into the live document, so a test can also change an entry through it.
    // The index counts from 0.
    DesktopEntry& entry(int i) const { return form->editorDocument().pages[size_t(i)]; }
    EntryPage* page(int i) const { return ed().page(i); }
    QString checkers() const { return folder.file(QStringLiteral("checkers.jpg")); }

    // Opens page i's bullseye menu from the keyboard and picks its nth item with the arrows.
    void pickFromMenu(int i, int item) const
    {
        QLabel* bullseye = page(i)->picDrop();
        bullseye->setFocus();
        QTest::keyClick(bullseye, Qt::Key_Space);
        auto* menu = bullseye->findChild<QMenu*>(QStringLiteral("BullseyeMenu"));
        // A failed QVERIFY returns from this helper only and the calling code carries on, which is
        // why chooseProgram and chooseFile check again that their window is there before using it.
        QVERIFY(menu && menu->isVisible());
        // The menu opens with its first item active, so the number of Down presses equals the
        // item's index: two presses reach "Choose a Sound…".
        for (int k = 0; k < item; ++k)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
    }
    // Looks the window up afresh at each call and gives null when there is none, so waiting for
    // null also waits for the closed window to be deleted and not merely hidden.
    ProgramChooser* chooser() const { return form->findChild<ProgramChooser*>(); }
    // Goes the whole way by keyboard: menu item 1, the search text, then Return in the search box,
    // which takes the list's current program. The search must leave the wanted program as the
    // current one; "zeb" leaves Zebra Paint alone.
    void chooseProgram(int i, const QString& search) const
    {
        pickFromMenu(i, 1);
        // This line is reached while the window is open, so the menu item has to show it without
        // blocking until it closes. The same holds for the file dialog in chooseFile.
        ProgramChooser* c = chooser();
        QVERIFY(c && c->isVisible());
        QTest::keyClicks(c->searchBox(), search);
        QTest::keyClick(c->searchBox(), Qt::Key_Return);
        QTRY_VERIFY(!chooser());
        settlePreviews();
    }
    // The item is the menu's index: 0 for a picture, 2 for a sound, 3 for a desktop file. The path
    // is given in full.
    void chooseFile(int i, int item, const QString& path) const
    {
        pickFromMenu(i, item);
        auto* dialog = form->findChild<QFileDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        // The dialog has to start in the program folder. Both sides are made canonical because a
        // temporary folder may be reached through a symbolic link, which would make equal folders
        // differ as text.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        // Typed into the dialog's name box and taken with Enter, as a carer would.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The name box can be found as a child widget only in Qt's own file dialog; a dialog drawn
        // by the platform has no such child, and the test would stop here.
        QVERIFY(name);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(!form->findChild<QFileDialog*>());
        settlePreviews();
    }
};

// Reads a pixel by its share of the width and height, so one pair of numbers serves icons of any
// size. The fractions must stay below 1, as 1.0 would fall just outside the image. With 256
// pixels, 0.6 gives 153.6, cut to 153.
QColor at(const QImage& img, double fx, double fy)
{
    return img.pixelColor(int(img.width() * fx), int(img.height() * fy));
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for its namesake. The tests have the made-up desktop in common and only read
// it; windows and program folders are made anew.
class TestChoosing : public QObject {
    Q_OBJECT
private slots:
    void bullseyeMenuByKeyboardAndClick();
    void chosenPictureAndSoundGoTheWayOfADrop();
    void listShowsTheMenusApplicationsSortedAndFilters();
    void choosingAProgramFillsThePage();
    void choosingKeepsWhatThePageHas();
    void iconThatCannotBeMade_data();
    void iconThatCannotBeMade();
    void pictureNames_data();
    void pictureNames();
    void pictureFilesAreNeverOverwritten();
    void drawnIconsComeAtFullSize();
    void sampleDesktopPrefersKindsOfPrograms();
    void sampleDesktopIsMadeFromTheInstalledList();
};

void TestChoosing::bullseyeMenuByKeyboardAndClick()
{
    GioAppCatalog apps;
    Editor e(&apps);
    QLabel* bullseye = e.page(0)->picDrop();
    // StrongFocus means the bullseye can be reached both with Tab and by a click, without which
    // the menu would be closed to keyboard users.
    QCOMPARE(bullseye->focusPolicy(), Qt::StrongFocus);
    auto* menu = bullseye->findChild<QMenu*>(QStringLiteral("BullseyeMenu"));
    QVERIFY(menu);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    QCOMPARE(texts, (QStringList{QStringLiteral("Choose a Picture…"), QStringLiteral("Choose a Program…"),
                                 QStringLiteral("Choose a Sound…"), QStringLiteral("Choose a Desktop File…")}));

    // Qt reports the main Return key and the keypad's Enter as different keys, so both are tried.
    // Space is covered by pickFromMenu.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        bullseye->setFocus();
        QTest::keyClick(bullseye, key);
        QVERIFY(menu->isVisible());
        // The helper pickFromMenu counts its arrow presses from this first active item.
        QCOMPARE(menu->activeAction(), menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
    QTest::mouseClick(bullseye, Qt::LeftButton);
    QVERIFY(menu->isVisible());
    // Closed here because pickFromMenu below expects to open the menu itself with Space.
    menu->close();

    // Escape out of the program window leaves the page as it was.
    e.pickFromMenu(0, 1);
    QVERIFY(e.chooser());
    QTest::keyClick(e.chooser(), Qt::Key_Escape);
    QTRY_VERIFY(!e.chooser());
    QCOMPARE(e.entry(0).shortcutFile, QString());
    // The cast is needed because QCOMPARE wants both sides to be of the same type.
    QCOMPARE(e.form->state().changesNotSaved, qint16(0));
}

void TestChoosing::chosenPictureAndSoundGoTheWayOfADrop()
{
    GioAppCatalog apps;
    Editor e(&apps);
    // A png is refused by a drop but taken here, whatever its name's letter case.
    QImage green(40, 30, QImage::Format_RGB32);
    // A plain green picture has the same colour in its middle at whatever size the preview shows
    // it, so the comparison below does not depend on scaling.
    green.fill(Qt::green);
    const QString png = e.folder.file(QStringLiteral("Leaf.PNG"));
    QVERIFY(green.save(png, "PNG"));
    e.chooseFile(0, 0, png);
    // The entry holds the path of the chosen file itself, not that of a copy under another name.
    QCOMPARE(e.entry(0).graphicFile, png);
    QCOMPARE(e.page(0)->labelGraphic()->text(), png);
    QVERIFY(e.page(0)->imagePic()->isVisible());
    QCOMPARE(at(e.page(0)->imagePic()->pixmap().toImage(), 0.5, 0.5), QColor(Qt::green));
    QCOMPARE(e.form->state().changesNotSaved, qint16(1));

    // Four bytes will do for a sound file, as the test looks at the logged request to play it and
    // not at any sound.
    const QString wave = e.folder.write(QStringLiteral("hello.wav"), "RIFF");
    e.chooseFile(0, 2, wave);
    QCOMPARE(e.entry(0).waveFile, wave);
    QCOMPARE(e.page(0)->labelWave()->text(), wave);
    // The whole log is compared, so the sound was requested exactly once and choosing the picture
    // before it logged nothing.
    QCOMPARE(e.log.calls, QStringList{QStringLiteral("sound.play ") + wave});
    QCOMPARE(e.messages.texts(), QStringList());

    // A desktop file becomes the shortcut and names a page that has no name; a page's own name stays.
    const QString games = e.folder.write(QStringLiteral("Games.SWD"), " 1 \r\n");
    e.chooseFile(1, 3, games);
    QCOMPARE(e.entry(1).shortcutFile, games);
    // The name is the file's name without its ending, with the letter case kept: Games.SWD gives
    // "Games".
    QCOMPARE(e.entry(1).programName, QStringLiteral("Games"));
    QCOMPARE(e.page(1)->labelDesc()->text(), QStringLiteral("Games"));
    // The name is written straight into the document and not typed on the page, so the choice has
    // to respect what the document holds.
    e.entry(2).programName = QStringLiteral("Back home");
    e.chooseFile(2, 3, games);
    QCOMPARE(e.entry(2).shortcutFile, games);
    QCOMPARE(e.entry(2).programName, QStringLiteral("Back home"));
    QCOMPARE(e.messages.texts(), QStringList());
}

void TestChoosing::listShowsTheMenusApplicationsSortedAndFilters()
{
    GioAppCatalog catalog;
    const QList<InstalledApp> apps = catalog.installedApps();
    QStringList names, files;
    for (const InstalledApp& a : apps) {
        names << a.name;
        files << a.desktopFile;
    }
    // Six of the ten launchers remain. The order disregards letter case, and Tilemate is still
    // among them, because leaving it out is the chooser's work and not the catalogue's.
    QCOMPARE(names, (QStringList{QStringLiteral("abacus"), QStringLiteral("Plain Tool"), QStringLiteral("Shell Tool"),
                                 QStringLiteral("Tilemate"), QStringLiteral("Writer"), QStringLiteral("Zebra Paint")}));
    QCOMPARE(files.first(), desktop->app("abacus"));
    // The icon is handed on as the launcher gives it: a full path stays a path, a theme name stays
    // a bare name, and a launcher without the key gives an empty string.
    QCOMPARE(apps.first().icon, desktop->ownIcon);
    QCOMPARE(apps.last().icon, QStringLiteral("zebra"));
    QCOMPARE(apps.at(1).icon, QString());
    QVERIFY(apps.at(2).terminal);
    QVERIFY(!apps.at(1).terminal);

    // Tilemate is not offered; a terminal program is marked as one.
    ProgramChooser chooser(apps, nullptr);
    chooser.show();
    names = QStringList{QStringLiteral("abacus"), QStringLiteral("Plain Tool"),
                        QStringLiteral("Shell Tool (runs in a terminal)"), QStringLiteral("Writer"),
                        QStringLiteral("Zebra Paint")};
    QCOMPARE(chooser.shownNames(), names);
    QCOMPARE(chooser.list()->currentItem()->text(), QStringLiteral("abacus"));
    // The search finds the letter anywhere in the name and in either case: "Writer" and "Zebra
    // Paint" have a small t inside, while "abacus" has none and drops out.
    QTest::keyClicks(chooser.searchBox(), QStringLiteral("T"));
    QCOMPARE(chooser.shownNames(), (QStringList{QStringLiteral("Plain Tool"),
                                                QStringLiteral("Shell Tool (runs in a terminal)"),
                                                QStringLiteral("Writer"), QStringLiteral("Zebra Paint")}));
    // The current item, abacus, has just been filtered away, so the first one still shown takes
    // its place and Return keeps having something to choose.
    QCOMPARE(chooser.list()->currentItem()->text(), QStringLiteral("Plain Tool"));
    // The keys go to the search box, which must move the list's selection without losing the
    // focus. Two steps lead from Plain Tool past Shell Tool to Writer.
    QTest::keyClick(chooser.searchBox(), Qt::Key_Down);
    QTest::keyClick(chooser.searchBox(), Qt::Key_Down);
    QCOMPARE(chooser.list()->currentItem()->text(), QStringLiteral("Writer"));
    // This is typed after the "T" already there, so the search is now "TOOL".
    QTest::keyClicks(chooser.searchBox(), QStringLiteral("OOL"));
    QCOMPARE(chooser.shownNames(), (QStringList{QStringLiteral("Plain Tool"), QStringLiteral("Shell Tool (runs in a terminal)")}));
    // With "TOOL (" only the marked entry is left: the search covers the added words about the
    // terminal, and takes the bracket as a plain character.
    QTest::keyClicks(chooser.searchBox(), QStringLiteral(" ("));
    QCOMPARE(chooser.shownNames(), QStringList{QStringLiteral("Shell Tool (runs in a terminal)")});
    QTest::keyClicks(chooser.searchBox(), QStringLiteral("x"));
    QCOMPARE(chooser.shownNames(), QStringList());
    // With no match there is nothing to choose, so the button is off until clearing the search
    // brings the full list back.
    QVERIFY(!chooser.chooseButton()->isEnabled());
    chooser.searchBox()->clear();
    QCOMPARE(chooser.shownNames(), names);
    QVERIFY(chooser.chooseButton()->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{chooser.searchBox(), chooser.list(), chooser.chooseButton(),
                                                      chooser.cancelButton()}) {
        // A screen reader needs a name for each of the four controls, and the keyboard needs to
        // reach them with Tab.
        QVERIFY(!w->accessibleName().isEmpty());
        QVERIFY(w->focusPolicy() & Qt::TabFocus);
    }
}

void TestChoosing::choosingAProgramFillsThePage()
{
    GioAppCatalog apps;
    Editor e(&apps);
    e.chooseProgram(0, QStringLiteral("zeb"));
    QCOMPARE(e.entry(0).shortcutFile, desktop->app("zebra"));
    QCOMPARE(e.page(0)->labelCmd()->text(), desktop->app("zebra"));
    QCOMPARE(e.entry(0).programName, QStringLiteral("Zebra Paint"));
    QCOMPARE(e.page(0)->labelDesc()->text(), QStringLiteral("Zebra Paint"));
    // The picture is named after the launcher's id, zebra.desktop, and not after the program's
    // shown name, Zebra Paint.
    const QString bmp = e.folder.file(QStringLiteral("zebra.bmp"));
    QCOMPARE(e.entry(0).graphicFile, bmp);
    QCOMPARE(e.page(0)->labelGraphic()->text(), bmp);
    const QImage written(bmp);
    QCOMPARE(written.size(), QSize(256, 256)); // the theme's largest, not its 48 px
    // 0.05 of 256 is pixel 12, inside the 64 pixel corner that was transparent in the icon. The
    // next check, at pixel 153, lies in the coloured part.
    QCOMPARE(at(written, 0.05, 0.05), QColor(Qt::white));
    QCOMPARE(at(written, 0.6, 0.6), QColor(Qt::blue));
    QVERIFY(e.page(0)->imagePic()->isVisible());
    QCOMPARE(at(e.page(0)->imagePic()->pixmap().toImage(), 0.6, 0.6), QColor(Qt::blue));
    // The value is 1 although the choice filled the shortcut, the name and the picture together.
    QCOMPARE(e.form->state().changesNotSaved, qint16(1));
    QCOMPARE(e.messages.texts(), QStringList());
    // Runs the editor's own check on the page: what the choice filled in must be enough for a
    // valid entry.
    e.ed().validateEntry();
    QCOMPARE(e.form->state().entryInvalid, qint16(0));

    // An icon given as a picture file of its own, smaller than 256, is taken at its size.
    e.chooseProgram(1, QStringLiteral("abac"));
    QCOMPARE(QImage(e.entry(1).graphicFile).size(), QSize(64, 64));
    QCOMPARE(QFileInfo(e.entry(1).graphicFile).fileName(), QStringLiteral("abacus.bmp"));
}

void TestChoosing::choosingKeepsWhatThePageHas()
{
    GioAppCatalog apps;
    Editor e(&apps);
    // The name is typed through the widget this time, so this also covers the way from the
    // keyboard into the entry.
    e.page(0)->labelDesc()->setFocus();
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("Paint"));
    QImage own(20, 20, QImage::Format_RGB32);
    own.fill(Qt::yellow);
    const QString picture = e.folder.file(QStringLiteral("mine.bmp"));
    own.save(picture);
    e.chooseFile(0, 0, picture);
    e.chooseProgram(0, QStringLiteral("zebra"));
    QCOMPARE(e.entry(0).programName, QStringLiteral("Paint"));
    // The chosen program supplies only what the page lacks. The shortcut is set, while the typed
    // name and the picture chosen earlier stay.
    QCOMPARE(e.entry(0).graphicFile, picture);
    QCOMPARE(e.entry(0).shortcutFile, desktop->app("zebra"));
    // The icon is not even written when the page has a picture of its own, so no unused file is
    // left in the program folder.
    QVERIFY(!QFileInfo::exists(e.folder.file(QStringLiteral("zebra.bmp"))));

    // A program without an icon leaves the checkerboard, without a message.
    e.chooseProgram(1, QStringLiteral("plain"));
    // A page without a picture holds the checkerboard's path. That path counts as having none,
    // which is why Zebra Paint's icon could replace it in the test before.
    QCOMPARE(e.entry(1).graphicFile, e.checkers());
    QCOMPARE(e.entry(1).programName, QStringLiteral("Plain Tool"));
    QCOMPARE(e.messages.texts(), QStringList());
}

void TestChoosing::iconThatCannotBeMade_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("folder"); // what becomes of the program folder before the choice
    QTest::addColumn<QString>("message");
    // An empty folder column leaves the program folder as it is; here the failure comes from the
    // icon alone.
    QTest::newRow("an icon the theme lacks") << QStringLiteral("writer") << QString()
                                             << QStringLiteral("its icon \"no-such-icon\" could not be loaded");
    QTest::newRow("a program folder that cannot be written")
        << QStringLiteral("zebra") << QStringLiteral("read-only") << QStringLiteral("could not be saved in the program folder");
    QTest::newRow("a program folder that has gone")
        << QStringLiteral("zebra") << QStringLiteral("removed") << QStringLiteral("could not be saved in the program folder");
}

void TestChoosing::iconThatCannotBeMade()
{
    QFETCH(QString, search);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    GioAppCatalog apps;
    Editor e(&apps);
    const QFile::Permissions was = QFile::permissions(e.folder.path());
    // The folder is changed only after the editor has opened, so that opening works as usual and
    // just the writing of the picture fails.
    if (folder == QLatin1String("read-only")) {
        QFile::setPermissions(e.folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(e.folder.path()).isWritable()) // permissions do not bind this user
            QSKIP("the folder stays writable for this user");
    } else if (folder == QLatin1String("removed")) {
        QVERIFY(QDir(e.folder.path()).removeRecursively());
    }
    e.chooseProgram(0, search);
    // Put back before the first check, because a failing check leaves the function at once and the
    // temporary folder could then not be cleared away.
    QFile::setPermissions(e.folder.path(), was);
    QCOMPARE(e.entry(0).graphicFile, e.checkers());
    // A failed icon costs the page its picture and nothing else: the shortcut and the name are
    // filled in all the same.
    QVERIFY(!e.entry(0).shortcutFile.isEmpty());
    QVERIFY(!e.entry(0).programName.isEmpty());
    QCOMPARE(e.page(0)->labelCmd()->text(), e.entry(0).shortcutFile);
    // Exactly one message is expected. It has to name the cause given in the row and also tell
    // that the checkerboard stays.
    QCOMPARE(e.messages.texts().size(), 1);
    QVERIFY2(e.messages.texts().first().contains(message), qPrintable(e.messages.texts().first()));
    QVERIFY(e.messages.texts().first().contains(QStringLiteral("keeps the checkerboard")));
    QCOMPARE(e.form->state().changesNotSaved, qint16(1));
}

void TestChoosing::pictureNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("the id without .desktop") << QStringLiteral("org.example.Paint.desktop")
                                             << QStringLiteral("org.example.Paint");
    QTest::newRow("a sub-folder's dash stays") << QStringLiteral("kde-kcalc.desktop") << QStringLiteral("kde-kcalc");
    // The ending goes first, leaving my app/"x". The blank, the slash and both quotes then turn
    // into one underscore each, and slash and quote side by side give the double one in
    // my_app__x_.
    QTest::newRow("blanks, slashes and quotes become underscores")
        << QStringLiteral("my app/\"x\".desktop") << QStringLiteral("my_app__x_");
    QTest::newRow("never a hidden file") << QStringLiteral(".secret.desktop") << QStringLiteral("_secret");
    // Taking off ".desktop" leaves two dots. The leading one becomes an underscore and the second
    // stays, which gives "_." and no longer means the folder above.
    QTest::newRow("no parent folder") << QStringLiteral("...desktop") << QStringLiteral("_.");
    QTest::newRow("an empty id still names a file") << QStringLiteral(".desktop") << QStringLiteral("program");
    // One underscore stands for the one letter é, although it takes two bytes in UTF-8.
    QTest::newRow("letters of other scripts become underscores")
        << QStringLiteral("café.desktop") << QStringLiteral("caf_");
    // This id has no ending to take off. 200 characters leave room for a number such as "-2" and
    // for ".bmp" within the 255 bytes that common file systems allow for a name.
    QTest::newRow("a long id is cut to leave room for the number")
        << QString(300, QLatin1Char('a')) << QString(200, QLatin1Char('a'));
}

void TestChoosing::pictureNames()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(programPictureName(id), name);
}

void TestChoosing::pictureFilesAreNeverOverwritten()
{
    QTemporaryDir folder;
    const QImage red = MadeUpDesktop::icon(32, Qt::red);
    // The plain name paint.bmp is taken by a file that is not a picture at all, so the first free
    // name is paint-2.bmp.
    const QString theirs = folder.filePath(QStringLiteral("paint.bmp"));
    QFile f(theirs);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("a file of the carer's own");
    f.close();
    QString problem;
    const QString first = writeProgramPicture(red, folder.path(), QStringLiteral("paint.desktop"), &problem);
    QCOMPARE(first, folder.filePath(QStringLiteral("paint-2.bmp")));
    // The file is opened again to see that its content survived, and not just that a file of that
    // name still exists.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("a file of the carer's own"));
    // The same picture again is the same file; another picture gets the next name.
    QCOMPARE(writeProgramPicture(red, folder.path(), QStringLiteral("paint.desktop"), &problem), first);
    // By now paint.bmp belongs to the carer and paint-2.bmp holds the red picture, so the blue one
    // has to go to paint-3.bmp.
    QCOMPARE(writeProgramPicture(MadeUpDesktop::icon(32, Qt::blue), folder.path(), QStringLiteral("paint.desktop"),
                                 &problem),
             folder.filePath(QStringLiteral("paint-3.bmp")));
    // Stepping aside to another name is no problem to report, so the text is still empty after
    // three calls.
    QCOMPARE(problem, QString());
}

void TestChoosing::drawnIconsComeAtFullSize()
{
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("drawn.svg"));
    QFile f(svg);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The drawing calls itself 48 by 48, yet 256 is expected: a drawing can be enlarged without
    // loss, unlike the 64 pixel abacus.png, which keeps its size.
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
            "<rect width='48' height='48' fill='#0000ff'/></svg>");
    f.close();
    const QImage icon = programIcon(svg);
    QCOMPARE(icon.size(), QSize(256, 256));
    QCOMPARE(at(icon, 0.5, 0.5), QColor(Qt::blue));
}

void TestChoosing::sampleDesktopPrefersKindsOfPrograms()
{
    // Builds a program with its name serving as id, file name and icon. Passing false leaves the
    // icon empty. The categories end in a semicolon, and skipping empty parts keeps that from
    // adding an empty category.
    auto app = [](const char* name, const char* categories, bool icon = true) {
        return InstalledApp{QLatin1String(name) + QStringLiteral(".desktop"), QLatin1String(name),
                            QStringLiteral("/apps/") + QLatin1String(name) + QStringLiteral(".desktop"),
                            icon ? QLatin1String(name) : QString(),
                            QString::fromLatin1(categories).split(QLatin1Char(';'), Qt::SkipEmptyParts), false,
                            QString()};
    };
    // The programs are listed by name and not by kind, so the order expected below can only come
    // from the choice by category. Two kinds have two candidates: the browsers web and web2, and
    // the games chess and zoo.
    const QList<InstalledApp> apps{app("atlas", "Education;"),           app("chess", "Game;BoardGame;"),
                                   app("files", "System;FileManager;"),  app("music", "AudioVideo;Player;"),
                                   app("notes", "Utility;TextEditor;"),  app("sums", "Utility;Calculator;"),
                                   app("web", "Network;WebBrowser;", false), app("web2", "Network;WebBrowser;"),
                                   app("zoo", "Game;")};
    QStringList names;
    for (const InstalledApp& a : sampleApplications(apps))
        names << a.name;
    // The browser without an icon is passed over; after the six kinds the rest follow by name.
    QCOMPARE(names.mid(0, 8), (QStringList{QStringLiteral("web2"), QStringLiteral("notes"), QStringLiteral("sums"),
                                           QStringLiteral("music"), QStringLiteral("files"), QStringLiteral("chess"),
                                           QStringLiteral("atlas"), QStringLiteral("zoo")}));
    // Nine programs went in and eight come out; the browser without an icon is not added at the
    // end either.
    QCOMPARE(names.size(), 8);
}

void TestChoosing::sampleDesktopIsMadeFromTheInstalledList()
{
    TempProgramFolder folder;
    GioAppCatalog catalog;
    // An empty text means success; otherwise the text tells what went wrong, as the last part of
    // this test relies on.
    QCOMPARE(writeSampleDesktop(folder.path(), catalog.installedApps()), QString());
    EditorDocument doc;
    AppState state;
    // The written file is read back through the loader used for editing, so the test covers its
    // format as well as its content.
    const LoadReport report = loadDesktopForEditing(QStringLiteral("example.swd"), folder.path(), doc, state);
    QCOMPARE(report.messages, QStringList());
    QCOMPARE(doc.selectedScanType, qint16(ScanType::DirectClick));
    // The writer's icon cannot be made, so it is left out; the one without an icon too.
    QCOMPARE(doc.filledPageCount(), 2);
    // The abacus leads because a calculator is one of the preferred kinds; Zebra Paint follows
    // among the rest.
    QCOMPARE(doc.pages[0].programName, QStringLiteral("abacus"));
    QCOMPARE(doc.pages[0].shortcutFile, desktop->app("abacus"));
    QCOMPARE(doc.pages[0].graphicFile, folder.file(QStringLiteral("abacus.bmp")));
    QCOMPARE(doc.pages[1].programName, QStringLiteral("Zebra Paint"));
    QCOMPARE(QImage(doc.pages[1].graphicFile).size(), QSize(256, 256));

    // With a single program there is nothing to choose between: no file.
    TempProgramFolder few;
    // The list is cut down to the abacus alone, a program that was good enough for the full
    // desktop, so the refusal is due to the number.
    QVERIFY(!writeSampleDesktop(few.path(), catalog.installedApps().mid(0, 1)).isEmpty());
    QVERIFY(!QFileInfo::exists(few.file(QStringLiteral("example.swd"))));
}

// Written out by hand because QTEST_MAIN would create the application first, leaving no moment to
// set the environment before it.
int main(int argc, char* argv[])
{
    // GIO and the icon theme read the data folders once, so they are set before either starts.
    MadeUpDesktop made;
    desktop = &made;
    QApplication app(argc, argv);
    TestChoosing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_choosing.moc"
