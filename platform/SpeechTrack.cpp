/*
 * Passes speech from the thread that appends samples to the thread that reads them, through one
 * converter that both reach only under m_mutex.
 */
#include "platform/SpeechTrack.h"

#include "platform/SampleConverter.h"

SpeechTrack::SpeechTrack(AudioVoice::Format out) : m_out(out) {}

SpeechTrack::~SpeechTrack() = default;

void SpeechTrack::begin(int sampleRate)
{
    std::lock_guard lock(m_mutex);
    // A second begin keeps the first converter and its rate, so samples already put in are not
    // dropped.
    if (!m_converter)
        m_converter = std::make_unique<SampleConverter>(SampleConverter::Input::Int16, 1, sampleRate,
                                                        m_out.channels, m_out.rate);
}

void SpeechTrack::append(const std::int16_t* samples, int count)
{
    std::lock_guard lock(m_mutex);
    if (m_converter)
        m_converter->put(samples, count);
}

void SpeechTrack::finish()
{
    std::lock_guard lock(m_mutex);
    m_finished = true;
    if (m_converter)
        m_converter->finish();
}

int SpeechTrack::read(float* out, int frames)
{
    std::lock_guard lock(m_mutex);
    // Without a converter nothing will come once synthesis is over (no speech engine, or stopped at once).
    const int got = m_converter ? m_converter->get(out, frames) : 0;
    // The end may be set in the same call that returns frames, so the count still matters.
    if (m_finished && (!m_converter || m_converter->drained() || !m_converter->isValid()))
        setEnded();
    return got;
}
