// How long from asking for a sound to its first sample reaching the sound device:
// playCue (the scanning cue) and playWaveFile for wave files of several kinds, and speak() for a short sentence.
// Usage: bench_media_latency [rounds]   (SDL_AUDIODRIVER chooses the device as usual)
#include "ToneWave.h"
#include "media/Sound.h"
#include "platform/AudioVoice.h"
#include "platform/EspeakSpeech.h"
#include "platform/MessageBoxes.h"
#include "platform/SdlSoundOutput.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// Prints messages beside the figures instead of opening a box, and answers each question with yes,
// so no round waits for a person.
class PrintedMessages final : public MessageBoxes {
public:
    void inform(const QString& text, const QString&) override
    {
        std::printf("message: %s\n", qPrintable(text));
    }
    bool askYesNo(const QString&, const QString&) override { return true; }
};

struct Figures {
    double min, median, max;
};

// Takes the list by value, so sorting leaves the caller's order alone. The list must not be empty,
// which the minimum of three rounds in main ensures. With an even count the median is the upper of
// the two middle values: 30 rounds give index 15, the 16th smallest.
Figures summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void print(const char* what, const std::vector<double>& ms)
{
    const Figures f = summarise(ms);
    std::printf("%-52s min %6.2f  median %6.2f  max %6.2f ms  (%zu rounds)\n", what, f.min, f.median, f.max,
                ms.size());
}

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Waits until the voice reports the first sample of the sound started after `start`.
double waitForFirstSample(const AudioVoice& voice, Clock::time_point start)
{
    // Gives the delay in milliseconds, or -1 after 5 seconds without a sample. The -1 stays in the
    // figures, so a minimum of -1.00 in a first-sample row means that at least one sound timed
    // out.
    for (;;) {
        const auto first = voice.firstSampleOfLatest();
        // The voice may still hold the time of an earlier sound. Comparing with start rules that
        // out, so start must be taken before the sound is asked for.
        if (first >= start)
            return msSince(start, first);
        if (Clock::now() - start > std::chrono::seconds(5))
            return -1;
        // Sleeping between looks does not coarsen the figure, which comes from the time the voice
        // reports, not from when this loop notices it.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // A word that is not a number reads as 0 and is raised to 3.
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
    QTemporaryDir dir;

    AudioVoice voice;
    std::printf("sound driver: %s, %d Hz, %d channels%s\n", voice.driverName().c_str(), voice.format().rate,
                voice.format().channels, voice.hasDevice() ? "" : " (no device: silent)");
    if (!voice.hasDevice())
        return 1;
    SdlSoundOutput output(voice);
    PrintedMessages messages;
    Sound sound(output, messages);

    struct Wave {
        const char* label;
        int format, rate, channels;
    };
    const Wave waves[] = {
        {"playCue, 16-bit PCM 22050 Hz mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1},
        {"playCue, 16-bit PCM 44100 Hz stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2},
        {"playCue, IMA ADPCM 22050 Hz mono", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1},
        {"playCue, GSM 6.10 8000 Hz mono", SF_FORMAT_WAV | SF_FORMAT_GSM610, 8000, 1},
    };
    for (const Wave& w : waves) {
        // The label serves as row title and, with its spaces replaced, as file name.
        const QString path =
            dir.filePath(QStringLiteral("%1.wav").arg(w.label).replace(QLatin1Char(' '), QLatin1Char('_')));
        ToneWave::write(path, w.format, w.rate, w.channels, 0.08, 660);
        // Back to back, each sound starts just after the last one ended: the device has just taken a buffer,
        // the longest wait. After a pause of random length it starts anywhere in the device's cycle, as a
        // scanning step does.
        std::vector<double> backToBack, afterPause;
        // The fixed seed gives each kind of wave the same series of pauses, each under 20 ms.
        std::mt19937 random(7);
        // Even turns play at once and odd turns after a pause, so 30 rounds make 60 plays, 30 in
        // each list.
        for (int i = 0; i < 2 * rounds; ++i) {
            const bool pause = i % 2 == 1;
            if (pause)
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
            // Taken after the pause, so the pause is not counted.
            const auto start = Clock::now();
            sound.playCue(path);
            (pause ? afterPause : backToBack).push_back(waitForFirstSample(voice, start));
            // Lets the cue end before the next turn, for at most 5 seconds from its start.
            while (voice.isPlaying() && Clock::now() - start < std::chrono::seconds(5))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        print(w.label, backToBack);
        print("  ... after a pause", afterPause);
    }

    {
        const QString path = dir.filePath(QStringLiteral("entry.wav"));
        ToneWave::write(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.3, 660);
        std::vector<double> ms, call;
        for (int i = 0; i < rounds; ++i) {
            const auto start = Clock::now();
            sound.playWaveFile(path, Sound::Loop::Once);
            // Read before the wait for the sample, so it holds just the time the caller was kept.
            call.push_back(msSince(start, Clock::now()));
            ms.push_back(waitForFirstSample(voice, start));
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        print("playWaveFile returns", call);
        print("playWaveFile, first sample", ms);
        // Ends what the last round left playing, as the speech below uses the same voice.
        output.stop();
    }

    {
        EspeakSpeech speech(voice);
        // When the first buffer that can be heard reaches the device.
        std::atomic<Clock::rep> audibleAt{0};
        // Zero means nothing audible yet; once a time is stored, later buffers are passed over.
        // The value is atomic because this thread polls it while the tap may run on another.
        voice.setTap([&](const float* samples, int frames) {
            if (audibleAt.load() != 0)
                return;
            // Counts single samples, frames times channels, and takes the first above 0.01 in
            // size, so near-silence at the start of the speech does not count.
            for (int i = 0; i < frames * voice.format().channels; ++i)
                if (std::fabs(samples[i]) > 0.01f) {
                    audibleAt.store(Clock::now().time_since_epoch().count());
                    return;
                }
        });
        speech.speak(QStringLiteral("warming up"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        std::vector<double> call, first, audible;
        for (int i = 0; i < rounds; ++i) {
            // The order matters: stop, let the old sentence drain, then clear the mark. Cleared
            // sooner, the mark could be set by the tail of the sentence before.
            speech.stopSpeaking();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            audibleAt.store(0);
            const auto start = Clock::now();
            speech.speak(QStringLiteral("this is a test"));
            call.push_back(msSince(start, Clock::now()));
            first.push_back(waitForFirstSample(voice, start));
            while (audibleAt.load() == 0 && Clock::now() - start < std::chrono::seconds(5))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            // The mark is a bare count of the clock's own ticks, so it is turned back into a time
            // point first.
            audible.push_back(msSince(start, Clock::time_point(Clock::duration(audibleAt.load()))));
        }
        // The tap refers to audibleAt, so it is taken off before that variable goes out of scope.
        voice.setTap({});
        speech.stopSpeaking();
        print("speak() returns", call);
        print("speak(\"this is a test\"), first sample", first);
        print("speak(\"this is a test\"), first audible buffer", audible);
    }
    return 0;
}
