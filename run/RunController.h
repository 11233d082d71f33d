#pragma once

#include "media/Sound.h"
#include "platform/ProgramFolder.h"
#include "run/ScanEngine.h"

struct AppState;
class Clock;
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
    RunController(AppState& state, RunView& view, const RunServices& services, IntervalTimer& scanTimer,
                  IntervalTimer& stepTimer);
    ~RunController();

    void start();
    void keyPressed(int virtualKey);
    void clicked();
    void tileClicked(int tile);

    // Opens the shortcut of the current entry, with its two failure messages.
    void launchCurrentEntry();

private:
    void apply(const ScanActions& actions);
    void highlightCurrentTile();
    void unhighlightTile(int tile);

    AppState& m_state;
    RunView& m_view;
    RunServices m_services;
    Sound m_sound;
    IntervalTimer& m_scanTimer;
    IntervalTimer& m_stepTimer;
    ScanEngine m_engine;
    bool m_busy = false;
};
