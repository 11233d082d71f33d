#pragma once

#include "platform/SoundOutput.h"

class AudioVoice;

// Wave files on the program's one voice (libsndfile decodes, SDL plays).
class SdlSoundOutput final : public SoundOutput {
public:
    explicit SdlSoundOutput(AudioVoice& voice) : m_voice(voice) {}
    void playWave(const QString& path, bool loop) override;
    void queueWave(const QString& path) override;
    void stop() override;

private:
    AudioVoice& m_voice;
};
