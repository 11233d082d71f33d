// The "Switch and Display Settings" window over recording services.
#include "CallLog.h"
#include "FakeSpeechSynth.h"
#include "ManualClock.h"
#include "RecordingMessageBoxes.h"
#include "app/FormSettings.h"
#include "app/SwitchTryArea.h"
#include "platform/LoginStart.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// QVariant can hold a UserSettings only once the type is declared to the metatype system. The save
// test depends on it when it takes the argument of the saved signal out of a QSignalSpy with
// value<UserSettings>().
Q_DECLARE_METATYPE(UserSettings)

namespace {
// The baseline that Fixture opens the window with unless a test passes its own settings. Tests
// copy it and change single fields, so a new value here also changes the literals in
// showsTheSettingsItWasGiven.
UserSettings someSettings()
{
    UserSettings s;
    // These braces fill the members by position: 500 ms acceptance, 2000 ms lock-out, 3 cycles,
    // the scan pattern, then whether the first press starts. Reordering the struct's members can
    // still compile, above all among the bools of the next line, and would silently move values to
    // other settings.
    s.input = {500, 2000, 3, ScanPattern::Rows, false};
    s.display = {12, true, true, false, true, false};
    // Rate 220 and volume 80 differ from the 160 and 100 that a default UserSettings speaks with,
    // so a window that ignored the given speech settings would fail the comparison with chosen().
    s.speech = {QStringLiteral("en-gb"), 220, 80};
    s.run.locked = true;
    s.speakPrompts = true;
    return s;
}

struct Fixture {
    QTemporaryDir dir;
    CallLog log;
    RecordingMessageBoxes messages{&log};
    FakeSpeechSynth speech{&log};
    ManualClock clock;
    QString path = dir.filePath(QStringLiteral("tilemate/tilemate.conf"));
    FormSettings::StartAtLogin login{dir.filePath(QStringLiteral("autostart/tilemate.desktop")),
                                     dir.filePath(QStringLiteral("bin/tilemate")), dir.filePath(QStringLiteral("folder"))};
    // Handed to the window when it is made. A test that assigns this or returnUnavailable must
    // call open() afterwards, or the window on screen still works with the former value.
    QString languageVoice = QStringLiteral("en-us");
    // The pointer turns null by itself when the window is deleted. Tests wait on that to see that
    // Save or Cancel closed it, and open() and the destructor can delete it without asking whether
    // it is still there.
    QPointer<FormSettings> window;
    QString returnUnavailable;

    explicit Fixture(const UserSettings& current = someSettings(), const QStringList& replaced = {})
    {
        // QFile::open makes a missing file but not a missing folder, so both folders must exist
        // before the files below are written.
        QDir().mkpath(login.folder);
        // The program the entry starts is there, or the session (and the window) would take the entry as off.
        QDir().mkpath(QFileInfo(login.executable).path());
        QFile program(login.executable);
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Two desktop files and one other file, to show that the list leaves out notes.txt. The
        // quotes and spaces in the second name put the quoting of the autostart entry's command to
        // the test. Each unnamed QFile creates an empty file and closes it at the end of the
        // statement.
        for (const char* name : {"three.swd", "My \"big\" one.swd", "notes.txt"})
            QFile(login.folder + u'/' + QLatin1String(name)).open(QIODevice::WriteOnly);
        open(current, replaced);
    }
    // Replaces the window with a new one over the same folder, clock and log, as if the user had
    // opened it again. Called without arguments it passes someSettings(), not what was last saved;
    // what a test finds again after a plain open() is the login entry, which is read from disk.
    void open(const UserSettings& current = someSettings(), const QStringList& replaced = {})
    {
        // After a click on Save the old window may still be waiting for the event loop to delete
        // it, or may be gone already. Deleting through the QPointer handles both, since deleting
        // null does nothing.
        delete window;
        window = new FormSettings(current, replaced, path,
                                  {speech, messages, clock, login, nullptr, returnUnavailable, languageVoice},
                                  nullptr);
        window->show();
    }
    // The body of a destructor runs before the members are destroyed, so the window goes while the
    // speech, message boxes and clock it was given still exist.
    ~Fixture() { delete window; }
};
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class TestFormSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again before each data row. Registering the
    // type at run time lets QSignalSpy store the argument of saved; registering it repeatedly does
    // no harm.
    void init() { qRegisterMetaType<UserSettings>(); }
    void showsTheSettingsItWasGiven();
    void saveWritesTheFileAndHandsTheSettingsOn();
    void cancelChangesNothing();
    void aFileThatCannotBeWrittenIsToldAndNothingIsLost();
    void startAtLoginWritesAndRemovesTheEntry();
    void startAtLoginThatCannotBeWrittenIsToldAndTheWindowStays();
    void anEntryIsReadAsTheProgramReadsIt_data();
    void anEntryIsReadAsTheProgramReadsIt();
    void anEntryTheWindowCannotShowIsKeptUnlessReplaced();
    void unknownVoiceIsToldOnceInTheWindow_data();
    void unknownVoiceIsToldOnceInTheWindow();
    void testSpeaksWithTheVoiceShownNotTheSavedOne();
    void languageAndVoiceFollowTheDesktopUnlessChosen_data();
    void languageAndVoiceFollowTheDesktopUnlessChosen();
    void tryYourSwitch_data();
    void tryYourSwitch();
    void triedTimesInTheUsersNumbers_data();
    void triedTimesInTheUsersNumbers();
    void tryAreaTakesClicksInTheOrderX11SendsThem();
    void tryAreaNamesEachKeyAndButton_data();
    void tryAreaNamesEachKeyAndButton();
    void tryAreaShowsWholeVerdicts();
    void theWayBackFromAProgramIsOfferedWhereItWorks();
    void windowFitsA1024By600Screen();
    void everyControlIsNamedAndReachableByKeyboard();
};

