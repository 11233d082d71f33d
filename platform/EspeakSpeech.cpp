#include "platform/EspeakSpeech.h"

#include "platform/AudioVoice.h"
#include "platform/EspeakWorker.h"
#include "platform/SpeechTrack.h"

EspeakSpeech::EspeakSpeech(AudioVoice& voice) : m_voice(voice)
{
    // Starts the engine now, so the first words are not delayed by it.
    EspeakWorker::instance();
}

void EspeakSpeech::speak(const QString& text)
{
    auto track = std::make_shared<SpeechTrack>(m_voice.format());
    m_voice.start(track);
    m_speaking = track;
    EspeakWorker::instance().say(text.toStdString(), track);
}

void EspeakSpeech::stopSpeaking()
{
    if (auto track = m_speaking.lock()) {
        track->cutOff();
        m_voice.stopIf(track.get());
    }
}
