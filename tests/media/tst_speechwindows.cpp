// The two speech windows opened from the main window's Speech menu, with recording services.
#include "MainWindowFixture.h"
#include "WindowLayout.h"
#include "host/Twips.h"
#include "media/FormSpeech.h"
#include "media/FormTestSpeech.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace WindowLayout;

using Fixture = MainWindowFixture;

// Opens each speech window through its Speech menu action in a fresh MainWindowFixture and checks
// what a user would find there. The layout tests are driven by rows: addControl describes one
// control in twips, and each row opens the window anew and checks that one control, found by its
// object name. The behaviour tests press the buttons and compare f.log.calls, the ordered record
// shared by the recording services, with the whole list they expect. The close tests also open the
// window a second time, since a destroyed window must not keep the menu from making a new one.
class TestSpeechWindows : public QObject {
    Q_OBJECT
private slots:
    void testWindowLayout_data();
    void testWindowLayout();
    void testWindowOpensOnceCentredWithCloseFocused();
    void testButtonSpeaksEachPress();
    void closeDestroysTheTestWindowAndLeavesSpeechAlone();

    void installWindowLayout_data();
    void installWindowLayout();
    void installWindowOpensOnceCentredWithFirstInstallerFocused();
    void installerButtonStartsItsInstaller_data();
    void installerButtonStartsItsInstaller();
    void closeDestroysTheInstallWindow();
};

// The columns have to exist before the first row is added, so the addControl calls follow them.
// testWindowLayout fetches the columns by these same names and types.
void TestSpeechWindows::testWindowLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    // This row is 4080 high while testWindowLayout expects the window itself to be 4140 high, so
    // the two numbers are to be changed separately.
    addControl("FrTestSpeech", QString(), 0, 0, 3330, 4080);
    addControl("Label44", QStringLiteral("Click the \"Test\" button."), 60, 435, 3195, 270);
    addControl("CmdTestSpeech", QStringLiteral("Test"), 1275, 840, 780, 360);
    addControl(
        "Label1",
        QStringLiteral(
            "If you do not hear the computer say the words \"This is a test\", then do the following:"),
        390, 1350, 2640, 690);
    addControl(
        "Label2",
        QStringLiteral(
            "From the pulldown menu, click on Speech and then click on \"Install Synthesized Speech\""),
        375, 2250, 2640, 735);
    addControl("CmdCloseSpeech", QStringLiteral("Close"), 1148, 3420, 1035, 360);
}

void TestSpeechWindows::testWindowLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    Fixture f;
    f.form->menuItem("menu_testSynth")->trigger();
    auto* window = f.window<FormTestSpeech>();
    // A failed QVERIFY returns from the test function, so a null window is never used below.
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Test Synthesized Speech"));
    // The title and the size are compared again in every row, because each row has a fixture and a
    // window of its own.
    QCOMPARE(window->size(), QSize(Twips::toPx(3330), Twips::toPx(4140)));
    // An empty answer means that the control matches its row. Otherwise the text says what
    // differs, and QVERIFY2 prints it with the failure.
    const QString problem = controlProblem(window, name, text, twips);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QWidget* control = window->findChild<QWidget*>(name);
    // The test with & looks at the one flag for horizontal centring, so the label's vertical
    // alignment may be anything.
    if (name == QLatin1String("Label44"))
        QVERIFY(static_cast<QLabel*>(control)->alignment() & Qt::AlignHCenter);
}

void TestSpeechWindows::testWindowOpensOnceCentredWithCloseFocused()
{
    Fixture f;
    f.form->menuItem("menu_testSynth")->trigger();
    FormTestSpeech* window = f.window<FormTestSpeech>();
    // The null check comes first, so isVisible() is never called through a null pointer.
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->pos(), centredOnScreen(window));
    // For a top-level window, focusWidget() names the child that gets the focus once the window is
    // active, so the check holds even where the test's window is never activated.
    QCOMPARE(window->focusWidget(), window->closeButton());
    // The walk starts at Close, so the expected list begins with it although Test lies higher in
    // the window.
    QCOMPARE(tabOrder(window->closeButton()), (QStringList{"CmdCloseSpeech", "CmdTestSpeech"}));

    // Chosen again while open: the same window, centred again.
    window->move(3, 4);
    f.form->menuItem("menu_testSynth")->trigger();
    // A second window made by the menu would give a count of 2. The pointer comparison below then
    // rules out that the first was swapped for another.
    QCOMPARE(f.windows<FormTestSpeech>().size(), 1);
    QCOMPARE(f.window<FormTestSpeech>(), window);
    QCOMPARE(window->pos(), centredOnScreen(window));
    QVERIFY(f.form->isEnabled()); // not modal
}