void TestFormSettings::showsTheSettingsItWasGiven()
{
    Fixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Switch and Display Settings"));
    QCOMPARE(f.window->acceptanceBox()->value(), 500);
    QCOMPARE(f.window->lockoutBox()->value(), 2000);
    QCOMPARE(f.window->cycleLimitBox()->value(), 3);
    QCOMPARE(f.window->borderBox()->value(), 12);
    QVERIFY(f.window->dimOthersBox()->isChecked());
    QVERIFY(f.window->fillTilesBox()->isChecked());
    QVERIFY(!f.window->fullScreenBox()->isChecked());
    QVERIFY(f.window->lockBox()->isChecked());
    QVERIFY(f.window->rowsBox()->isChecked());
    QVERIFY(!f.window->firstPressBox()->isChecked());
    QVERIFY(f.window->timingBarBox()->isChecked());
    QVERIFY(!f.window->flashBox()->isChecked());
    QVERIFY(f.window->speakPromptsBox()->isChecked());
    // The item's data holds the voice code that is saved and spoken, while its text is the
    // readable name with the code in brackets. Tests that choose a voice therefore look it up with
    // findData.
    QCOMPARE(f.window->voiceBox()->currentData().toString(), QStringLiteral("en-gb"));
    QCOMPARE(f.window->voiceBox()->currentText(), QStringLiteral("English (Great Britain) (en-gb)"));
    // A window nobody has touched must give back exactly what it was given. This also covers the
    // settings without a line of their own above, such as the speech rate and volume.
    QVERIFY(f.window->chosen() == someSettings());
    QVERIFY(!f.window->notes()->isVisible());
    // Zero is said in words.
    Fixture d{UserSettings()};
    // A default UserSettings has zero in all three of these fields, so the boxes must show their
    // words in place of a bare 0.
    QCOMPARE(d.window->acceptanceBox()->text(), QStringLiteral("0 ms: counts at once"));
    QCOMPARE(d.window->cycleLimitBox()->text(), QStringLiteral("never"));
    QCOMPARE(d.window->borderBox()->text(), QStringLiteral("none"));
}

void TestFormSettings::saveWritesTheFileAndHandsTheSettingsOn()
{
    Fixture f;
    // The spy must be connected before the click, because it records only signals sent after it
    // was made.
    QSignalSpy saved(f.window.data(), &FormSettings::saved);
    f.window->acceptanceBox()->setValue(750);
    f.window->fullScreenBox()->setChecked(true);
    f.window->rowsBox()->setChecked(false);
    f.window->firstPressBox()->setChecked(true);
    f.window->flashBox()->setChecked(true);
    f.window->speakPromptsBox()->setChecked(false);
    // findData looks for the code, so the test does not depend on where German stands in the list.
    // If the voice were missing it would return -1 and leave the box without a choice.
    f.window->voiceBox()->setCurrentIndex(f.window->voiceBox()->findData(QStringLiteral("de")));
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);

    // Starting from the baseline and changing only the fields set above makes the comparison work
    // both ways: the changes must arrive, and the settings not touched, such as the 2000 ms
    // lock-out, must come through unaltered.
    UserSettings expected = someSettings();
    expected.input.acceptanceMs = 750;
    expected.input.scanPattern = ScanPattern::Tiles;
    expected.input.firstPressStarts = true;
    expected.display.selectionFlash = true;
    expected.speakPrompts = false;
    expected.display.fullScreen = true;
    expected.speech.voice = QStringLiteral("de");
    QCOMPARE(saved.count(), 1);
    QVERIFY(saved.at(0).at(0).value<UserSettings>() == expected);
    // The file is read back with the program's own reader, so the test holds the writer and the
    // reader to each other and not to a particular layout of the file.
    const UserSettingsRead onDisk = readUserSettings(f.path);
    QVERIFY(onDisk.settings == expected);
    // The window is deleted from the event loop and not within the click, so the check has to keep
    // processing events until the QPointer is null.
    QTRY_VERIFY(!f.window); // closed and gone
    QVERIFY(f.messages.boxes().isEmpty());
}

void TestFormSettings::theWayBackFromAProgramIsOfferedWhereItWorks()
{
    Fixture f;
    QVERIFY(f.window->returnHoldBox()->isEnabled() && f.window->closeOnReturnBox()->isEnabled());
    QVERIFY(!f.window->returnNote()->isVisible());
    // someSettings() leaves returnHoldMs at its default, which the box shows as a word instead of
    // a number.
    QCOMPARE(f.window->returnHoldBox()->text(), QStringLiteral("off"));
    f.window->closeOnReturnBox()->setChecked(true);
    // A hold typed shorter than the shortest is saved as the shortest.
    f.window->returnHoldBox()->setValue(300);
    QCOMPARE(f.window->chosen().run.returnHoldMs, 1000);
    f.window->returnHoldBox()->setValue(2500);
    // A hold above the 1000 ms minimum passes through unchanged: 2500 stays 2500, where 300 was
    // raised to 1000.
    QCOMPARE(f.window->chosen().run.returnHoldMs, 2500);
    QVERIFY(f.window->chosen().run.closeOnReturn);

    // Where the switch cannot be watched, both are shown, greyed, with the reason in one line.
    f.returnUnavailable = QStringLiteral("Coming back from a program needs an X11 session.");
    UserSettings on = someSettings();
    on.run.returnHoldMs = 3000;
    // The reason is given to the window when it is made, so only a newly opened window can show
    // the greyed controls.
    f.open(on);
    QVERIFY(!f.window->returnHoldBox()->isEnabled() && !f.window->closeOnReturnBox()->isEnabled());
    QVERIFY(f.window->returnNote()->isVisible());
    QCOMPARE(f.window->returnNote()->text(), f.returnUnavailable);
    // What the file holds is kept when the window saves.
    QCOMPARE(f.window->chosen().run.returnHoldMs, 3000);
}

