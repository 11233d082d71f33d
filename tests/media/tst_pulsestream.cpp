// The voice on a real sound server (PulseAudio with a null sink, started for the test, whose monitor is
// recorded): sounds are heard through it, and with nothing to play the stream rests (corked, so the server does
// nothing for it) until the next sound wakes it.
#include "ToneWave.h"
#include "platform/AudioVoice.h"
#include "platform/PulseStream.h"
#include "platform/SdlSoundOutput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/simple.h>
#include <sndfile.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>

namespace {
// What the null sink plays, as its monitor hands it on.
class MonitorRecorder {
public:
    bool start()
    {
        const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32LE, 44100, 1};
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.fragsize = 256 * sizeof(float);
        m_stream = pa_simple_new(nullptr, "tst_pulsestream", PA_STREAM_RECORD, "test.monitor", "monitor", &sampleFormat,
                                 nullptr, &attr, nullptr);
        if (!m_stream)
            return false;
        m_thread = std::thread([this] {
            float buffer[256];
            while (!m_quit && pa_simple_read(m_stream, buffer, sizeof buffer, nullptr) >= 0) {
                std::lock_guard lock(m_mutex);
                for (float s : buffer)
                    m_loud += std::fabs(s) > 0.01f ? 1 : 0;
            }
        });
        return true;
    }
    ~MonitorRecorder()
    {
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(m_stream);
    }
    // Loud samples heard since the last call.
    int takeLoud()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_loud, 0);
    }

private:
    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    std::mutex m_mutex;
    int m_loud = 0;
};

// Whether the server says the one playback stream is corked.
QString corked()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished(5000);
    const QString out = QString::fromLocal8Bit(pactl.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("Corked: "));
    return at < 0 ? QString() : out.mid(at + 8, 3).trimmed();
}
} // namespace

class TestPulseStream : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void soundsAreHeardAndTheStreamRestsBetweenThem();

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};

void TestPulseStream::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The voice talks to the server only where no other SDL driver is chosen, as on a desktop.
    qunsetenv("SDL_AUDIODRIVER");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QVERIFY(!runtime.isEmpty());
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                    QStringLiteral("module-null-sink sink_name=test rate=44100"), QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix")});
    QVERIFY2(m_server.waitForStarted(), "pulseaudio is installed by scripts/install-deps");
    const QString socket = runtime + QStringLiteral("/pulse/native");
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000));
    qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(socket));
}

void TestPulseStream::cleanupTestCase()
{
    m_server.terminate();
    m_server.waitForFinished(5000);
}

void TestPulseStream::soundsAreHeardAndTheStreamRestsBetweenThem()
{
    const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(ToneWave::write(tone, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.2, 440));
    MonitorRecorder monitor;
    QVERIFY(monitor.start());
    AudioVoice voice;
    QCOMPARE(voice.driverName(), std::string("pulseaudio"));
    SdlSoundOutput sound(voice);

    sound.playWave(tone, false);
    QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 3000);
    QCOMPARE(corked(), QStringLiteral("no"));
    int heardFirst = 0;
    QTRY_VERIFY_WITH_TIMEOUT((heardFirst += monitor.takeLoud()) > 0, 2000);
    // A fifth of a second of tone, at 44100 Hz: most of its samples are loud.
    QTest::qWait(300);
    monitor.takeLoud();

    // With nothing to play for a while, the stream rests and nothing more is heard.
    QTRY_COMPARE_WITH_TIMEOUT(corked(), QStringLiteral("yes"), PulseStream::IdleMs + 2000);
    QTest::qWait(200);
    QCOMPARE(monitor.takeLoud(), 0);

    // The next sound wakes it and is heard whole.
    sound.playWave(tone, false);
    QCOMPARE(corked(), QStringLiteral("no"));
    QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 3000);
    QTest::qWait(300);
    const int loud = monitor.takeLoud();
    QVERIFY2(loud > 44100 * 0.2 * 0.8, qPrintable(QString::number(loud)));
}

QTEST_GUILESS_MAIN(TestPulseStream)
#include "tst_pulsestream.moc"
