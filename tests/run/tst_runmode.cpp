/*
 * Runs desktop files in a real main window and checks what the person at the switch would see,
 * hear and start. Clock, messages, sound, speech and shell are fakes, and the calls made to them
 * are read back from one log. A test writes its files with writeDesktop(), opens one through the
 * chooser, sends keys, clicks or timer signals, and then reads the tiles, the application state
 * and the log. Order matters: settings go into a file at the moment it is written, and take()
 * empties the log so that the next look shows later calls alone.
 */
#include "MainWindowFixture.h"
#include "app/FormSettings.h"
#include "app/SettingsMenu.h"
#include "app/SwitchTryArea.h"
#include "host/Twips.h"
#include "document/DesktopFileFormat.h"
#include "run/ContinuePanel.h"
#include "run/RunChooser.h"
#include "run/RunLayout.h"
#include "run/RunMode.h"
#include "run/RunTile.h"
#include "run/TimingBar.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QSpinBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace std::chrono_literals;

namespace {
// A tile at rest, and a tile highlighted with the settings that Window starts from.
const QColor Normal(205, 205, 205);
const QColor Blue(89, 89, 171);

// A main window over fakes with a throwaway program folder.
struct Window : MainWindowFixture {
    // Settings for the files a test writes. writeDesktop() copies them at each call, so a change
    // counts for files written afterwards and leaves earlier ones as they were. As they stand,
    // Return moves the highlight in two-switch scanning and Space launches. Tests set scanKeyIndex
    // to 36 to make Space scan.
    ScanSettings settings{1, 37, 2, 2, 8, 0, qint16(SpeechMode::NoSpeech)};

    RunMode& run() const { return *form->runMode(); }
    RunTile* tile(int i) const { return run().tile(i); }

    // Writes a desktop file of `names`, each with a shortcut and a 40 x 30 picture of its own in the folder,
    // except the entries listed without a picture.
    QString writeDesktop(const QString& fileName, const QStringList& names, int scanType,
                         const QStringList& withoutPicture = {}, const QStringList& withWave = {},
                         const QMap<QString, QString>& links = {})
    {
        // A name found in links gets a shortcut to the linked file instead of one of its own. The
        // target is not created here, so a test can leave it missing or write it later. The scan
        // type passed in replaces the one in the settings.
        DesktopFile file;
        file.settings = settings;
        file.settings.scanType = qint16(scanType);
        for (const QString& name : names) {
            // At 15 twips to a pixel this is 600 x 450 twips, small enough for the tiles in these
            // tests to show it unscaled. The picture is saved even for a name listed without one;
            // in that case the entry's path is left empty.
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            const QString picturePath = folder.file(name + QStringLiteral(".png"));
            picture.save(picturePath);
            const QString shortcut = links.contains(name)
                                         ? folder.file(links.value(name))
                                         : folder.write(name + QStringLiteral(".desktop"), "[Desktop Entry]\n");
            const QString wave =
                withWave.contains(name) ? folder.write(name + QStringLiteral(".wav"), "RIFF") : QString();
            file.entries << DesktopEntry{
                name, {}, shortcut, withoutPicture.contains(name) ? QString() : picturePath, wave};
        }
        return folder.write(fileName, DesktopFileFormat::write(file));
    }
    void open(const QString& fileName)
    {
        form->menuItem("Run")->trigger();
        const QList<QListWidgetItem*> items =
            run().chooser()->fileList()->findItems(fileName, Qt::MatchExactly);
        // A failing QVERIFY leaves this helper but not the test that called it. It stands here so
        // that first() is not asked of an empty list.
        QVERIFY(!items.isEmpty());
        run().chooser()->fileList()->setCurrentItem(items.first());
        run().chooser()->openButton()->click();
    }
    void key(Qt::Key k)
    {
        // The fake clock moves first, so the input filter sees the key at least 300 ms after the
        // input before it. The key is sent straight to the form, whichever widget has the focus.
        clock.advance(300ms);
        QTest::keyClick(form.get(), k);
    }
    // Selects the first entry the way the desktop's scan type selects: Space where Enter scans, the one-switch
    // delay running out, a touch on the tile.
    void selectFirst(int scanType)
    {
        if (scanType == 3) {
            clock.advance(300ms);
            // Emits the timer's signal at once, so that the test need not wait for the delay in
            // real time.
            QMetaObject::invokeMethod(form->stepTimer(), "timeout");
        } else if (scanType == 4) {
            click(tile(0));
        } else {
            key(Qt::Key_Space);
        }
    }
    void click(QWidget* w)
    {
        // Unlike platformClick(), this sends the click to the widget itself, without Qt looking
        // for the widget under the pointer, and it does not move the event time on.
        clock.advance(300ms);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    }
    // Input as the platform delivers it: through the window, `ms` after the previous input on the filter's
    // clock and in the events' own timestamps, so Qt itself turns a quick second press into a double click.
    void platformClick(QWidget* target, int ms)
    {
        QWindow* window = form->windowHandle();
        // Two pixels in from the corner. On the run panel that is left of the first tile, which
        // starts 250 twips or about 16 pixels in, so the panel itself gets the click.
        const QPoint local = target->mapTo(form.get(), QPoint(2, 2));
        const QPoint global = window->mapToGlobal(local);
        advance(ms);
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                            int(eventTime));
        // The release comes 1 ms after the press, and the next input counts on from there, so the
        // times Qt sees do not run backwards.
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                            int(++eventTime));
        QCoreApplication::processEvents();
    }
    void platformKey(QEvent::Type type, bool autoRepeat, int ms)
    {
        advance(ms);
        // As Qt hands on what the X server sends: its timestamp, which a held key's repeat pair shares.
        QKeyEvent event(type, Qt::Key_Space, {}, QStringLiteral(" "), autoRepeat);
        event.setTimestamp(eventTime);
        // A key goes to the window's focus object, as it would from the platform, and to the form
        // when nothing has the focus.
        QObject* target = form->windowHandle()->focusObject();
        QCoreApplication::sendEvent(target ? target : form.get(), &event);
        QCoreApplication::processEvents();
    }
    void advance(int ms)
    {
        // The filter's clock and the time stamped on the events move together. If one moved alone,
        // Qt and the filter would disagree about the gap between two presses.
        clock.advance(std::chrono::milliseconds(ms));
        eventTime += ulong(ms);
    }
    static inline ulong eventTime = 100000; // Qt keeps the last press time across windows
    QStringList take()
    {
        // Hands over the calls made since the last take() and empties the log, so that a check
        // covers the latest step and nothing before it.
        const QStringList calls = log.calls;
        log.calls.clear();
        return calls;
    }
    // Changes settings in the settings window and saves them.
    void saveSettings(const std::function<void(FormSettings*)>& change)
    {
        // Goes through the window and its Save button instead of setting values in the form, so
        // that whatever saving sets off is tested along with the setting.
        form->menuItem("menu_userSettings")->trigger();
        FormSettings* window = form->settingsMenu()->settingsWindow();
        change(window);
        window->saveButton()->click();
    }
};

// The pixels of one row of an image that have the colour.
int countInRow(const QImage& image, int y, const QColor& colour)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, y) == colour;
    return n;
}
} // namespace

// Each test builds its own window and program folder, so none leans on what another left behind.
// The event time is the one thing in Window that is carried on from test to test.
class TestRunMode : public QObject {
    Q_OBJECT
private slots:
    void chooserListsDesktopFilesAndStandsOffCentre();
    void returnOrADoubleClickOpensTheFile_data();
    void returnOrADoubleClickOpensTheFile();
    void answeringNoToTheGuardKeepsTheEditor();
    void chooserWithoutFilesReturnsToTheBanner();
    void openWithoutSelection();
    void damagedFileReturnsToTheChooser();
    void openLaysOutTheRunScreen();
    void informationLineIsNeverCutOff_data();
    void informationLineIsNeverCutOff();
    void runFillsTheScreenWhateverSizeTheWindowHadAtFirst_data();
    void runFillsTheScreenWhateverSizeTheWindowHadAtFirst();
    void keysAndClicksDriveTimedScanning();
    void switchInputAsThePlatformSendsIt_data();
    void switchInputAsThePlatformSendsIt();
    void directSelectionByTileClick();
    void theHighlightedTileIsTheAccessibleFocus();
    void theHighlightIsPaintedBeforeItsSoundIsAskedFor();
    void picturesAreDecodedToTheirShownSize();
    void undecodablePictureShowsTheCheckerboard_data();
    void undecodablePictureShowsTheCheckerboard();
    void linkedDesktopOpensInPlace_data();
    void linkedDesktopOpensInPlace();
    void nothingActsBehindAMessageOverTheRun_data();
    void nothingActsBehindAMessageOverTheRun();
    void aLinkedDesktopScannedByRowsStartsAtItsFirstRow();
    void missingLinkIsToldAndTheRunGoesOn_data();
    void missingLinkIsToldAndTheRunGoesOn();
    void runningAgainStopsTheRunAndCancelReturnsHome();
    void theEditorStopsTheScanTimers_data();
    void theEditorStopsTheScanTimers();
    void settingsMenuOpensOneWindowInEveryMode();
    void savedSwitchSettingsTakeHoldAtOnce();
    void displaySettingsShapeTheNextRun();
    void displaySettingsSavedDuringARunRedrawItAtOnce();
    void settingsFileIsReadAtStartUp();
    void rowsAndTheTimingBarOnTheRunScreen();
    void theOneSwitchDelayWaitsUnderABandForTheFirstPress();
    void promptsAndMessagesAreReadAloudOverARun();
};

