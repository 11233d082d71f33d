/*
 * Turns the highlighted entry, a row of entries or a page under edit into sound. The two
 * announcements first play the step sound, which stops whatever was playing, and then queue a wave
 * file or speech behind it, so the cue has to come first. The speech mode picks what follows, and
 * MissingSounds decides whether a file can be used and reports a missing one. The editor's test
 * ignores the mode and plays at once, without a cue.
 */
#include "media/AuditoryCues.h"

#include "document/AppState.h"
#include "document/FileChecks.h"
#include "media/Sound.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolder.h"
#include "platform/SpeechSynth.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString spokenText(const DesktopEntry& entry)
{
    return entry.phoneticSpelling.isEmpty() ? entry.programName : entry.phoneticSpelling;
}
} // namespace

bool MissingSounds::available(const QString& path)
{
    if (fileExists(path))
        return true;
    // The file is looked for on every call, so one that comes back plays again; the set only
    // silences repeated messages.
    if (!m_reported.contains(path)) {
        m_reported.insert(path);
        //: %1 is the path of a sound file that is not there
        m_messages.inform(QCoreApplication::translate("Sound", "Could't find file %1").arg(path));
    }
    return false;
}

void announceCurrentEntry(const AppState& state, Sound& sound, SpeechSynth& speech, const ProgramFolder& folder,
                          MissingSounds& missing)
{
    const auto mode = SpeechMode(state.speechMode);
    if (mode == SpeechMode::NoSpeech)
        return;
    sound.playCue(folder.file(QStringLiteral("stop.wav")));
    // Comes after the cue, so an index outside the list still gives the step sound and nothing
    // more.
    if (state.currentEntry < 0 || state.currentEntry >= qint16(state.runEntries.size()))
        return;
    const DesktopEntry& entry = state.runEntries[state.currentEntry];
    // An empty name is ruled out first, so an entry without a recording is never reported as
    // missing.
    auto hasWave = [&] { return !entry.waveFile.isEmpty() && missing.available(entry.waveFile); };
    if (mode == SpeechMode::WaveFiles) {
        // If the entry's file is gone, that is reported and movement.wav takes its place, which is
        // then checked in the same way.
        const QString path = hasWave() ? entry.waveFile : folder.file(QStringLiteral("movement.wav"));
        if (missing.available(path))
            sound.queueWaveFile(path);
    } else if (mode == SpeechMode::SynthesizeWhenNoWave) {
        if (hasWave())
            sound.queueWaveFile(entry.waveFile);
        else
            speech.speakAfter(spokenText(entry));
    }
}

void announceRow(const AppState& state, int first, int last, Sound& sound, SpeechSynth& speech,
                 const ProgramFolder& folder, MissingSounds& missing)
{
    const auto mode = SpeechMode(state.speechMode);
    if (mode == SpeechMode::NoSpeech)
        return;
    sound.playCue(folder.file(QStringLiteral("stop.wav")));
    if (mode == SpeechMode::WaveFiles) {
        const QString path = folder.file(QStringLiteral("movement.wav"));
        if (missing.available(path))
            sound.queueWaveFile(path);
    } else if (mode == SpeechMode::SynthesizeWhenNoWave) {
        QStringList names;
        // Both ends are clamped: with three entries, a row from -2 to 3 speaks entries 0, 1 and 2.
        for (int i = std::max(first, 0); i <= last && i < int(state.runEntries.size()); ++i)
            names << spokenText(state.runEntries[size_t(i)]);
        // A comma makes the voice pause between two names.
        speech.speakAfter(names.join(QStringLiteral(", ")));
    }
}

void testAuditoryPlayback(const DesktopEntry& page, Sound& sound, SpeechSynth& speech, MessageBoxes& messages)
{
    if (page.waveFile.isEmpty() && page.phoneticSpelling.isEmpty() && page.programName.isEmpty()) {
        //: The editor's test of a page with no wave file, phonetic spelling or name
        messages.inform(QCoreApplication::translate("AuditoryCues", "Nothing to play"));
        return;
    }
    // A missing file is reported on each press, and the name is not spoken instead.
    if (!page.waveFile.isEmpty())
        sound.playWaveFile(page.waveFile, Sound::Loop::Once);
    else
        speech.speak(spokenText(page));
}
