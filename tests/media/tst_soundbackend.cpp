// Wave files and speech on the real voice: libsndfile decodes, SDL plays through its dummy driver in real
// time, espeak-ng speaks.
#include "Fifo.h"
#include "ToneWave.h"
#include "platform/AudioVoice.h"
#include "platform/EspeakSpeech.h"
#include "platform/EspeakWorker.h"
#include "platform/SpeechTrack.h"
#include "platform/SdlSoundOutput.h"
#include "platform/WaveTrack.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace {
// Everything the device was handed, for the tests to listen to.
class Recorder {
public:
    explicit Recorder(AudioVoice& voice) : m_voice(voice)
    {
        m_voice.setTap([this](const float* samples, int frames) {
            std::lock_guard lock(m_mutex);
            m_left.reserve(m_left.size() + size_t(frames));
            for (int i = 0; i < frames; ++i)
                m_left.push_back(samples[size_t(i) * size_t(m_voice.format().channels)]);
        });
    }
    ~Recorder() { m_voice.setTap({}); }
    std::vector<float> take()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_left, {});
    }

private:
    AudioVoice& m_voice;
    std::mutex m_mutex;
    std::vector<float> m_left;
};

std::vector<float> decodeAll(WaveTrack& track, AudioVoice::Format format)
{
    std::vector<float> left;
    std::vector<float> buffer(512 * size_t(format.channels));
    while (!track.ended()) {
        const int n = track.read(buffer.data(), 512);
        for (int i = 0; i < n; ++i)
            left.push_back(buffer[size_t(i) * size_t(format.channels)]);
        if (n == 0 && !track.ended())
            break; // a wave never stalls; this would be a fault
    }
    return left;
}

