/*
 * Drives the desktop editor through its menu items, buttons, scroll bar and keyboard, then
 * compares the document, the application state, the controls and the messages with what should
 * follow. Most tests build an Editor, which enters editor mode, and bring entries in with fill()
 * or through a real file with open(). Answers to questions are queued before the step that asks,
 * and files live in the fixture's folder. The thread through the tests is changesNotSaved: edits
 * raise it, saving or opening lowers it, and the guard question hangs on it. Pictures load in the
 * background, so steps that show them are followed by settlePreviews().
 */
#include "MainWindowFixture.h"
#include "host/Twips.h"
#include "document/DesktopFileFormat.h"
#include "editor/EditorMode.h"
#include "editor/EntryPage.h"
#include "editor/FilePanels.h"
#include "editor/HelpPanels.h"
#include "editor/PastePanel.h"
#include "editor/SettingsPanels.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <unistd.h>

namespace {
// The main window in editor mode over fakes and a throwaway program folder.
struct Editor : MainWindowFixture {
    // The editor is entered through its menu item, as a user would, so the tests start from the
    // state that entering really leaves. Waiting for the previews here keeps a late picture from
    // landing in the middle of a test.
    Editor()
    {
        form->menuItem("Administration")->trigger();
        settlePreviews();
    }

    EditorMode& ed() const { return *form->editorMode(); }
    EditorDocument& doc() const { return form->editorDocument(); }
    AppState& state() const { return form->state(); }
    EntryPage* page(int i) const { return ed().page(i); }
    QScrollBar* scroll() const { return ed().scrollBar(); }
    QString counter() const { return ed().labelCount()->text(); }
    // Looks the button up by name in the row that belongs to the editor, not to a page; buttons on
    // a page go through page(i)->button(). Moving or clearing an entry changes pictures, so the
    // previews are settled before the caller looks at them.
    void click(const char* name) const
    {
        ed().button(name)->click();
        settlePreviews();
    }
    QString checkers() const { return folder.file(QStringLiteral("checkers.jpg")); }