void TestFormSettings::cancelChangesNothing()
{
    Fixture f;
    QSignalSpy saved(f.window.data(), &FormSettings::saved);
    // A value is changed first, so that Cancel has something to throw away. Without it the test
    // would pass even if Cancel saved.
    f.window->lockoutBox()->setValue(100);
    QTest::mouseClick(f.window->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!f.window);
    QCOMPARE(saved.count(), 0);
    // The temporary folder starts without a settings file, so its absence proves that nothing was
    // written, not even the old values.
    QVERIFY(!QFile::exists(f.path));
}

void TestFormSettings::aFileThatCannotBeWrittenIsToldAndNothingIsLost()
{
    Fixture f;
    // A file where the settings folder should be: refused even to root.
    QFile blocker(f.dir.filePath(QStringLiteral("tilemate")));
    // The settings path is tilemate/tilemate.conf below the temporary folder. With a plain file
    // named tilemate in the way, that folder cannot be made and the write has to fail.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy saved(f.window.data(), &FormSettings::saved);
    f.window->borderBox()->setValue(30);
    // A login choice is made as well, to show the order of saving: when the settings file fails,
    // the entry must not be written either.
    f.window->loginBox()->setCurrentIndex(f.window->loginBox()->findText(QStringLiteral("three")));
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);
    QCOMPARE(f.messages.texts().size(), 1);
    // Only the start of the message is compared, up to and including the path, so the wording of
    // what follows may change without breaking this test.
    QVERIFY(f.messages.texts().first().startsWith(QStringLiteral("The settings could not be saved to ") + f.path));
    QCOMPARE(saved.count(), 0);
    // The pointer is tested first, so a window that closed by mistake fails the check instead of
    // crashing the test. The 30 in the border box must survive too, so that the user can try again
    // without setting it anew.
    QVERIFY(f.window && f.window->isVisible());
    QCOMPARE(f.window->borderBox()->value(), 30);
    // Nothing was saved, the start at login neither.
    QVERIFY(!QFile::exists(f.login.entryPath));
    // Cancelling after a failed save must not carry out the login choice that is still showing in
    // the box.
    QTest::mouseClick(f.window->cancelButton(), Qt::LeftButton);
    QVERIFY(!QFile::exists(f.login.entryPath));
}

void TestFormSettings::startAtLoginWritesAndRemovesTheEntry()
{
    Fixture f;
    QComboBox* box = f.window->loginBox();
    QVERIFY(box->isVisibleTo(f.window));
    QCOMPARE(box->accessibleName(), QStringLiteral("Start this desktop file when I log in"));
    // Only desktop files are offered, after "none".
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    // The names appear without .swd and in sorted order, with "none" at index 0. Other tests rely
    // on that index to switch the start at login off.
    QCOMPARE(shown, QStringList({"none", "My \"big\" one", "three"}));
    QCOMPARE(box->currentIndex(), 0);

    const QString chosen = f.login.folder + QStringLiteral("/My \"big\" one.swd");
    box->setCurrentIndex(box->findData(chosen));
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);
    QVERIFY(f.messages.boxes().isEmpty());
    // The entry is parsed back into separate arguments, so the quotes and spaces in the file name
    // must survive both writing and reading as one argument. A missing entry becomes an empty list
    // through value_or, which fails the comparison with a readable message.
    QCOMPARE(LoginStart::startedCommand(f.login.entryPath).value_or(QStringList()), QStringList({f.login.executable, "--run", chosen}));

    // The window opens on the choice read back from the entry.
    f.open();
    QCOMPARE(f.window->loginBox()->currentData().toString(), chosen);
    QCOMPARE(f.window->loginBox()->currentText(), QStringLiteral("My \"big\" one"));

    // An entry made elsewhere for a file outside the folder stays chosen when other settings are saved.
    const QString elsewhere = f.dir.filePath(QStringLiteral("gone.swd"));
    // LoginStart::write returns the error text, and a null QString when it succeeded.
    QCOMPARE(LoginStart::write(f.login.entryPath, f.login.executable, elsewhere), QString());
    f.open();
    QCOMPARE(f.window->loginBox()->currentText(), elsewhere + QStringLiteral(" (missing)"));
    // Only the border is changed, so the save has to carry the missing file's path through from
    // the entry it read. If the window dropped a choice that is not in its folder, saving an
    // unrelated setting would switch off the start at login.
    f.window->borderBox()->setValue(4);
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);
    QCOMPARE(LoginStart::startedCommand(f.login.entryPath).value_or(QStringList()), QStringList({f.login.executable, "--run", elsewhere}));

    f.open();
    // Saving with "none" chosen deletes the entry file; the check below would fail if a disabled
    // entry were left behind.
    f.window->loginBox()->setCurrentIndex(0);
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);
    QVERIFY(!QFile::exists(f.login.entryPath));
    QVERIFY(f.messages.boxes().isEmpty());
}

