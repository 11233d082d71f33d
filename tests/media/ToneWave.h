#pragma once

#include <QString>
#include <vector>

// Wave fixtures written at run time with libsndfile, and simple measures of what came out of the voice.
namespace ToneWave {
// Writes a sine tone at half of full scale; format is a libsndfile major|subtype pair. False on failure.
bool write(const QString& path, int format, int rate, int channels, double seconds, double frequency);

// Root mean square of a run of samples.
double rms(const std::vector<float>& samples);
// Full periods of the signal, counted with hysteresis so that codec noise near zero does not count.
int periods(const std::vector<float>& samples);
} // namespace ToneWave