    // Puts an entry on a page as opening a file or dropping files would.
    void fill(int i, const DesktopEntry& e) const
    {
        // Document and controls are set separately, and both are needed: the page check and saving
        // work on the entry, while later typing continues from the text in the boxes. Tests rely
        // on this leaving changesNotSaved at 0, so that a raised flag can be put down to the step
        // under test.
        doc().pages[size_t(i)] = e;
        page(i)->showEntry(e);
    }
    // Drags the scroll bar's thumb to `value` and lets it go.
    void dragTo(int value) const
    {
        // With the slider held down, setSliderPosition() also emits sliderMoved, and letting go
        // emits sliderReleased, the signals a drag by hand gives; a plain setValue() would skip
        // them. If the page may not be left, the bar ends somewhere other than `value`, so callers
        // check where it came to rest.
        scroll()->setSliderDown(true);
        scroll()->setSliderPosition(value);
        scroll()->setSliderDown(false);
    }
    // An entry whose named files exist in the program folder.
    DesktopEntry realEntry(const QString& name, bool withWave = true) const
    {
        // realEntry("Paint") gives the name "Paint", the spelling "Paint spoken" and the paths of
        // Paint.desktop, Paint.png and Paint.wav, in the field order of DesktopEntry; without a
        // wave the last field is empty. A second call with the same name rewrites the same files
        // and returns an equal entry, so tests may call it again instead of keeping the first.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString picturePath = folder.file(name + QStringLiteral(".png"));
        picture.save(picturePath);
        return {name, name + QStringLiteral(" spoken"),
                folder.write(name + QStringLiteral(".desktop"), "[Desktop Entry]\n"), picturePath,
                withWave ? folder.write(name + QStringLiteral(".wav"), "RIFF") : QString()};
    }
    QString writeDesktop(const QString& fileName, const QList<DesktopEntry>& entries, ScanSettings s = {}) const
    {
        // The bytes come from DesktopFileFormat::write, which lets a test compare a file the
        // editor saves with the one made here byte for byte. Entries go in as given, so a test can
        // write names or pictures that the editor would have to cope with on opening.
        DesktopFile file;
        file.settings = s;
        file.entries = entries;
        return folder.write(fileName, DesktopFileFormat::write(file));
    }
    QByteArray read(const QString& fileName) const
    {
        // A file that cannot be opened reads as empty, the same as an empty file. Where a missing
        // file matters, the tests ask QFile::exists instead.
        QFile f(folder.file(fileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // "Open a Desktop File", the file chosen by name, "Open".
    void open(const QString& fileName) const
    {
        // Takes the whole path through the panel, so a changed document brings up the guard
        // question first, and answering No means there is no panel to use. A failing QVERIFY here
        // leaves just this helper; the test is marked failed but its next lines still run.
        form->menuItem("MenuOpen")->trigger();
        const QList<QListWidgetItem*> items = ed().openPanel()->fileList()->findItems(fileName, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        ed().openPanel()->fileList()->setCurrentItem(items.first());
        ed().openPanel()->actionButton()->click();
        settlePreviews();
    }
    void saveAs(const QString& typed) const
    {
        // The page on show must pass the check, or the panel does not open and the QVERIFY fails.
        // Whether the panel closes afterwards is left to the caller, because a refused or declined
        // save keeps it open.
        form->menuItem("MenuSave")->trigger();
        QVERIFY(ed().savePanel()->isVisible());
        ed().savePanel()->textFileSave()->setText(typed);
        ed().savePanel()->saveButton()->click();
    }
    int visiblePage() const
    {
        // Gives the index of the one page on show, -1 for none and -2 for several: with pages 3
        // and 7 both shown, `shown` becomes 3 and the loop stops at 7 with -2. A page left behind
        // by a change is caught this way, where asking about the expected page alone would miss
        // it. isHidden() looks at the page's own flag, whatever its parents do.
        int shown = -1;
        for (int i = 0; i < EditorMode::PageCount; ++i)
            if (!page(i)->isHidden()) {
                if (shown >= 0)
                    return -2; // more than one
                shown = i;
            }
        return shown;
    }
};

// What the page check says about an entry that has a name but no shortcut. The tests compare the
// whole text, so a change of wording in the editor has to be made here too.
const QString ShortcutRequired = QStringLiteral("A shortcut is required");
} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of the
// slot with the same name and _data. There is no init() or cleanup(): each test builds its own
// window and folder. The clipboard is shared by the whole process, so a test that pastes first
// puts its own content there.
class TestEditorMode : public QObject {
    Q_OBJECT
private slots:
    void enteringStartsABlankDesktop();
    void scrollBar_data();
    void scrollBar();
    void scrollBarReachesTheLastPage();
    void movesAtTheEnds();
    void moveInTheMiddleCarriesAllFiveFields();
    void incompletePageDoesNotMove();
    void clearEntryLeavesABlankPage();
    void sectionClears();
    void typingMarksTheFileChanged();
    void pastedLineBreaksAreDropped();
    void namesHaveNoLengthLimit_data();
    void namesHaveNoLengthLimit();
    void guard_data();
    void guard();
    void openCancelThenQuitAsksNothing();
    void settingChangedInAnOpenPanelIsAskedAbout_data();
    void settingChangedInAnOpenPanelIsAskedAbout();
    void openFillsThePages();
    void openWithNoFiles();
    void openFailuresKeepTheBlankDesktop_data();
    void openFailuresKeepTheBlankDesktop();
    void damagedPictureIsReported();
    void aPreviewArrivingForAPictureNoLongerNamedIsDropped();
    void saveChecksThePageOnShow();
    void roundTripIsByteForByte();
    void saveUnderANewNameOpensToTheSamePages();
    void aFileChangedOnDiskSinceItWasOpenedIsAskedAbout_data();
    void aFileChangedOnDiskSinceItWasOpenedIsAskedAbout();
    void openSavePanelFollowsTheDocument_data();
    void openSavePanelFollowsTheDocument();
    void typedNameReplacesTheProposedOne_data();
    void typedNameReplacesTheProposedOne();
    void keyboardChangesPages_data();
    void keyboardChangesPages();
    void deleteRemovesTheChosenFile();
    void deleteWithoutATrashDeletesForGood();
    void refusedDeleteSaysSo();
    void closingTheWindowAsksTheGuard();
    void missingCheckerboardIsDrawn();
    void testButtonAnnouncesThePage();
    void settingsAndHelpOpenFromTheirButtons();
    void panelsAreCentredByTheWindowsOutside_data();
    void panelsAreCentredByTheWindowsOutside();
    void panelsKeepTheOrderTheyWereOpenedIn_data();
    void panelsKeepTheOrderTheyWereOpenedIn();
    void enterInAFileListActsAsItsButton_data();
    void enterInAFileListActsAsItsButton();
    void tabNeverReachesAControlUnderAPanel_data();
    void tabNeverReachesAControlUnderAPanel();
};

void TestEditorMode::enteringStartsABlankDesktop()
{
    // The bare fixture is used here because the leftovers must be in place before the editor is
    // entered. A caption size of 30 and a name on page 3 stand for an earlier run; entering has to
    // replace them with 8 and a blank page.
    MainWindowFixture f;
    Form1& form = *f.form;
    form.state().captionTextSize = 30;
    form.editorDocument().pages[3].programName = QStringLiteral("left from a run");
    form.menuItem("Administration")->trigger();
    f.settlePreviews();
    EditorMode& ed = *form.editorMode();

    QCOMPARE(form.mode(), Form1::Mode::Editor);
    QStringList visible;
    // Administration is asked about along with the others and must be missing from the result,
    // since the editor is already open. The list is compared in the order of this loop, not in the
    // order of the menu.
    for (const char* item : {"MenuOpen", "MenuSave", "MenuNew", "Run", "Administration", "MenuDelete", "Quit"})
        if (form.menuItem(item)->isVisible())
            visible << QLatin1String(item);
    QCOMPARE(visible, (QStringList{"MenuOpen", "MenuSave", "MenuNew", "Run", "MenuDelete", "Quit"}));
    QVERIFY(form.frameBanner()->isHidden());
    QVERIFY(form.frameRun()->isHidden());
    QVERIFY(!form.frameAdmin()->isHidden());
    // Positions are given in twips, 15 to a pixel: the frame is 5460 / 15 = 364 pixels wide and
    // 7740 / 15 = 516 high, 7 from the left. The window's 5710 and 8590 do not divide evenly, so
    // both sides of the next comparison leave the rounding to Twips::toPx.
    QCOMPARE(form.frameAdmin()->geometry(), Twips::rect(105, 0, 5460, 7740));
    // Sized and centred by the outside, frame and menu bar included.
    const QSize outer = form.frameGeometry().size();
    QCOMPARE(outer, QSize(Twips::toPx(5710), Twips::toPx(8590)));
    const QSize screen = form.screen()->geometry().size();
    // The centring is worked out in twips and turned into pixels at the end. On a screen 1280
    // pixels wide a window of 380 gives (19200 - 5700) / 2 = 6750 twips, which is 450 pixels. The
    // 15.0 keeps the division in floating point, so a half twip is not cut off before toPx rounds.
    QCOMPARE(form.pos(), QPoint(Twips::toPx((screen.width() * 15 - outer.width() * 15.0) / 2),
                                Twips::toPx((screen.height() * 15 - outer.height() * 15.0) / 2)));
    QVERIFY(form.client()->palette().color(QPalette::Window) != QColor(Qt::black));

    QCOMPARE(ed.labelCount()->text(), QStringLiteral("1 of 20"));
    QCOMPARE(ed.scrollBar()->value(), 0);
    QVERIFY(!ed.page(0)->isHidden());
    for (int i = 0; i < 20; ++i) {
        // A blank page is not empty in all five fields: its picture is the checkerboard, named by
        // full path. Tests for "blank" therefore compare with this entry and not with a default
        // one.
        QCOMPARE(form.editorDocument().pages[size_t(i)],
                 (DesktopEntry{"", "", "", f.folder.file("checkers.jpg"), ""}));
        QCOMPARE(ed.page(i)->labelGraphic()->text(), f.folder.file("checkers.jpg"));
        QCOMPARE(ed.page(i)->labelDesc()->text(), QString());
        // The preview shows the checkerboard from the first time the editor opens.
        QVERIFY(!ed.page(i)->imagePic()->pixmap().isNull());
        QVERIFY(!ed.page(i)->imagePic()->isHidden());
        if (i > 0)
            QVERIFY(ed.page(i)->isHidden());
    }
    QCOMPARE(form.state().captionTextSize, qint16(8));
    QCOMPARE(form.state().desktopFileName, QString());
    QCOMPARE(form.state().changesNotSaved, qint16(0));
}

void TestEditorMode::scrollBar_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("expectedPage");
    // Four ways of moving, each with a complete and an incomplete page, make eight rows. The thumb
    // goes to 7 to show that a drag can pass over several pages at once; the other ways move by
    // one. An incomplete page is expected to end at 0 whichever way was tried.
    for (const auto& [how, target] : {std::pair{"arrow", 1}, {"trough", 1}, {"thumb", 7}, {"mouse", 1}}) {
        QTest::addRow("%s: a complete page is left", how) << QString::fromLatin1(how) << true << target;
        QTest::addRow("%s: an incomplete page snaps back", how) << QString::fromLatin1(how) << false << 0;
    }
}

void TestEditorMode::scrollBar()
{
    QFETCH(QString, how);
    QFETCH(bool, complete);
    QFETCH(int, expectedPage);
    Editor e;
    // Leaving out the shortcut while the name stays is what makes the page incomplete. A page with
    // neither is blank and may be left.
    e.fill(0, {"Paint", "", complete ? "/s/paint.desktop" : "", e.checkers(), ""});
    // The first three ways call the scroll bar directly, while the mouse case sends a real click 3
    // pixels in from the right end at mid height, where the arrow of a horizontal bar sits. It
    // therefore also depends on how the style lays the bar out.
    if (how == "arrow")
        e.scroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (how == "trough")
        e.scroll()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (how == "thumb")
        e.dragTo(7);
    else
        QTest::mouseClick(e.scroll(), Qt::LeftButton, {}, QPoint(e.scroll()->width() - 3, e.scroll()->height() / 2));

    // The bar, currentEntry, the visible page and the counter must agree after a refusal as well
    // as after a move. Exactly one message is expected: putting the bar back changes its value
    // again, and that must not run the check a second time. scrollRevertGuard has to be 0 again by
    // then, on both paths.
    QCOMPARE(e.messages.texts(), complete ? QStringList() : QStringList{ShortcutRequired});
    QCOMPARE(e.scroll()->value(), expectedPage);
    QCOMPARE(int(e.state().currentEntry), expectedPage);
    QCOMPARE(e.visiblePage(), expectedPage);
    QCOMPARE(e.counter(), QStringLiteral("%1 of 20").arg(expectedPage + 1));
    QCOMPARE(e.state().scrollRevertGuard, qint16(0));
    QCOMPARE(e.state().entryInvalid, qint16(complete ? 0 : 1));
}

void TestEditorMode::scrollBarReachesTheLastPage()
{
    Editor e;
    // Values run from 0 to 19 and the counter shows one more, so 19 reads "20 of 20". A further
    // step at the end must change nothing. The pages are blank throughout, which shows that blank
    // pages can be left without a message.
    e.dragTo(19);
    QCOMPARE(e.counter(), QStringLiteral("20 of 20"));
    e.scroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(e.counter(), QStringLiteral("20 of 20"));
    QCOMPARE(e.visiblePage(), 19);
    e.dragTo(0);
    QCOMPARE(e.counter(), QStringLiteral("1 of 20"));
    QVERIFY(e.messages.texts().isEmpty());
}

void TestEditorMode::movesAtTheEnds()
{
    Editor e;
    // The entry is complete so that the message about the end is the one that comes, not the page
    // check. The same entry sits on both end pages, and page 18 is looked at as well: if the
    // refused move had swapped the last two pages, the name would turn up there.
    const DesktopEntry paint{"Paint", "", "/s/paint.desktop", e.checkers(), ""};
    e.fill(0, paint);
    e.click("CmdMoveUp");
    e.dragTo(19);
    e.fill(19, paint);
    e.click("CmdMoveDown");
    QCOMPARE(e.messages.texts(),
             (QStringList{"This entry is already at the top", "This entry is already at the bottom"}));
    QCOMPARE(e.doc().pages[0], paint);
    QCOMPARE(e.doc().pages[19], paint);
    QCOMPARE(e.doc().pages[18].programName, QString());
    QCOMPARE(e.counter(), QStringLiteral("20 of 20"));
    // A refused move is not an edit, so there is nothing to ask about on leaving.
    QCOMPARE(e.state().changesNotSaved, qint16(0));
}

void TestEditorMode::moveInTheMiddleCarriesAllFiveFields()
{
    Editor e;
    // The two entries differ in all five fields, so a field left behind by the move shows up in
    // the comparison. The paths under /s, /g and /w need not exist: the check wants a name and a
    // shortcut filled in and does not look for the files.
    const DesktopEntry fourth{"Music", "Myoozik", "/s/music.desktop", "/g/music.png", "/w/music.wav"};
    const DesktopEntry fifth{"Story", "Storee", "/s/story.desktop", e.checkers(), ""};
    e.fill(3, fourth);
    e.fill(4, fifth);
    e.dragTo(4);
    // Moving up trades pages 4 and 3 and takes the editor along, so the entry being edited stays
    // on show: it was "5 of 20" and becomes "4 of 20". Page 4 must be redrawn too, although it is
    // now hidden.
    e.click("CmdMoveUp");
    QCOMPARE(e.doc().pages[3], fifth);
    QCOMPARE(e.doc().pages[4], fourth);
    QCOMPARE(e.counter(), QStringLiteral("4 of 20"));
    QCOMPARE(e.scroll()->value(), 3);
    QCOMPARE(e.visiblePage(), 3);
    QCOMPARE(e.state().changesNotSaved, qint16(1));
    // The controls show what moved.
    QCOMPARE(e.page(3)->labelDesc()->text(), QStringLiteral("Story"));
    QCOMPARE(e.page(3)->phoenDesc()->text(), QStringLiteral("Storee"));
    QCOMPARE(e.page(4)->labelCmd()->text(), QStringLiteral("/s/music.desktop"));
    QCOMPARE(e.page(4)->labelGraphic()->text(), QStringLiteral("/g/music.png"));
    QCOMPARE(e.page(4)->labelWave()->text(), QStringLiteral("/w/music.wav"));
    // A picture that cannot be loaded leaves an empty preview, the checkerboard a picture.
    QVERIFY(e.page(4)->imagePic()->pixmap().isNull());
    QVERIFY(!e.page(3)->imagePic()->pixmap().isNull());

    // The second move brings back the first order, but the flag stays at 1: it records that
    // something was done, not that the document differs from the file.
    e.click("CmdMoveDown");
    QCOMPARE(e.doc().pages[3], fourth);
    QCOMPARE(e.doc().pages[4], fifth);
    QCOMPARE(e.counter(), QStringLiteral("5 of 20"));
    QCOMPARE(e.scroll()->value(), 4);
    QCOMPARE(e.state().changesNotSaved, qint16(1));
    QVERIFY(e.messages.texts().isEmpty());
}

void TestEditorMode::incompletePageDoesNotMove()
{
    Editor e;
    // The page is reached first and filled afterwards, since the bar would refuse to leave it once
    // incomplete. Page 2 lies away from both ends, so the messages can come from nothing but the
    // page check, one for each button.
    e.dragTo(2);
    e.fill(2, {"Paint", "", "", e.checkers(), ""});
    e.click("CmdMoveDown");
    e.click("CmdMoveUp");
    QCOMPARE(e.messages.texts(), (QStringList{ShortcutRequired, ShortcutRequired}));
    QCOMPARE(e.doc().pages[2].programName, QStringLiteral("Paint"));
    QCOMPARE(e.counter(), QStringLiteral("3 of 20"));
    QCOMPARE(e.state().changesNotSaved, qint16(0));
}

void TestEditorMode::clearEntryLeavesABlankPage()
{
    Editor e;
    e.dragTo(5);
    e.fill(5, {"Music", "Myoozik", "/s/music.desktop", "/g/music.png", "/w/music.wav"});
    // Clearing brings the checkerboard back as the picture and leaves neither name nor shortcut.
    // That makes the page a blank one, which is why the drag to page 6 below passes without a
    // message.
    e.click("CommandClear");
    QCOMPARE(e.doc().pages[5], (DesktopEntry{"", "", "", e.checkers(), ""}));
    QCOMPARE(e.page(5)->labelDesc()->text(), QString());
    QCOMPARE(e.page(5)->phoenDesc()->text(), QString());
    QCOMPARE(e.page(5)->labelGraphic()->text(), e.checkers());
    QVERIFY(!e.page(5)->imagePic()->pixmap().isNull());
    QCOMPARE(e.state().changesNotSaved, qint16(1));
    e.dragTo(6);
    QCOMPARE(e.counter(), QStringLiteral("7 of 20"));
    QVERIFY(e.messages.texts().isEmpty());
}

void TestEditorMode::sectionClears()
{
    Editor e;
    const DesktopEntry music{"Music", "Myoozik", "/s/music.desktop", "/g/music.png", "/w/music.wav"};
    e.fill(0, music);
    // The clear button of the wave section empties the phonetic spelling together with the wave
    // file, as both belong to how the entry is announced. Program name, shortcut and picture stay
    // as they were.
    e.page(0)->button("butWaveClear")->click();
    QCOMPARE(e.doc().pages[0], (DesktopEntry{"Music", "", "/s/music.desktop", "/g/music.png", ""}));
    QCOMPARE(e.page(0)->phoenDesc()->text(), QString());
    QCOMPARE(e.page(0)->labelWave()->text(), QString());
    QCOMPARE(e.state().changesNotSaved, qint16(1));

    // The flag is put back to 0 before the next button, so each of the three has to raise it by
    // itself. Without this the first click would hide a later one that forgot to.
    e.state().changesNotSaved = 0;
    e.page(0)->button("butGraphicClear")->click();
    QCOMPARE(e.doc().pages[0].graphicFile, e.checkers());
    QCOMPARE(e.page(0)->labelGraphic()->text(), e.checkers());
    QVERIFY(!e.page(0)->imagePic()->pixmap().isNull());
    QCOMPARE(e.state().changesNotSaved, qint16(1));

    e.state().changesNotSaved = 0;
    e.page(0)->button("butShortcutClear")->click();
    QCOMPARE(e.doc().pages[0], (DesktopEntry{"Music", "", "", e.checkers(), ""}));
    QCOMPARE(e.page(0)->labelCmd()->text(), QString());
    QCOMPARE(e.state().changesNotSaved, qint16(1));
    // The name stays, so the page can no longer be left.
    e.scroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(e.messages.texts(), QStringList{ShortcutRequired});
    QCOMPARE(e.counter(), QStringLiteral("1 of 20"));
}

void TestEditorMode::typingMarksTheFileChanged()
{
    Editor e;
    // Key clicks go through the box as a user's typing does, which exercises the way from control
    // to document; fill() writes the document directly and would prove nothing here. The flag is
    // reset between the boxes so that each is seen to raise it.
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("Paint"));
    QCOMPARE(e.doc().pages[0].programName, QStringLiteral("Paint"));
    QCOMPARE(e.state().changesNotSaved, qint16(1));
    e.state().changesNotSaved = 0;
    QTest::keyClicks(e.page(0)->phoenDesc(), QStringLiteral("Paynt"));
    QCOMPARE(e.doc().pages[0].phoneticSpelling, QStringLiteral("Paynt"));
    QCOMPARE(e.state().changesNotSaved, qint16(1));
}

void TestEditorMode::pastedLineBreaksAreDropped()
{
    Editor e;
    // The break inside the text, two characters long, becomes a single space, and the one at the
    // end leaves nothing behind: "Story\r\nTime\n" must arrive as "Story Time". A name with a line
    // break in it would upset a file format that is read line by line.
    QGuiApplication::clipboard()->setText(QStringLiteral("Story\r\nTime\n"));
    for (QLineEdit* box : {e.page(0)->labelDesc(), e.page(0)->phoenDesc()}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("Story Time"));
    }
    QCOMPARE(e.doc().pages[0].programName, QStringLiteral("Story Time"));
    QCOMPARE(e.doc().pages[0].phoneticSpelling, QStringLiteral("Story Time"));
}

void TestEditorMode::namesHaveNoLengthLimit_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("pasted into the Program Name box") << "paste name";
    QTest::newRow("pasted into the phonetic spelling box") << "paste spelling";
    QTest::newRow("opened from a desktop file and saved again") << "open";
}