// Seconds between the first and the last sample that can be heard.
double audibleSeconds(const std::vector<float>& samples, int rate)
{
    auto loud = [](float s) { return std::fabs(s) > 0.01f; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (first == samples.end())
        return 0;
    return double(std::distance(first, last.base())) / rate;
}

// The process's peak resident memory in KiB since the last resetPeakMemory().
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

bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Everything espeak-ng makes of a text in a voice, pulled straight from the track (no device, no waiting
// for real time).
std::vector<float> synthesize(const std::string& text, const EspeakWorker::Voice& voice)
{
    auto track = std::make_shared<SpeechTrack>(AudioVoice::Format{22050, 1});
    EspeakWorker::instance().say(text, track, voice);
    std::vector<float> out;
    float buffer[512];
    QElapsedTimer clock;
    clock.start();
    while (!track->ended() && clock.elapsed() < 10000) {
        const int n = track->read(buffer, 512);
        out.insert(out.end(), buffer, buffer + n);
        if (n == 0)
            QThread::msleep(1);
    }
    return out;
}

double rms(const std::vector<float>& samples)
{
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// A mono 16-bit wave of `silence` bytes, then a LIST chunk whose one item claims 4 GB less 12 bytes. Counted
// in 32 bits, that takes libsndfile back to the start of the list's contents, again and again.
QByteArray waveWithWrappingList(quint32 silence)
{
    const char list[] = "LIST\x14\0\0\0"
                        "INFOabcd\xF4\xFF\xFF\xFF\0\0\0\0\0\0\0\0";
    return ToneWave::pcmHeader(22050, 1, silence) + QByteArray(qsizetype(silence), '\0') +
           QByteArray(list, sizeof list - 1);
}

float peak(const std::vector<float>& samples)
{
    float p = 0;
    for (float s : samples)
        p = std::max(p, std::fabs(s));
    return p;
}
} // namespace

class TestSoundBackend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void everyWaveVariantDecodes_data();
    void everyWaveVariantDecodes();
    void unplayableFileIsSilent_data();
    void unplayableFileIsSilent();
    void oddWavesAreSilentOrPlayInBoundedMemory_data();
    void oddWavesAreSilentOrPlayInBoundedMemory();
    void aQueuedSoundStartsAtTheSampleTheCueEnds();
    void speechQueuedBehindTheCueFollowsWithoutAGap();
    void newSoundCutsOffTheOld();
    void loopingPlaysOnUntilStopped();
    void speechIsAudibleAndPlausiblyLong();
    void waveCutsOffSpeech();
    void stopSpeakingEndsSpeech();
    void rateAndVolumeShapeTheSpeech();
    void unknownVoicesSpeakAsAmericanEnglish_data();
    void unknownVoicesSpeakAsAmericanEnglish();
    void installedVoicesAreListed();
    void chosenVoiceSpeaksUntilChangedAndATryLeavesIt();
    void withoutAWorkingDriverFallsBackToSilence();
    void setUpLaterOpensTheDeviceForTheFirstSound();

private:
    QString tone(const QString& name, double seconds, double frequency = 440, int rate = 22050)
    {
        const QString path = m_dir.filePath(name);
        if (!QFile::exists(path))
            ToneWave::write(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, 1, seconds, frequency);
        return path;
    }
    QTemporaryDir m_dir;
};

void TestSoundBackend::everyWaveVariantDecodes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("title");
    const int wav = SF_FORMAT_WAV;
    QTest::newRow("8-bit PCM") << (wav | SF_FORMAT_PCM_U8) << 11025 << 1 << QByteArray();
    QTest::newRow("16-bit PCM stereo") << (wav | SF_FORMAT_PCM_16) << 44100 << 2 << QByteArray();
    QTest::newRow("24-bit PCM") << (wav | SF_FORMAT_PCM_24) << 48000 << 1 << QByteArray();
    QTest::newRow("32-bit PCM") << (wav | SF_FORMAT_PCM_32) << 22050 << 1 << QByteArray();
    QTest::newRow("32-bit float") << (wav | SF_FORMAT_FLOAT) << 22050 << 2 << QByteArray();
    QTest::newRow("IMA ADPCM") << (wav | SF_FORMAT_IMA_ADPCM) << 22050 << 1 << QByteArray();
    QTest::newRow("MS ADPCM") << (wav | SF_FORMAT_MS_ADPCM) << 22050 << 2 << QByteArray();
    QTest::newRow("GSM 6.10") << (wav | SF_FORMAT_GSM610) << 8000 << 1 << QByteArray();
    QTest::newRow("A-law") << (wav | SF_FORMAT_ALAW) << 8000 << 1 << QByteArray();
    QTest::newRow("mu-law") << (wav | SF_FORMAT_ULAW) << 8000 << 1 << QByteArray();
    QTest::newRow("lowest rate played") << (wav | SF_FORMAT_PCM_16) << 4000 << 1 << QByteArray();
    QTest::newRow("highest rate played") << (wav | SF_FORMAT_PCM_16) << 768000 << 2 << QByteArray();
    QTest::newRow("named in a LIST chunk after the samples")
        << (wav | SF_FORMAT_PCM_16) << 22050 << 1 << QByteArray("Apple");
}

void TestSoundBackend::everyWaveVariantDecodes()
{
    QFETCH(int, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QByteArray, title);
    const QString path =
        m_dir.filePath(QStringLiteral("variant-%1-%2.wav").arg(format, 0, 16).arg(QTest::currentDataTag()));
    QVERIFY(ToneWave::write(path, format, rate, channels, 0.5, 440, title.isNull() ? nullptr : title.constData()));

    const AudioVoice::Format out{44100, 2};
    auto track = WaveTrack::open(path, false, out);
    QVERIFY(track);
    // Block codecs round the length up to whole blocks.
    QVERIFY2(track->seconds() >= 0.5 && track->seconds() < 0.57,
             qPrintable(QString::number(track->seconds())));
    const std::vector<float> left = decodeAll(*track, out);
    // As long as the file says at the device's rate; a 440 Hz tone at half of full scale (RMS 0.354).
    QCOMPARE(int(left.size()), int(std::lround(track->seconds() * 44100)));
    QVERIFY2(std::abs(ToneWave::rms(left) - 0.354) < 0.06, qPrintable(QString::number(ToneWave::rms(left))));
    const std::vector<float> tone(left.begin(), left.begin() + std::min<size_t>(left.size(), 22050));
    QVERIFY2(std::abs(ToneWave::periods(tone) - 220) <= 4,
             qPrintable(QString::number(ToneWave::periods(tone))));
}