void TestRunMode::chooserListsDesktopFilesAndStandsOffCentre()
{
    Window w;
    w.writeDesktop(QStringLiteral("b.swd"), {"X", "Y"}, 1);
    w.writeDesktop(QStringLiteral("A.swd"), {"X", "Y"}, 1);
    w.folder.write(QStringLiteral("notes.txt"), "x");
    w.form->state().changesNotSaved = 1;
    w.form->menuItem("Run")->trigger();

    QCOMPARE(w.messages.boxes().size(), 1); // the unsaved-changes guard
    QCOMPARE(w.form->state().changesNotSaved, qint16(0));
    QListWidget* list = w.run().chooser()->fileList();
    // Two and not three, as notes.txt is not a desktop file. A.swd was written last and still
    // comes first, and the first file is selected without anyone choosing it.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("A.swd"));
    QCOMPARE(w.run().chooser()->selectedFileName(), QStringLiteral("A.swd"));
    QVERIFY(w.run().chooser()->isVisible());
    QVERIFY(!w.form->frameBanner()->isVisible());
    QCOMPARE(w.run().chooser()->geometry(), Twips::rect(0, 0, 3330, 4185));
    // The sizes below count the frame. On a platform that draws none they would say nothing, so
    // this is checked first.
    QVERIFY(w.form->frameGeometry() != w.form->geometry()); // a frame to measure by
    QCOMPARE(w.form->frameGeometry().size(), QSize(Twips::toPx(3460), Twips::toPx(4885)));
    const AppState& s = w.form->state();
    // It is the inner 3330 x 4185 that is centred, not the frame around it, which is 130 wider and
    // 700 taller. The window therefore stands 65 twips to the right of the true centre and 350
    // below it.
    QCOMPARE(w.form->pos(),
             QPoint(Twips::toPx((s.screenWidth - 3330) / 2.0), Twips::toPx((s.screenHeight - 4185) / 2.0)));
    // The run panel already has the size of the screen while the window around it is still as
    // small as the chooser.
    QCOMPARE(w.form->frameRun()->size(), QSize(Twips::toPx(s.screenWidth), Twips::toPx(s.screenHeight)));
    QVERIFY(w.form->menuItem("Administration")->isVisible());
    QVERIFY(!w.form->menuItem("MenuSave")->isVisible());
    QVERIFY(!w.messages.switchAnswers()); // the chooser is worked by the carer
}

void TestRunMode::returnOrADoubleClickOpensTheFile_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Return in the list") << false;
    QTest::newRow("a double click on the file") << true;
}

void TestRunMode::returnOrADoubleClickOpensTheFile()
{
    QFETCH(bool, doubleClick);
    Window w;
    w.writeDesktop(QStringLiteral("a.swd"), {"X", "Y"}, 1);
    w.writeDesktop(QStringLiteral("b.swd"), {"P", "Q", "R"}, 1);
    w.form->menuItem("Run")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QListWidget* list = w.run().chooser()->fileList();
    // The second file is the one to open because the chooser selects the first by itself: b.swd
    // can come up only if the event chose it. The rectangle is in the viewport's coordinates,
    // which is why the click is mapped from the viewport and not from the list.
    const QRect second = list->visualItemRect(list->item(1));
    if (doubleClick) {
        // Through the window, so Qt delivers press, release, double click, release as the platform does.
        QWindow* window = w.form->windowHandle();
        QTest::mouseDClick(window, Qt::LeftButton, {}, list->viewport()->mapTo(w.form.get(), second.center()));
    } else {
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
    }
    QVERIFY(w.run().isLive());
    QCOMPARE(w.form->state().desktopFileName, QStringLiteral("b.swd"));
    // The index of the last of the three entries P, Q and R; a.swd with its two would give 1.
    QCOMPARE(w.form->state().lastEntryIndex, qint16(2));
}

void TestRunMode::answeringNoToTheGuardKeepsTheEditor()
{
    Window w;
    w.writeDesktop(QStringLiteral("a.swd"), {"X", "Y"}, 1);
    w.form->setMode(Form1::Mode::Editor);
    w.form->state().changesNotSaved = 1;
    // Started by hand to show that choosing Run stops the scan timer even when the guard is
    // answered with no and the editor stays open.
    w.form->scanTimer()->start(1000);
    w.messages.answerNext(false);
    w.form->menuItem("Run")->trigger();
    QCOMPARE(w.form->state().changesNotSaved, qint16(1));
    QCOMPARE(w.form->mode(), Form1::Mode::Editor);
    QVERIFY(!w.run().chooser()->isVisible());
    QVERIFY(!w.form->scanTimer()->isActive());
}

void TestRunMode::chooserWithoutFilesReturnsToTheBanner()
{
    Window w;
    w.form->menuItem("Run")->trigger();
    QCOMPARE(w.messages.texts(), QStringList{"No files were found to run"});
    QVERIFY(!w.run().chooser()->isVisible());
    QVERIFY(w.form->frameBanner()->isVisible());
    QVERIFY(!w.form->frameRun()->isVisible());
}

void TestRunMode::openWithoutSelection()
{
    Window w;
    // Timed scanning, so that a run started without a file would give itself away by an active
    // scan timer.
    w.writeDesktop(QStringLiteral("a.swd"), {"X", "Y"}, 2);
    w.form->menuItem("Run")->trigger();
    w.run().chooser()->fileList()->clearSelection();
    w.run().chooser()->openButton()->click();
    QCOMPARE(w.messages.texts(), QStringList{"Please choose a Scanning File"});
    QVERIFY(!w.form->scanTimer()->isActive());
    QVERIFY(!w.form->stepTimer()->isActive());
    QVERIFY(!w.tile(0)->isVisible());
    QVERIFY(!w.run().isLive());
}

void TestRunMode::damagedFileReturnsToTheChooser()
{
    Window w;
    // The file ends after two values. The reader has to give it up as a whole, with one message
    // that names it, and must not start a run on half the settings.
    w.folder.write(QStringLiteral("bad.swd"), " 2 \r\n 37 \r\n");
    w.open(QStringLiteral("bad.swd"));
    QCOMPARE(w.messages.texts().size(), 1);
    QVERIFY(w.messages.texts().first().contains(QStringLiteral("bad.swd")));
    QVERIFY(w.run().chooser()->isVisible());
    QVERIFY(!w.form->scanTimer()->isActive());
    QVERIFY(!w.run().isLive());
}

void TestRunMode::openLaysOutTheRunScreen()
{
    Window w;
    // Seven entries, five to a row, put two tiles into a second row, so both directions of the
    // grid are covered. The last name carries an ampersand for the caption check.
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C", "D", "E", "F", "Tom & Jerry"}, 2);
    w.open(QStringLiteral("desk.swd"));

    const AppState& s = w.form->state();
    QVERIFY(w.run().isLive());
    QCOMPARE(w.messages.texts(), QStringList());
    // The index of the last entry, one less than the seven tiles.
    const RunGeometry g = runScreenGeometry(s.screenWidth, s.screenHeight, 6);
    for (int i = 0; i < 7; ++i) {
        QVERIFY(w.tile(i)->isVisible());
        QCOMPARE(w.tile(i)->geometry(),
                 Twips::rect(g.tileOrigins.at(i).x(), g.tileOrigins.at(i).y(), g.tileWidth, g.tileHeight));
    }
    QVERIFY(!w.tile(7)->isVisible());
    // In a caption Qt takes a single ampersand as the mark of a shortcut letter, so it is doubled
    // there. The accessible name is not drawn and keeps the name as written.
    QCOMPARE(w.tile(6)->caption(), QStringLiteral("Tom && Jerry"));
    QCOMPARE(w.tile(6)->accessibleName(), QStringLiteral("Tom & Jerry"));
    QCOMPARE(w.tile(0)->backColour(), Blue);
    QCOMPARE(w.tile(0)->captionColour(), QColor(Qt::white));
    QCOMPARE(w.tile(1)->backColour(), Normal);
    QCOMPARE(w.run().labelFileInfo()->text(), informationLine(s));
    // Once the window has its final, maximised size.
    QTRY_COMPARE(w.run().labelFileInfo()->geometry(),
                 Twips::rect(0, w.form->frameRun()->height() * 15.0 - 1350, s.screenWidth, 450));
    QVERIFY(w.form->scanTimer()->isActive());
    QCOMPARE(w.form->scanTimer()->interval(), 2000);
    // A coarse timer may be off by up to 5 percent, 100 ms in 2000. A user who times presses to
    // the rhythm of the highlight would notice that.
    QCOMPARE(w.form->scanTimer()->timerType(), Qt::PreciseTimer);
    QVERIFY(!w.form->stepTimer()->isActive());
    QVERIFY(!w.run().continuePanel()->isVisible());
    QVERIFY(w.messages.switchAnswers()); // over the run the switch answers a box
}