void TestEditorMode::namesHaveNoLengthLimit()
{
    QFETCH(QString, how);
    Editor e;
    // The text is 40003 characters long, beyond the 32767 at which a QLineEdit stops unless told
    // otherwise. The "end" at the tail makes a cut visible even where only the last few characters
    // are lost.
    const QString longName = QString(40000, QLatin1Char('n')) + QStringLiteral("end");
    if (how == "open") {
        DesktopEntry paint = e.realEntry("Paint");
        paint.programName = longName;
        e.writeDesktop("long.swd", {paint, e.realEntry("Music")});
        const QByteArray before = e.read("long.swd");
        e.open("long.swd");
        QCOMPARE(e.page(0)->labelDesc()->text(), longName);
        // Raising the flag by hand marks the document as changed without touching its text, so the
        // saved bytes can be compared with those read before.
        e.state().changesNotSaved = 1;
        e.saveAs(QStringLiteral("long"));
        QCOMPARE(e.read("long.swd"), before);
        return;
    }
    QLineEdit* box = how == "paste name" ? e.page(0)->labelDesc() : e.page(0)->phoenDesc();
    QGuiApplication::clipboard()->setText(longName);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // One more character after the paste shows that the box still takes typing at that length, and
    // that the document follows it to 40004 characters.
    QTest::keyClicks(box, QStringLiteral("!"));
    QCOMPARE(box->text(), longName + QLatin1Char('!'));
    const DesktopEntry& entry = e.doc().pages[0];
    QCOMPARE(how == "paste name" ? entry.programName : entry.phoneticSpelling, longName + QLatin1Char('!'));
}