void TestSoundBackend::unplayableFileIsSilent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a missing file") << QStringLiteral("missing.wav") << QByteArray();
    QTest::newRow("an empty file") << QStringLiteral("empty.wav") << QByteArray("");
    QTest::newRow("text named .wav") << QStringLiteral("text.wav") << QByteArray("not a sound at all\n");
    QTest::newRow("a header cut off before its data")
        << QStringLiteral("cut.wav") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    // The first two once held the caller inside libsndfile for ever; the third sent it back over bytes it had
    // read.
    QTest::newRow("a list item wrapping the count, as fuzzing found it")
        << QStringLiteral("wrap.wav")
        << QByteArray::fromBase64("UklGRhEAIQBXQVZFTElTVFkAAAAAAFgA9////////////////0MzNEciIhIAqNrb28s7vMurq6qZSQ==");
    QTest::newRow("a list wrapping the count after 200 KB of samples")
        << QStringLiteral("wrap-after.wav") << waveWithWrappingList(200 * 1000);
    QTest::newRow("a list wrapping the count after 2 MB of samples")
        << QStringLiteral("wrap-after-long.wav") << waveWithWrappingList(2 * 1000 * 1000);
    QTest::newRow("a folder") << QStringLiteral("folder.wav") << QByteArray("dir");
    QTest::newRow("a pipe nobody writes to") << QStringLiteral("pipe.wav") << QByteArray("fifo");
}

void TestSoundBackend::unplayableFileIsSilent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(name);
    std::unique_ptr<Fifo> fifo;
    if (bytes == "dir") {
        QDir(m_dir.path()).mkpath(name);
    } else if (bytes == "fifo") {
        fifo = std::make_unique<Fifo>(path);
        QVERIFY(fifo->made);
    } else if (!bytes.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    AudioVoice voice;
    SdlSoundOutput sound(voice);
    Recorder recorder(voice);
    QElapsedTimer clock;
    clock.start();
    sound.queueWave(path);
    sound.playWave(path, false);
    QVERIFY(clock.elapsed() < 500); // no waiting for a sound that never comes
    QVERIFY(!voice.isPlaying());
    QTest::qWait(100);
    QCOMPARE(peak(recorder.take()), 0.0f);
}

void TestSoundBackend::oddWavesAreSilentOrPlayInBoundedMemory_data()
{
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<quint16>("channels");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("plays");
    QTest::newRow("1 Hz, the 46-byte file") << 1u << quint16(1) << 1.0 << false;
    QTest::newRow("2 Hz") << 2u << quint16(1) << 2.0 << false;
    QTest::newRow("just below the lowest rate") << 3999u << quint16(1) << 0.2 << false;
    QTest::newRow("just above the highest rate") << 768001u << quint16(1) << 0.2 << false;
    QTest::newRow("4,194,335 Hz") << 4194335u << quint16(1) << 0.2 << false;
    QTest::newRow("65535 channels") << 22050u << quint16(65535) << 0.01 << false;
    QTest::newRow("9 channels") << 22050u << quint16(9) << 0.2 << false;
    QTest::newRow("an hour long") << 8000u << quint16(1) << 3600.0 << true;
    QTest::newRow("8 channels at 192 kHz") << 192000u << quint16(8) << 0.3 << true;
}

