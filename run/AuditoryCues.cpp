/*
 * Chooses between a wave file and speech for an entry, both in the run view and in the editor's
 * test. An entry's own wave comes first; speech is the fallback, except in the mode that plays
 * wave files only.
 */
#include "run/AuditoryCues.h"

#include "document/AppState.h"
#include "media/Sound.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolder.h"
#include "platform/SpeechSynth.h"

namespace {
const QString DontLoop = QStringLiteral("DONT_LOOP");

QString spokenText(const DesktopEntry& entry)
{
    return entry.phoneticSpelling.isEmpty() ? entry.programName : entry.phoneticSpelling;
}
} // namespace

void announceCurrentEntry(const AppState& state, Sound& sound, SpeechSynth& speech, const ProgramFolder& folder)
{
    const auto mode = SpeechMode(state.speechMode);
    if (mode == SpeechMode::NoSpeech)
        return;
    sound.playWaveAndWait(folder.file(QStringLiteral("stop.wav")), DontLoop);
    // The step sound has already played by now, so it is heard even when no entry is highlighted.
    if (state.currentEntry < 0 || state.currentEntry >= qint16(state.runEntries.size()))
        return;
    const DesktopEntry& entry = state.runEntries[state.currentEntry];
    if (mode == SpeechMode::WaveFiles) {
        sound.playWaveFile(entry.waveFile.isEmpty() ? folder.file(QStringLiteral("movement.wav")) : entry.waveFile,
                           DontLoop);
    } else if (mode == SpeechMode::SynthesizeWhenNoWave) {
        // Earlier speech is cut off even when a wave follows, so the last entry's name does not
        // run on over it.
        speech.stopSpeaking();
        if (!entry.waveFile.isEmpty())
            sound.playWaveFile(entry.waveFile, DontLoop);
        else
            speech.speak(spokenText(entry));
    }
}

void testAuditoryPlayback(const DesktopEntry& page, Sound& sound, SpeechSynth& speech, MessageBoxes& messages)
{
    // These include both texts spokenText can return, so the speech below is never given an empty
    // one.
    if (page.waveFile.isEmpty() && page.phoneticSpelling.isEmpty() && page.programName.isEmpty()) {
        messages.inform(QStringLiteral("Nothing to play"));
        return;
    }
    if (!page.waveFile.isEmpty())
        sound.playWaveFile(page.waveFile, DontLoop);
    else
        speech.speak(spokenText(page));
}