void TestEditorMode::guard_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("New, No: the pages stay") << "MenuNew" << false;
    QTest::newRow("New, Yes: a blank desktop") << "MenuNew" << true;
    QTest::newRow("Open, No: no panel, the pages stay") << "MenuOpen" << false;
    QTest::newRow("Open, Yes: the panel, the file counts as unchanged") << "MenuOpen" << true;
}

void TestEditorMode::guard()
{
    QFETCH(QString, item);
    QFETCH(bool, answerYes);
    Editor e;
    // Open needs a file to list, or it would give its "No files were found" message in place of
    // the panel. The name typed next is what raises the flag and so brings the question.
    e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("Paint"));
    // Both timers are running when the menu item is triggered, with 2 seconds to go, so that
    // finding them inactive afterwards means they were stopped and did not simply run out. They
    // must stop whatever the answer is: scanning must not go on behind a question.
    e.form->scanTimer()->start(2000);
    e.form->stepTimer()->start(2000);
    e.messages.answerNext(answerYes);
    e.form->menuItem(item.toLatin1().constData())->trigger();

    QCOMPARE(e.messages.boxes().size(), 1);
    QVERIFY(e.messages.boxes().first().question);
    QVERIFY(!e.form->scanTimer()->isActive());
    QVERIFY(!e.form->stepTimer()->isActive());
    // Yes gives up the changes at once, so the flag falls even for Open, where the pages
    // themselves stay until a file is chosen. No leaves the flag and the text alone. The pages go
    // blank for New with Yes and in no other row.
    QCOMPARE(e.state().changesNotSaved, qint16(answerYes ? 0 : 1));
    const bool blanked = answerYes && item == "MenuNew";
    QCOMPARE(e.doc().pages[0].programName, blanked ? QString() : QStringLiteral("Paint"));
    QCOMPARE(e.page(0)->labelDesc()->text(), blanked ? QString() : QStringLiteral("Paint"));
    QCOMPARE(e.ed().openPanel()->isVisible(), answerYes && item == "MenuOpen");
}

void TestEditorMode::openCancelThenQuitAsksNothing()
{
    Editor e;
    e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("Paint"));
    // Yes at this point already lowers the flag, and cancelling the panel does not raise it again.
    // Quit therefore goes straight through: one box in all and one exit, although the typed name
    // is still on the page.
    e.form->menuItem("MenuOpen")->trigger(); // Yes
    e.ed().openPanel()->cancelButton()->click();
    QVERIFY(e.ed().openPanel()->isHidden());
    QCOMPARE(e.doc().pages[0].programName, QStringLiteral("Paint"));
    e.form->menuItem("Quit")->trigger();
    QCOMPARE(e.messages.boxes().size(), 1);
    QCOMPARE(e.exits, 1);
}

void TestEditorMode::settingChangedInAnOpenPanelIsAskedAbout_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("item");
    QTest::newRow("timed scanning chosen, then Quit") << "OptTimeScan" << "Quit";
    QTest::newRow("the scanning rate moved, then Quit") << "SliderTime" << "Quit";
    QTest::newRow("a scan key chosen, then Open") << "OptKeys36" << "MenuOpen";
    QTest::newRow("the red highlight chosen, then New") << "OptScanColor1" << "MenuNew";
    QTest::newRow("the caption size moved, then Quit") << "SliderTextSize" << "Quit";
}

void TestEditorMode::settingChangedInAnOpenPanelIsAskedAbout()
{
    QFETCH(QString, change);
    QFETCH(QString, item);
    Editor e;
    e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    // All three settings panels are opened, whichever control the row names, so that the QVERIFY
    // below finds it visible. The keys panel is reached from the scan panel's button and needs
    // that one open first.
    e.click("CommandScan");
    e.ed().settingsPanels().emulateButton()->click();
    e.click("CmdOtherOptions");
    QWidget* control = e.form->frameAdmin()->findChild<QWidget*>(change);
    QVERIFY(control && control->isVisible());
    // Sliders are moved with the keyboard, because one key press is one step whatever the style.
    // Options are clicked 3 pixels in from their right edge, so the label's far end has to answer
    // and not just the round mark.
    if (auto* slider = qobject_cast<QSlider*>(control)) {
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
    } else {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() - 3, control->height() / 2));
    }
    // No is the telling answer: the question alone could come by chance of order, but here the
    // program must also stay open and the file panel stay away. The pages were not edited, so the
    // changed setting is the sole reason for asking.
    e.messages.answerNext(false);
    e.form->menuItem(item.toLatin1().constData())->trigger();
    QCOMPARE(e.messages.boxes().size(), 1);
    QVERIFY(e.messages.boxes().first().question);
    QCOMPARE(e.exits, 0);
    QVERIFY(e.ed().openPanel()->isHidden());
}

void TestEditorMode::openFillsThePages()
{
    Editor e;
    const DesktopEntry paint = e.realEntry("Paint");
    const DesktopEntry music = e.realEntry("Music", false);
    // The seven settings are, in order, scan type 2, key index 12, time slider 5, step slider 3,
    // caption size 30, scan colour 1 and speech mode 0. They differ from one another, so two
    // values swapped on reading are noticed in the comparisons below.
    e.writeDesktop("b.swd", {paint, music}, {2, 12, 5, 3, 30, 1, 0});
    // The extension counts in capitals too, while notes.txt must stay off the list. The entries
    // stand the other way round from b.swd, which would expose the wrong file being opened.
    e.writeDesktop("A.SWD", {music, paint});
    e.folder.write("notes.txt", "not a desktop");

    e.form->menuItem("MenuOpen")->trigger();
    FileListPanel* panel = e.ed().openPanel();
    QVERIFY(panel->isVisible());
    QStringList listed;
    for (int i = 0; i < panel->fileList()->count(); ++i)
        listed << panel->fileList()->item(i)->text();
    QCOMPARE(listed, (QStringList{"A.SWD", "b.swd"}));
    QCOMPARE(panel->selectedFileName(), QStringLiteral("A.SWD"));

    // Moving to page 9 with the panel open gives the opening something to undo: afterwards the
    // bar, the counter and the visible page must all be back at the first page.
    e.dragTo(9);
    panel->fileList()->setCurrentRow(1);
    panel->actionButton()->click();
    QVERIFY(panel->isHidden());
    QVERIFY(e.messages.texts().isEmpty());
    QCOMPARE(e.doc().pages[0], paint);
    QCOMPARE(e.doc().pages[1], music);
    QCOMPARE(e.doc().pages[2].programName, QString());
    QCOMPARE(e.page(1)->labelDesc()->text(), QStringLiteral("Music"));
    QCOMPARE(e.page(0)->labelWave()->text(), paint.waveFile);
    QVERIFY(!e.page(0)->imagePic()->isHidden());
    QVERIFY(!e.page(0)->imagePic()->pixmap().isNull());
    QCOMPARE(e.counter(), QStringLiteral("1 of 20"));
    QCOMPARE(e.scroll()->value(), 0);
    QCOMPARE(e.visiblePage(), 0);
    QCOMPARE(e.state().desktopFileName, QStringLiteral("b.swd"));
    QCOMPARE(e.state().changesNotSaved, qint16(0));
    QCOMPARE(e.doc().selectedScanType, qint16(2));
    QCOMPARE(e.doc().selectedKeyIndex, qint16(12));
    QCOMPARE(e.doc().sliderTime, qint16(5));
    QCOMPARE(e.doc().sliderStep, qint16(3));
    // The caption size is kept in the application state, unlike the other six settings, which sit
    // in the document. Code that copies or resets the settings has to deal with both places.
    QCOMPARE(e.state().captionTextSize, qint16(30));
    QCOMPARE(e.doc().selectedScanColor, qint16(1));
    QCOMPARE(e.doc().selectedSpeechMode, qint16(0));
}

void TestEditorMode::openWithNoFiles()
{
    Editor e;
    // With nothing to list the panel stays closed and a message takes its place, so the user is
    // not left with an empty list.
    e.form->menuItem("MenuOpen")->trigger();
    QVERIFY(e.ed().openPanel()->isHidden());
    QCOMPARE(e.messages.texts(), QStringList{"No files were found to open"});
}

