/*
 * Tests Form1 as start-up leaves it, the question about unsaved changes, quitting, the return to
 * the banner screen, and afterFirstPaint(). The tests of the form each build their own Fixture, so
 * no state passes from one to the next. Its window is not shown at first, which is why they ask
 * isHidden(), a widget's own setting, where isVisible() would be false for anything inside the
 * window. Answers given to answerNext() wait in a queue for the next question, and a question that
 * finds the queue empty is answered Yes.
 */
#include "MainWindowFixture.h"
#include "app/FirstPaint.h"
#include "host/OuterGeometry.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
// Not shown: the banner's size and place are read as start-up leaves them.
struct Fixture : MainWindowFixture {
    Fixture() : MainWindowFixture(false) {}
};

const QStringList fileItems{"MenuOpen", "MenuSave", "MenuNew", "Run", "Administration", "MenuDelete", "Quit"};

// An action's visibility does not depend on the window being shown, so this works on a hidden
// form. The names come back in the order of fileItems, not that of the menu, and the expected
// lists must follow it.
QStringList visibleFileItems(const Form1& form)
{
    QStringList visible;
    for (const QString& name : fileItems)
        if (form.menuItem(name.toLatin1().constData())->isVisible())
            visible << name;
    return visible;
}
} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void menuBarHoldsEveryItem();
    void startsAsTheBannerScreen();
    void afterFirstPaintRunsOnceThePictureIsPainted();
    void bannerWindowTakesItsSizeFromTheLogo();
    void guard_data();
    void guard();
    void guardAnsweredYesAsksNoMoreUntilTheNextChange();
    void quit_data();
    void quit();
    void returnToBannerScreenKeepsThePlaceAndTheMenus();
    void logoMissingStillShowsTheBanner();
};

void TestForm1::menuBarHoldsEveryItem()
{
    Fixture f;
    const QList<QPair<const char*, QString>> items{
        {"MenuOpen", "Open a Desktop File"},
        {"MenuSave", "Save a Desktop File"},
        {"MenuNew", "Create a new Desktop File"},
        {"Run", "Run a Desktop File"},
        {"Administration", "Create / Delete / Modify a Desktop File"},
        {"MenuDelete", "Delete a Desktop File"},
        {"Quit", "Quit"},
        {"menu_testSynth", "Test Synthesized Speech"},
        {"menu_instSpeech", "Install Synthesized Speech"},
        {"menu_userSettings", "Switch and Display Settings"},
        {"MenuShowCredits", "Show Credits"},
        {"MenuAbout", "About"},
        {"showUserGuide", "Show User Guide"}};
    for (const auto& [name, caption] : items) {
        QAction* action = f.form->menuItem(name);
        // A failed check leaves the test here, before the missing action is used below.
        QVERIFY2(action, name);
        QCOMPARE(action->text(), caption);
    }
    QStringList menus;
    for (QAction* a : f.form->menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"File", "Speech", "Settings", "Credits", "Help"}));
}

void TestForm1::startsAsTheBannerScreen()
{
    Fixture f;
    Form1& form = *f.form;
    QCOMPARE(form.mode(), Form1::Mode::Banner);
    // The other four names in fileItems must start hidden.
    QCOMPARE(visibleFileItems(form), (QStringList{"Run", "Administration", "Quit"}));
    QVERIFY(!form.frameBanner()->isHidden());
    QVERIFY(form.frameRun()->isHidden());
    QVERIFY(form.frameAdmin()->isHidden());
    QVERIFY(!form.scanTimer()->isActive());
    QVERIFY(!form.stepTimer()->isActive());
    QCOMPARE(form.state().currentEntry, qint16(0));
    QVERIFY(form.state().keyCodeTable.isFilled());
    QCOMPARE(form.state().keyCodeTable.code(45), qint16(-1));
    // The temporary folder may lie behind a symbolic link, which the current path shows resolved,
    // so the expected side is resolved as well.
    QCOMPARE(QDir::currentPath(), QDir(f.folder.path()).canonicalPath());
    // The editor's first page is the one on show, though the editor itself is hidden.
    QVERIFY(!form.frameScan(0)->isHidden());
    // The other 19 pages are hidden and lie exactly where the first one does, so changing pages
    // need not move anything.
    for (int i = 1; i < 20; ++i) {
        QVERIFY(form.frameScan(i)->isHidden());
        QCOMPARE(form.frameScan(i)->geometry(), form.frameScan(0)->geometry());
    }
    QCOMPARE(form.labelCount()->text(), QStringLiteral("1 of 20"));
}

