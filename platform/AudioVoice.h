#pragma once

#include "platform/SetUp.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class AudioTrack;
class PulseStream;

// The program's one voice on the sound device: a track started on it cuts off the one still playing.
//
// How sound flows: Sound -> SdlSoundOutput opens a WaveTrack (libsndfile decodes while it plays);
// EspeakSpeech hands text to the EspeakWorker thread, which fills a SpeechTrack as it synthesises.
// Either track is started here; SDL's audio thread then pulls frames from the current track, through a
// SampleConverter to the device's rate, until the track ends or another one takes its place.
// Where the desktop has a sound server the voice talks to it directly (PulseStream), so that it can rest when
// nothing plays; elsewhere, or when another SDL driver is chosen, through SDL. Without a usable device it falls
// back to SDL's dummy driver (silent, but timed like real sound); if even that fails, every track ends the
// moment it starts. Nothing here reports an error. Set up later, the device is
// opened by openDevice() or by the first track started, whichever comes first.
class AudioVoice {
public:
    struct Format {
        int rate = 44100;
        int channels = 2;
    };
    using TimePoint = std::chrono::steady_clock::time_point;
    // Gets every buffer handed to the device, on the audio thread.
    using Tap = std::function<void(const float* samples, int frames)>;

    explicit AudioVoice(SetUp setUp = SetUp::Now);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Opens the sound device, unless it is open already.
    void openDevice();
    bool hasDevice() const;
    std::string driverName() const;
    Format format() const;

    // Plays the track now; the one playing and the one waiting are cut off.
    void start(std::shared_ptr<AudioTrack> track);
    // Plays the track from the sample after the one playing now ends, in the same buffer (no silence between
    // them); at once when nothing plays. A track already waiting is cut off.
    void queue(std::shared_ptr<AudioTrack> track);
    void stop();
    // Stops the track only if it still holds the voice or waits for it.
    void stopIf(const AudioTrack* track);
    bool isPlaying() const;

    // When the latest started track first handed samples to the device (for measuring start-up latency).
    TimePoint firstSampleOfLatest() const;
    void setTap(Tap tap);

private:
    static void callback(void* self, unsigned char* stream, int len);
    // Hands the device `frames` frames; false when nothing was playing.
    bool fill(float* out, int frames);
    // Wakes the sound server's stream if it rests.
    void resumeStream();
    unsigned openWithDriver();

    std::once_flag m_opening;
    bool m_open = false;
    std::unique_ptr<PulseStream> m_pulse; // the sound server's stream, where there is a server
    unsigned m_device = 0;                // SDL's device otherwise
    std::string m_driver;
    Format m_format;

    mutable std::mutex m_mutex; // held by the audio thread while it reads the current track
    std::shared_ptr<AudioTrack> m_current;
    std::shared_ptr<AudioTrack> m_next; // starts where m_current ends
    // Ended on the audio thread, released on the caller's (a track may close files as it goes).
    std::array<std::shared_ptr<AudioTrack>, 2> m_retired;
    bool m_firstDelivered = false;
    TimePoint m_firstSample{};
    Tap m_tap;
};