void TestRunMode::informationLineIsNeverCutOff_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("scanType");
    QTest::newRow("two switches: the longest line wraps") << "desk.swd" << 1;
    QTest::newRow("a long name without blanks shrinks the font")
        << "the-morning-circle-desktop-for-room-four-with-all-the-music-and-story-programs.swd" << 3;
    QTest::newRow("direct selection") << "d.swd" << 4;
}

void TestRunMode::informationLineIsNeverCutOff()
{
    QFETCH(QString, fileName);
    QFETCH(int, scanType);
    Window w;
    w.settings.scanKeyIndex = 36;
    w.writeDesktop(fileName, {"A", "B"}, scanType);
    w.open(fileName);
    QVERIFY(w.run().isLive());

    // Laid out the way the label paints it, the whole text stands inside the 450-twip band.
    QLabel* line = w.run().labelFileInfo();
    QCOMPARE(line->text(), informationLine(w.form->state()));
    QCOMPARE(line->height(), Twips::toPx(450));
    // Measures with the alignment and wrapping that the label itself uses. A one-line measure
    // would report a wrapped text as too wide. The band of 450 twips is 30 pixels high, and the
    // text has to stay inside it.
    const int flags = Qt::AlignCenter | (line->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(line->font()).boundingRect(line->contentsRect(), flags, line->text());
    QVERIFY2(line->contentsRect().contains(needed),
             qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    // Shrinking the font has a floor, so a long name cannot be made to fit by becoming too small
    // to read.
    QVERIFY(line->font().pointSizeF() >= 4);
}

void TestRunMode::runFillsTheScreenWhateverSizeTheWindowHadAtFirst_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("--run (and the login start), maximised") << true << false;
    QTest::newRow("--run (and the login start), full screen") << true << true;
    QTest::newRow("the chooser's Open, maximised") << false << false;
    QTest::newRow("the chooser's Open, full screen") << false << true;
}

// A run started from the command line is laid out while the window is still the banner's size; the run panel is
// the screen's all the same, and the information line finds its place again once the window has its final size.
void TestRunMode::runFillsTheScreenWhateverSizeTheWindowHadAtFirst()
{
    QFETCH(bool, commandLine);
    QFETCH(bool, fullScreen);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    UserSettings user;
    user.display.fullScreen = fullScreen;
    // Given to run mode directly and before the run starts, so the first layout already knows
    // whether the window is to fill the screen.
    w.run().applyUserSettings(user);
    // Twenty entries fill four rows of five, which brings the last tiles as close to the right and
    // lower edges of the screen as the grid goes. A panel laid out for the small window would lose
    // them first.
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names << QString(QChar(u'A' + i));
    w.writeDesktop(QStringLiteral("desk.swd"), names, 1);
    if (commandLine)
        w.run().runDesktopFileNamed(QStringLiteral("desk.swd"));
    else
        w.open(QStringLiteral("desk.swd"));
    QVERIFY(w.run().isLive());

    const AppState& s = w.form->state();
    const QRect screen(0, 0, Twips::toPx(s.screenWidth), Twips::toPx(s.screenHeight));
    QCOMPARE(w.form->frameRun()->geometry(), screen);
    for (int i = 0; i < 20; ++i)
        QVERIFY2(screen.contains(w.tile(i)->geometry()), qPrintable(QString::number(i)));
    QLabel* line = w.run().labelFileInfo();
    const QRect where = Twips::rect(0, s.screenHeight - 1350, s.screenWidth, 450);

    // The window's final inside: as tall as the screen, then shorter (a panel of the desktop below it).
    const auto insideBecomes = [&](int height) {
        // The window leaves its maximised or full-screen state before it is given a size. Whatever
        // the form has outside its client area, such as the menu bar, is added to the height, so
        // that the client area itself ends up with the height asked for.
        w.form->showNormal();
        w.form->resize(screen.width(), height + w.form->height() - w.form->client()->height());
        QTRY_COMPARE(w.form->client()->height(), height);
    };
    insideBecomes(screen.height());
    QCOMPARE(line->geometry(), where);
    insideBecomes(screen.height() / 2 + Twips::toPx(1350));
    // With half the screen plus 90 pixels the line's usual place is out of sight, so it moves up
    // to end at the lower edge of the client area. On a screen 768 pixels tall, for example, that
    // area is 474 high and the 30-pixel line starts at 444 instead of 678.
    QCOMPARE(line->geometry(), where.translated(0, w.form->client()->height() - line->height() - where.top()));
    QCOMPARE(w.form->frameRun()->geometry(), screen);
}

void TestRunMode::keysAndClicksDriveTimedScanning()
{
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C"}, 2);
    w.open(QStringLiteral("desk.swd"));
    w.take();

    // Neither Escape nor Control counts as a switch press, so neither launches the highlighted
    // entry. The Space that follows does.
    w.key(Qt::Key_Escape);
    w.key(Qt::Key_Control);
    QVERIFY(!w.run().continuePanel()->isVisible());
    w.key(Qt::Key_Space);
    // In timed scanning a launch stops the timer and puts up the panel, so the highlight does not
    // wander off while the user is busy with the program.
    QVERIFY(w.run().continuePanel()->isVisible());
    QVERIFY(!w.form->scanTimer()->isActive());
    QCOMPARE(w.take(), QStringList{"shell.open " + w.folder.file("A.desktop")});
    const AppState& s = w.form->state();
    QCOMPARE(w.run().continuePanel()->geometry(),
             Twips::rect((s.screenWidth - 3000) / 2.0, (s.screenHeight - 2940) / 2.0, 3000, 2940));
    QCOMPARE(w.run().continuePanel()->label()->text(),
             QStringLiteral("Press the switch, click the mouse or press any key to continue"));

    // A click on a tile only dismisses the panel; the timer runs again.
    w.click(w.tile(2)->picture());
    QVERIFY(!w.run().continuePanel()->isVisible());
    QVERIFY(w.form->scanTimer()->isActive());
    QCOMPARE(w.take(), QStringList());
    QCOMPARE(s.currentEntry, qint16(0));

    // A click on the information line does nothing; one on the run panel selects.
    w.click(w.run().labelFileInfo());
    QVERIFY(!w.run().continuePanel()->isVisible());
    // The highlight still stands on the first entry, so a click on the panel launches A and not
    // whatever tile lies nearest to the pointer.
    w.click(w.form->frameRun());
    QVERIFY(w.run().continuePanel()->isVisible());
    QCOMPARE(w.take(), QStringList{"shell.open " + w.folder.file("A.desktop")});

}

namespace {
// Records the presses that Qt delivers to one widget, before run mode sees them.
struct PressRecorder : QObject {
    QObject* target;
    QList<QEvent::Type> seen;
    // Qt asks the event filter installed last first, so the recorder has to be made after the
    // window. Otherwise run mode could swallow a press before it is counted.
    explicit PressRecorder(QObject* t) : target(t) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == target && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
            seen << e->type();
        // Lets the event pass on, so that recording does not change what run mode gets.
        return false;
    }
};
} // namespace

void TestRunMode::switchInputAsThePlatformSendsIt_data()
{
    QTest::addColumn<int>("scanType");
    // The scanKeyIndex of the file. With 45 a click scans and Space launches; with 36 it is the
    // other way round.
    QTest::addColumn<int>("keyRow");
    // click@ms, down@ms, repeat@ms (a release and press Qt marks as repeats), unmarked@ms (the same pair
    // unmarked), up@ms; 300 ms apart unless given
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<int>("highlight");
    // Counts how often the first entry was started. Rows that move the highlight away from it
    // expect 0 here.
    QTest::addColumn<int>("launches");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<int>("doubleClicks"); // how many second clicks Qt delivered as double clicks
    QTest::addColumn<QString>("removed");  // a sound file deleted once the run has started
    QTest::addColumn<int>("messages");
    auto row = [](const char* name, int scanType, int keyRow, const char* inputs, int highlight, int launches,
                  bool panelShown, int doubleClicks, const char* removed = "", int messages = 0) {
        QTest::newRow(name) << scanType << keyRow << QString::fromLatin1(inputs) << highlight << launches
                            << panelShown << doubleClicks << QString::fromLatin1(removed) << messages;
    };
    // Qt delivers the second and the fourth press as double clicks, since it starts counting
    // afresh after a double click. All four have to move the highlight, or a user who presses
    // quickly would lose every other press.
    row("four clicks 300 ms apart scan four tiles", 1, 45, "click click click click", 4, 0, false, 2);
    row("two clicks 380 ms apart launch twice", 1, 36, "click click@380", 0, 2, false, 1);
    // The first click launches and raises the panel, and the second takes it away without
    // launching again. This one reaches Qt's widgets as a double click, and it still has to count
    // as a single press.
    row("the quick second click only dismisses the continue panel", 2, 37, "click click", 0, 1, false, 1);
    row("a held key launches once in timed scanning and leaves the panel up", 2, 37,
        "down repeat repeat repeat repeat repeat repeat up", 0, 1, true, 0);
    row("a held key launches once when Qt leaves its repeats unmarked", 2, 37,
        "down unmarked unmarked repeat unmarked unmarked unmarked up", 0, 1, true, 0);
    row("a held key moves once in one-switch scanning", 3, 37, "down repeat repeat repeat up", 1, 0, false, 0);
    row("a held scan key moves once", 1, 36, "down repeat repeat repeat up", 1, 0, false, 0);
    row("a held launch key launches once", 1, 45, "down repeat repeat repeat up", 0, 1, false, 0);
    // Here 40 ms lie between the release and the next press, so it is a new press. The pair sent
    // for a repeat has no time between its two events.
    row("pressed again after letting go, the key counts again", 1, 36, "down repeat up down@40 up", 2, 0, false, 0);
    row("a missing movement sound is reported once, then scanning goes on", 1, 36,
        "down up down up down up down up", 4, 0, false, 0, "movement.wav", 1);
    // Seven presses among six entries end on index 1. B is reached twice, on the first and the
    // seventh press, but its missing wave is reported once. The other entries have no wave, so
    // with B's gone the movement sound announces all seven moves.
    row("an entry's wave deleted during the run is reported once", 1, 36,
        "down up down up down up down up down up down up down up", 1, 0, false, 0, "B.wav", 1);
}