void TestFormSettings::startAtLoginThatCannotBeWrittenIsToldAndTheWindowStays()
{
    Fixture f;
    // A file where the autostart folder should be: refused even to root.
    QFile blocker(f.dir.filePath(QStringLiteral("autostart")));
    // The entry belongs in autostart below the temporary folder. The settings file lies in another
    // folder, so this blocks the second step of the save and leaves the first one working.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy saved(f.window.data(), &FormSettings::saved);
    f.window->loginBox()->setCurrentIndex(f.window->loginBox()->findText(QStringLiteral("three")));
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);
    // The whole text is compared because it has to tell apart what failed and what succeeded: the
    // entry was not written, but the other settings were. It must also be the only message.
    QCOMPARE(f.messages.texts(),
             QStringList({"Tilemate could not set three.swd to start at login, because it could not write " +
                          f.login.entryPath +
                          " (the folder could not be made).\nCheck that you may write to this folder; nothing "
                          "was changed.\nThe other settings have been saved."}));
    // The settings were saved before the entry was tried, and are in use.
    QCOMPARE(saved.count(), 1);
    QVERIFY(QFile::exists(f.path));
    // The window stays open with the choice still in the box, although saved has been sent. The
    // user can put the folder right and press Save again.
    QVERIFY(f.window && f.window->isVisible());
    QCOMPARE(f.window->loginBox()->currentText(), QStringLiteral("three"));
}

// Each row gives an Exec command and the text the login box must show for it: a desktop file's
// name, a path, or "(custom)" for a command the window has no choice for. Neither
// /opt/tilemate/tilemate nor the bare name is the fixture's own executable path, yet both are
// taken as this program, while /usr/bin/other is not.
void TestFormSettings::anEntryIsReadAsTheProgramReadsIt_data()
{
    QTest::addColumn<QString>("exec"); // FOLDER stands for the program folder
    QTest::addColumn<QString>("shown");
    QTest::newRow("--run FILE") << "/opt/tilemate/tilemate --run FOLDER/three.swd" << "three";
    QTest::newRow("--run=FILE, which the command line takes too")
        << "/opt/tilemate/tilemate --run=FOLDER/three.swd" << "three";
    // other.swd is not in the program folder, so taking the first option instead of the last could
    // not show "three".
    QTest::newRow("of two --run options the program runs the last")
        << "/opt/tilemate/tilemate --run FOLDER/other.swd --run FOLDER/three.swd" << "three";
    QTest::newRow("a bare name is a file of the program folder") << "tilemate --run three.swd" << "three";
    QTest::newRow("a file elsewhere is shown by its path") << "tilemate --run /elsewhere/x.swd"
                                                            << "/elsewhere/x.swd (missing)";
    QTest::newRow("the program without a desktop file") << "/opt/tilemate/tilemate" << "(custom)";
    QTest::newRow("a command the program refuses") << "/opt/tilemate/tilemate --run three.swd extra" << "(custom)";
    QTest::newRow("another program") << "/usr/bin/other --run FOLDER/three.swd" << "(custom)";
    QTest::newRow("a path relative to the session's folder") << "tilemate --run sub/three.swd" << "(custom)";
    QTest::newRow("quoting that is not closed") << "tilemate --run \"three.swd" << "(custom)";
}

void TestFormSettings::anEntryIsReadAsTheProgramReadsIt()
{
    QFETCH(QString, exec);
    QFETCH(QString, shown);
    Fixture f;
    // The fixture does not create the autostart folder, because normally the save does so. Here
    // the test writes the entry itself and needs the folder first.
    QDir().mkpath(QFileInfo(f.login.entryPath).path());
    QFile entry(f.login.entryPath);
    QVERIFY(entry.open(QIODevice::WriteOnly));
    // The program folder has a new temporary path on each run, so the rows say FOLDER and the real
    // path is put in here. exec is this run's own copy, so replacing in it leaves the table as it
    // was.
    entry.write("[Desktop Entry]\nType=Application\nExec=" + exec.replace("FOLDER", f.login.folder).toUtf8() + "\n");
    entry.close();
    // The fixture's first window was made before the entry existed. Only a new window reads it.
    f.open();
    QCOMPARE(f.window->loginBox()->currentText(), shown);
}

void TestFormSettings::anEntryTheWindowCannotShowIsKeptUnlessReplaced()
{
    Fixture f;
    QDir().mkpath(QFileInfo(f.login.entryPath).path());
    // The command starts the program, but with an option the login box cannot express, so it can
    // be shown only as "(custom)".
    const QByteArray custom = "[Desktop Entry]\nType=Application\nExec=/opt/tilemate/tilemate -platform xcb\n";
    QFile entry(f.login.entryPath);
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write(custom);
    entry.close();
    f.open();
    QCOMPARE(f.window->loginBox()->currentText(), QStringLiteral("(custom)"));
    f.window->borderBox()->setValue(4);
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // The comparison is byte for byte: saving another setting must leave a custom entry exactly as
    // it was, not write it again in the window's own form.
    QCOMPARE(entry.readAll(), custom);
    entry.close();

    f.open();
    // Choosing another item is what permits the window to replace a custom entry; here "none"
    // removes it.
    f.window->loginBox()->setCurrentIndex(0);
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);
    QVERIFY(!QFile::exists(f.login.entryPath));
    QVERIFY(f.messages.boxes().isEmpty());
}