void TestEditorMode::openFailuresKeepTheBlankDesktop_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file is gone by the time "Open" is pressed
    QTest::addColumn<QString>("messageStart");
    QTest::newRow("a file that vanished after listing")
        << QByteArray() << "The desktop file x.swd could not be opened:\n";
    // The first two lines are numbers with spaces round them and have to be accepted; "three" on
    // the third is the first thing wrong. The message must give 3, counting lines from 1.
    QTest::newRow("a damaged file") << QByteArray(" 1 \r\n 37 \r\nthree\r\n")
                                    << "The desktop file x.swd is damaged: line 3 should hold a number";
}

void TestEditorMode::openFailuresKeepTheBlankDesktop()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, messageStart);
    Editor e;
    // The panel lists what is in the folder when it opens, so even the row about a vanished file
    // has to start with one there. It is removed between listing and pressing the button.
    e.folder.write("x.swd", content.isEmpty() ? QByteArray("placeholder") : content);
    e.form->menuItem("MenuOpen")->trigger();
    // This edit comes after the guard has already run, and the button does not ask again: exactly
    // one message is expected, the one about the failure. The typed text is gone and the desktop
    // blank, without a file name, so a failed opening does not leave half of one document mixed
    // with another.
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("typed after the panel opened"));
    if (content.isEmpty())
        QVERIFY(QFile::remove(e.folder.file("x.swd")));
    e.ed().openPanel()->actionButton()->click();
    QCOMPARE(e.messages.texts().size(), 1);
    QVERIFY2(e.messages.texts().first().startsWith(messageStart), qPrintable(e.messages.texts().first()));
    QCOMPARE(e.doc().pages[0], (DesktopEntry{"", "", "", e.checkers(), ""}));
    QCOMPARE(e.page(0)->labelDesc()->text(), QString());
    QCOMPARE(e.state().desktopFileName, QString());
    QCOMPARE(e.counter(), QStringLiteral("1 of 20"));
}

// The previews are decoded while the editor goes on: a page whose picture is cleared before its large photograph
// arrives keeps the checkerboard, and no message comes about the picture it no longer names.
void TestEditorMode::aPreviewArrivingForAPictureNoLongerNamedIsDropped()
{
    Editor e;
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::red);
    DesktopEntry paint = e.realEntry("Paint");
    paint.graphicFile = e.folder.file("photo.png");
    QVERIFY(photo.save(paint.graphicFile));
    e.writeDesktop("a.swd", {paint, e.realEntry("Music")});
    // The steps of open() are repeated by hand because that helper waits for the previews, and
    // this test needs to act before they arrive. The photograph's 12 million pixels keep the
    // decoder busy long enough.
    e.form->menuItem("MenuOpen")->trigger();
    e.ed().openPanel()->fileList()->setCurrentItem(
        e.ed().openPanel()->fileList()->findItems("a.swd", Qt::MatchExactly).value(0));
    e.ed().openPanel()->actionButton()->click();
    // If the picture had been decoded already there would be no late arrival to drop, so the test
    // insists on this before it clears the page.
    QVERIFY(e.ed().arePreviewsPending());
    e.page(0)->button("butGraphicClear")->click();
    e.settlePreviews();
    QCOMPARE(e.doc().pages[0].graphicFile, e.checkers());
    const QImage shown = e.page(0)->imagePic()->pixmap().toImage();
    QVERIFY(!shown.isNull());
    // The photograph is red all over, so a middle pixel that is not red shows that the late
    // picture did not overwrite the checkerboard.
    QVERIFY(shown.pixelColor(shown.width() / 2, shown.height() / 2) != QColor(Qt::red));
    QVERIFY(e.messages.texts().isEmpty());
}

void TestEditorMode::damagedPictureIsReported()
{
    Editor e;
    // The damaged picture goes on the second page, which is not on show, since pictures of hidden
    // pages have to be reported too. The entry keeps the file name although the preview is empty,
    // so saving would not lose it. The reason in brackets is left out of the comparison.
    DesktopEntry paint = e.realEntry("Paint");
    paint.graphicFile = e.folder.write("broken.jpg", "not a picture at all");
    e.writeDesktop("a.swd", {e.realEntry("Music"), paint});
    e.open("a.swd");
    QCOMPARE(e.messages.texts().size(), 1);
    QVERIFY(e.messages.texts().first().startsWith("The Graphic file " + paint.graphicFile +
                                                  " could not be read for entry Paint ("));
    QCOMPARE(e.doc().pages[1].graphicFile, paint.graphicFile);
    QVERIFY(e.page(1)->imagePic()->pixmap().isNull());
}

void TestEditorMode::saveChecksThePageOnShow()
{
    Editor e;
    // A shortcut without a name is the other half of the page check. It runs before the panel
    // appears, so a refused page leaves the panel hidden.
    e.fill(0, {"", "", "/s/paint.desktop", e.checkers(), ""});
    e.form->menuItem("MenuSave")->trigger();
    QCOMPARE(e.messages.texts(), QStringList{"A Program Name is required"});
    QVERIFY(e.ed().savePanel()->isHidden());

    e.fill(0, {"Paint", "", "/s/paint.desktop", e.checkers(), ""});
    e.form->menuItem("MenuSave")->trigger();
    QVERIFY(e.ed().savePanel()->isVisible());
    // The desktop has not been opened from a file nor saved, so there is no name to propose.
    QCOMPARE(e.ed().savePanel()->textFileSave()->text(), QString());
    // One filled page is not enough: the panel stays open and nothing is written.
    e.ed().savePanel()->textFileSave()->setText("one");
    e.ed().savePanel()->saveButton()->click();
    QCOMPARE(e.messages.texts().last(), QStringLiteral("File must contain at least two entries"));
    QVERIFY(e.ed().savePanel()->isVisible());
    QVERIFY(!QFile::exists(e.folder.file("one.swd")));
    e.ed().savePanel()->cancelButton()->click();
    QVERIFY(e.ed().savePanel()->isHidden());
}

void TestEditorMode::roundTripIsByteForByte()
{
    Editor e;
    // A letter key, timed scanning, red, wave files and a large caption: everything a file can bring in.
    const QString path = e.writeDesktop("round.swd", {e.realEntry("Paint"), e.realEntry("Music", false)},
                                        {2, 12, 7, 9, 40, 1, 0});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    e.open("round.swd");
    // saveAs() would type the name again; here the proposed one has to be right as it stands, and
    // Save is pressed without touching it.
    e.form->menuItem("MenuSave")->trigger();
    QCOMPARE(e.ed().savePanel()->textFileSave()->text(), QStringLiteral("round.swd"));
    e.state().changesNotSaved = 1;
    e.ed().savePanel()->saveButton()->click();
    QVERIFY(e.ed().savePanel()->isHidden());
    QVERIFY(e.messages.texts().isEmpty());
    QCOMPARE(e.read("round.swd"), before);
    QCOMPARE(e.state().changesNotSaved, qint16(0));
}

void TestEditorMode::saveUnderANewNameOpensToTheSamePages()
{
    Editor e;
    // Pages 0 and 3 are filled with blank ones between them. Blank pages are not written, so after
    // opening the file the entries come back as pages 0 and 1.
    e.fill(0, e.realEntry("Paint"));
    e.dragTo(3);
    e.fill(3, e.realEntry("Music", false));
    QTest::keyClicks(e.page(3)->labelDesc(), QStringLiteral(" Box"));
    e.doc().selectedScanType = 3;
    e.doc().selectedScanColor = 2;
    // The spaces at both ends are dropped, the one in the middle stays, and the extension is
    // added: "  my desk  " becomes "my desk.swd".
    e.saveAs(QStringLiteral("  my desk  "));
    QVERIFY(e.messages.texts().isEmpty());
    QCOMPARE(e.state().desktopFileName, QStringLiteral("my desk.swd"));
    QCOMPARE(e.state().changesNotSaved, qint16(0));
    QCOMPARE(e.counter(), QStringLiteral("4 of 20")); // the editor stays where it was

    // A copy is needed because doc() returns a reference to the document that open() is about to
    // fill anew; comparing with the reference would compare the pages with themselves.
    const EditorDocument saved = e.doc();
    e.open(QStringLiteral("my desk.swd"));
    QCOMPARE(e.doc().pages[0], saved.pages[0]);
    QCOMPARE(e.doc().pages[1], saved.pages[3]);
    QCOMPARE(e.doc().pages[1].programName, QStringLiteral("Music Box"));
    QCOMPARE(e.doc().pages[2].programName, QString());
    QCOMPARE(e.doc().selectedScanType, qint16(3));
    QCOMPARE(e.doc().selectedScanColor, qint16(2));
    QCOMPARE(e.doc().selectedKeyIndex, saved.selectedKeyIndex);
}

