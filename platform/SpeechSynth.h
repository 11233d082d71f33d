#pragma once

#include <QString>

// Text to speech. speak() returns at once and never blocks the window's thread.
class SpeechSynth {
public:
    virtual ~SpeechSynth() = default;
    virtual void speak(const QString& text) = 0;
    // Ends speech still in progress.
    virtual void stopSpeaking() = 0;
};
