#pragma once

#include <QSet>
#include <QString>

struct AppState;
struct DesktopEntry;
class Sound;
class SpeechSynth;
class MessageBoxes;
class ProgramFolder;

// The sound files a run has found missing. Each is reported once; from then on it is treated as absent, so a
// deleted file cannot bury the run in messages.
class MissingSounds {
public:
    explicit MissingSounds(MessageBoxes& messages) : m_messages(messages) {}
    // True when the file is there to play; a missing file is reported the first time it is asked for.
    bool available(const QString& path);
    void forget() { m_reported.clear(); }

private:
    MessageBoxes& m_messages;
    QSet<QString> m_reported;
};

// Announces the highlighted entry of the run view: the step sound, then from the sample where it ends the
// entry's wave file, the movement sound or its spoken name, by the desktop's speech mode. Returns at once; the
// name is synthesised while the step sound plays. An entry whose wave file has gone is announced as one without
// a wave file; a missing movement sound is silence.
void announceCurrentEntry(const AppState& state, Sound& sound, SpeechSynth& speech, const ProgramFolder& folder,
                          MissingSounds& missing);

// Announces a row of the run view, entries first to last: the step sound, then their names (or
// phonetic spellings) spoken in one breath when the desktop speaks names, the movement sound when it plays
// only recordings. A recording belongs to one tile: a row of them would take too long to hear.
void announceRow(const AppState& state, int first, int last, Sound& sound, SpeechSynth& speech,
                 const ProgramFolder& folder, MissingSounds& missing);

// The editor's test of one page, as typed: its wave file, else its phonetic spelling or name spoken.
void testAuditoryPlayback(const DesktopEntry& page, Sound& sound, SpeechSynth& speech, MessageBoxes& messages);
