#pragma once

struct AppState;
struct DesktopEntry;
class Sound;
class SpeechSynth;
class MessageBoxes;
class ProgramFolder;

// Announces the highlighted entry of the run view: the step sound to its end, then the entry's wave file,
// the movement sound or its spoken name, by the desktop's speech mode. Returns once the entry's own sound
// or speech has started.
void announceCurrentEntry(const AppState& state, Sound& sound, SpeechSynth& speech, const ProgramFolder& folder);

// The editor's test of one page, as typed: its wave file, else its phonetic spelling or name spoken.
void testAuditoryPlayback(const DesktopEntry& page, Sound& sound, SpeechSynth& speech, MessageBoxes& messages);
