#pragma once

#include <functional>
#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// The voice's way to the desktop's sound server (PulseAudio, or PipeWire in its place), where there is one. Unlike
// a device that is only paused, which goes on handing the server silence to mix, the stream is corked after a
// while with nothing to play: the server then does nothing for it, and lets its sink rest. The next sound uncorks
// it at once.
class PulseStream {
public:
    // Fills `frames` interleaved float frames; false when nothing was playing.
    using Fill = std::function<bool(float* out, int frames)>;
    static constexpr int IdleMs = 2000;

    // Null when there is no server to talk to (it is never started for this), or it refuses the stream.
    // `rate` is what the server plays the stream at; it resamples from there if it must.
    static std::unique_ptr<PulseStream> open(int rate, int channels, int bufferFrames, Fill fill);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Something is to be played: uncorks the stream if it rests. From any thread but the server's.
    void resume();
    bool isCorked() const;

private:
    PulseStream(int channels, int rate, Fill fill);
    static void write(pa_stream* stream, size_t bytes, void* self);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    Fill m_fill;
    int m_channels;
    int m_idleLimitFrames;
    int m_idleFrames = 0; // on the server's thread, under the loop's lock
    bool m_corked = false; // under the loop's lock
};
