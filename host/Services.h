#pragma once

#include "platform/ProgramFolder.h"

class AppCatalog;
class MessageBoxes;
class Clock;
class JoystickInput;
class KeyboardGrab;
class SoundOutput;
class SpeechSynth;
class Shell;
class SwitchWatch;
class WindowControl;
class Trash;

// The platform services the main window works through; tests hand in recording fakes.
struct Services {
    MessageBoxes* messages = nullptr;
    ProgramFolder folder{QString()};
    Clock* clock = nullptr;
    SoundOutput* sound = nullptr;
    SpeechSynth* speech = nullptr;
    Shell* shell = nullptr;
    Trash* trash = nullptr; // where deleted desktop files go; none: they are deleted for good
    QString settingsFile; // the user's settings; empty: the defaults, and nothing can be saved
    QString loginEntry;   // the autostart entry that starts a desktop file at login; empty: not offered
    AppCatalog* apps = nullptr; // the installed applications, for "Choose a Program"
    JoystickInput* joysticks = nullptr; // controllers as switches; none: keys, clicks and touches only
    // The switch held while another program is in front, and bringing the run back; none: no way back.
    SwitchWatch* switchWatch = nullptr;
    WindowControl* windows = nullptr;
    // The keyboard held while a locked run is in front; none: the window manager's keys still work over it.
    KeyboardGrab* keyboardGrab = nullptr;
    QString languageVoice = QStringLiteral("en-us"); // speaks where the user has chosen no voice
    QString language = QStringLiteral("en"); // the translation the texts are in: "de", "fr", "es"
};