// Each press must speak again, without waiting for or merging with the one before: three clicks
// make three equal entries.
void TestSpeechWindows::testButtonSpeaksEachPress()
{
    Fixture f;
    f.form->menuItem("menu_testSynth")->trigger();
    FormTestSpeech* window = f.window<FormTestSpeech>();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(window->testButton(), Qt::LeftButton);
    // The whole log is compared, so a call to another recording service would fail this as surely
    // as a missing phrase.
    QCOMPARE(f.log.calls, QStringList(3, QStringLiteral("speech.speak this is a test")));
}

void TestSpeechWindows::closeDestroysTheTestWindowAndLeavesSpeechAlone()
{
    Fixture f;
    f.form->menuItem("menu_testSynth")->trigger();
    // QPointer turns null when the window is destroyed, where a plain pointer would be left
    // dangling and could tell nothing.
    QPointer<FormTestSpeech> first = f.window<FormTestSpeech>();
    QTest::mouseClick(first->testButton(), Qt::LeftButton);
    QTest::mouseClick(first->closeButton(), Qt::LeftButton);
    // QTRY_VERIFY runs the event loop while it waits, so a deletion put off until control returns
    // to the loop is seen too.
    QTRY_VERIFY(first.isNull());
    // The one entry comes from the press on Test, so closing the window asked the speech service
    // for nothing, not even to stop.
    QCOMPARE(f.log.calls, QStringList{QStringLiteral("speech.speak this is a test")});

    // With the first window gone, the menu has to make a new one and show it.
    f.form->menuItem("menu_testSynth")->trigger();
    QVERIFY(f.window<FormTestSpeech>());
    QVERIFY(f.window<FormTestSpeech>()->isVisible());
}

// The rows are built as for the test window and are read by installWindowLayout, which needs the
// same three column names.
void TestSpeechWindows::installWindowLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    addControl("FrSpeechInstall", QStringLiteral("Microsoft Text-To-Speech"), 0, 0, 6630, 7230);
    // The expected text of this shape is empty, as it is for the form in the test window's rows.
    addControl("Shape7", QString(), 255, 360, 6180, 5970);
    addControl("Label39",
               QStringLiteral("Important:  Please read these instructions carefully before installing"), 405,
               495, 4305, 570);
    // The adjacent literals are joined with nothing between them, so the spaces at their ends are
    // part of the expected text. Keep them when the lines are wrapped anew.
    addControl(
        "Label40",
        QStringLiteral(
            "If your computer is not outputting synthesized speech, then chances are Microsoft's "
            "Text-to-Speech engine "
            "wasn't installed on your computer.  It comes installed with Windows 2000 but may not come with "
            "other "
            "operating systems.  The installation is broken down into two steps. To install Microsoft's "
            "Text-to-Speech engine,  Click on the button in \"Step One\" and wait for it to totally finish "
            "before "
            "clicking on the button for \"Step Two.\"  If the installation tells you that you will be "
            "overwriting a "
            "file that is newer, then click on the option NOT to overwrite the file."),
        360, 1320, 5910, 1470);
    addControl("Label41", QStringLiteral("Step One:  Install spchapi.exe"), 1215, 2895, 4305, 270);
    // The spelling "Cnd" is the control's object name as findChild looks it up, and the tab order
    // test lists it the same way. Renaming it in the window means changing both places.
    addControl("CndInstallSpchapi", QStringLiteral("Install spchapi.exe"), 2130, 3285, 2595, 360);
    addControl("Label1",
               QStringLiteral(
                   "If you are prompted to restart the computer after Step One then restart the computer, "
                   "come back to this screen and continue with Step Two."),
               375, 3795, 5985, 420);
    addControl("Label42", QStringLiteral("Step Two:  Install tv_enua.exe"), 1515, 4335, 3810, 270);
    addControl("CndInstallTvua", QStringLiteral("Install tv_enua.exe"), 2130, 4680, 2595, 360);
    addControl("Label2",
               QStringLiteral(
                   "If you are prompted to restart the computer after Step Two then restart the computer. "
                   "After the computer is restarted, from the pulldown menu, click on \"Speech\" and then "
                   "click on \"Test Synthesized Speech\" to make sure the the installation of Microsoft's "
                   "Text-to-Speech was successful."),
               330, 5205, 5985, 810);
    addControl("CmdInstallClose", QStringLiteral("Close"), 2190, 6495, 2595, 360);
}

