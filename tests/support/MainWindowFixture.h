#pragma once

#include "CallLog.h"
#include "FakeKeyboardGrab.h"
#include "FakeShell.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechSynth.h"
#include "FakeSwitchWatch.h"
#include "FakeWindowControl.h"
#include "FakeTrash.h"
#include "ManualClock.h"
#include "RecordingMessageBoxes.h"
#include "TempProgramFolder.h"
#include "app/Form1.h"
#include "editor/EditorMode.h"

#include <QTest>

#include <memory>

// A main window over a throwaway program folder and recording services that share one call log.
// Tests that use it link tilemate_ui.
struct MainWindowFixture {
    TempProgramFolder folder;
    CallLog log;
    RecordingMessageBoxes messages{&log};
    ManualClock clock;
    FakeSoundOutput sound{&log};
    FakeSpeechSynth speech{&log};
    FakeShell shell{&log};
    FakeTrash trash{&log};
    FakeSwitchWatch switchWatch;
    FakeWindowControl windowManager{&log};
    FakeKeyboardGrab keyboardGrab{&log};
    int exits = 0;
    std::unique_ptr<Form1> form;

    explicit MainWindowFixture(bool shown = true, AppCatalog* apps = nullptr, JoystickInput* joysticks = nullptr,
                               const QString& language = QStringLiteral("en"))
    {
        Services s;
        s.messages = &messages;
        s.folder = ProgramFolder(folder.path());
        s.clock = &clock;
        s.sound = &sound;
        s.speech = &speech;
        s.shell = &shell;
        s.trash = &trash;
        s.settingsFile = folder.file(QStringLiteral("settings/tilemate.conf"));
        s.apps = apps;
        s.joysticks = joysticks;
        s.switchWatch = &switchWatch;
        s.windows = &windowManager;
        s.keyboardGrab = &keyboardGrab;
        s.language = language;
        form = std::make_unique<Form1>(s);
        form->setExitHandler([this] { ++exits; });
        if (shown)
            form->show();
    }

    // Waits until the editor's previews asked for so far have all arrived (they are decoded off the window's
    // thread).
    void settlePreviews() const
    {
        if (!QTest::qWaitFor([this] { return !form->editorMode()->arePreviewsPending(); }, 10000))
            QFAIL("the previews did not arrive");
    }

    // The main window's child windows of one kind (the menus' small windows).
    template <typename W> W* window() const { return form->findChild<W*>(); }
    template <typename W> QList<W*> windows() const { return form->findChildren<W*>(); }
};