void TestForm1::bannerWindowTakesItsSizeFromTheLogo()
{
    Fixture f;
    Form1& form = *f.form;
    // The test folder has no logo: the window takes the size of the 330 x 201 banner picture it draws instead.
    QImage logo(400, 150, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The fixture's own form was built before this file existed, so only the second form, made
    // next, finds a logo.
    logo.save(f.folder.file("logo.png"));
    Form1 withLogo(form.services());
    QCOMPARE(withLogo.imageLogo()->size(), QSize(400, 150));
    QCOMPARE(withLogo.frameBanner()->size(), QSize(400, 150));
    // 800 twips more than the logo: 150 px + 53.3 px.
    QCOMPARE(withLogo.size(), QSize(400, 203));

    QCOMPARE(form.imageLogo()->size(), QSize(330, 201));
    // The same 800 twips again: 201 + 53.3 = 254.3, rounded to 254.
    QCOMPARE(form.size(), QSize(330, 254));
    const QSize screen = form.screen()->geometry().size();
    // Centred on the whole screen: at 1366 x 768 the place is (518, 257).
    QCOMPARE(form.pos(), QPoint(qRound((screen.width() - 330) / 2.0), qRound((screen.height() - 254) / 2.0)));
    // The state keeps the screen's size in twips, 15 to the pixel, so 1920 pixels are 28800.
    QCOMPARE(form.state().screenWidth, qint32(screen.width() * 15));
    QCOMPARE(form.state().screenHeight, qint32(screen.height() * 15));
    QCOMPARE(form.client()->palette().color(QPalette::Window), QColor(Qt::black));

    // Once shown, the window manager's frame is known: the outside keeps the size and the place.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY2(form.frameGeometry() != form.geometry(), "the platform gives the window no frame to test with");
    QCOMPARE(form.frameGeometry().size(), QSize(330, 254));
    QCOMPARE(form.frameGeometry().topLeft(),
             QPoint(qRound((screen.width() - 330) / 2.0), qRound((screen.height() - 254) / 2.0)));
    const QMargins frame = OuterGeometry::of(&form)->frameMargins();
    // The frame is taken out of the 330 x 254. With margins of 2 at the left, right and bottom and
    // 22 at the top, 326 x 230 would be left inside.
    QCOMPARE(form.size(), QSize(330 - frame.left() - frame.right(), 254 - frame.top() - frame.bottom()));
}

void TestForm1::guard_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("changesAfter");
    QTest::addColumn<int>("boxes");
    // The queued Yes goes unused in this row, because no question is asked.
    QTest::newRow("no changes: no question, go on") << 0 << true << true << 0 << 0;
    QTest::newRow("changes, Yes: go on and forget the changes") << 1 << true << true << 0 << 1;
    QTest::newRow("changes, No: go back and keep the changes") << 1 << false << false << 1 << 1;
}

void TestForm1::guard()
{
    QFETCH(int, changes);
    QFETCH(bool, answerYes);
    QFETCH(bool, goesOn);
    QFETCH(int, changesAfter);
    QFETCH(int, boxes);
    Fixture f;
    f.form->state().changesNotSaved = qint16(changes);
    f.messages.answerNext(answerYes);
    QCOMPARE(f.form->confirmDiscardChanges(), goesOn);
    QCOMPARE(int(f.form->state().changesNotSaved), changesAfter);
    QCOMPARE(f.messages.boxes().size(), boxes);
    // first() may not be called on an empty list, so the box is looked at only in the rows that
    // expect one.
    if (boxes) {
        const RecordingMessageBoxes::Box& box = f.messages.boxes().first();
        QVERIFY(box.question);
        QCOMPARE(box.title, QStringLiteral("Warning - Changes not saved"));
        QCOMPARE(box.text, QStringLiteral("Warning: You are about to lose the changes that you made.\n"
                                          "Click Yes to proceed anyway or Click No to go back"));
    }
}

void TestForm1::guardAnsweredYesAsksNoMoreUntilTheNextChange()
{
    Fixture f;
    f.form->state().changesNotSaved = 1;
    // Nothing is queued, so the answer is Yes. It sets the changes back to 0, and the second call
    // therefore passes without a box.
    QVERIFY(f.form->confirmDiscardChanges());
    QVERIFY(f.form->confirmDiscardChanges());
    QCOMPARE(f.messages.boxes().size(), 1);
    f.form->state().changesNotSaved = 1;
    QVERIFY(f.form->confirmDiscardChanges());
    QCOMPARE(f.messages.boxes().size(), 2);
}

