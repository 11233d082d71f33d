#pragma once

#include "platform/SetUp.h"
#include "platform/SpeechSynth.h"

#include <memory>

class AudioVoice;
class SpeechTrack;

// Speech through espeak-ng, played on the same voice as wave files: a new sound cuts speech off, and new
// speech cuts off whatever is playing. Synthesis runs on its own thread, so speak() returns at once.
class EspeakSpeech final : public SpeechSynth {
public:
    explicit EspeakSpeech(AudioVoice& voice, SetUp setUp = SetUp::Now);
    // Starts the engine on its thread, so the first words are not delayed by it.
    static void startEngine();
    void speak(const QString& text) override;
    void speakAfter(const QString& text) override;
    void stopSpeaking() override;
    void setVoice(const VoiceChoice& choice) override { m_choice = choice; }
    void speakWith(const QString& text, const VoiceChoice& choice) override;
    QList<VoiceInfo> voices() const override;

private:
    enum class When { Now, AfterCurrent };
    void say(const QString& text, const VoiceChoice& choice, When when);

    AudioVoice& m_voice;
    VoiceChoice m_choice;
    std::weak_ptr<SpeechTrack> m_speaking;
};
