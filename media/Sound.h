#pragma once

#include <QString>

class SoundOutput;
class MessageBoxes;

// The program's ways of playing a wave file. None of them waits for the sound.
class Sound {
public:
    enum class Loop { Once, Repeat };

    Sound(SoundOutput& output, MessageBoxes& messages) : m_output(output), m_messages(messages) {}

    // A cue that comes before something else (the entry's own sound or name, queued after it): whatever plays
    // stops, and the cue plays once. A missing or unplayable file is silent, without a word.
    void playCue(const QString& path);
    // Starts the sound and returns. A missing file is reported and nothing plays; the program carries on.
    void playWaveFile(const QString& path, Loop loop);
    // Plays the file once the cue (or whatever plays) has ended, from the very next sample.
    void queueWaveFile(const QString& path);

private:
    SoundOutput& m_output;
    MessageBoxes& m_messages;
};
