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
    EspeakWorker::instance();
}

void EspeakSpeech::speak(const QString& text)
{
    speakWith(text, m_choice);
}

void EspeakSpeech::speakWith(const QString& text, const VoiceChoice& choice)
{
    auto track = std::make_shared<SpeechTrack>(m_voice.format());
    m_voice.start(track);
    m_speaking = track;
    EspeakWorker::instance().say(text.toStdString(), track,
                                 {choice.voice.toStdString(), choice.rateWpm, choice.volume});
}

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
        track->cutOff();
        m_voice.stopIf(track.get());
    }
}