// No header can make a sound take memory in proportion to anything but a small buffer, nor hang the voice.
void TestSoundBackend::oddWavesAreSilentOrPlayInBoundedMemory()
{
    QFETCH(quint32, rate);
    QFETCH(quint16, channels);
    QFETCH(double, seconds);
    QFETCH(bool, plays);
    const QString path = m_dir.filePath(QStringLiteral("odd-%1-%2.wav").arg(rate).arg(channels));
    QVERIFY(ToneWave::writeHeaderOnly(path, rate, channels, quint32(std::lround(seconds * rate)) * channels * 2u));

    AudioVoice voice;
    SdlSoundOutput sound(voice);
    QVERIFY(resetPeakMemory());
    const qint64 before = peakMemoryKb();
    sound.playWave(path, false);
    QCOMPARE(voice.isPlaying(), plays);
    if (seconds < 1)
        QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 2000); // played to its end
    else
        QTest::qWait(500);
    sound.stop();
    const qint64 grown = peakMemoryKb() - before;
    QVERIFY2(grown < 5 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
}

namespace {
// SDL's disk driver writes what the device is handed to a file, at the pace of real sound.
struct DiskDriver {
    explicit DiskDriver(const QString& file)
        : m_driver(qgetenv("SDL_AUDIODRIVER")), m_file(qgetenv("SDL_DISKAUDIOFILE"))
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
    }
    ~DiskDriver()
    {
        qputenv("SDL_AUDIODRIVER", m_driver);
        qputenv("SDL_DISKAUDIOFILE", m_file);
    }
    // The left channel of what the device was handed, once it is closed.
    static std::vector<float> left(const QString& file, int channels)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        std::vector<float> out;
        for (qsizetype i = 0; i + channels <= bytes.size() / qsizetype(sizeof(float)); i += channels)
            out.push_back(samples[i]);
        return out;
    }

private:
    QByteArray m_driver, m_file;
};

// Where the samples are loud, first and last; and the longest silence between them, in samples (a window
// counts as silent when none of its samples can be heard).
struct Span {
    size_t first = 0, last = 0, longestGap = 0;
};
Span audibleSpan(const std::vector<float>& samples)
{
    Span span;
    auto loud = [](float s) { return std::fabs(s) > 0.01f; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return span;
    span.first = size_t(first - samples.begin());
    span.last = size_t(std::find_if(samples.rbegin(), samples.rend(), loud).base() - samples.begin()) - 1;
    size_t quiet = 0;
    for (size_t i = span.first; i <= span.last; ++i) {
        quiet = loud(samples[i]) ? 0 : quiet + 1;
        span.longestGap = std::max(span.longestGap, quiet);
    }
    return span;
}
} // namespace

// The scanning cue and the entry's own sound queued behind it reach the device back to back: the sound starts
// at the sample where the cue ends, in the same buffer, and nothing waited for either.
void TestSoundBackend::aQueuedSoundStartsAtTheSampleTheCueEnds()
{
    const QString cue = tone(QStringLiteral("cue-70ms.wav"), 0.07, 440);
    const QString name = tone(QStringLiteral("name-200ms.wav"), 0.2, 880);
    const QString raw = m_dir.filePath(QStringLiteral("device.raw"));
    int rate = 0, channels = 0;
    {
        DiskDriver disk(raw);
        AudioVoice voice;
        QCOMPARE(voice.driverName(), std::string("disk"));
        rate = voice.format().rate;
        channels = voice.format().channels;
        SdlSoundOutput sound(voice);
        QElapsedTimer clock;
        clock.start();
        sound.playWave(cue, false);
        sound.queueWave(name);
        QVERIFY(clock.elapsed() < 70); // the cue is not waited for
        QVERIFY(voice.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 3000);
    }
    const std::vector<float> heard = DiskDriver::left(raw, channels);
    const Span span = audibleSpan(heard);
    const double seconds = double(span.last - span.first + 1) / rate;
    QVERIFY2(std::abs(seconds - 0.27) < 0.005, qPrintable(QString::number(seconds)));
    // A tone at 440 Hz is silent for a few samples at a time where it crosses zero, never for a millisecond.
    QVERIFY2(span.longestGap < size_t(rate / 1000), qPrintable(QString::number(span.longestGap)));
    const std::vector<float> whole(heard.begin() + qsizetype(span.first), heard.begin() + qsizetype(span.last) + 1);
    QVERIFY2(std::abs(ToneWave::periods(whole) - (31 + 176)) <= 3, qPrintable(QString::number(ToneWave::periods(whole))));
}

