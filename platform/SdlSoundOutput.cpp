#include "platform/SdlSoundOutput.h"

#include "platform/AudioVoice.h"
#include "platform/WaveTrack.h"

// A file that cannot be played leaves the sound that is playing alone: it is silent and costs no time.
void SdlSoundOutput::playWave(const QString& path, bool loop)
{
    if (auto track = WaveTrack::open(path, loop, m_voice.format()))
        m_voice.start(std::move(track));
}

void SdlSoundOutput::playWaveToEnd(const QString& path)
{
    auto track = WaveTrack::open(path, false, m_voice.format());
    if (!track)
        return;
    m_voice.start(track);
    // A device that stops taking samples must not hold the window forever.
    const auto limit = std::chrono::milliseconds(qint64(track->seconds() * 1000)) + std::chrono::seconds(2);
    if (!m_voice.waitUntilDone(track.get(), limit))
        m_voice.stopIf(track.get());
}

void SdlSoundOutput::stop()
{
    m_voice.stop();
}