void TestRunMode::switchInputAsThePlatformSendsIt()
{
    QFETCH(int, scanType);
    QFETCH(int, keyRow);
    QFETCH(QString, inputs);
    QFETCH(int, highlight);
    QFETCH(int, launches);
    QFETCH(bool, panelShown);
    QFETCH(int, doubleClicks);
    QFETCH(QString, removed);
    QFETCH(int, messages);
    Window w;
    w.settings.scanKeyIndex = qint16(keyRow);
    // Wave files are switched on just for the rows that delete one, because the settings of Window
    // ask for no speech.
    if (!removed.isEmpty())
        w.settings.speechMode = qint16(SpeechMode::WaveFiles);
    w.folder.write(QStringLiteral("stop.wav"), "RIFF");
    w.folder.write(QStringLiteral("movement.wav"), "RIFF");
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C", "D", "E", "F"}, scanType, {}, {"B"});
    w.open(QStringLiteral("desk.swd"));
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QVERIFY(w.messages.texts().isEmpty());
    // Deleted after the file was opened, so that the loss is met while scanning and not while the
    // desktop is being read. The check above makes sure that opening itself gave no message.
    if (!removed.isEmpty())
        QVERIFY(QFile::remove(w.folder.file(removed)));
    w.take();
    PressRecorder counter(w.form->frameRun());

    for (const QString& input : inputs.split(QLatin1Char(' '))) {
        const QStringList parts = input.split(QLatin1Char('@'));
        const int ms = parts.size() > 1 ? parts.at(1).toInt() : 300;
        if (parts.first() == QLatin1String("click"))
            w.platformClick(w.form->frameRun(), ms);
        else if (parts.first() == QLatin1String("down"))
            w.platformKey(QEvent::KeyPress, false, ms);
        else if (parts.first() == QLatin1String("up"))
            w.platformKey(QEvent::KeyRelease, false, ms);
        else if (parts.first() == QLatin1String("repeat") || parts.first() == QLatin1String("unmarked")) {
            // A held key's repeat is a release followed by a press 0 ms later. When Qt leaves the
            // pair unmarked, that missing gap is the one thing that tells it from letting go and
            // pressing again.
            const bool marked = parts.first() == QLatin1String("repeat");
            w.platformKey(QEvent::KeyRelease, marked, ms);
            w.platformKey(QEvent::KeyPress, marked, 0);
        }
    }

    // Makes sure that the input arrived as the row intends. If Qt had made no double clicks of the
    // quick presses, the click rows would pass without testing them.
    QCOMPARE(counter.seen.count(QEvent::MouseButtonDblClick), doubleClicks);
    QCOMPARE(w.form->state().currentEntry, qint16(highlight));
    const QStringList calls = w.take();
    QCOMPARE(calls.count(QStringLiteral("shell.open ") + w.folder.file("A.desktop")), launches);
    QCOMPARE(w.run().continuePanel()->isVisible(), panelShown);
    QCOMPARE(w.messages.texts().size(), messages);
    if (messages)
        QCOMPARE(w.messages.texts().first(), QStringLiteral("Could't find file ") + w.folder.file(removed));
    // An entry whose wave has gone is announced as one without: by the movement sound.
    if (removed == QLatin1String("B.wav"))
        QCOMPARE(calls.count(QStringLiteral("sound.queue ") + w.folder.file("movement.wav")), 7);
}

// A magnifier or screen reader follows the focus: the highlighted tile is focused and selected, and each move of
namespace {
// Writes each paint of a tile into the call log, beside the sounds asked for.
class PaintLog final : public QObject {
public:
    explicit PaintLog(CallLog& log) : m_log(log) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event is logged on its way to the tile, so the entry marks where the painting
        // begins. Other events and other widgets leave no trace in the log.
        if (event->type() == QEvent::Paint)
            if (auto* tile = qobject_cast<RunTile*>(watched))
                m_log.add(QStringLiteral("paint %1").arg(tile->index()));
        return false;
    }

private:
    CallLog& m_log;
};
} // namespace

// The user sees the highlight land before any sound of it is even asked for: the tile is painted first.
void TestRunMode::theHighlightIsPaintedBeforeItsSoundIsAskedFor()
{
    Window w;
    w.settings.scanKeyIndex = 36; // Space scans
    w.settings.speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);
    w.writeDesktop(QStringLiteral("desk.swd"), {"Paint", "Music", "Story"}, 1);
    w.open(QStringLiteral("desk.swd"));
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // Gets the paints left over from opening out of the way before the filters go in and the log
    // is emptied. Otherwise one of them could be taken for the paint that the press causes.
    QCoreApplication::processEvents();
    PaintLog paints(w.log);
    for (int i = 0; i < 3; ++i)
        w.tile(i)->installEventFilter(&paints);
    w.take();
    w.key(Qt::Key_Space);
    // The test runs no event loop of its own between the press and this line. A repaint that was
    // merely scheduled would not be in the log yet, so the tile has to paint while the press is
    // still being handled.
    const QStringList calls = w.take();
    const qsizetype painted = calls.indexOf(QStringLiteral("paint 1"));
    const qsizetype cue = calls.indexOf(QStringLiteral("sound.play ") + w.folder.file("stop.wav"));
    QVERIFY2(painted >= 0 && cue > painted, qPrintable(calls.join(QStringLiteral(" | "))));
    // After the cue comes the request to speak the name and nothing more, so no tile is painted
    // late either.
    QCOMPARE(calls.mid(cue + 1), QStringList{QStringLiteral("speech.after Music")});
}

// the highlight moves the focus, which the platform's accessibility bridge announces (tests/e2e/screen-reader.sh
// listens to it).
void TestRunMode::theHighlightedTileIsTheAccessibleFocus()
{
    Window w;
    w.settings.scanKeyIndex = 36; // Space scans
    w.writeDesktop(QStringLiteral("desk.swd"), {"Paint", "Music", "Story"}, 1);
    // Qt names a focus widget only while one of the application's windows is active, so the window
    // is made active before the run begins.
    QApplication::setActiveWindow(w.form.get());
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    w.open(QStringLiteral("desk.swd"));
    // Asks for the state again at each call, because the value returned describes a single moment
    // and does not follow the highlight.
    const auto state = [&](int i) { return QAccessible::queryAccessibleInterface(w.tile(i))->state(); };
    // Of the three tiles exactly one may be focused and selected. The loop looks at the others as
    // well, so a tile that kept its old selection after a move is found.
    const auto only = [&](int current) {
        QCOMPARE(QApplication::focusWidget(), w.tile(current));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(bool(state(i).focused), i == current);
            QCOMPARE(bool(state(i).selected), i == current);
            QVERIFY(state(i).focusable && state(i).selectable);
        }
    };
    QAccessibleInterface* music = QAccessible::queryAccessibleInterface(w.tile(1));
    QCOMPARE(music->text(QAccessible::Name), QStringLiteral("Music"));
    QCOMPARE(music->role(), QAccessible::Button);
    only(0);
    w.key(Qt::Key_Space);
    only(1);
    w.key(Qt::Key_Space);
    only(2);
    w.key(Qt::Key_Space); // round to the first again
    only(0);
    // Keys still go to the run, not to the tile that has the focus.
    QCOMPARE(w.form->state().currentEntry, qint16(0));
    // Leaving the run leaves no tile selected.
    w.form->menuItem("Run")->trigger();
    QVERIFY(!state(0).selected && !state(0).focused);
}

