#pragma once

#include <cstdint>

struct _SDL_AudioStream;

// Converts samples to the voice's rate and channels, ending with exactly as many frames as the source
// implies. SDL's converter holds back the tail of a resampled sound until silence pushes it out; that
// silence goes in a little at a time, as the tail is taken, so no rate can make it large.
class SampleConverter {
public:
    enum class Input { Int16, Float };
    // Source rates we resample sanely; real files lie well inside. Outside, the converter is not valid.
    static constexpr int MinRate = 4000;
    static constexpr int MaxRate = 768000;
    static constexpr int MaxChannels = 8;

    SampleConverter(Input input, int inChannels, int inRate, int outChannels, int outRate);
    ~SampleConverter();
    SampleConverter(const SampleConverter&) = delete;
    SampleConverter& operator=(const SampleConverter&) = delete;

    static bool rateIsPlayable(std::int64_t rate) { return rate >= MinRate && rate <= MaxRate; }
    bool isValid() const { return m_stream != nullptr; }
    void put(const void* samples, int frames);
    // No more input: what is held back comes out.
    void finish();
    // Converted frames (interleaved float); fewer than asked when no more are ready.
    int get(float* out, int frames);
    // Finished and every frame handed out.
    bool drained() const { return m_finished && m_produced >= m_limit; }

private:
    void pushSilence();

    _SDL_AudioStream* m_stream = nullptr;
    int m_inFrameBytes;
    int m_inRate;
    int m_outChannels;
    int m_outRate;
    std::int64_t m_consumed = 0; // source frames put in
    std::int64_t m_produced = 0; // frames handed out
    std::int64_t m_limit = 0;
    std::int64_t m_paddingLeft = 0; // source frames of silence still allowed after the end
    int m_paddingPiece = 1;         // source frames of silence pushed at a time
    bool m_finished = false;
    bool m_failed = false;
};