// Speech queued behind the cue is made while the cue plays: after the cue, nothing but the voice's own leading
// silence comes before the first word.
void TestSoundBackend::speechQueuedBehindTheCueFollowsWithoutAGap()
{
    const std::string text = "this is a test";
    const std::vector<float> alone = synthesize(text, {"en-us", 160, 100});
    const Span own = audibleSpan(alone);
    const double leading = double(own.first) / 22050;
    const QString cue = tone(QStringLiteral("cue-70ms.wav"), 0.07, 440);
    const QString raw = m_dir.filePath(QStringLiteral("speech.raw"));
    int rate = 0, channels = 0;
    {
        DiskDriver disk(raw);
        AudioVoice voice;
        rate = voice.format().rate;
        channels = voice.format().channels;
        SdlSoundOutput sound(voice);
        EspeakSpeech speech(voice);
        speech.setVoice({QStringLiteral("en-us"), 160, 100});
        sound.playWave(cue, false);
        speech.speakAfter(QString::fromStdString(text));
        QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 5000);
    }
    const std::vector<float> heard = DiskDriver::left(raw, channels);
    const Span span = audibleSpan(heard);
    // The cue's last loud sample, then the first of the speech.
    const size_t cueEnd = span.first + size_t(0.07 * rate);
    const auto loud = [](float s) { return std::fabs(s) > 0.01f; };
    const size_t cueLast = size_t(std::find_if(heard.rend() - qsizetype(cueEnd), heard.rend(), loud).base() - heard.begin()) - 1;
    const size_t spoken = size_t(std::find_if(heard.begin() + qsizetype(cueEnd), heard.end(), loud) - heard.begin());
    const double gap = double(spoken - cueLast) / rate;
    QVERIFY2(gap <= leading + 0.002, qPrintable(QStringLiteral("%1 s after the cue, the voice's own lead %2 s")
                                                    .arg(gap)
                                                    .arg(leading)));
    QVERIFY(spoken < heard.size());
}

void TestSoundBackend::newSoundCutsOffTheOld()
{
    const QString longTone = tone(QStringLiteral("2s.wav"), 2.0);
    const QString shortTone = tone(QStringLiteral("300ms-880.wav"), 0.3, 880);
    AudioVoice voice;
    SdlSoundOutput sound(voice);
    Recorder recorder(voice);

    sound.playWave(longTone, false);
    QTest::qWait(200);
    recorder.take();
    sound.playWave(shortTone, false);
    QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 2000);
    const std::vector<float> second = recorder.take();
    QTest::qWait(300);
    // The long tone does not come back once the short one is over.
    QCOMPARE(peak(recorder.take()), 0.0f);
    // What played meanwhile was the short tone alone: 880 Hz for 0.3 s, plus at most a buffer of the old one.
    QVERIFY2(std::abs(ToneWave::periods(second) - 264) <= 12,
             qPrintable(QString::number(ToneWave::periods(second))));
}

void TestSoundBackend::loopingPlaysOnUntilStopped()
{
    const QString path = tone(QStringLiteral("100ms.wav"), 0.1);
    AudioVoice voice;
    SdlSoundOutput sound(voice);
    Recorder recorder(voice);
    sound.playWave(path, true);
    QTest::qWait(500);
    QVERIFY(voice.isPlaying());
    sound.stop();
    QVERIFY(!voice.isPlaying());
    const std::vector<float> heard = recorder.take();
    QVERIFY2(audibleSeconds(heard, voice.format().rate) > 0.35,
             qPrintable(QString::number(audibleSeconds(heard, voice.format().rate))));
}

void TestSoundBackend::speechIsAudibleAndPlausiblyLong()
{
    AudioVoice voice;
    EspeakSpeech speech(voice);
    Recorder recorder(voice);
    speech.speak(QStringLiteral("this is a test"));
    QVERIFY(voice.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 5000);
    const std::vector<float> heard = recorder.take();
    const double seconds = audibleSeconds(heard, voice.format().rate);
    // Four short words: about a second at a normal speaking rate.
    QVERIFY2(seconds > 0.5 && seconds < 2.5, qPrintable(QString::number(seconds)));
    QVERIFY2(peak(heard) > 0.1f, qPrintable(QString::number(peak(heard))));
}