void TestRunMode::directSelectionByTileClick()
{
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C"}, 4);
    w.open(QStringLiteral("desk.swd"));
    // Direct selection highlights nothing, so the first tile looks like the others from the start.
    QCOMPARE(w.tile(0)->backColour(), Normal);
    w.take();
    // Return and a click beside the tiles have to do nothing here. In the scanning modes either
    // could count as a switch press.
    w.key(Qt::Key_Return);
    w.click(w.form->frameRun());
    QCOMPARE(w.take(), QStringList());
    // The picture is a widget of its own on top of the tile, so a touch that lands on it has to
    // count as a touch on its tile. The click on the bare tile follows below.
    w.click(w.tile(1)->picture());
    QCOMPARE(w.take(), QStringList{"shell.open " + w.folder.file("B.desktop")});
    w.click(w.tile(2));
    QCOMPARE(w.take(), QStringList{"shell.open " + w.folder.file("C.desktop")});
    QVERIFY(!w.run().continuePanel()->isVisible());
}

void TestRunMode::picturesAreDecodedToTheirShownSize()
{
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"Big", "Small"}, 1);
    // Replaces the small picture that writeDesktop() has just saved, so it has to come after that
    // call and before open().
    QImage big(3000, 2000, QImage::Format_RGB32);
    big.fill(Qt::red);
    big.save(w.folder.file("Big.png"));
    w.open(QStringLiteral("desk.swd"));
    // The pictures may still be decoding when open() returns. QTRY_VERIFY keeps events running
    // until they are done or its time is up.
    QTRY_VERIFY(w.run().picturesDone());

    const AppState& s = w.form->state();
    const RunGeometry g = runScreenGeometry(s.screenWidth, s.screenHeight, 1);
    // Pixels times 15 are twips. On a screen of 15360 x 11520 twips, for example, two tiles are
    // 7180 x 4760 each, and the picture's 45000 x 30000 comes down to 6390 x 4260, which is 426 x
    // 284 pixels.
    const QSizeF shown = fitPictureInTile(QSizeF(3000 * 15, 2000 * 15), g.tileWidth, g.tileHeight);
    QLabel* picture = w.tile(0)->picture();
    QCOMPARE(picture->size(), QSize(Twips::toPx(shown.width()), Twips::toPx(shown.height())));
    // The pixmap has the size of the label, so what is kept in memory is the picture as shown and
    // not 3000 x 2000 pixels scaled down at each paint.
    QCOMPARE(picture->pixmap().size(), picture->size());
    QCOMPARE(picture->pos(), QPoint(Twips::toPx((g.tileWidth - shown.width()) / 2),
                                    Twips::toPx((g.tileHeight - shown.height()) / 2)));
    // A picture that fits keeps its own size.
    QCOMPARE(w.tile(1)->picture()->pixmap().size(), QSize(40, 30));
    QCOMPARE(w.tile(1)->picture()->size(), QSize(40, 30));
}

void TestRunMode::undecodablePictureShowsTheCheckerboard_data()
{
    QTest::addColumn<bool>("checkersPresent");
    QTest::addColumn<bool>("pictureNamed");
    QTest::addColumn<int>("messages");
    QTest::newRow("the checkerboard file stands in") << true << true << 1;
    // Two messages: one for the entry's picture and one for the checkerboard file that should have
    // replaced it.
    QTest::newRow("without its file the checkerboard is drawn") << false << true << 2;
    QTest::newRow("an entry without a picture gets the checkerboard silently") << true << false << 0;
}

void TestRunMode::undecodablePictureShowsTheCheckerboard()
{
    QFETCH(bool, checkersPresent);
    QFETCH(bool, pictureNamed);
    QFETCH(int, messages);
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B"}, 1,
                   pictureNamed ? QStringList() : QStringList{"B"});
    // Spoils the good picture that writeDesktop() saved. In the row without a named picture this
    // file exists too, but the entry does not point to it, so there is nothing to report.
    w.folder.write(QStringLiteral("B.png"), "this is not a picture");
    if (!checkersPresent)
        QFile::remove(w.folder.file("checkers.jpg"));
    w.open(QStringLiteral("desk.swd"));
    QTRY_VERIFY(w.run().picturesDone());

    QVERIFY(w.run().isLive());
    const QStringList texts = w.messages.texts();
    QCOMPARE(texts.size(), messages);
    if (pictureNamed) {
        QVERIFY(texts.first().startsWith("The Graphic File " + w.folder.file("B.png") +
                                         " could not be read for entry B"));
        QVERIFY(texts.first().endsWith("\n The graphic will be substituted with a checkerboard"));
    }
    if (!checkersPresent)
        QVERIFY(texts.last().startsWith("The checkerboard picture "));
    const QImage shown = w.tile(1)->picture()->pixmap().toImage();
    QVERIFY(!shown.isNull());
    // Light and dark squares, as the checkerboard has.
    QVERIFY(qGray(shown.pixel(1, 1)) > 200);
    // One eighth of the height down, plus two pixels to clear the edge, lies the square below the
    // first one, and it has the other shade.
    QVERIFY(qGray(shown.pixel(1, shown.height() / 8 + 2)) < 170);
    // The flag goes with the message: an entry that names no picture is not a problem, one whose
    // picture cannot be read is.
    QCOMPARE(w.form->state().entryProblem, qint16(messages > 0 ? 1 : 0));
}

void TestRunMode::linkedDesktopOpensInPlace_data()
{
    QTest::addColumn<int>("scanType");
    QTest::newRow("step scanning with two switches: the other key") << 1;
    QTest::newRow("timed scanning: a press, and no continue panel") << 2;
    QTest::newRow("one-switch scanning: the delay running out") << 3;
    QTest::newRow("direct selection: a touch on the tile") << 4;
}

void TestRunMode::linkedDesktopOpensInPlace()
{
    QFETCH(int, scanType);
    Window w;
    w.writeDesktop(QStringLiteral("home.swd"), {"Games", "Paint"}, scanType, {}, {},
                   {{QStringLiteral("Games"), QStringLiteral("games.SWD")}});
    // The blue of home.swd is already on disk, so this change goes into games.SWD alone. The green
    // tile further down then shows that the settings of the linked file have replaced the first
    // ones. The extension in capitals has to be recognised as well.
    w.settings.scanColor = qint16(ScanColor::Green);
    w.writeDesktop(QStringLiteral("games.SWD"), {"Home", "Chess", "Cards"}, 1, {}, {},
                   {{QStringLiteral("Home"), QStringLiteral("home.swd")}});
    w.open(QStringLiteral("home.swd"));
    QVERIFY(w.run().isLive());
    w.take();
    w.selectFirst(scanType);

    // The linked desktop, as "Open" would have started it: its tiles, settings, information line and highlight.
    const AppState& s = w.form->state();
    QCOMPARE(w.messages.texts(), QStringList());
    // A link to a desktop file must be followed inside the window. Handing it to the shell would
    // start a second program over the first.
    QVERIFY(!w.take().join(u'\n').contains(QStringLiteral("shell.open")));
    QVERIFY(w.run().isLive());
    QCOMPARE(s.desktopFileName, QStringLiteral("games.SWD"));
    QCOMPARE(s.scanType, qint16(1));
    QCOMPARE(s.lastEntryIndex, qint16(2));
    // No panel may be left waiting, even when the link was chosen in timed or one-switch scanning,
    // where launching a program raises one. Otherwise the first press on the new desktop would be
    // spent on dismissing it.
    QCOMPARE(s.awaitingContinue, qint16(0));
    QVERIFY(!w.run().continuePanel()->isVisible());
    QCOMPARE(w.tile(2)->caption(), QStringLiteral("Cards"));
    QVERIFY(w.tile(2)->isVisible());
    QCOMPARE(s.currentEntry, qint16(0));
    QCOMPARE(w.tile(0)->backColour(), QColor(0, 200, 0));
    QCOMPARE(w.run().labelFileInfo()->text(), informationLine(s));
    QVERIFY(!w.form->scanTimer()->isActive());
    QVERIFY(!w.form->stepTimer()->isActive());

    // Its own link leads back to the first desktop, which starts again from its beginning.
    w.key(Qt::Key_Space);
    QCOMPARE(s.desktopFileName, QStringLiteral("home.swd"));
    QCOMPARE(s.scanType, qint16(scanType));
    QCOMPARE(s.lastEntryIndex, qint16(1));
    QVERIFY(!w.tile(2)->isVisible());
    // The timers belong to the file now on show: type 2 runs the scan timer, type 3 the step
    // timer, and types 1 and 4 neither.
    QCOMPARE(w.form->scanTimer()->isActive(), scanType == 2);
    QCOMPARE(w.form->stepTimer()->isActive(), scanType == 3);
    QVERIFY(!w.take().join(u'\n').contains(QStringLiteral("shell.open")));
    QCOMPARE(w.messages.texts(), QStringList());
}

void TestRunMode::nothingActsBehindAMessageOverTheRun_data()
{
    // The same four scan types, because a press, a running timer, a delay and a touch each reach
    // the run by a different way and all have to be held back.
    linkedDesktopOpensInPlace_data();
}