void TestSpeechWindows::installWindowLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    Fixture f;
    f.form->menuItem("menu_instSpeech")->trigger();
    auto* window = f.window<FormSpeech>();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Speech"));
    // The expected size is not taken from the FrSpeechInstall row, which says 6630 x 7230. Here it
    // is 6750 x 7215.
    QCOMPARE(window->size(), QSize(Twips::toPx(6750), Twips::toPx(7215)));
    const QString problem = controlProblem(window, name, text, twips);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QWidget* control = window->findChild<QWidget*>(name);
    // The three headings: Arial 9.75 bold, centred.
    if (QStringList{"Label39", "Label41", "Label42"}.contains(name)) {
        // The cast is unchecked and rests on these three names belonging to labels. A name added
        // to the list must be a QLabel as well.
        auto* label = static_cast<QLabel*>(control);
        // QFont::family() gives the family that was asked for, not the one the system found, so
        // this passes on a machine without Arial.
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    }
}

void TestSpeechWindows::installWindowOpensOnceCentredWithFirstInstallerFocused()
{
    Fixture f;
    f.form->menuItem("menu_instSpeech")->trigger();
    FormSpeech* window = f.window<FormSpeech>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->pos(), centredOnScreen(window));
    // The button that has the focus at first is also the first of the tab order, so the keyboard
    // meets step one, step two and Close in that order.
    QCOMPARE(window->focusWidget(), window->spchapiButton());
    QCOMPARE(tabOrder(window->spchapiButton()),
             (QStringList{"CndInstallSpchapi", "CndInstallTvua", "CmdInstallClose"}));

    window->move(3, 4);
    f.form->menuItem("menu_instSpeech")->trigger();
    // A single window, with the old pointer back at the centre after the move to 3, 4, means that
    // the open one was used again.
    QCOMPARE(f.windows<FormSpeech>().size(), 1);
    QCOMPARE(window->pos(), centredOnScreen(window));
}

// The column tvEnua picks the button, file is the name expected in the program's folder, and fails
// makes the recording shell refuse it. The message is compared in the failing rows alone, so the
// others leave it empty.
void TestSpeechWindows::installerButtonStartsItsInstaller_data()
{
    QTest::addColumn<bool>("tvEnua");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("message");
    // The file name has a capital S where the caption and the message have a small one. The path
    // is compared letter by letter, and on a file system that tells case apart the two would be
    // different files.
    QTest::newRow("step one opens Spchapi.exe from the program's folder")
        << false << QStringLiteral("Spchapi.exe") << false << QString();
    QTest::newRow("step one that cannot start says so")
        << false << QStringLiteral("Spchapi.exe") << true << QStringLiteral("Error Running spchapi.exe");
    QTest::newRow("step two opens tv_enua.exe from the program's folder")
        << true << QStringLiteral("tv_enua.exe") << false << QString();
    QTest::newRow("step two that cannot start says so")
        << true << QStringLiteral("tv_enua.exe") << true << QStringLiteral("Error Running tv_enua.exe");
}

void TestSpeechWindows::installerButtonStartsItsInstaller()
{
    QFETCH(bool, tvEnua);
    QFETCH(QString, file);
    QFETCH(bool, fails);
    QFETCH(QString, message);
    Fixture f;
    // This string serves twice, as the key of the planned failure and as the path expected in the
    // log, so it has to be put together just as the window does it.
    const QString path = f.folder.path() + QLatin1Char('/') + file;
    if (fails)
        f.shell.failing().insert(path);
    // The failure is planned before the window opens, so it is in force for both presses.
    f.form->menuItem("menu_instSpeech")->trigger();
    FormSpeech* window = f.window<FormSpeech>();
    QPushButton* button = tvEnua ? window->tvEnuaButton() : window->spchapiButton();

    // Pressed twice, it starts (or tries) twice.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QStringList expected;
    // A failing row expects the attempt first and the message after it, for each press: open,
    // message, open, message, four entries in all. A row that succeeds expects two.
    for (int i = 0; i < 2; ++i) {
        expected << QStringLiteral("shell.open ") + path;
        if (fails)
            expected << QStringLiteral("message ") + message;
    }
    QCOMPARE(f.log.calls, expected);
    // The title is looked at only where a message was shown, since first() must not be called on
    // an empty list.
    if (fails)
        QCOMPARE(f.messages.boxes().first().title, QStringLiteral("Tilemate"));
    // The window has to stay for step two, whether or not the installer started.
    QVERIFY(window->isVisible());
}

void TestSpeechWindows::closeDestroysTheInstallWindow()
{
    Fixture f;
    f.form->menuItem("menu_instSpeech")->trigger();
    QPointer<FormSpeech> first = f.window<FormSpeech>();
    QTest::mouseClick(first->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    f.form->menuItem("menu_instSpeech")->trigger();
    QVERIFY(f.window<FormSpeech>() && f.window<FormSpeech>()->isVisible());
    // Opening, closing and opening again must not start an installer, show a message or speak, so
    // the log is still empty.
    QVERIFY(f.log.calls.isEmpty());
}

// QTEST_MAIN makes the QApplication that widgets need. The moc include after it is there because
// the class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestSpeechWindows)
#include "tst_speechwindows.moc"
