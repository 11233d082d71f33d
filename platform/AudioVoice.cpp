/*
 * Plays one track at a time, with at most one waiting behind it, by letting the audio thread pull
 * buffers through fill(). Callers' threads swap m_current and m_next under m_mutex, the lock
 * fill() holds while it reads a track. A track that ends is parked in m_retired until a later
 * start(), queue() or stop() releases it. The device is opened once, by the first call that needs
 * it, and opening it settles m_format.
 */
#include "platform/AudioVoice.h"

#include "platform/AudioTrack.h"
#ifdef TILEMATE_PULSE
#include "platform/PulseStream.h"
#else
class PulseStream {}; // no sound server to talk to directly
#endif

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {
// 512 frames keep the start and the cut-off of a sound within about 12 ms.
constexpr Uint16 BufferFrames = 512;

#ifdef TILEMATE_PULSE
// The desktop's sound server is talked to directly unless another way to sound was chosen (SDL's dummy or disk
// driver, or ALSA).
bool soundServerWanted()
{
    // An unset or empty variable counts as no choice, so the server is tried; "dummy" or "alsa"
    // goes to SDL.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return !driver || !*driver || std::strcmp(driver, "pulseaudio") == 0 || std::strcmp(driver, "pulse") == 0 ||
           std::strcmp(driver, "pipewire") == 0;
}
#endif
} // namespace

AudioVoice::AudioVoice(SetUp setUp)
{
    if (setUp == SetUp::Now)
        openDevice();
}