void TestFormSettings::unknownVoiceIsToldOnceInTheWindow_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("told");
    QTest::newRow("an installed voice") << "en-gb" << "en-gb" << false;
    QTest::newRow("a voice that is not installed shows American English")
        << "xx-nowhere" << "en-us" << true;
    // The part after the plus sign names a variant. It must stay in the setting, so the check is
    // that the voice before the plus is installed, and en-gb+f3 is not cut down to en-gb.
    QTest::newRow("a variant of an installed voice is kept") << "en-gb+f3" << "en-gb+f3" << false;
    // Case does not count when a voice is looked up: EN-GB finds the installed en-gb and is shown
    // by that name, without a note.
    QTest::newRow("another name of an installed voice is kept") << "EN-GB" << "en-gb" << false;
}

void TestFormSettings::unknownVoiceIsToldOnceInTheWindow()
{
    QFETCH(QString, voice);
    QFETCH(QString, shown);
    QFETCH(bool, told);
    UserSettings s;
    s.speech.voice = voice;
    Fixture f(s);
    QCOMPARE(f.window->voiceBox()->currentData().toString(), shown);
    // The note must appear for the voice that is not installed and stay hidden in the other rows,
    // where a warning would be a false alarm.
    QCOMPARE(f.window->notes()->isVisible(), told);
    if (told)
        QCOMPARE(f.window->notes()->text(),
                 QStringLiteral("The voice \"xx-nowhere\" is not installed on this computer, so Tilemate speaks "
                                "with en-us. Choose a voice and save to change it."));
    QVERIFY(f.messages.boxes().isEmpty()); // told in the window, never in a box
}

void TestFormSettings::testSpeaksWithTheVoiceShownNotTheSavedOne()
{
    Fixture f;
    f.window->voiceBox()->setCurrentIndex(f.window->voiceBox()->findData(QStringLiteral("de")));
    f.window->rateBox()->setValue(300);
    f.window->volumeBox()->setValue(150);
    QTest::mouseClick(f.window->testButton(), Qt::LeftButton);
    // A second click must speak again with the same values. The log below therefore holds two
    // equal calls, which also shows that a repeated test is not dropped.
    QTest::mouseClick(f.window->testButton(), Qt::LeftButton);
    // The log gives voice, rate and volume in the brackets. They are the values just set in the
    // boxes, not the en-gb, 220 and 80 the window was opened with.
    QCOMPARE(f.log.calls, QStringList({"speech.speak [de 300 150] this is a test",
                                       "speech.speak [de 300 150] this is a test"}));
    QVERIFY(!QFile::exists(f.path));
}

void TestFormSettings::languageAndVoiceFollowTheDesktopUnlessChosen_data()
{
    QTest::addColumn<QString>("language"); // as the settings file holds them
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("languageVoice"); // the voice of the language Tilemate started in
    QTest::addColumn<QString>("languageShown");
    QTest::addColumn<QString>("voiceShown");
    QTest::addColumn<QString>("spoken"); // the voice "Test" speaks with

    QTest::newRow("nothing chosen on an English desktop: en-us")
        << "" << "" << "en-us" << "Follow the desktop" << "Follow the language: English (America) (en-us)"
        << "en-us";
    QTest::newRow("nothing chosen on a German desktop: the German voice")
        << "" << "" << "de" << "Follow the desktop" << "Follow the language: German (de)" << "de";
    // The shown and the spoken voice differ in this row on purpose. The box names en-us, the voice
    // that will be heard, while "Test" still hands xx to the speech service.
    QTest::newRow("a language without an installed voice is spoken in en-us")
        << "" << "" << "xx" << "Follow the desktop" << "Follow the language: English (America) (en-us)" << "xx";
    QTest::newRow("a chosen language and a chosen voice")
        << "fr" << "en-gb" << "fr" << QStringLiteral("Français") << "English (Great Britain) (en-gb)" << "en-gb";
    QTest::newRow("a language written into the file by hand is kept")
        << "it" << "" << "it" << "it" << "Follow the language: English (America) (en-us)" << "it";
}

