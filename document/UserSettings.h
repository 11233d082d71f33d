#pragma once

#include "platform/VoiceChoice.h"

#include <QString>
#include <QStringList>

// One tile after another, or a row of tiles first and then the tiles of the chosen row.
enum class ScanPattern { Tiles, Rows };

// Settings that belong to the person and the machine rather than to a desktop file. Every default keeps
// the run screen exactly as it is without them.
struct InputSettings {
    int acceptanceMs = 0; // a press counts once held this long; 0: the moment it goes down
    int lockoutMs = 0;    // after a selection, every input is ignored this long
    int cycleLimit = 0;   // timed scanning pauses after this many rounds without an input; 0: never
    ScanPattern scanPattern = ScanPattern::Tiles;
    bool firstPressStarts = false; // the one-switch delay waits for a press after the start and the panel

    bool operator==(const InputSettings&) const = default;
};

struct DisplaySettings {
    int highlightBorderPx = 0; // a contrasting border band over the highlighted picture's edge
    bool dimOthers = false;    // every tile but the highlighted one darkened
    bool fillTiles = false;    // pictures enlarged to the space below their caption
    bool fullScreen = false;
    bool timingBar = false;      // a bar on the highlight fills as the time to the next step runs
    bool selectionFlash = false; // the selected tile flashes when its entry starts

    bool operator==(const DisplaySettings&) const = default;
};

struct RunSettings {
    // Full screen without the menu bar, not closed by the window's close button or Alt+F4; the carer leaves
    // it by holding Esc.
    bool locked = false;
    // A switch of the run held this long while another program is in front brings the run back; 0: off.
    int returnHoldMs = 0;
    // Coming back asks the windows of the program the last selection started to close.
    bool closeOnReturn = false;

    bool operator==(const RunSettings&) const = default;
};

struct UserSettings {
    InputSettings input;
    DisplaySettings display;
    VoiceChoice speech;
    bool speakPrompts = false; // the continue panel, the pause and message boxes over a run are read aloud
    RunSettings run;
    // The language of the texts and of the voice ("de"), read at start-up; empty: the desktop's. Kept in the
    // file's [display] group.
    QString language;

    bool operator==(const UserSettings&) const = default;
};

// The ranges the file and the settings window allow; values outside are clamped.
namespace UserSettingsRange {
struct Range {
    int min, max;
};
constexpr Range AcceptanceMs{0, 2000};
constexpr Range LockoutMs{0, 5000};
constexpr Range CycleLimit{0, 20};
constexpr Range HighlightBorderPx{0, 40};
constexpr Range RateWpm{80, 450};
constexpr Range Volume{0, 200};
// 0 is off; below the shortest hold, a hold is too easily made by accident.
constexpr Range ReturnHoldMs{0, 10000};
constexpr int ShortestReturnHoldMs = 1000;
} // namespace UserSettingsRange

struct UserSettingsRead {
    UserSettings settings;
    QStringList replaced; // "group/key" of each value that was clamped or replaced by its default
    QString problem;      // why the file could not be read at all (a folder in its place, say); empty if it could
};

// $XDG_CONFIG_HOME/tilemate/tilemate.conf (~/.config/tilemate/tilemate.conf by default).
QString defaultUserSettingsPath();

// A missing or unreadable file gives the defaults; a bad value gives its default or its nearest bound. Only the
// keys of ours are read, as plain numbers, truths and words; nothing else in the file is looked at.
UserSettingsRead readUserSettings(const QString& path);

// Empty when the file was written; otherwise a message for the user. The file on disk is then unchanged. Lines
// of the file that are not settings of ours are kept as they stand.
QString writeUserSettings(const QString& path, const UserSettings& settings);

// A voice name as the settings file may hold it: letters, digits, "-" and "_", a "/" between a family and
// a name, and a "+variant"; anything else could make the speech engine look outside its own voices.
bool isPlausibleVoiceName(const QString& name);