void AudioVoice::openDevice()
{
    // Callers on other threads wait here until the first one has finished, so m_open, m_driver and
    // m_format can be read without m_mutex afterwards. The body must not call openDevice() again,
    // or it would wait for itself.
    std::call_once(m_opening, [this] {
#ifdef TILEMATE_PULSE
        if (soundServerWanted()) {
            // A null stream is no error: control falls through to SDL below.
            m_pulse = PulseStream::open(m_format.rate, m_format.channels, BufferFrames,
                                        [this](float* out, int frames) { return fill(out, frames); });
            if (m_pulse) {
                m_driver = "pulseaudio";
                m_open = true;
                return;
            }
        }
#endif
        // Without this SDL takes over SIGINT and SIGTERM, and the program no longer ends when asked to.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            m_device = openWithDriver();
            if (!m_device)
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        // With no sound server SDL may choose a driver that starts and then cannot open a device.
        if (!m_device) {
            // The override priority beats an SDL_AUDIODRIVER set in the environment. The failed
            // attempt has already quit the subsystem, so this init picks its driver afresh.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
                m_device = openWithDriver();
                if (!m_device)
                    SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
        if (m_device) {
            const char* driver = SDL_GetCurrentAudioDriver();
            m_driver = driver ? driver : "";
            m_open = true;
            // SDL opens devices paused, so no callback runs until the rate and driver are stored.
            SDL_PauseAudioDevice(m_device, 0);
        }
    });
}

bool AudioVoice::hasDevice() const
{
    // Even a question about the device opens it, hence the cast.
    const_cast<AudioVoice*>(this)->openDevice();
    return m_open;
}

std::string AudioVoice::driverName() const
{
    const_cast<AudioVoice*>(this)->openDevice();
    return m_driver;
}

AudioVoice::Format AudioVoice::format() const
{
    // The device may take another rate than the one asked for.
    const_cast<AudioVoice*>(this)->openDevice();
    return m_format;
}

void AudioVoice::resumeStream()
{
#ifdef TILEMATE_PULSE
    if (m_pulse)
        m_pulse->resume();
#endif
}

// m_pulse is declared before the mutex and the tracks, so left to the default order it would be
// destroyed after them while its thread could still call fill(). Closing SDL's device likewise
// ends its callbacks first.
AudioVoice::~AudioVoice()
{
    // The server's thread stops before what it reads from goes.
    m_pulse.reset();
    if (!m_device)
        return;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

unsigned AudioVoice::openWithDriver()
{
    SDL_AudioSpec want{};
    want.freq = m_format.rate;
    want.format = AUDIO_F32SYS;
    want.channels = Uint8(m_format.channels);
    want.samples = BufferFrames;
    want.callback = &AudioVoice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0)
        return 0;
    // Only the rate may differ from what was asked; SDL converts sample format and channels
    // itself.
    m_format.rate = have.freq;
    return id;
}

void AudioVoice::callback(void* self, unsigned char* stream, int len)
{
    auto* voice = static_cast<AudioVoice*>(self);
    // SDL counts in bytes: 4096 bytes of stereo float are 4096 / (4 * 2) = 512 frames.
    voice->fill(reinterpret_cast<float*>(stream),
                len / int(sizeof(float) * size_t(voice->m_format.channels)));
}

bool AudioVoice::fill(float* out, int frames)
{
    const int channels = m_format.channels;
    std::lock_guard lock(m_mutex);
    // Noted before the loop, so the buffer in which the last track ends still counts as playing.
    const bool playing = m_current != nullptr;
    int got = 0;
    // A track that ends part-way through the buffer hands the rest of it to the one waiting.
    while (m_current && got < frames) {
        // The clamp keeps a wrong count from a track inside the buffer. With 200 of 512 stereo
        // frames filled, the next read starts at float 400 and may give up to 312 frames.
        const int n = std::clamp(m_current->read(out + size_t(got) * size_t(channels), frames - got), 0,
                                 frames - got);
        if (n > 0 && !m_firstDelivered) {
            m_firstDelivered = true;
            m_firstSample = std::chrono::steady_clock::now();
        }
        got += n;
        if (!m_current->ended())
            break; // speech still being made: silence until it comes
        // Two slots are enough: new tracks come only through start() and queue(), which empty
        // both, and at most a current and a waiting track can end before the next such call.
        std::shared_ptr<AudioTrack>& slot = m_retired[0] ? m_retired[1] : m_retired[0];
        slot = std::exchange(m_current, std::move(m_next));
        m_firstDelivered = false;
    }
    std::fill(out + size_t(got) * size_t(channels), out + size_t(frames) * size_t(channels), 0.0f);
    // The tap runs with m_mutex held, so it must not call back into start(), stop(), isPlaying()
    // or the like.
    if (m_tap)
        m_tap(out, frames);
    return playing;
}

void AudioVoice::start(std::shared_ptr<AudioTrack> track)
{
    openDevice();
    // A null track is ignored, and whatever is playing goes on.
    if (!m_open || !track)
        return;
    // Declared outside the locked block, so the last references go after the unlock and on this
    // thread; destroying a track never holds up the audio thread.
    std::shared_ptr<AudioTrack> old, waiting;
    decltype(m_retired) retired;
    {
        std::lock_guard lock(m_mutex);
        old = std::exchange(m_current, std::move(track));
        waiting = std::move(m_next);
        retired = std::move(m_retired);
        m_firstDelivered = false;
    }
    resumeStream();
    for (const auto& cut : {old, waiting})
        if (cut)
            cut->cutOff();
}

void AudioVoice::queue(std::shared_ptr<AudioTrack> track)
{
    openDevice();
    if (!m_open || !track)
        return;
    std::shared_ptr<AudioTrack> waiting;
    decltype(m_retired) retired;
    {
        std::lock_guard lock(m_mutex);
        retired = std::move(m_retired);
        if (m_current) {
            // m_firstDelivered stays as it is here, since it belongs to the track still playing.
            waiting = std::exchange(m_next, std::move(track));
        } else {
            m_current = std::move(track);
            m_firstDelivered = false;
        }
    }
    resumeStream();
    if (waiting)
        waiting->cutOff();
}

void AudioVoice::stop()
{
    std::shared_ptr<AudioTrack> old, waiting;
    decltype(m_retired) retired;
    {
        std::lock_guard lock(m_mutex);
        old = std::move(m_current);
        waiting = std::move(m_next);
        retired = std::move(m_retired);
    }
    for (const auto& cut : {old, waiting})
        if (cut)
            cut->cutOff();
}

// The pointer is only compared, not dereferenced, so a late call for a track already replaced does
// nothing.
void AudioVoice::stopIf(const AudioTrack* track)
{
    std::shared_ptr<AudioTrack> old;
    {
        std::lock_guard lock(m_mutex);
        if (m_next && m_next.get() == track) {
            old = std::move(m_next);
        } else if (m_current && m_current.get() == track) {
            // The waiting track, if there is one, moves up at once instead of being dropped with
            // the current one.
            old = std::exchange(m_current, std::move(m_next));
            m_firstDelivered = false;
        } else {
            return;
        }
    }
    old->cutOff();
}

bool AudioVoice::isPlaying() const
{
    std::lock_guard lock(m_mutex);
    return m_current != nullptr;
}

AudioVoice::TimePoint AudioVoice::firstSampleOfLatest() const
{
    std::lock_guard lock(m_mutex);
    // A default TimePoint means the current track has not delivered a sample yet.
    return m_firstDelivered ? m_firstSample : TimePoint{};
}

void AudioVoice::setTap(Tap tap)
{
    // fill() calls the tap under this lock, so the old tap is no longer running once this returns.
    std::lock_guard lock(m_mutex);
    m_tap = std::move(tap);
}
