/*
 * Plays float audio through a PulseAudio stream that pulls its samples. Opening connects a context
 * and then a stream, step by step, while the library's own thread runs the loop and signals each
 * state change. From then on that thread calls back for frames, hands the request to the fill
 * function, and corks the stream after a long enough run of silence. Resuming uncorks it from
 * another thread, so the corked flag and the idle count are shared under the loop's lock.
 */
#include "platform/PulseStream.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>

namespace {
constexpr auto ConnectTimeout = std::chrono::seconds(2);

void signalLoop(void* loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

// Waits, under the loop's lock, until `done` says so or the time is up.
template <typename Done> bool waitFor(pa_threaded_mainloop* loop, Done done)
{
    const auto until = std::chrono::steady_clock::now() + ConnectTimeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        // Waiting gives up the loop's lock until a signal comes, so the state callbacks can run,
        // and holds it again before `done` is asked.
        pa_threaded_mainloop_wait(loop);
    }
    return true;
}

// Drops our reference to an operation nobody waits for; the operation itself still completes. A
// request that failed gives null, which is passed over.
void forget(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}
} // namespace

// The idle limit is counted in frames: at 48000 Hz it is 48 * 2000 = 96000. The division comes
// first and drops the remainder, so 44100 Hz gives 88000.
PulseStream::PulseStream(int channels, int rate, Fill fill)
    : m_fill(std::move(fill)), m_channels(channels), m_idleLimitFrames(rate / 1000 * IdleMs)
{
}

std::unique_ptr<PulseStream> PulseStream::open(int rate, int channels, int bufferFrames, Fill fill)
{
    std::unique_ptr<PulseStream> s(new PulseStream(channels, rate, std::move(fill)));
    s->m_loop = pa_threaded_mainloop_new();
    if (!s->m_loop)
        return nullptr;
    s->m_context = pa_context_new(pa_threaded_mainloop_get_api(s->m_loop), "Tilemate");
    if (!s->m_context)
        return nullptr;
    pa_context_set_state_callback(
        s->m_context, [](pa_context*, void* loop) { signalLoop(loop); }, s->m_loop);
    // Held from before the thread starts, so no state change is signalled before the wait below.
    // Each return gives it up first, because the destructor then stops the loop, which must not be
    // done under its lock.
    pa_threaded_mainloop_lock(s->m_loop);
    if (pa_threaded_mainloop_start(s->m_loop) < 0 ||
        pa_context_connect(s->m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_threaded_mainloop_unlock(s->m_loop);
        return nullptr;
    }
    // A failed or ended connection also ends the wait, so the state is checked again afterwards.
    const bool connected = waitFor(s->m_loop, [&] {
        const pa_context_state_t state = pa_context_get_state(s->m_context);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    });
    if (!connected || pa_context_get_state(s->m_context) != PA_CONTEXT_READY) {
        pa_threaded_mainloop_unlock(s->m_loop);
        return nullptr;
    }
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, uint32_t(rate), uint8_t(channels)};
    s->m_stream = pa_stream_new(s->m_context, "Tilemate", &sampleFormat, nullptr);
    if (!s->m_stream) {
        pa_threaded_mainloop_unlock(s->m_loop);
        return nullptr;
    }
    pa_stream_set_state_callback(
        s->m_stream, [](pa_stream*, void* loop) { signalLoop(loop); }, s->m_loop);
    // The fill function may be called before open() returns, as soon as the stream is ready.
    pa_stream_set_write_callback(s->m_stream, &PulseStream::write, s.get());
    // As little buffered ahead as a sound card's buffer of `bufferFrames`, so a new sound is heard as soon.
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    // In bytes: 512 frames of 2 channels make 512 * 2 * 4 = 4096. The fields set to -1 are left to
    // the server.
    attr.tlength = uint32_t(bufferFrames * channels * int(sizeof(float)));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    const bool ready =
        pa_stream_connect_playback(s->m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) == 0 &&
        waitFor(s->m_loop, [&] {
            const pa_stream_state_t state = pa_stream_get_state(s->m_stream);
            return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
        }) &&
        pa_stream_get_state(s->m_stream) == PA_STREAM_READY;
    pa_threaded_mainloop_unlock(s->m_loop);
    return ready ? std::move(s) : nullptr;
}

PulseStream::~PulseStream()
{
    if (!m_loop)
        return;
    // Ends the loop's thread first, so no callback runs while the stream and context are taken
    // down without the lock.
    pa_threaded_mainloop_stop(m_loop);
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_loop);
}

void PulseStream::write(pa_stream* stream, size_t bytes, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    const size_t frameBytes = size_t(s->m_channels) * sizeof(float);
    // The server may offer less room than was asked for, so this goes on until less than a whole
    // frame is left.
    while (bytes >= frameBytes) {
        void* data = nullptr;
        size_t n = bytes;
        if (pa_stream_begin_write(stream, &data, &n) < 0 || !data)
            return;
        const int frames = int(n / frameBytes);
        const bool playing = s->m_fill(static_cast<float*>(data), frames);
        pa_stream_write(stream, data, size_t(frames) * frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= std::min(bytes, size_t(frames) * frameBytes);
        s->m_idleFrames = playing ? 0 : s->m_idleFrames + frames;
    }
    // Long enough with nothing to play: the silence still buffered goes, and the stream rests.
    if (s->m_idleFrames >= s->m_idleLimitFrames && !s->m_corked) {
        forget(pa_stream_flush(stream, nullptr, nullptr));
        forget(pa_stream_cork(stream, 1, nullptr, nullptr));
        s->m_corked = true;
    }
}

void PulseStream::resume()
{
    pa_threaded_mainloop_lock(m_loop);
    if (m_corked) {
        // Without this the old count would still be at the limit, and one silent fill would cork
        // the stream again.
        m_idleFrames = 0;
        m_corked = false;
        forget(pa_stream_cork(m_stream, 0, nullptr, nullptr));
    }
    pa_threaded_mainloop_unlock(m_loop);
}

bool PulseStream::isCorked() const
{
    pa_threaded_mainloop_lock(m_loop);
    const bool corked = m_corked;
    pa_threaded_mainloop_unlock(m_loop);
    return corked;
}
