#pragma once

#include <atomic>

// One sound on the voice. The voice's audio thread pulls frames in the device's format (interleaved float).
class AudioTrack {
public:
    virtual ~AudioTrack() = default;
    // Fills up to `frames` frames and returns how many it filled. When it fills fewer, either the sound is
    // over (ended() is then true) or its samples are still being made (speech), and the voice plays silence.
    virtual int read(float* out, int frames) = 0;
    // Another sound took the voice; whatever still produces samples for this one may stop.
    virtual void cutOff() {}
    bool ended() const { return m_ended.load(std::memory_order_acquire); }

protected:
    void setEnded() { m_ended.store(true, std::memory_order_release); }

private:
    std::atomic<bool> m_ended{false};
};