void TestSoundBackend::waveCutsOffSpeech()
{
    const QString path = tone(QStringLiteral("200ms.wav"), 0.2);
    AudioVoice voice;
    EspeakSpeech speech(voice);
    SdlSoundOutput sound(voice);
    Recorder recorder(voice);
    speech.speak(QStringLiteral("This is a long sentence that would go on speaking for several seconds."));
    QTest::qWait(300);
    sound.playWave(path, false);
    QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 2000);
    recorder.take();
    QTest::qWait(300);
    QCOMPARE(peak(recorder.take()), 0.0f);
    // Speech after the cut-off starts afresh.
    speech.speak(QStringLiteral("again"));
    QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 5000);
    QVERIFY(peak(recorder.take()) > 0.1f);
}

void TestSoundBackend::stopSpeakingEndsSpeech()
{
    AudioVoice voice;
    EspeakSpeech speech(voice);
    SdlSoundOutput sound(voice);
    Recorder recorder(voice);
    speech.speak(QStringLiteral("This is a long sentence that would go on speaking for several seconds."));
    QTest::qWait(300);
    speech.stopSpeaking();
    QVERIFY(!voice.isPlaying());
    recorder.take();
    QTest::qWait(200);
    QCOMPARE(peak(recorder.take()), 0.0f);

    // Stopping speech leaves a wave alone.
    sound.playWave(tone(QStringLiteral("400ms.wav"), 0.4), false);
    speech.stopSpeaking();
    QVERIFY(voice.isPlaying());
}

void TestSoundBackend::rateAndVolumeShapeTheSpeech()
{
    const std::string text = "this is a test";
    const int rate = 22050;
    const std::vector<float> normal = synthesize(text, {"en-us", 160, 100});
    const std::vector<float> fast = synthesize(text, {"en-us", 320, 100});
    const std::vector<float> slow = synthesize(text, {"en-us", 80, 100});
    const std::vector<float> quiet = synthesize(text, {"en-us", 160, 50});
    const std::vector<float> loud = synthesize(text, {"en-us", 160, 200});
    const std::vector<float> mute = synthesize(text, {"en-us", 160, 0});
    const double seconds = audibleSeconds(normal, rate);
    QVERIFY2(seconds > 0.5 && seconds < 2.5, qPrintable(QString::number(seconds)));
    const double fastRatio = audibleSeconds(fast, rate) / seconds;
    const double slowRatio = audibleSeconds(slow, rate) / seconds;
    QVERIFY2(fastRatio > 0.4 && fastRatio < 0.75, qPrintable(QString::number(fastRatio)));
    QVERIFY2(slowRatio > 1.4 && slowRatio < 2.5, qPrintable(QString::number(slowRatio)));
    const double quietRatio = rms(quiet) / rms(normal);
    const double loudRatio = rms(loud) / rms(normal);
    QVERIFY2(quietRatio > 0.35 && quietRatio < 0.65, qPrintable(QString::number(quietRatio)));
    QVERIFY2(loudRatio > 1.6 && loudRatio < 2.4, qPrintable(QString::number(loudRatio)));
    QCOMPARE(peak(mute), 0.0f);
    QVERIFY(!mute.empty()); // silent, but as long as speech
}

void TestSoundBackend::unknownVoicesSpeakAsAmericanEnglish_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<bool>("asAmerican");
    QTest::newRow("a voice that is not installed") << "xx-nowhere" << true;
    QTest::newRow("an mbrola voice, which would start another program") << "mb-en1" << true;
    QTest::newRow("a variant of American English") << "en-us+f3" << false;
    QTest::newRow("German") << "de" << false;
    QTest::newRow("French") << "fr" << false;
    QTest::newRow("Spanish") << "es" << false;
    QTest::newRow("a language espeak-ng has no voice for") << "xx" << true;
    QTest::newRow("names are not case-sensitive") << "EN-US" << true;
}