// A message over the run holds it: while the box is up, the selection that would follow the first entry's link
// (a press, a timer running out, a touch) does nothing at all, and the timers move nothing; once the box has
// gone the run goes on where it stood.
void TestRunMode::nothingActsBehindAMessageOverTheRun()
{
    QFETCH(int, scanType);
    Window w;
    // Keeps a box on the screen until closeBox() is called, so that input can arrive behind it.
    w.messages.keepSwitchBoxesOpen(true);
    w.writeDesktop(QStringLiteral("home.swd"), {"Games", "Paint"}, scanType, {}, {},
                   {{QStringLiteral("Games"), QStringLiteral("games.swd")}});
    // The second entry's damaged picture brings up the box without any press, so the highlight is
    // still on the first entry, the one with the link.
    w.folder.write(QStringLiteral("Paint.png"), "a damaged picture");
    w.writeDesktop(QStringLiteral("games.swd"), {"Chess", "Cards"}, 1);
    w.open(QStringLiteral("home.swd"));
    QTRY_VERIFY(w.run().picturesDone());
    QCOMPARE(w.messages.openTexts().size(), 1);
    w.take();

    const AppState& s = w.form->state();
    w.selectFirst(scanType);
    // Fires both timers by hand whether or not they are running, each after five more seconds, so
    // that a delay not yet over cannot be the reason why nothing happens.
    for (QTimer* timer : {w.form->scanTimer(), w.form->stepTimer()}) {
        w.clock.advance(5s);
        QMetaObject::invokeMethod(timer, "timeout");
    }
    w.key(Qt::Key_Return);
    QCOMPARE(s.desktopFileName, QStringLiteral("home.swd"));
    QCOMPARE(s.currentEntry, qint16(0));
    // Looks at launches, sounds and speech only. Other calls in the log do not matter here.
    QCOMPARE(w.take().filter(QRegularExpression(QStringLiteral("^(shell|sound|speech)"))), QStringList());
    QCOMPARE(w.messages.openTexts().size(), 1);

    QVERIFY(w.messages.closeBox());
    // The same input that did nothing a moment ago now follows the link, which shows that it was
    // the box that held it back.
    w.selectFirst(scanType);
    QCOMPARE(s.desktopFileName, QStringLiteral("games.swd"));
    QCOMPARE(w.tile(1)->caption(), QStringLiteral("Cards"));
}

// The link is followed after everything else the press asked for: nothing of the row it stood in is lit on the
// desktop it leads to.
void TestRunMode::aLinkedDesktopScannedByRowsStartsAtItsFirstRow()
{
    Window w;
    QStringList names;
    for (int i = 0; i < 7; ++i)
        names << QStringLiteral("E%1").arg(i);
    // Rows hold five tiles, so E0 to E4 make the first row and E5 and E6 the second. The link
    // stands in the second row on purpose, away from where a new run starts.
    w.writeDesktop(QStringLiteral("home.swd"), names, 1, {}, {}, {{QStringLiteral("E5"), QStringLiteral("b.swd")}});
    w.writeDesktop(QStringLiteral("b.swd"), names, 1);
    w.saveSettings([](FormSettings* s) { s->rowsBox()->setChecked(true); });
    w.open(QStringLiteral("home.swd"));
    w.key(Qt::Key_Return); // to the second row
    w.key(Qt::Key_Space);  // into it: E5
    QCOMPARE(w.form->state().currentEntry, qint16(5));
    w.key(Qt::Key_Space); // E5 leads to b.swd
    QCOMPARE(w.form->state().desktopFileName, QStringLiteral("b.swd"));
    const TileLook highlighted{{89, 89, 171}, {255, 255, 255}, 0, false};
    // The new desktop begins with its whole first row lit. E5 and E6 have to be back to the
    // default look, though E5 was the highlighted tile when the link was chosen.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(w.tile(i)->look(), i < 5 ? highlighted : TileLook{});
}

void TestRunMode::missingLinkIsToldAndTheRunGoesOn_data()
{
    linkedDesktopOpensInPlace_data();
}

void TestRunMode::missingLinkIsToldAndTheRunGoesOn()
{
    QFETCH(int, scanType);
    Window w;
    w.writeDesktop(QStringLiteral("home.swd"), {"Gone", "Paint"}, scanType, {}, {},
                   {{QStringLiteral("Gone"), QStringLiteral("gone.swd")}});
    // Stops after a single value, so it cannot be run. It is put in the place of the missing file
    // further down.
    w.folder.write(QStringLiteral("broken.swd"), " 2 \r\n");
    w.open(QStringLiteral("home.swd"));
    QVERIFY(w.run().isLive());
    QCOMPARE(w.messages.texts().size(), 1); // the reader's missing shortcut
    // Drops the message given on opening, so that the next check sees only what the selection
    // itself brings up.
    w.messages.clear();
    w.take();
    w.selectFirst(scanType);

    // The missing shortcut's own message; where the scan type shows the continue panel after a selection, it
    // waits for the next press as it does after a failed launch.
    const QString gone = w.folder.file(QStringLiteral("gone.swd"));
    QCOMPARE(w.messages.texts(), QStringList{QStringLiteral("Could't find file ") + gone});
    const AppState& s = w.form->state();
    QCOMPARE(s.desktopFileName, QStringLiteral("home.swd"));
    QVERIFY(w.run().isLive());
    QVERIFY(w.tile(1)->isVisible());
    const bool panel = scanType == 2 || scanType == 3;
    QCOMPARE(w.run().continuePanel()->isVisible(), panel);
    QCOMPARE(s.awaitingContinue, qint16(panel));
    if (panel) {
        // The panel has to go first, because the next press would otherwise only dismiss it. Once
        // it has gone, the timer of the scan type must be running again, or the user would be
        // stuck on this desktop.
        w.key(Qt::Key_Space);
        QVERIFY(!w.run().continuePanel()->isVisible());
        QVERIFY(w.form->scanTimer()->isActive() || w.form->stepTimer()->isActive());
    }

    // A link to a file that cannot run: the reader says why, and the run on show goes on.
    QFile::remove(gone);
    // QFile::copy does not overwrite, so there must be no file of that name when it is called.
    QVERIFY(QFile::copy(w.folder.file(QStringLiteral("broken.swd")), gone));
    w.messages.clear();
    w.selectFirst(scanType);
    QCOMPARE(w.messages.texts().size(), 1);
    QVERIFY(w.messages.texts().first().contains(QStringLiteral("gone.swd")));
    QCOMPARE(s.desktopFileName, QStringLiteral("home.swd"));
    // Still the two entries of home.swd. The broken file has to be turned down before anything of
    // the run on show is replaced.
    QCOMPARE(s.lastEntryIndex, qint16(1));
    QVERIFY(w.run().isLive());
    QVERIFY(!w.take().join(u'\n').contains(QStringLiteral("shell.open")));
}

void TestRunMode::runningAgainStopsTheRunAndCancelReturnsHome()
{
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C"}, 3);
    w.open(QStringLiteral("desk.swd"));
    QVERIFY(w.form->stepTimer()->isActive());
    w.form->menuItem("Run")->trigger();
    // Choosing Run during a run ends it at once. With the delay still counting, an entry could be
    // launched while the carer is looking through the list.
    QVERIFY(!w.form->stepTimer()->isActive());
    QVERIFY(!w.tile(0)->isVisible());
    QVERIFY(w.run().chooser()->isVisible());
    QVERIFY(!w.run().isLive());
    QVERIFY(!w.form->isMaximized());

    w.run().chooser()->cancelButton()->click();
    QVERIFY(w.form->frameBanner()->isVisible());
    QVERIFY(!w.messages.switchAnswers());
    QVERIFY(!w.run().chooser()->isVisible());
    QCOMPARE(w.form->mode(), Form1::Mode::Banner);
}

void TestRunMode::theEditorStopsTheScanTimers_data()
{
    QTest::addColumn<int>("scanType");
    QTest::newRow("timed scanning") << 2;
    QTest::newRow("one-switch scanning") << 3;
}

void TestRunMode::theEditorStopsTheScanTimers()
{
    QFETCH(int, scanType);
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B"}, scanType);
    w.open(QStringLiteral("desk.swd"));
    QVERIFY(w.form->scanTimer()->isActive() || w.form->stepTimer()->isActive());
    // This leads from the run to the editor. A timer left active would go on moving the highlight
    // or launching entries while someone is editing.
    w.form->menuItem("Administration")->trigger();
    QVERIFY(!w.form->scanTimer()->isActive());
    QVERIFY(!w.form->stepTimer()->isActive());
}

