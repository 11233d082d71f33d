#include "platform/SampleConverter.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {
// Silence pushed in before the flush; more than SDL's resampler ever holds back.
constexpr int PaddingFrames = 4096;
} // namespace

SampleConverter::SampleConverter(Input input, int inChannels, int inRate, int outChannels, int outRate)
    : m_inFrameBytes(inChannels * (input == Input::Int16 ? 2 : 4)), m_inRate(inRate),
      m_outChannels(outChannels), m_outRate(outRate)
{
    if (inChannels > 0 && inChannels <= 8 && inRate > 0)
        m_stream = SDL_NewAudioStream(input == Input::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS, Uint8(inChannels),
                                      inRate, AUDIO_F32SYS, Uint8(outChannels), outRate);
}

SampleConverter::~SampleConverter()
{
    if (m_stream)
        SDL_FreeAudioStream(m_stream);
}

void SampleConverter::put(const void* samples, int frames)
{
    if (!m_stream || m_finished || frames <= 0)
        return;
    if (SDL_AudioStreamPut(m_stream, samples, frames * m_inFrameBytes) == 0)
        m_consumed += frames;
    else
        m_failed = true;
}

void SampleConverter::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_limit = (m_consumed * m_outRate + m_inRate / 2) / m_inRate;
    if (!m_stream)
        return;
    const std::vector<char> silence(size_t(PaddingFrames) * size_t(m_inFrameBytes), 0);
    SDL_AudioStreamPut(m_stream, silence.data(), int(silence.size()));
    SDL_AudioStreamFlush(m_stream);
}

int SampleConverter::get(float* out, int frames)
{
    if (!m_stream || m_failed)
        return 0;
    std::int64_t want = frames;
    if (m_finished)
        want = std::min<std::int64_t>(want, m_limit - m_produced);
    if (want <= 0)
        return 0;
    const int frameBytes = int(sizeof(float)) * m_outChannels;
    const int got = SDL_AudioStreamGet(m_stream, out, int(want) * frameBytes);
    if (got < 0) {
        m_failed = true;
        return 0;
    }
    m_produced += got / frameBytes;
    // Should the converter run dry before the count says so, the sound ends there.
    if (m_finished && got == 0)
        m_limit = m_produced;
    return got / frameBytes;
}
