// Peak memory growth and the longest the caller's thread waits while odd wave files play: a rate of 1 or 2 Hz,
// 4,194,335 Hz, 65535 channels, an hour of sound, and the lowest and highest rates that play.
// Usage: bench_odd_waves   (SDL_AUDIODRIVER chooses the device as usual)
#include "ToneWave.h"
#include "platform/AudioVoice.h"
#include "platform/SdlSoundOutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    AudioVoice voice;
    std::printf("sound driver: %s, %d Hz, %d channels\n", voice.driverName().c_str(), voice.format().rate,
                voice.format().channels);
    SdlSoundOutput output(voice);

    struct Wave {
        const char* label;
        quint32 rate;
        quint16 channels;
        double seconds;
    };
    const Wave waves[] = {
        {"1 Hz, one frame (46 bytes)", 1, 1, 1},
        {"2 Hz, two frames", 2, 1, 1},
        {"4,194,335 Hz, 0.2 s", 4194335, 1, 0.2},
        {"65535 channels", 22050, 65535, 0.01},
        {"4000 Hz, 1 s", 4000, 1, 1},
        {"768000 Hz stereo, 1 s", 768000, 2, 1},
        {"8000 Hz, an hour (1 s of it played)", 8000, 1, 3600},
    };
    for (const Wave& w : waves) {
        const QString path = dir.filePath(QStringLiteral("odd-%1-%2.wav").arg(w.rate).arg(w.channels));
        ToneWave::writeHeaderOnly(path, w.rate, w.channels, quint32(w.seconds * w.rate) * w.channels * 2u);
        resetPeakMemory();
        const qint64 before = peakMemoryKb();
        auto start = Clock::now();
        output.playWave(path, false);
        double longestWait = msSince(start);
        const bool played = voice.isPlaying();
        // The window asks the voice about its state now and then; each ask waits for the audio thread.
        const auto began = Clock::now();
        while (voice.isPlaying() && msSince(began) < 1200) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            start = Clock::now();
            (void)voice.isPlaying();
            longestWait = std::max(longestWait, msSince(start));
        }
        start = Clock::now();
        output.stop();
        longestWait = std::max(longestWait, msSince(start));
        std::printf("%-40s %-7s peak memory growth %6.2f MB, longest wait %6.2f ms\n", w.label,
                    played ? "played" : "silent", double(peakMemoryKb() - before) / 1024.0, longestWait);
    }
    return 0;
}
