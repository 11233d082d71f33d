#pragma once

#include "platform/AudioTrack.h"
#include "platform/AudioVoice.h"

#include <cstdint>
#include <memory>
#include <mutex>

class SampleConverter;

// Speech samples that arrive from the synthesis thread while the voice plays them.
class SpeechTrack final : public AudioTrack {
public:
    explicit SpeechTrack(AudioVoice::Format out);
    ~SpeechTrack() override;

    // Synthesis thread: the rate of the samples that follow, then the samples, then the end.
    void begin(int sampleRate);
    void append(const std::int16_t* samples, int count);
    void finish();
    // True once the speech has been cut off or stopped; synthesis should give up.
    bool cancelled() const { return m_cancelled.load(std::memory_order_acquire); }

    int read(float* out, int frames) override;
    void cutOff() override { m_cancelled.store(true, std::memory_order_release); }

private:
    AudioVoice::Format m_out;
    std::atomic<bool> m_cancelled{false};
    std::mutex m_mutex; // between the synthesis thread and the audio thread
    std::unique_ptr<SampleConverter> m_converter;
    bool m_finished = false;
};