void TestFormSettings::languageAndVoiceFollowTheDesktopUnlessChosen()
{
    QFETCH(QString, language);
    QFETCH(QString, voice);
    QFETCH(QString, languageVoice);
    QFETCH(QString, languageShown);
    QFETCH(QString, voiceShown);
    QFETCH(QString, spoken);
    UserSettings s;
    s.language = language;
    s.speech.voice = voice;
    Fixture f{s};
    // The fixture has already opened a window with en-us, so the row's voice takes effect only
    // with the open() on the next line.
    f.languageVoice = languageVoice;
    f.open(s);
    QCOMPARE(f.window->languageBox()->currentText(), languageShown);
    QCOMPARE(f.window->voiceBox()->currentText(), voiceShown);
    // Following the desktop or the language must stay a choice of its own. If chosen() returned
    // the voice it worked out, such as de, saving would fix that voice and it would no longer
    // follow a change of language.
    QVERIFY(f.window->chosen() == s);
    QTest::mouseClick(f.window->testButton(), Qt::LeftButton);
    // 160 and 100 are the default rate and volume, as s sets only the language and the voice. The
    // log must hold this one call, so opening the window twice may not speak.
    QCOMPARE(f.log.calls, QStringList{"speech.speak [" + spoken + " 160 100] this is a test"});
    QVERIFY(!f.window->notes()->isVisible());

    // Every language is offered, named in itself; a choice is saved for the next start.
    QStringList offered;
    for (int i = 0; i < f.window->languageBox()->count(); ++i)
        offered << f.window->languageBox()->itemText(i);
    // Only the first five items are compared, because a language kept from the file, such as it,
    // may add an item of its own to the list.
    QCOMPARE(offered.mid(0, 5), QStringList({"Follow the desktop", "English", "Deutsch", QStringLiteral("Français"),
                                             QStringLiteral("Español")}));
    f.window->languageBox()->setCurrentIndex(f.window->languageBox()->findData(QStringLiteral("es")));
    // Index 0 is the choice to follow the language, so the saved voice must be blank and not the
    // name of the voice in use at that moment.
    f.window->voiceBox()->setCurrentIndex(0);
    QTest::mouseClick(f.window->saveButton(), Qt::LeftButton);
    const UserSettings saved = readUserSettings(f.path).settings;
    QCOMPARE(saved.language, QStringLiteral("es"));
    QCOMPARE(saved.speech.voice, QString());
}

void TestFormSettings::tryYourSwitch_data()
{
    QTest::addColumn<int>("acceptanceMs");
    QTest::addColumn<int>("lockoutMs");
    QTest::addColumn<QList<int>>("downUpMs"); // pairs: held for, then wait before the next press
    QTest::addColumn<QStringList>("results"); // newest first

    // Both rules are judged separately: 300 ms is under the 500 ms acceptance time and is ignored
    // there, yet the lock-out still reports the press as taken.
    QTest::newRow("a short press is too short for the acceptance time")
        << 500 << 0 << QList<int>{300, 0}
        << QStringList{"Space: Held 0.30 s, first press. Acceptance time: ignored, shorter than 0.50 s. Lock-out: taken."};
    // The three presses begin at 0, 1000 and 3600 ms and last 600 ms each. The second comes 1.00 s
    // after the first, inside the 2.00 s lock-out. The third comes 2.60 s after the second and
    // 3.00 s after the first was released, so it counts again.
    QTest::newRow("a press soon after one that counted falls in the lock-out")
        << 500 << 2000 << QList<int>{600, 400, 600, 2000, 600, 0}
        << QStringList{
               "Space: Held 0.60 s, 2.60 s after the press before. Acceptance time: taken. Lock-out: taken.",
               "Space: Held 0.60 s, 1.00 s after the press before. Acceptance time: taken. Lock-out: ignored, within "
               "2.00 s of a program starting.",
               "Space: Held 0.60 s, first press. Acceptance time: taken. Lock-out: taken."};
}

void TestFormSettings::tryYourSwitch()
{
    QFETCH(int, acceptanceMs);
    QFETCH(int, lockoutMs);
    QFETCH(QList<int>, downUpMs);
    QFETCH(QStringList, results);
    Fixture f;
    f.window->acceptanceBox()->setValue(acceptanceMs);
    f.window->lockoutBox()->setValue(lockoutMs);
    SwitchTryArea* area = f.window->tryArea();
    area->setFocus();
    // The list holds pairs, so the index moves by two: downUpMs[i] is how long the key is down and
    // downUpMs[i + 1] is the wait before the next press.
    for (int i = 0; i < downUpMs.size(); i += 2) {
        QTest::keyPress(area, Qt::Key_Space);
        QCOMPARE(area->state()->text(), QStringLiteral("Switch down..."));
        // The key repeats while it is held, as X11 sends it: release and press, both marked as repeats.
        f.clock.advance(std::chrono::milliseconds(downUpMs[i] / 2));
        // The last argument marks the event as an auto-repeat. The area must pass over such
        // events, or a hold of 600 ms would break up into two presses of 300 ms, both too short
        // for the acceptance time.
        QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QCoreApplication::sendEvent(area, &repeatUp);
        QCoreApplication::sendEvent(area, &repeatDown);
        // Subtracting the first half instead of halving again keeps the whole hold exact even for
        // an odd number: 301 ms would be 150 and then 151.
        f.clock.advance(std::chrono::milliseconds(downUpMs[i] - downUpMs[i] / 2));
        QTest::keyRelease(area, Qt::Key_Space);
        f.clock.advance(std::chrono::milliseconds(downUpMs[i + 1]));
    }
    QStringList shown;
    // The list puts the newest result at the top, which is why the expected rows read backwards in
    // time.
    for (int i = 0; i < area->results()->count(); ++i)
        shown << area->results()->item(i)->text();
    QCOMPARE(shown, results);
    QVERIFY(f.window->isVisible()); // no key tried in the area saved or closed the window
    QVERIFY(!QFile::exists(f.path));
}

void TestFormSettings::triedTimesInTheUsersNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("verdict");

    // 1234500 ms is chosen because 1234.50 s is long enough for a locale to insert a thousands
    // separator, which must not appear.
    QTest::newRow("English seconds have a decimal point and no thousands separator")
        << QLocale(QLocale::English, QLocale::UnitedStates)
        << "Held 0.30 s, 1234.50 s after the press before. Acceptance time: ignored, shorter than 0.50 s. "
           "Lock-out: ignored, within 2.00 s of a program starting.";
    QTest::newRow("German seconds have a decimal comma")
        << QLocale(QLocale::German, QLocale::Germany)
        << "Held 0,30 s, 1234,50 s after the press before. Acceptance time: ignored, shorter than 0,50 s. "
           "Lock-out: ignored, within 2,00 s of a program starting.";
}