void TestRunMode::settingsMenuOpensOneWindowInEveryMode()
{
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B"}, 2);
    QAction* item = w.form->menuItem("menu_userSettings");
    // The item can be reached only when the menu that holds it is shown too, so both have to be
    // visible.
    auto menuShown = [&] {
        const QList<QAction*> menus = w.form->menuBar()->actions();
        const auto settings = std::find_if(menus.begin(), menus.end(),
                                           [](QAction* a) { return a->text() == u"Settings"; });
        return settings != menus.end() && (*settings)->isVisible() && item->isVisible();
    };
    QVERIFY(menuShown()); // the banner
    w.open(QStringLiteral("desk.swd"));
    QVERIFY(menuShown()); // a live run
    item->trigger();
    // Triggered a second time on purpose: it must bring back the window that is already there and
    // not make another, which the count below confirms.
    item->trigger();
    QCOMPARE(w.form->findChildren<FormSettings*>().size(), 1);
    QVERIFY(w.form->settingsMenu()->settingsWindow()->isVisible());
    // Keys in the settings window are not switch presses of the run behind it.
    const qint16 before = w.form->state().currentEntry;
    // After a full second the filter has no reason to drop the key as too early. In timed scanning
    // a press would launch and raise the panel without moving the highlight, so the entry alone
    // would prove little and the panel is checked as well.
    w.clock.advance(1s);
    QTest::keyClick(w.form->settingsMenu()->settingsWindow()->tryArea(), Qt::Key_Space);
    QCOMPARE(w.form->state().currentEntry, before);
    QVERIFY(!w.run().continuePanel()->isVisible());
    w.form->menuItem("Administration")->trigger();
    QVERIFY(menuShown()); // the editor
}

void TestRunMode::savedSwitchSettingsTakeHoldAtOnce()
{
    Window w;
    w.settings.scanKeyIndex = 36; // Space scans
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C", "D"}, 1);
    w.open(QStringLiteral("desk.swd"));
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    w.form->menuItem("menu_userSettings")->trigger();
    FormSettings* settings = w.form->settingsMenu()->settingsWindow();
    settings->acceptanceBox()->setValue(100);
    settings->saveButton()->click();
    // Reads the file back to show that Save wrote the value to disk. The steps below show that it
    // has also reached the running input filter, without opening the desktop again.
    QVERIFY(readUserSettings(w.folder.file(QStringLiteral("settings/tilemate.conf"))).settings.input.acceptanceMs ==
            100);

    // A tap shorter than the acceptance time does nothing, however long one waits after it.
    w.platformKey(QEvent::KeyPress, false, 1000);
    w.platformKey(QEvent::KeyRelease, false, 50);
    // The fake clock says how long the key was held, while Qt's own timers run in real time. Both
    // have to move on before it can be said that nothing happened.
    w.advance(1000);
    QTest::qWait(250);
    QCOMPARE(w.form->state().currentEntry, qint16(0));
    // A hold counts once its time is up, while the key is still down; its repeats change nothing.
    w.platformKey(QEvent::KeyPress, false, 1000);
    // 150 ms is past the 100 asked for. The release is sent only after the highlight has moved, so
    // the move cannot come from letting go.
    w.advance(150);
    QTRY_COMPARE(w.form->state().currentEntry, qint16(1));
    w.platformKey(QEvent::KeyRelease, true, 10);
    w.platformKey(QEvent::KeyPress, true, 0);
    w.platformKey(QEvent::KeyRelease, false, 100);
    w.advance(1000);
    QTest::qWait(250);
    QCOMPARE(w.form->state().currentEntry, qint16(1));
    // A repeat that Qt left unmarked does not cut the hold short: it counts when its time is up.
    w.platformKey(QEvent::KeyPress, false, 1000);
    w.platformKey(QEvent::KeyRelease, false, 40);
    w.platformKey(QEvent::KeyPress, false, 0);
    // 40 ms before the repeat and 70 after it make 110. Either part alone is shorter than 100, so
    // the press counts only if the hold is measured from the first press on.
    w.advance(70);
    QTRY_COMPARE(w.form->state().currentEntry, qint16(2));
    w.platformKey(QEvent::KeyRelease, false, 100);
    w.advance(1000);
    QTest::qWait(250);
    QCOMPARE(w.form->state().currentEntry, qint16(2));
}

void TestRunMode::displaySettingsShapeTheNextRun()
{
    Window w;
    w.settings.scanColor = qint16(ScanColor::Green);
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C"}, 1);
    w.form->menuItem("menu_userSettings")->trigger();
    FormSettings* settings = w.form->settingsMenu()->settingsWindow();
    settings->borderBox()->setValue(8);
    settings->dimOthersBox()->setChecked(true);
    settings->fillTilesBox()->setChecked(true);
    settings->fullScreenBox()->setChecked(true);
    settings->saveButton()->click();
    w.open(QStringLiteral("desk.swd"));
    QTRY_VERIFY(w.run().picturesDone());

    QVERIFY(w.form->windowState().testFlag(Qt::WindowFullScreen));
    QVERIFY(w.form->menuBar()->isVisible()); // the carer's way out
    QCOMPARE(w.tile(0)->look(), (TileLook{{0, 200, 0}, {0, 0, 0}, 8, false}));
    QCOMPARE(w.tile(1)->look(), (TileLook{{205, 205, 205}, {255, 255, 255}, 0, true}));
    // The 40 x 30 picture is enlarged to the space below the caption, proportions kept.
    const RunTile* tile = w.tile(0);
    const QRect picture = tile->picture()->geometry();
    const qint32 tileWidth = Twips::fromPx(tile->width());
    const qint32 tileHeight = Twips::fromPx(tile->height());
    // The caption band is read from the tile in pixels and turned back into twips, so the expected
    // place allows for the height the caption really takes. The 600 x 450 is the picture's 40 x 30
    // pixels at 15 twips each.
    const QRectF expected = pictureRectInTile(QSizeF(600, 450), tileWidth, tileHeight,
                                              Twips::fromPx(tile->captionBandHeight()), true);
    // Position and size are rounded to whole pixels on the way, so one pixel either way is
    // allowed.
    QVERIFY2(std::abs(picture.width() - Twips::toPx(expected.width())) <= 1 &&
                 std::abs(picture.height() - Twips::toPx(expected.height())) <= 1 &&
                 std::abs(picture.top() - Twips::toPx(expected.top())) <= 1,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(picture.x()).arg(picture.y()).arg(picture.width()).arg(picture.height())));
    // More than three times its own width. This holds the enlargement to a plain number, apart
    // from the function that worked out the expected rectangle.
    QVERIFY(picture.width() > 40 * 3);

    // Back to the defaults: the next run is the plain one again.
    w.form->menuItem("menu_userSettings")->trigger();
    settings = w.form->settingsMenu()->settingsWindow();
    settings->borderBox()->setValue(0);
    settings->dimOthersBox()->setChecked(false);
    settings->fillTilesBox()->setChecked(false);
    settings->fullScreenBox()->setChecked(false);
    settings->saveButton()->click();
    w.open(QStringLiteral("desk.swd"));
    QTRY_VERIFY(w.run().picturesDone());
    QVERIFY(!w.form->windowState().testFlag(Qt::WindowFullScreen));
    QCOMPARE(w.tile(1)->look(), TileLook{});
    QCOMPARE(w.tile(0)->picture()->size(), QSize(40, 30));
}

void TestRunMode::displaySettingsSavedDuringARunRedrawItAtOnce()
{
    Window w;
    w.settings.scanColor = qint16(ScanColor::Green);
    w.settings.scanKeyIndex = 36; // Space scans
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C"}, 1);
    w.open(QStringLiteral("desk.swd"));
    QTRY_VERIFY(w.run().picturesDone());
    // Moves off the first tile, so that a redraw which began the run again would show itself by
    // the highlight jumping back.
    w.key(Qt::Key_Space); // the highlight on the second tile
    QCOMPARE(w.form->state().currentEntry, qint16(1));
    QVERIFY(!w.form->windowState().testFlag(Qt::WindowFullScreen));

    const auto saveDisplay = [&](int border, bool on) {
        w.form->menuItem("menu_userSettings")->trigger();
        FormSettings* settings = w.form->settingsMenu()->settingsWindow();
        settings->borderBox()->setValue(border);
        settings->dimOthersBox()->setChecked(on);
        settings->fillTilesBox()->setChecked(on);
        settings->fullScreenBox()->setChecked(on);
        settings->saveButton()->click();
    };
    saveDisplay(8, true);
    QCOMPARE(w.tile(1)->look(), (TileLook{{0, 200, 0}, {0, 0, 0}, 8, false}));
    for (int i : {0, 2})
        QCOMPARE(w.tile(i)->look(), (TileLook{{205, 205, 205}, {255, 255, 255}, 0, true}));
    // The picture was shown at 40 x 30 a moment ago. To fill the tile it has to be fitted again
    // during the run, not just at the next opening.
    QVERIFY(w.tile(0)->picture()->width() > 40 * 3);
    // The window system may take its time over the change, so this is waited for and not checked
    // at once.
    QTRY_VERIFY(w.form->windowState().testFlag(Qt::WindowFullScreen));
    QCOMPARE(w.form->state().currentEntry, qint16(1)); // the run goes on where it was
    QVERIFY(w.run().isLive());

    saveDisplay(0, false);
    for (int i : {0, 2})
        QCOMPARE(w.tile(i)->look(), TileLook{});
    QCOMPARE(w.tile(1)->look(), (TileLook{{0, 200, 0}, {255, 255, 255}, 0, false}));
    QCOMPARE(w.tile(0)->picture()->size(), QSize(40, 30));
    QTRY_VERIFY(!w.form->windowState().testFlag(Qt::WindowFullScreen));
}

