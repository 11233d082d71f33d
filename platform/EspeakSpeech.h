#pragma once

#include "platform/SpeechSynth.h"

#include <memory>

class AudioVoice;
class SpeechTrack;

// Speech through espeak-ng, played on the same voice as wave files: a new sound cuts speech off, and new
// speech cuts off whatever is playing. Synthesis runs on its own thread, so speak() returns at once.
class EspeakSpeech final : public SpeechSynth {
public:
    explicit EspeakSpeech(AudioVoice& voice);
    void speak(const QString& text) override;
    void stopSpeaking() override;

private:
    AudioVoice& m_voice;
    std::weak_ptr<SpeechTrack> m_speaking;
};
