#pragma once

#include <QString>

class SoundOutput;
class MessageBoxes;

// The program's two ways of playing a wave file. The loop word is "LOOP" (exactly) or anything else for once.
class Sound {
public:
    Sound(SoundOutput& output, MessageBoxes& messages) : m_output(output), m_messages(messages) {}

    // Plays to the end before returning; a missing or unplayable file is silent and returns at once.
    // A looping sound that the caller waited for would never end, so "LOOP" plays once here too.
    void playWaveAndWait(const QString& path, const QString& loopWord);
    // Starts the sound and returns. A missing file is reported and nothing plays; the program carries on.
    void playWaveFile(const QString& path, const QString& loopWord);

private:
    SoundOutput& m_output;
    MessageBoxes& m_messages;
};