void TestRunMode::settingsFileIsReadAtStartUp()
{
    // Built by hand and not with Window, because the settings file has to be in place before the
    // form is made.
    TempProgramFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("settings")));
    folder.write(QStringLiteral("settings/tilemate.conf"),
                 "[input]\nacceptanceMs=9999\n[speech]\nvoice=de\nrateWpm=200\nvolume=50\n");
    // The fakes are declared before the forms, so they are destroyed after them. Services holds
    // plain pointers to them, which must stay valid for as long as a form lives.
    CallLog log;
    RecordingMessageBoxes messages{&log};
    ManualClock clock;
    FakeSoundOutput sound{&log};
    FakeSpeechSynth speech{&log};
    FakeShell shell{&log};
    Services s;
    s.messages = &messages;
    s.folder = ProgramFolder(folder.path());
    s.clock = &clock;
    s.sound = &sound;
    s.speech = &speech;
    s.shell = &shell;
    s.settingsFile = folder.file(QStringLiteral("settings/tilemate.conf"));
    Form1 form(s);
    // The voice, its rate and its volume are handed over once while the form is being built, so
    // the first words spoken already use them.
    QCOMPARE(log.calls, QStringList{"speech.voice de 200 50"});
    // The 9999 from the file is not taken as it stands, and 2000 is used in its place. The rest of
    // the file still counts, as the voice above shows, and the settings window names the value in
    // its notes.
    QCOMPARE(form.settingsMenu()->settings().input.acceptanceMs, 2000);
    QVERIFY(messages.boxes().isEmpty()); // a bad value is never a message at start-up
    form.menuItem("menu_userSettings")->trigger();
    QVERIFY(form.settingsMenu()->settingsWindow()->notes()->text().contains(QStringLiteral("input/acceptanceMs")));

    // A folder where the file should be: the defaults, and the settings window says why.
    s.settingsFile = folder.file(QStringLiteral("settings/folder.conf"));
    // Makes a folder under the very name the settings file should have, so reading it as a file
    // has to fail.
    QVERIFY(QDir().mkpath(s.settingsFile));
    Form1 second(s);
    QVERIFY(second.settingsMenu()->settings() == UserSettings());
    QVERIFY(messages.boxes().isEmpty());
    second.menuItem("menu_userSettings")->trigger();
    // The reason is told when the carer opens the settings and not at start-up, where a box could
    // stand in the way of a user who cannot close it.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("The settings file %1 could not be read (It is a folder, "
                                                          "not a file), so Tilemate uses its defaults.")
                                               .arg(s.settingsFile)});
}

void TestRunMode::rowsAndTheTimingBarOnTheRunScreen()
{
    Window w;
    w.settings.scanRateSeconds = 10; // no real tick comes while the test looks
    QStringList names;
    for (int i = 0; i < 12; ++i)
        names << QStringLiteral("E%1").arg(i);
    // Twelve entries make rows of five, five and two, and scan type 2 gives the bar a step time to
    // show.
    w.writeDesktop(QStringLiteral("desk.swd"), names, 2);
    w.saveSettings([](FormSettings* s) {
        s->rowsBox()->setChecked(true);
        s->timingBarBox()->setChecked(true);
    });
    w.open(QStringLiteral("desk.swd"));
    QTRY_VERIFY(w.run().picturesDone());

    const TileLook highlighted{{89, 89, 171}, {255, 255, 255}, 0, false};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(w.tile(i)->look(), i < 5 ? highlighted : TileLook{});
    // The bar lies along the bottom of the first row, from its first tile to its last.
    TimingBar* bar = w.run().timingBar();
    QVERIFY(bar->isVisible());
    // The first row reaches from tile 0 to tile 4. The bar has to lie inside it, end within 30
    // pixels of its bottom and take up more than nine tenths of its width.
    const QRect row = w.tile(0)->geometry().united(w.tile(4)->geometry());
    QVERIFY2(row.contains(bar->geometry()) && bar->geometry().bottom() > row.bottom() - 30 &&
                 bar->width() > row.width() * 9 / 10,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(bar->x()).arg(bar->y()).arg(bar->width()).arg(bar->height())));
    // White fills the black track over blue, a quarter of the way and then three quarters.
    QCOMPARE(bar->ink(), QColor(Qt::white));
    // A line through the middle of the bar crosses a white edge of EdgePx at either end and the
    // track between them. With a step of 10 s, a track of 400 pixels would have 100 filled after
    // 2500 ms and 300 after 7500 ms, which leaves 100 black. The checks allow two pixels for
    // rounding.
    const int track = bar->width() - 2 * TimingBar::EdgePx;
    const int middle = bar->height() / 2;
    w.clock.advance(2500ms);
    // The bar takes its time from the fake clock and grab() paints it anew, so the test sees it at
    // an exact moment without waiting.
    QImage shown = bar->grab().toImage();
    QVERIFY2(std::abs(countInRow(shown, middle, Qt::white) - 2 * TimingBar::EdgePx - track / 4) <= 2,
             qPrintable(QString::number(countInRow(shown, middle, Qt::white))));
    w.clock.advance(5000ms);
    shown = bar->grab().toImage();
    QVERIFY2(std::abs(countInRow(shown, middle, Qt::white) - 2 * TimingBar::EdgePx - track * 3 / 4) <= 2,
             qPrintable(QString::number(countInRow(shown, middle, Qt::white))));
    QVERIFY(std::abs(countInRow(shown, middle, Qt::black) - track / 4) <= 2);

    // A press enters the row: its first tile alone is highlighted, and the bar starts again under it.
    w.key(Qt::Key_Space);
    QCOMPARE(w.tile(0)->look(), highlighted);
    QCOMPARE(w.tile(1)->look(), TileLook{});
    QVERIFY(w.tile(0)->geometry().contains(bar->geometry()));
    // The press begins a new step, so the time that had already run for the whole row does not
    // carry over to the single tile.
    QCOMPARE(bar->filledWidth(), 0);
}

void TestRunMode::theOneSwitchDelayWaitsUnderABandForTheFirstPress()
{
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B", "C"}, 3);
    w.saveSettings([](FormSettings* s) { s->firstPressBox()->setChecked(true); });
    w.open(QStringLiteral("desk.swd"));
    QLabel* band = w.run().pauseBand();
    QVERIFY(band->isVisible());
    QCOMPARE(band->text(), QStringLiteral("Press the switch when you are ready."));
    // The band's text is also its accessible name, so a screen reader can tell the user what the
    // run is waiting for.
    QCOMPARE(band->accessibleName(), band->text());
    QVERIFY(w.run().labelFileInfo()->geometry().intersects(band->geometry()));
    // If the delay were already running, the first entry would be launched before the user is
    // ready.
    QVERIFY(!w.form->stepTimer()->isActive());
    w.key(Qt::Key_Space);
    QVERIFY(!band->isVisible());
    // The press that takes the band away is the one that starts the delay, so the first entry gets
    // its full time from that moment.
    QVERIFY(w.form->stepTimer()->isActive());
    QCOMPARE(w.form->state().currentEntry, qint16(0)); // the first press moves nothing
}

void TestRunMode::promptsAndMessagesAreReadAloudOverARun()
{
    Window w;
    w.writeDesktop(QStringLiteral("desk.swd"), {"A", "B"}, 2);
    // Gives the run something to report: the picture of B cannot be read, which brings up a
    // message while the run is on show.
    w.folder.write(QStringLiteral("B.png"), "this is not a picture");
    w.saveSettings([](FormSettings* s) { s->speakPromptsBox()->setChecked(true); });
    w.take();
    w.open(QStringLiteral("desk.swd"));
    QTRY_VERIFY(w.run().picturesDone());
    // Keeps messages and spoken text in the order they came and leaves out the other calls, which
    // could stand between them.
    QStringList heard = w.take().filter(QRegularExpression(QStringLiteral("^(speech.speak|message) ")));
    // Read out as the box comes up.
    QCOMPARE(heard.size(), 2);
    QVERIFY(heard[0].startsWith(QLatin1String("message The Graphic File ")));
    // What is read out is the text of the box with the way to close it added at the end, since a
    // user who cannot read the screen would not know how to go on.
    QVERIFY2(heard[1].startsWith(QLatin1String("speech.speak The Graphic File ")) &&
                 heard[1].endsWith(QLatin1String(" Press the switch to close this message.")),
             qPrintable(heard[1]));

    w.key(Qt::Key_Space);
    // The order is part of the check. Speech still under way is stopped first, then the prompt is
    // asked for, and the program is started last, so the prompt is not held up by the launch.
    QCOMPARE(w.take(), (QStringList{"speech.stop",
                                    "speech.speak Press the switch, click the mouse or press any key to continue",
                                    "shell.open " + w.folder.file("A.desktop")}));
    // Outside a run nothing is read: the chooser's message is the carer's.
    w.form->menuItem("Run")->trigger();
    w.run().chooser()->openButton()->click();
    QVERIFY(w.take().filter(QStringLiteral("speech.")).isEmpty());
}

// The tests show real widgets and need a full application object, not just the core one.
QTEST_MAIN(TestRunMode)
#include "tst_runmode.moc"
