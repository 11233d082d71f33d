#include "platform/SampleConverter.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {
// SDL's resampler holds back up to about 1024 source frames when it raises the rate, and about 1024 output
// frames' worth of source when it lowers it. The padding allowed covers both with room to spare; it goes
// in pieces of about PieceOutFrames output frames, so what waits in SDL's queue stays small.
constexpr std::int64_t HeldSourceFrames = 2048;
constexpr std::int64_t HeldOutFrames = 4096;
constexpr std::int64_t PieceOutFrames = 512;

std::int64_t sourceFramesFor(std::int64_t outFrames, int inRate, int outRate)
{
    return (outFrames * inRate + outRate - 1) / outRate;
}
} // namespace

SampleConverter::SampleConverter(Input input, int inChannels, int inRate, int outChannels, int outRate)
    : m_inFrameBytes(inChannels * (input == Input::Int16 ? 2 : 4)), m_inRate(inRate),
      m_outChannels(outChannels), m_outRate(outRate)
{
    if (inChannels <= 0 || inChannels > MaxChannels || !rateIsPlayable(inRate) || outChannels <= 0 ||
        outChannels > MaxChannels || outRate <= 0)
        return;
    m_stream = SDL_NewAudioStream(input == Input::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS, Uint8(inChannels), inRate,
                                  AUDIO_F32SYS, Uint8(outChannels), outRate);
    m_paddingLeft = HeldSourceFrames + sourceFramesFor(HeldOutFrames, inRate, outRate);
    m_paddingPiece = int(std::max<std::int64_t>(1, sourceFramesFor(PieceOutFrames, inRate, outRate)));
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
}

void SampleConverter::pushSilence()
{
    const int frames = int(std::min<std::int64_t>(m_paddingPiece, m_paddingLeft));
    const std::vector<char> silence(size_t(frames) * size_t(m_inFrameBytes), 0);
    if (SDL_AudioStreamPut(m_stream, silence.data(), int(silence.size())) != 0)
        m_failed = true;
    m_paddingLeft -= frames;
}

int SampleConverter::get(float* out, int frames)
{
    if (!m_stream || m_failed)
        return 0;
    const int frameBytes = int(sizeof(float)) * m_outChannels;
    int total = 0;
    while (total < frames) {
        std::int64_t want = frames - total;
        if (m_finished)
            want = std::min<std::int64_t>(want, m_limit - m_produced);
        if (want <= 0)
            break;
        const int got = SDL_AudioStreamGet(m_stream, out + size_t(total) * size_t(m_outChannels),
                                           int(want) * frameBytes);
        if (got < 0) {
            m_failed = true;
            break;
        }
        m_produced += got / frameBytes;
        total += got / frameBytes;
        if (got / frameBytes == want || !m_finished)
            break;
        // The count says more is due: push the held-back tail out. Should the padding run out first,
        // the sound ends where the converter stopped.
        if (m_paddingLeft <= 0 || m_failed) {
            m_limit = m_produced;
            break;
        }
        pushSilence();
    }
    return total;
}