void TestEditorMode::aFileChangedOnDiskSinceItWasOpenedIsAskedAbout_data()
{
    QTest::addColumn<QString>("since"); // what happened to shared.swd on disk after it was opened
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    // "asked" and "written" are separate columns because the file may be written without a
    // question, as when it is unchanged or was deleted. With a deleted file there is nobody's work
    // to overwrite. An answer is queued in every row, but used only where the question comes.
    QTest::newRow("unchanged: saved without a question") << "nothing" << true << false << true;
    QTest::newRow("changed by another copy: Yes replaces it") << "changed" << true << true << true;
    QTest::newRow("changed by another copy: No keeps it, and the panel stays for another name")
        << "changed" << false << true << false;
    QTest::newRow("saved by this editor, then changed elsewhere: asked again") << "saved, changed" << false << true
                                                                               << false;
    QTest::newRow("deleted meanwhile: written again as before") << "deleted" << true << false << true;
}

void TestEditorMode::aFileChangedOnDiskSinceItWasOpenedIsAskedAbout()
{
    QFETCH(QString, since);
    QFETCH(bool, answerYes);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    Editor e;
    e.writeDesktop("shared.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    e.open("shared.swd");
    // Saving from this editor must refresh what it remembers of the file. Otherwise its own save
    // would look like a change made elsewhere, or a later foreign change would go unnoticed.
    if (since.startsWith("saved"))
        e.saveAs(QStringLiteral("shared.swd"));
    // Another copy renames an entry and saves.
    QByteArray onDisk;
    // Matches both "changed" and "saved, changed". The file is written behind the editor's back
    // with the entry renamed to "Painting", and its bytes are kept to prove later that answering
    // No left them alone.
    if (since.endsWith("changed")) {
        DesktopEntry renamed = e.realEntry("Paint");
        renamed.programName = QStringLiteral("Painting");
        e.writeDesktop("shared.swd", {renamed, e.realEntry("Music")});
        onDisk = e.read("shared.swd");
    } else if (since == "deleted") {
        QVERIFY(QFile::remove(e.folder.file("shared.swd")));
    }
    e.messages.clear();
    QTest::keyClicks(e.page(0)->phoenDesc(), QStringLiteral(" too"));
    e.messages.answerNext(answerYes);
    e.saveAs(QStringLiteral("shared.swd"));

    const QStringList question{
        QStringLiteral("The desktop file shared.swd has been changed since you opened it. Replace it?")};
    QCOMPARE(e.messages.texts(), asked ? question : QStringList());
    // The spelling in the file was "Paint spoken", and " too" was typed after it in this editor
    // alone. Finding "Paint spoken too" on disk therefore means that this document was written and
    // not the other copy's.
    QCOMPARE(e.read("shared.swd").contains("Paint spoken too"), written);
    if (!written) {
        QCOMPARE(e.read("shared.swd"), onDisk);
        QCOMPARE(e.state().changesNotSaved, qint16(1));
        QVERIFY(e.ed().savePanel()->isVisible());
        // The name stays selected in the open panel, so the next key typed replaces it and the
        // user can save under another name at once.
        QCOMPARE(e.ed().savePanel()->textFileSave()->selectedText(), QStringLiteral("shared.swd"));
    }
}

void TestEditorMode::openSavePanelFollowsTheDocument_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("another file opened: its own name") << "MenuOpen" << "b.swd";
    QTest::newRow("a new desktop: no name") << "MenuNew" << "";
}

void TestEditorMode::openSavePanelFollowsTheDocument()
{
    QFETCH(QString, item);
    QFETCH(QString, shownName);
    Editor e;
    e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    e.writeDesktop("b.swd", {e.realEntry("Story"), e.realEntry("Games")});
    // The bytes of the first file are kept because the danger is a quiet one: if the panel still
    // held "a.swd" after the document changed, Save would write the second document over the
    // first.
    const QByteArray a = e.read("a.swd");
    e.open("a.swd");
    e.form->menuItem("MenuSave")->trigger();
    QCOMPARE(e.ed().savePanel()->textFileSave()->text(), QStringLiteral("a.swd"));
    if (item == "MenuOpen")
        e.open("b.swd");
    else
        e.form->menuItem("MenuNew")->trigger();

    QLineEdit* box = e.ed().savePanel()->textFileSave();
    QVERIFY(e.ed().savePanel()->isVisible());
    QCOMPARE(box->text(), shownName);
    // The whole name must be selected as well as shown, as it is when the panel is first opened.
    // For a new desktop both are empty, and the Save below then has no name to write under.
    QCOMPARE(box->selectedText(), shownName);
    // Save at once writes the document on show under its own name, never over the file opened first.
    e.ed().savePanel()->saveButton()->click();
    QCOMPARE(e.read("a.swd"), a);
}

void TestEditorMode::typedNameReplacesTheProposedOne_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("the Save panel's name") << "save";
    QTest::newRow("the pasted picture's name") << "paste";
}

void TestEditorMode::typedNameReplacesTheProposedOne()
{
    QFETCH(QString, panel);
    Editor e;
    QLineEdit* box = nullptr;
    if (panel == "save") {
        e.writeDesktop("Sam step.swd", {e.realEntry("Paint"), e.realEntry("Music")});
        e.open("Sam step.swd");
        e.form->menuItem("MenuSave")->trigger();
        box = e.ed().savePanel()->textFileSave();
    } else {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(picture);
        e.page(0)->button("Cmdpaste")->click();
        box = e.ed().pastePanel()->textSaveGraphic();
    }
    // An empty box would pass the test without replacing anything, so a proposed name has to be
    // there first. The box must also have the focus already. If the name were not selected, typing
    // would give "Sam step.swdSam timed".
    QVERIFY(!box->text().isEmpty());
    QCOMPARE(e.form->focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("Sam timed"));
    QCOMPARE(box->text(), QStringLiteral("Sam timed"));
}

void TestEditorMode::keyboardChangesPages_data()
{
    QTest::addColumn<QString>("from"); // the control with the keyboard focus
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("expectedPage");
    // The test starts on page 2, so 3 is the next page, 1 the one before and 2 means it stayed.
    // Keys and modifiers travel through the table as plain integers and are cast back when the key
    // is sent.
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("Right arrow on the scroll bar: the next page") << "scroll" << int(Qt::Key_Right) << none << true << 3;
    QTest::newRow("Left arrow on the scroll bar: the page before") << "scroll" << int(Qt::Key_Left) << none << true << 1;
    QTest::newRow("Ctrl+Page Down in the name box: the next page")
        << "name" << int(Qt::Key_PageDown) << ctrl << true << 3;
    QTest::newRow("Ctrl+Page Up on a button: the page before") << "CommandClear" << int(Qt::Key_PageUp) << ctrl << true << 1;
    QTest::newRow("Ctrl+Page Down on an incomplete page: the check, and the page stays")
        << "name" << int(Qt::Key_PageDown) << ctrl << false << 2;
    QTest::newRow("Right arrow on an incomplete page: the check, and the page stays")
        << "scroll" << int(Qt::Key_Right) << none << false << 2;
}

void TestEditorMode::keyboardChangesPages()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, complete);
    QFETCH(int, expectedPage);
    Editor e;
    // Focus moves and Tab work on the active window, so the test waits for it before sending keys.
    QVERIFY(QTest::qWaitForWindowActive(e.form.get()));
    e.dragTo(2);
    e.fill(2, {"Paint", "", complete ? "/s/paint.desktop" : "", e.checkers(), ""});
    // Tab reaches the scroll bar, in its place in the row above the page.
    e.ed().button("CommandClear")->setFocus();
    QTest::keyClick(e.ed().button("CommandClear"), Qt::Key_Tab);
    QCOMPARE(e.form->focusWidget(), e.scroll());

    // "scroll" and "name" stand for controls; any other text is taken as the name of a button in
    // the editor's row. The cast gives the branches a common type, which the conditional operator
    // needs. The shortcut with Ctrl has to work from a text box and from a button, so it is sent
    // to the focused control and not to the window.
    QWidget* focus = from == "scroll" ? e.scroll()
                     : from == "name" ? static_cast<QWidget*>(e.page(2)->labelDesc())
                                      : e.ed().button(from.toLatin1().constData());
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e.messages.texts(), complete ? QStringList() : QStringList{ShortcutRequired});
    QCOMPARE(e.visiblePage(), expectedPage);
    QCOMPARE(e.scroll()->value(), expectedPage);
    QCOMPARE(e.counter(), QStringLiteral("%1 of 20").arg(expectedPage + 1));
}

