/*
 * Builds wave files for tests and measures runs of samples. Tones are computed in memory and
 * encoded by libsndfile, while headers that make odd claims are put together byte by byte and the
 * file is then stretched to the length they declare. The two measures work on plain float samples,
 * so they need no file.
 */
#include "ToneWave.h"

#include <QFile>

#include <sndfile.h>

#include <cmath>
#include <numbers>

bool ToneWave::write(const QString& path, int format, int rate, int channels, double seconds, double frequency,
                     const char* title)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // Rounded to the nearest frame: 0.5 seconds at 11025 Hz is 5512.5, so 5513 frames are written.
    const auto frames = sf_count_t(std::lround(seconds * rate));
    std::vector<float> data(size_t(frames) * size_t(channels));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[size_t(i) * size_t(channels) + size_t(c)] =
                float(0.5 * std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    bool ok = sf_writef_float(file, data.data(), frames) == frames;
    // Set after the samples, the title goes in a LIST chunk at the end, as many recorders write it.
    if (title)
        ok = ok && sf_set_string(file, SF_STR_TITLE, title) == 0 && sf_set_string(file, SF_STR_ARTIST, "Tilemate") == 0;
    // The close comes first in the expression so that the file is closed even when an earlier step
    // failed.
    return sf_close(file) == 0 && ok;
}

double ToneWave::rms(const std::vector<float>& samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

int ToneWave::periods(const std::vector<float>& samples)
{
    int count = 0;
    bool high = false;
    for (float s : samples) {
        // Counts on the rise above 0.1 and rearms only below -0.1: the samples 0.2, 0.05, 0.2,
        // -0.2, 0.2 give 2.
        if (!high && s > 0.1f) {
            high = true;
            ++count;
        } else if (high && s < -0.1f) {
            high = false;
        }
    }
    return count;
}

QByteArray ToneWave::pcmHeader(quint32 rate, quint16 channels, quint32 dataBytes)
{
    QByteArray header;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            header.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](quint16 v) {
        header.append(char(v & 0xFF));
        header.append(char(v >> 8));
    };
    // Cut to 16 bits: 65535 channels give 131070, kept as 65534.
    const quint16 blockAlign = quint16(channels * 2u);
    header.append("RIFF");
    // The size counts what follows this field: 36 more header bytes, then the data.
    u32(36 + dataBytes);
    header.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(channels);
    u32(rate);
    u32(quint32(quint64(rate) * blockAlign));
    u16(blockAlign);
    u16(16);
    header.append("data");
    u32(dataBytes);
    return header;
}

bool ToneWave::writeHeaderOnly(const QString& path, quint32 rate, quint16 channels, quint32 dataBytes)
{
    const QByteArray header = pcmHeader(rate, channels, dataBytes);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(header) == header.size() &&
           file.resize(header.size() + qint64(dataBytes));
}
