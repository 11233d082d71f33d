#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

// Wave fixtures written at run time with libsndfile, and simple measures of what came out of the voice.
namespace ToneWave {
// Writes a sine tone at half of full scale; format is a libsndfile major|subtype pair. A title is written as
// the file's name and maker. False on failure.
bool write(const QString& path, int format, int rate, int channels, double seconds, double frequency,
           const char* title = nullptr);

// Root mean square of a run of samples.
double rms(const std::vector<float>& samples);
// Full periods of the signal, counted with hysteresis so that codec noise near zero does not count.
int periods(const std::vector<float>& samples);
} // namespace ToneWave

namespace ToneWave {
// A 16-bit PCM wave header made by hand, so that it can say what no real file says (a rate of 1 Hz, 65535
// channels); dataBytes of samples are to follow it.
QByteArray pcmHeader(quint32 rate, quint16 channels, quint32 dataBytes);
// That header followed by dataBytes of silence. The silence is a hole in the file: an hour costs no disk.
bool writeHeaderOnly(const QString& path, quint32 rate, quint16 channels, quint32 dataBytes);
} // namespace ToneWave