void TestEditorMode::deleteRemovesTheChosenFile()
{
    Editor e;
    e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    e.writeDesktop("b.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    e.open("a.swd");
    // An unsaved edit is made first to show two things: deleting does not ask the guard question,
    // and the edit survives even though the deleted file is the one being edited. Its name is kept
    // too, so a later save can write it again.
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("!"));
    e.form->menuItem("MenuDelete")->trigger();
    FileListPanel* panel = e.ed().deletePanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->selectedFileName(), QStringLiteral("a.swd"));
    panel->actionButton()->click();
    QVERIFY(panel->isHidden());
    QCOMPARE(e.messages.texts(), QStringList{"File " + e.folder.file("a.swd") + " deleted"});
    // Into the desktop's trash, from which it can be restored.
    QCOMPARE(e.log.calls.filter("trash "), QStringList{"trash " + e.folder.file("a.swd")});
    QVERIFY(!QFile::exists(e.folder.file("a.swd")));
    // The document being edited is not touched.
    QCOMPARE(e.doc().pages[0].programName, QStringLiteral("Paint!"));
    QCOMPARE(e.state().desktopFileName, QStringLiteral("a.swd"));
    QCOMPARE(e.state().changesNotSaved, qint16(1));

    // The list is read anew each time the panel is opened, so one file is left now. After that is
    // deleted as well, the item gives a message and no panel.
    e.form->menuItem("MenuDelete")->trigger();
    QCOMPARE(panel->fileList()->count(), 1);
    panel->actionButton()->click();
    e.messages.clear();
    e.form->menuItem("MenuDelete")->trigger();
    QVERIFY(panel->isHidden());
    QCOMPARE(e.messages.texts(), QStringList{"No desktop files were found"});
}

void TestEditorMode::deleteWithoutATrashDeletesForGood()
{
    Editor e;
    const QString path = e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    // The trash is told to refuse this one path. The call must still appear in the log, as the
    // trash is tried first, and then the file is removed directly. The user gets the same message
    // in both cases.
    e.trash.refusing() << path;
    e.form->menuItem("MenuDelete")->trigger();
    e.ed().deletePanel()->actionButton()->click();
    QCOMPARE(e.log.calls.filter("trash "), QStringList{"trash " + path});
    QVERIFY(!QFile::exists(path));
    QCOMPARE(e.messages.texts(), QStringList{"File " + path + " deleted"});
}

void TestEditorMode::refusedDeleteSaysSo()
{
    Editor e;
    e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    e.form->menuItem("MenuDelete")->trigger();
    QVERIFY(QFile::remove(e.folder.file("a.swd"))); // gone before "Delete" is pressed
    e.ed().deletePanel()->actionButton()->click();
    QCOMPARE(e.messages.texts().size(), 1);
    // The message goes on with the system's reason, which differs between systems, so only its
    // beginning is compared. The list is read again after the failure and must no longer offer the
    // vanished file.
    QVERIFY2(e.messages.texts().first().startsWith("File " + e.folder.file("a.swd") + " was not deleted:\n"),
             qPrintable(e.messages.texts().first()));
    QVERIFY(!e.messages.texts().first().endsWith(" deleted"));
    QCOMPARE(e.ed().deletePanel()->fileList()->count(), 0);

    if (geteuid() == 0)
        return; // a read-only folder refuses nobody but ordinary users
    e.messages.clear();
    e.writeDesktop("b.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    // Removing a file takes write permission on its folder, not on the file, so the folder is the
    // one made read-only. Neither the trash nor direct removal can then succeed.
    QFile::setPermissions(e.folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    e.form->menuItem("MenuDelete")->trigger();
    e.ed().deletePanel()->actionButton()->click();
    // Permissions are given back before the checks below, because a failing QVERIFY leaves the
    // test at once and the folder could then not be cleaned up.
    QFile::setPermissions(e.folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QFile::exists(e.folder.file("b.swd")));
    QVERIFY(e.messages.texts().first().startsWith("File " + e.folder.file("b.swd") + " was not deleted:\n"));
    QCOMPARE(e.ed().deletePanel()->fileList()->count(), 1);
}

void TestEditorMode::closingTheWindowAsksTheGuard()
{
    Editor e;
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("Paint"));
    e.form->scanTimer()->start(2000);
    e.messages.answerNext(false);
    // close() returns false when the window refuses the close event, which is what No must bring
    // about. The scan timer is stopped even so, as with the menu items. The second attempt is
    // answered Yes and has to ask again, since the flag was left at 1; hence two boxes.
    QVERIFY(!e.form->close());
    QVERIFY(e.form->isVisible());
    QVERIFY(!e.form->scanTimer()->isActive());
    QCOMPARE(e.state().changesNotSaved, qint16(1));
    e.messages.answerNext(true);
    QVERIFY(e.form->close());
    QCOMPARE(e.messages.boxes().size(), 2);
    QCOMPARE(e.messages.boxes().at(1).title, QStringLiteral("Warning - Changes not saved"));
}

void TestEditorMode::missingCheckerboardIsDrawn()
{
    // The file has to be gone before the editor is entered, so the bare fixture is used. The pages
    // still name checkers.jpg by its path, but a drawn board stands in for the picture and no
    // message is given about it.
    MainWindowFixture f;
    QVERIFY(QFile::remove(f.folder.file("checkers.jpg")));
    f.form->menuItem("Administration")->trigger();
    f.settlePreviews();
    EditorMode& ed = *f.form->editorMode();
    QVERIFY(!ed.page(0)->imagePic()->pixmap().isNull());
    ed.page(0)->button("butGraphicClear")->click();
    QCOMPARE(f.form->editorDocument().pages[0].graphicFile, f.folder.file("checkers.jpg"));
    const QImage shown = ed.page(0)->imagePic()->pixmap().toImage();
    QVERIFY(!shown.isNull());
    // Neighbouring squares of the eight by eight board differ.
    QVERIFY(shown.pixelColor(1, 1) != shown.pixelColor(shown.width() / 8 + 2, 1));
    QVERIFY(f.messages.texts().isEmpty());
}

void TestEditorMode::testButtonAnnouncesThePage()
{
    Editor e;
    // With the spelling box empty the program name is spoken; once a spelling is there it takes
    // its place. The log is compared whole, so a call made more than once, or speech on each key
    // typed, would fail the test.
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("Paint"));
    e.page(0)->button("CmdTestAuditory")->click();
    QTest::keyClicks(e.page(0)->phoenDesc(), QStringLiteral("Paynt"));
    e.page(0)->button("CmdTestAuditory")->click();
    QCOMPARE(e.log.calls, (QStringList{"speech.speak Paint", "speech.speak Paynt"}));
}

void TestEditorMode::settingsAndHelpOpenFromTheirButtons()
{
    Editor e;
    e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")}, {2, 12, 5, 3, 30, 1, 0});
    e.open("a.swd");
    SettingsPanels& settings = e.ed().settingsPanels();
    // The panels show the opened file's choices.
    QVERIFY(settings.scanTypeOption(2)->isChecked());
    QVERIFY(settings.scanColorOption(1)->isChecked());
    e.click("CommandScan");
    QVERIFY(settings.frameSetScan()->isVisible());
    e.click("CmdOtherOptions");
    QVERIFY(settings.frameOther()->isVisible());
    // A page that comes up under an open panel leaves the panel in front.
    e.dragTo(1);
    QWidget* admin = e.form->frameAdmin();
    // childAt() returns the innermost control at the point, which may be the panel itself or
    // something inside it, so both are accepted. A page raised over the panel would be found here
    // instead.
    const QPoint inside = settings.frameOther()->geometry().center();
    QCOMPARE(admin->childAt(inside)->window(), e.form.get());
    QVERIFY(settings.frameOther()->isAncestorOf(admin->childAt(inside)) ||
            admin->childAt(inside) == settings.frameOther());

    HelpPanels& help = e.ed().helpPanels();
    e.page(1)->button("CmdDragHelp")->click();
    QVERIFY(help.frShortcutHelp()->isVisible());
    e.page(1)->button("CmdGraphicHelp")->click();
    QVERIFY(help.frGraphicHelp()->isVisible());
    e.page(1)->button("CmdWaveHelp")->click();
    QVERIFY(help.frWaveHelp()->isVisible());

    e.messages.answerNext(true);
    e.form->menuItem("MenuNew")->trigger();
    // A new desktop has to reset the panels' controls along with the document, even while they are
    // open: scan type goes from the file's 2 to 4 and the colour from 1 to 0.
    QVERIFY(settings.scanTypeOption(4)->isChecked());
    QVERIFY(settings.scanColorOption(0)->isChecked());
}

