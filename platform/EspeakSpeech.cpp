/*
 * Turns text into a SpeechTrack that the voice plays while the shared EspeakWorker fills it. The
 * speak methods all go through say() and differ only in the voice settings and in whether the
 * track cuts in or waits.
 */
#include "platform/EspeakSpeech.h"

#include "platform/AudioVoice.h"
#include "platform/EspeakWorker.h"
#include "platform/SpeechTrack.h"

EspeakSpeech::EspeakSpeech(AudioVoice& voice, SetUp setUp) : m_voice(voice)
{
    if (setUp == SetUp::Now)
        startEngine();
}

void EspeakSpeech::startEngine()
{
    // The first call constructs the worker, whose constructor starts the thread; later calls do
    // nothing.
    EspeakWorker::instance();
}

void EspeakSpeech::speak(const QString& text)
{
    say(text, m_choice, When::Now);
}

void EspeakSpeech::speakAfter(const QString& text)
{
    say(text, m_choice, When::AfterCurrent);
}

void EspeakSpeech::speakWith(const QString& text, const VoiceChoice& choice)
{
    say(text, choice, When::Now);
}

// The track takes its place on the voice before a sample is made: speech queued behind a sound is synthesised
// while the sound plays, and starts the moment it ends.
void EspeakSpeech::say(const QString& text, const VoiceChoice& choice, When when)
{
    // Asking for the format opens the device if it is not open yet.
    auto track = std::make_shared<SpeechTrack>(m_voice.format());
    if (when == When::Now)
        m_voice.start(track);
    else
        m_voice.queue(track);
    // Held weakly, so a finished track is not kept alive from here.
    m_speaking = track;
    EspeakWorker::instance().say(text.toStdString(), track,
                                 {choice.voice.toStdString(), choice.rateWpm, choice.volume});
}

// Waits until the engine has started; the list is empty when it could not.
QList<VoiceInfo> EspeakSpeech::voices() const
{
    QList<VoiceInfo> out;
    for (const EspeakWorker::Installed& v : EspeakWorker::instance().voices()) {
        VoiceInfo info{QString::fromStdString(v.name), QString::fromStdString(v.description), {}};
        for (const std::string& alias : v.aliases)
            info.aliases << QString::fromStdString(alias);
        out << info;
    }
    return out;
}

void EspeakSpeech::stopSpeaking()
{
    if (auto track = m_speaking.lock()) {
        // Called directly because stopIf() skips a track the voice does not hold, though its text
        // may still be waiting for synthesis.
        track->cutOff();
        m_voice.stopIf(track.get());
    }
}