void TestForm1::quit_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<int>("exits");
    QTest::newRow("nothing unsaved: ends at once") << 0 << true << 1;
    QTest::newRow("unsaved, Yes: ends") << 1 << true << 1;
    QTest::newRow("unsaved, No: keeps running with the timers stopped") << 1 << false << 0;
}

void TestForm1::quit()
{
    QFETCH(int, changes);
    QFETCH(bool, answerYes);
    QFETCH(int, exits);
    Fixture f;
    f.form->state().changesNotSaved = qint16(changes);
    // Both timers are stopped on the banner screen, so they are started by hand; otherwise the
    // checks that Quit stops them would pass by themselves.
    f.form->scanTimer()->start(2000);
    f.form->stepTimer()->start(2000);
    f.messages.answerNext(answerYes);
    f.form->menuItem("Quit")->trigger();
    // The fixture counts the exits instead of ending the process, so the checks after this can
    // still run.
    QCOMPARE(f.exits, exits);
    QVERIFY(!f.form->scanTimer()->isActive());
    QVERIFY(!f.form->stepTimer()->isActive());
    // This works as long as the rows use only 0 or 1 changes: one question if there is a change,
    // none otherwise.
    QCOMPARE(f.messages.boxes().size(), changes);
    QCOMPARE(f.form->mode(), Form1::Mode::Banner);
}

void TestForm1::returnToBannerScreenKeepsThePlaceAndTheMenus()
{
    Fixture f;
    Form1& form = *f.form;
    // The editor screen is set up by hand. Administration is hidden so that the last check can
    // tell whether the return touches the menus.
    form.menuItem("Administration")->setVisible(false);
    form.frameAdmin()->show();
    form.frameBanner()->hide();
    form.setMode(Form1::Mode::Editor);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Neither the size nor the place is the banner's, so the end of the test can tell that the
    // size is reset while the place is kept.
    form.resize(600, 500);
    form.move(10, 20);

    form.state().changesNotSaved = 1;
    // With No, the mode and the frames must stay as they are, and the change stays unsaved, so the
    // second call asks again.
    f.messages.answerNext(false);
    form.returnToBannerScreen();
    QCOMPARE(form.mode(), Form1::Mode::Editor);
    QVERIFY(form.frameBanner()->isHidden());

    form.returnToBannerScreen(); // the queue is empty now: Yes
    QCOMPARE(form.mode(), Form1::Mode::Banner);
    QVERIFY(!form.frameBanner()->isHidden());
    QVERIFY(form.frameAdmin()->isHidden());
    QCOMPARE(form.frameGeometry().size(), QSize(330, 254));
    QCOMPARE(form.pos(), QPoint(10, 20));
    // At start-up the list also holds Administration; its absence shows that the return does not
    // bring back items hidden earlier.
    QCOMPARE(visibleFileItems(form), (QStringList{"Run", "Quit"}));
}

void TestForm1::logoMissingStillShowsTheBanner()
{
    Fixture f;
    // Here the file exists but is no picture, while the fixture's own form covers a file that is
    // absent. Both must end at the same 330 x 201 drawing.
    f.folder.write("logo.png", "not a picture");
    Form1 form(f.form->services());
    QCOMPARE(form.imageLogo()->pixmap().size(), QSize(330, 201));
    QCOMPARE(form.size(), QSize(330, 254));
}

// What waits for the window's first picture runs once, after that picture is painted, and never again.
void TestForm1::afterFirstPaintRunsOnceThePictureIsPainted()
{
    struct Counted : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.resize(200, 100);
    QList<int> paintsSeen;
    // Each run adds the number of paints so far, so the list's length tells how often the callback
    // ran and its value whether a paint came first.
    afterFirstPaint(&window, [&] { paintsSeen << window.paints; });
    QTest::qWait(100);
    // The event loop ran for 100 ms with the window hidden, and the callback must still be
    // waiting.
    QVERIFY(paintsSeen.isEmpty());
    window.show();
    QTRY_COMPARE(paintsSeen.size(), 1);
    QVERIFY(paintsSeen.first() > 0);
    QTest::qWait(1200); // past the wait for a window that is never exposed
    QCOMPARE(paintsSeen.size(), 1);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