void TestFormSettings::triedTimesInTheUsersNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, verdict);
    // A default QLocale is a copy of the current default, kept here so that it can be put back.
    const QLocale before;
    QLocale::setDefault(locale);
    // The braces give the hold and the time since the press before in milliseconds, then the two
    // verdicts. describe() only words those verdicts: 1234.50 s is far beyond a 2.00 s lock-out,
    // yet the text says ignored because the flag says so.
    const QString shown = SwitchTryArea::describe({300, 1234500, false, false}, InputSettings{500, 2000});
    // This must come before the comparison. QCOMPARE returns from the function when it fails, and
    // the German locale would then stay in force for the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(shown, verdict);
}

void TestFormSettings::tryAreaTakesClicksInTheOrderX11SendsThem()
{
    Fixture f;
    // With both times at zero each press is taken, so the results show only how the clicks were
    // split and timed.
    f.window->acceptanceBox()->setValue(0);
    f.window->lockoutBox()->setValue(0);
    QApplication::setActiveWindow(f.window);
    // The area's listening depends on keyboard focus, and a widget gains that only in an active
    // window, so the test waits for the activation first.
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    SwitchTryArea* area = f.window->tryArea();
    // The click that moves to the area starts the listening and is no press of its own.
    QTest::mouseClick(area, Qt::LeftButton);
    QCOMPARE(f.window->focusWidget(), area);
    QCOMPARE(area->results()->count(), 0);
    QCOMPARE(area->state()->text(), QStringLiteral("Listening: press the switch."));
    f.clock.advance(1s);
    // A quick double click: press, release, double click (no second press), release.
    QTest::mousePress(area, Qt::LeftButton);
    f.clock.advance(100ms);
    QTest::mouseRelease(area, Qt::LeftButton);
    f.clock.advance(200ms);
    // X11 delivers the second press of a quick double click as a double-click event in place of a
    // press. The event is built by hand so that exactly this sequence reaches the area; if it took
    // only press events, the second press would be lost.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &dbl);
    f.clock.advance(120ms);
    QTest::mouseRelease(area, Qt::LeftButton);
    QCOMPARE(area->results()->count(), 2);
    // The second press began 100 + 200 ms after the first, hence 0.30 s, and was held for 120 ms.
    // The older entry says "first press", which confirms that the click that moved the focus was
    // not counted.
    QCOMPARE(area->results()->item(0)->text(),
             QStringLiteral("Left click: Held 0.12 s, 0.30 s after the press before. Acceptance time: taken. "
                            "Lock-out: taken."));
    QCOMPARE(area->results()->item(1)->text(),
             QStringLiteral("Left click: Held 0.10 s, first press. Acceptance time: taken. Lock-out: taken."));
}

void TestFormSettings::tryAreaNamesEachKeyAndButton_data()
{
    // A key of 0 tells the test to use the mouse button column, so each row fills one of the two
    // and leaves the other at 0.
    QTest::addColumn<int>("key"); // 0: the mouse button below
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 0 << "Space";
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 0 << "Return";
    QTest::newRow("a letter") << int(Qt::Key_A) << 0 << 0 << "A";
    QTest::newRow("a function key") << int(Qt::Key_F5) << 0 << 0 << "F5";
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << 0 << 0 << "Shift";
    // Qt has a separate key code for the Enter of the keypad, and the name must set it apart from
    // the main key, which is called Return.
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << "Keypad Enter";
    QTest::newRow("a right click") << 0 << 0 << int(Qt::RightButton) << "Right click";
}

void TestFormSettings::tryAreaNamesEachKeyAndButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    QFETCH(QString, name);
    Fixture f;
    QApplication::setActiveWindow(f.window);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    SwitchTryArea* area = f.window->tryArea();
    // The focus is set directly, not by clicking, because a click that moves to the area counts as
    // no press. In the right-click row the first click must already be a result.
    area->setFocus(Qt::TabFocusReason);
    if (key) {
        QTest::keyPress(area, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        f.clock.advance(200ms);
        QTest::keyRelease(area, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        QTest::mousePress(area, Qt::MouseButton(button));
        f.clock.advance(200ms);
        QTest::mouseRelease(area, Qt::MouseButton(button));
    }
    QCOMPARE(area->results()->count(), 1);
    const QString text = area->results()->item(0)->text();
    // Only the name and the times are compared. The verdicts after them depend on the fixture's
    // 500 and 2000 ms, which this test is not about.
    QVERIFY2(text.startsWith(name + QStringLiteral(": Held 0.20 s, first press.")), qPrintable(text));
}

// Several verdicts show at once, each whole, however long: none is cut off at the list's edge.
void TestFormSettings::tryAreaShowsWholeVerdicts()
{
    Fixture f;
    f.window->acceptanceBox()->setValue(500);
    f.window->lockoutBox()->setValue(2000);
    SwitchTryArea* area = f.window->tryArea();
    area->setFocus(Qt::TabFocusReason);
    // Presses begin at 0, 900 and 1800 ms. The first counts, the second falls in the 2000 ms
    // lock-out, and the third is too short at 100 ms, so the list holds verdicts of different
    // lengths.
    for (int held : {600, 600, 100}) {
        QTest::keyPress(area, Qt::Key_Space);
        f.clock.advance(std::chrono::milliseconds(held));
        QTest::keyRelease(area, Qt::Key_Space);
        f.clock.advance(300ms);
    }
    QListWidget* list = area->results();
    QCOMPARE(list->count(), 3);
    QVERIFY(list->item(1)->text().contains(QStringLiteral("Lock-out: ignored, within 2.00 s of a program starting.")));
    // The rows get their final heights when the pending layout events have run; measured earlier,
    // the rectangles could still be old ones.
    QCoreApplication::processEvents();
    const QRect viewport = list->viewport()->rect();
    for (int i = 0; i < 3; ++i) {
        const QRect shown = list->visualItemRect(list->item(i));
        QVERIFY2(viewport.contains(shown), qPrintable(QString::number(i)));
        // Works out the height the wrapped text needs. The width is 8 pixels less than the row,
        // which can only make the text wrap sooner and the demand stricter, and the 10000 leaves
        // the height practically unlimited.
        const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, shown.width() - 8, 10000),
                                                              Qt::TextWordWrap, list->item(i)->text());
        QVERIFY2(shown.height() >= needed.height(),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(i).arg(shown.height()).arg(needed.height())));
    }
}