// Opens one of the editor's panels as its button or menu item does; returns it.
QWidget* openPanel(Editor& e, const QString& name)
{
    // Takes the object name of a panel, uses the control that opens it and returns the panel only
    // if it is then visible; callers check for null. A name that is not listed falls through to
    // the last help button, and the lookup at the end then finds nothing by that name.
    if (name == "FrameFile" || name == "FrameDelete" || name == "FrameSave") {
        // Open and Delete show no panel when there are no files, so one is provided. It is written
        // just once, so a test that opens several panels keeps the same file. Tests that need a
        // certain name on the list can count on "a.swd".
        if (!QFile::exists(e.folder.file("a.swd")))
            e.writeDesktop("a.swd", {e.realEntry("Paint"), e.realEntry("Music")});
        e.form->menuItem(name == "FrameFile" ? "MenuOpen" : name == "FrameSave" ? "MenuSave" : "MenuDelete")->trigger();
    } else if (name == "FrameSetScan" || name == "FrameKeys") {
        e.click("CommandScan");
        if (name == "FrameKeys")
            e.ed().settingsPanels().emulateButton()->click();
    } else if (name == "FrameOther") {
        e.click("CmdOtherOptions");
    } else if (name == "FrameSavePaste") {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(picture);
        // The paste button belongs to a page, so the page on show is used and not simply the
        // first. The picture has to be on the clipboard before the click.
        e.page(e.state().currentEntry)->button("Cmdpaste")->click();
    } else {
        const char* help = name == "FrShortcutHelp" ? "CmdDragHelp" : name == "FrGraphicHelp" ? "CmdGraphicHelp" : "CmdWaveHelp";
        e.page(e.state().currentEntry)->button(help)->click();
    }
    QWidget* panel = e.form->frameAdmin()->findChild<QWidget*>(name);
    return panel && panel->isVisible() ? panel : nullptr;
}

void TestEditorMode::panelsAreCentredByTheWindowsOutside_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("Open a Desktop File") << "FrameFile";
    QTest::newRow("Delete a Desktop File") << "FrameDelete";
    QTest::newRow("Save a Pasted Graphic") << "FrameSavePaste";
}

void TestEditorMode::panelsAreCentredByTheWindowsOutside()
{
    QFETCH(QString, panel);
    Editor e;
    QWidget* p = openPanel(e, panel);
    QVERIFY(p);
    // Left = (window width - panel width) / 2 with the window's outer size, frame and title bar included.
    const QSize outer = e.form->frameGeometry().size();
    // On a platform that gives windows no frame, the inner and outer sizes agree and the test
    // could not tell them apart, so it demands that they differ.
    QVERIFY(outer != e.form->size());
    // With an outer width of 380 and a panel of 300 the left edge is 80 * 15 / 2 = 600 twips, or
    // 40 pixels. For an odd difference the half pixel is left to the rounding in toPx.
    QCOMPARE(p->pos(), QPoint(Twips::toPx((outer.width() - p->width()) * 15.0 / 2),
                              Twips::toPx((outer.height() - p->height()) * 15.0 / 2)));
}

void TestEditorMode::panelsKeepTheOrderTheyWereOpenedIn_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("then");
    // Each row pairs panels that overlap and names something that could disturb their order: a
    // page coming up, a file opened through yet another panel, or a blank desktop replacing the
    // pages.
    QTest::newRow("Graphics Help, then Shortcut Help, a page change") << "FrGraphicHelp" << "FrShortcutHelp" << "page";
    QTest::newRow("Auditory Scanning Help, then Other Options, a page change") << "FrWaveHelp" << "FrameOther" << "page";
    QTest::newRow("Delete, then Scan Settings, a page change") << "FrameDelete" << "FrameSetScan" << "page";
    QTest::newRow("Shortcut Help, then Graphics Help, a file opened") << "FrShortcutHelp" << "FrGraphicHelp" << "open";
    QTest::newRow("Other Options, then Paste, a new desktop") << "FrameOther" << "FrameSavePaste" << "new";
}

void TestEditorMode::panelsKeepTheOrderTheyWereOpenedIn()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, then);
    Editor e;
    e.writeDesktop("b.swd", {e.realEntry("Paint"), e.realEntry("Music")});
    QWidget* below = openPanel(e, first);
    QWidget* above = openPanel(e, last);
    QVERIFY(below && above);
    if (then == "page")
        e.dragTo(1);
    else if (then == "open")
        e.open("b.swd");
    else
        e.form->menuItem("MenuNew")->trigger();
    QVERIFY(below->isVisible() && above->isVisible());
    // Where the two overlap, the one opened last is seen.
    const QRect both = below->geometry() & above->geometry();
    // Without an overlap both panels would be seen whole and the order could not be told, so this
    // guards the choice of rows.
    QVERIFY(!both.isEmpty());
    QWidget* seen = e.form->frameAdmin()->childAt(both.center());
    QVERIFY2(seen == above || above->isAncestorOf(seen), qPrintable(seen->objectName()));
}

void TestEditorMode::enterInAFileListActsAsItsButton_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("Open: the chosen file is opened") << "FrameFile";
    QTest::newRow("Delete: the chosen file is deleted") << "FrameDelete";
}

void TestEditorMode::enterInAFileListActsAsItsButton()
{
    QFETCH(QString, panel);
    Editor e;
    auto* p = qobject_cast<FileListPanel*>(openPanel(e, panel));
    QVERIFY(p);
    // The list has the focus as soon as the panel opens, so the user can press Enter without
    // touching the mouse. openPanel() has put "a.swd" there, and that is the file Enter acts on.
    QCOMPARE(e.form->focusWidget(), p->fileList());
    QTest::keyClick(p->fileList(), Qt::Key_Return);
    QVERIFY(p->isHidden());
    if (panel == "FrameFile") {
        QCOMPARE(e.state().desktopFileName, QStringLiteral("a.swd"));
        QCOMPARE(e.doc().pages[0].programName, QStringLiteral("Paint"));
    } else {
        QVERIFY(!QFile::exists(e.folder.file("a.swd")));
        QCOMPARE(e.messages.texts(), QStringList{"File " + e.folder.file("a.swd") + " deleted"});
    }
}

void TestEditorMode::tabNeverReachesAControlUnderAPanel_data()
{
    QTest::addColumn<QString>("panel");
    for (const char* name : {"FrameFile", "FrameSave", "FrameDelete", "FrameSetScan", "FrameKeys", "FrameOther",
                             "FrShortcutHelp", "FrGraphicHelp", "FrWaveHelp", "FrameSavePaste"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestEditorMode::tabNeverReachesAControlUnderAPanel()
{
    QFETCH(QString, panel);
    Editor e;
    QVERIFY(QTest::qWaitForWindowActive(e.form.get()));
    // A complete entry is needed for the Save panel, which does not open over a page that fails
    // the check.
    e.fill(0, e.realEntry("Paint"));
    QVERIFY(openPanel(e, panel));
    QSet<QWidget*> reached;
    // Sixty steps forward with Tab and sixty back, because the two directions can take different
    // routes past a covered control. The focus is read again before each key, so the walk follows
    // wherever the last one led.
    for (int n = 0; n < 120; ++n) {
        QWidget* from = e.form->focusWidget();
        QVERIFY(from);
        QTest::keyClick(from, n < 60 ? Qt::Key_Tab : Qt::Key_Backtab);
        QWidget* now = e.form->focusWidget();
        // The control Tab lands on is the one a click on its middle reaches: nothing lies over it.
        QWidget* hit = e.form->childAt(now->mapTo(e.form.get(), now->rect().center()));
        // A composite control such as a list is hit on one of its inner parts, so a hit inside the
        // focused control counts as the control itself. The message names both controls, as the
        // step number alone would tell little.
        QVERIFY2(hit == now || now->isAncestorOf(hit),
                 qPrintable(now->objectName() + " lies under " + (hit ? hit->objectName() : QString())));
        reached << now;
    }
    // Tab still goes round the editor: the row above the page and the open panel's own controls.
    QVERIFY(reached.contains(e.ed().button("CmdMoveUp")));
    QWidget* p = e.form->frameAdmin()->findChild<QWidget*>(panel);
    QVERIFY(std::any_of(reached.begin(), reached.end(), [p](QWidget* w) { return p->isAncestorOf(w); }));
}

// QTEST_MAIN supplies main() with a GUI application, which the widgets need. The class carries
// Q_OBJECT in a .cpp file, so the moc output has to be included after its definition.
QTEST_MAIN(TestEditorMode)
#include "tst_editormode.moc"
