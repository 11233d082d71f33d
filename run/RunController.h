#pragma once

#include "media/AuditoryCues.h"
#include "media/Sound.h"
#include "platform/ProgramFolder.h"
#include "run/ScanEngine.h"
#include "platform/Clock.h"
#include "run/TileLook.h"

struct AppState;
class IntervalTimer;
class MessageBoxes;
class RunView;
class Shell;
class SoundOutput;
class SpeechSynth;

// The services a run works through.
struct RunServices {
    MessageBoxes& messages;
    SoundOutput& sound;
    SpeechSynth& speech;
    Shell& shell;
    Clock& clock;
    ProgramFolder folder;
};

// Carries out the scan engine's answers. Inputs and timer ticks are stamped with the clock here, handed to
// the engine, and its actions are applied to the view, the two timers, the cues and the shell in order.
// Owns no widget: the run screen forwards events and shows what it is told.
class RunController {
public:
    // The hold timer measures the acceptance time of a press.
    RunController(AppState& state, RunView& view, const RunServices& services, IntervalTimer& scanTimer,
                  IntervalTimer& stepTimer, IntervalTimer& holdTimer);
    ~RunController();

    // Take effect at once.
    void setInputSettings(const InputSettings& input) { m_engine.setInputSettings(input); }
    // Tiles drawn afterwards take the new look; redrawTiles() brings the ones on screen up to date.
    void setDisplaySettings(const DisplaySettings& display) { m_display = display; }
    // Every tile of the run gets its look again: the highlighted one (if any) and the others.
    void redrawTiles();
    // The continue panel, the pause band and message boxes over the run are read aloud.
    void setSpeakPrompts(bool speak) { m_speakPrompts = speak; }
    bool speaksPrompts() const { return m_speakPrompts; }
    bool isScanPaused() const { return m_engine.isPaused(); }
    const ScanEngine& engine() const { return m_engine; }

    void start();
    void keyPressed(int virtualKey);
    void keyReleased(int virtualKey);
    // The key's last release turned out to be a held key's repeat.
    void keyStillDown(int virtualKey);
    void clicked();
    void tileClicked(int tile);
    void released(); // the mouse button or the touch coming up
    // The last message over the run has gone: the timers that were held start their interval anew.
    void messagesClosed();

    // Opens the shortcut of the current entry, with its two failure messages.
    void launchCurrentEntry();
    // Runs the desktop the current entry links to; a missing one is told as a missing shortcut is.
    void openLinkedDesktop();

private:
    void apply(const ScanActions& actions);
    void highlightTile(int tile);
    void unhighlightTile(int tile);
    void showPauseBand(int why);
    void speakPrompt(const QString& text);
    void flashSelection();
    // Puts the timing bar on the highlight for whichever time runs now: a held switch's, else the timer's.
    void updateTimingBar();
    TileLook normalLook() const;
    // A release or a hold timer while a message box is open ends the press without it counting.
    void dropHeldPress();
    // While the actions of an input are carried out, or a message is up or waiting, no input or timer acts.
    bool isHeld() const;

    AppState& m_state;
    RunView& m_view;
    RunServices m_services;
    Sound m_sound;
    IntervalTimer& m_scanTimer;
    IntervalTimer& m_stepTimer;
    IntervalTimer& m_holdTimer;
    ScanEngine m_engine;
    DisplaySettings m_display;
    MissingSounds m_missing;
    bool m_speakPrompts = false;
    bool m_busy = false;

    // What the timing bar shows: when each time began and how long it runs, and where the highlight stands.
    struct Running {
        Clock::TimePoint start{};
        int ms = 0;
        bool operator==(const Running&) const = default;
    };
    Running m_scanRun, m_stepRun, m_holdRun;
    int m_highlightFirst = -1, m_highlightLast = -1;
    int m_pressedTile = -1; // direct selection: the tile held down
    struct Bar {
        int first = -1, last = -1;
        Running run;
        bool operator==(const Bar&) const = default;
    } m_bar;
};
