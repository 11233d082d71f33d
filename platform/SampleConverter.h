#pragma once

#include <cstdint>

struct _SDL_AudioStream;

// Converts samples to the voice's rate and channels, ending with exactly as many frames as the source
// implies. SDL's converter alone drops the tail of a resampled sound when it is flushed.
class SampleConverter {
public:
    enum class Input { Int16, Float };
    SampleConverter(Input input, int inChannels, int inRate, int outChannels, int outRate);
    ~SampleConverter();
    SampleConverter(const SampleConverter&) = delete;
    SampleConverter& operator=(const SampleConverter&) = delete;

    bool isValid() const { return m_stream != nullptr; }
    void put(const void* samples, int frames);
    // No more input: what is held back comes out.
    void finish();
    // Converted frames (interleaved float); fewer than asked when no more are ready.
    int get(float* out, int frames);
    // Finished and every frame handed out.
    bool drained() const { return m_finished && m_produced >= m_limit; }

private:
    _SDL_AudioStream* m_stream = nullptr;
    int m_inFrameBytes;
    int m_inRate;
    int m_outChannels;
    int m_outRate;
    std::int64_t m_consumed = 0; // source frames put in
    std::int64_t m_produced = 0; // frames handed out
    std::int64_t m_limit = 0;
    bool m_finished = false;
    bool m_failed = false;
};
