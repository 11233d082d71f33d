#include "platform/SdlSoundOutput.h"

#include "platform/AudioVoice.h"
#include "platform/WaveTrack.h"

// A file that cannot be played leaves the sound that is playing alone: it is silent and costs no time.
void SdlSoundOutput::playWave(const QString& path, bool loop)
{
    if (auto track = WaveTrack::open(path, loop, m_voice.format()))
        m_voice.start(std::move(track));
}

void SdlSoundOutput::queueWave(const QString& path)
{
    if (auto track = WaveTrack::open(path, false, m_voice.format()))
        m_voice.queue(std::move(track));
}

void SdlSoundOutput::stop()
{
    m_voice.stop();
}
