#pragma once

#include <QString>

// The one voice that plays wave files and speech: starting a sound cuts off the one still playing.
// A file that cannot be played is silent; nothing here ever reports an error to the user.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the file and returns at once.
    virtual void playWave(const QString& path, bool loop) = 0;
    // Plays the file to its end before returning; handles no input meanwhile.
    virtual void playWaveToEnd(const QString& path) = 0;
    virtual void stop() = 0;
};