// On a netbook's 1024 x 600 screen, less a title bar, every control is in view at once, Save and Cancel too.
void TestFormSettings::windowFitsA1024By600Screen()
{
    Fixture f;
    f.window->resize(1024 - 16, 600 - 48);
    // A window cannot be made smaller than its minimum size. If the layout needed more than 1008 x
    // 552, the size would never be reached and the test would fail here.
    QTRY_COMPARE(f.window->size(), QSize(1024 - 16, 600 - 48));
    QCoreApplication::processEvents(); // the layout settles, as before a user sees the window
    const QRect window = f.window->rect();
    const QList<QWidget*> controls = f.window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // Controls that take no focus, such as plain labels, are passed over, as are those hidden
        // inside the window.
        if (!control->isVisibleTo(f.window) || control->focusPolicy() == Qt::NoFocus)
            continue;
        QRect shown(control->mapTo(f.window.data(), QPoint(0, 0)), control->size());
        // The control's rectangle is cut down by each parent in turn, up to but not including the
        // window. That finds a control clipped by a container, such as one scrolled out of view,
        // though its position would still lie within the window.
        for (QWidget* p = control->parentWidget(); p && p != f.window; p = p->parentWidget())
            shown &= QRect(p->mapTo(f.window.data(), QPoint(0, 0)), p->size());
        // Two conditions are needed: the full rectangle must lie inside the window, which the loop
        // above left out, and the parents must have cut nothing off it.
        QVERIFY2(window.contains(QRect(control->mapTo(f.window.data(), QPoint(0, 0)), control->size())) &&
                     shown.size() == control->size(),
                 qPrintable(control->objectName() + QStringLiteral(" is cut off or out of view")));
    }
}

void TestFormSettings::everyControlIsNamedAndReachableByKeyboard()
{
    Fixture f;
    QApplication::setActiveWindow(f.window);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QList<QWidget*> reached;
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    QWidget* w = first;
    // The walk ends when Tab comes back to where it began. The limit of 40 is more than the 23
    // controls expected below and stops the loop if the focus gets stuck.
    for (int i = 0; i < 40; ++i) {
        reached << w;
        // The try area listens to keys, so this also shows that it lets Tab go. If it took Tab as
        // a press of the switch, the focus would stay there and the controls after it would not be
        // reached.
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == first)
            break;
    }
    QList<QWidget*> expected{f.window->acceptanceBox(), f.window->lockoutBox(),     f.window->cycleLimitBox(),
                             f.window->tryArea(),       f.window->rowsBox(),        f.window->firstPressBox(),
                             f.window->lockBox(),       f.window->borderBox(),     f.window->dimOthersBox(),   f.window->fillTilesBox(),
                             f.window->fullScreenBox(), f.window->timingBarBox(),   f.window->flashBox(),
                             f.window->languageBox(),
                             f.window->voiceBox(),      f.window->rateBox(),        f.window->volumeBox(),
                             f.window->speakPromptsBox(), f.window->testButton(),   f.window->returnHoldBox(),
                             f.window->closeOnReturnBox(), f.window->saveButton(),
                             f.window->cancelButton()};
    // Each control must have been reached, in whatever order; the order of the list is not
    // compared with the order of the walk.
    for (QWidget* control : expected) {
        // A control may pass its focus on to another widget, and then it is that proxy the walk
        // has met.
        QVERIFY2(reached.contains(control) || reached.contains(control->focusProxy()),
                 qPrintable(control->objectName()));
        // Named as a screen reader reads it: the words alone, no mnemonic's "&".
        const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!name.contains(u'&'), qPrintable(control->objectName() + QStringLiteral(": ") + name));
    }
    // One name is checked word for word, since the loop above would accept any text that is not
    // blank and has no ampersand.
    QCOMPARE(QAccessible::queryAccessibleInterface(f.window->dimOthersBox())->text(QAccessible::Name),
             QStringLiteral("Darken the tiles that are not highlighted"));
}

// Supplies main() with an application object and runs the test class. The .moc file has to be
// included after it because the Q_OBJECT class is defined in a source file, so its generated code
// must be compiled here.
QTEST_MAIN(TestFormSettings)
#include "tst_formsettings.moc"