void TestSoundBackend::unknownVoicesSpeakAsAmericanEnglish()
{
    QFETCH(QString, voice);
    QFETCH(bool, asAmerican);
    const std::string text = "this is a test";
    const std::vector<float> american = synthesize(text, {"en-us", 160, 100});
    const std::vector<float> spoken = synthesize(text, {voice.toStdString(), 160, 100});
    QVERIFY(peak(spoken) > 0.1f);
    // Synthesis varies a little from one run to the next; another voice differs by far more.
    const double length = double(spoken.size()) / double(american.size());
    const double loudness = rms(spoken) / rms(american);
    const bool same = std::abs(length - 1) < 0.01 && std::abs(loudness - 1) < 0.02;
    QCOMPARE(same, asAmerican);
}

void TestSoundBackend::installedVoicesAreListed()
{
    AudioVoice voice;
    EspeakSpeech speech(voice);
    const QList<VoiceInfo> voices = speech.voices();
    QVERIFY(isInstalledVoice(voices, QStringLiteral("en-us")));
    QVERIFY(isInstalledVoice(voices, QStringLiteral("en-gb+f3")));
    QVERIFY(isInstalledVoice(voices, QStringLiteral("gmw/en-US")));
    QVERIFY(!isInstalledVoice(voices, QStringLiteral("xx-nowhere")));
    const auto american = std::find_if(voices.begin(), voices.end(),
                                       [](const VoiceInfo& v) { return v.name == u"en-us"; });
    QVERIFY(american != voices.end());
    QCOMPARE(american->description, QStringLiteral("English (America)"));
}

void TestSoundBackend::chosenVoiceSpeaksUntilChangedAndATryLeavesIt()
{
    AudioVoice voice;
    EspeakSpeech speech(voice);
    Recorder recorder(voice);
    auto say = [&](auto&& speakIt) {
        recorder.take();
        speakIt();
        if (!QTest::qWaitFor([&] { return !voice.isPlaying(); }, 5000))
            return std::vector<float>{1.0f}; // never ended: fails either way
        return recorder.take();
    };
    speech.setVoice({QStringLiteral("en-us"), 450, 0});
    QCOMPARE(peak(say([&] { speech.speak(QStringLiteral("quiet")); })), 0.0f);
    QVERIFY(peak(say([&] { speech.speakWith(QStringLiteral("loud"), {QStringLiteral("en-us"), 450, 100}); })) >
            0.1f);
    QCOMPARE(peak(say([&] { speech.speak(QStringLiteral("quiet again")); })), 0.0f);
}

void TestSoundBackend::withoutAWorkingDriverFallsBackToSilence()
{
    const QByteArray saved = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "tilemate-no-such-driver");
    {
        AudioVoice voice;
        QCOMPARE(voice.driverName(), std::string("dummy"));
        SdlSoundOutput sound(voice);
        Recorder recorder(voice);
        sound.playWave(tone(QStringLiteral("100ms.wav"), 0.1), false);
        QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 2000);
        // Played through to the end on the silent driver.
        QVERIFY(std::abs(audibleSeconds(recorder.take(), voice.format().rate) - 0.1) < 0.01);
    }
    qputenv("SDL_AUDIODRIVER", saved);
}

// Set up later, as the program does so that its window shows first: no sound system is started until the
// first sound, which opens the device and is heard whole.
void TestSoundBackend::setUpLaterOpensTheDeviceForTheFirstSound()
{
    AudioVoice voice(SetUp::Later);
    SdlSoundOutput sound(voice);
    Recorder recorder(voice);
    QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    sound.playWave(tone(QStringLiteral("100ms.wav"), 0.1), false);
    QVERIFY(SDL_WasInit(SDL_INIT_AUDIO) != 0);
    QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 2000);
    QVERIFY(std::abs(audibleSeconds(recorder.take(), voice.format().rate) - 0.1) < 0.01);
}

QTEST_GUILESS_MAIN(TestSoundBackend)
#include "tst_soundbackend.moc"
