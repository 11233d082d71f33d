#pragma once

#include <QString>

// The one voice that plays wave files and speech: starting a sound cuts off the one still playing, and the
// one waiting its turn. A file that cannot be played is silent; nothing here ever reports an error to the user.
// Nothing here waits for a sound: every call returns at once.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void playWave(const QString& path, bool loop) = 0;
    // Plays the file once the sound playing now has ended, from the very next sample; at once when nothing
    // plays. Only one sound waits its turn: queueing another replaces it.
    virtual void queueWave(const QString& path) = 0;
    virtual void stop() = 0;
};
