#pragma once

#include "platform/VoiceChoice.h"

#include <QString>

#include <functional>

// Text to speech. speak() returns at once and never blocks the window's thread.
class SpeechSynth {
public:
    virtual ~SpeechSynth() = default;
    virtual void speak(const QString& text) = 0;
    // The text is synthesised from now on and spoken once the sound playing now has ended, from the very next
    // sample, as a wave file queued on the voice would be; at once when nothing plays.
    virtual void speakAfter(const QString& text) = 0;
    // Ends speech still in progress.
    virtual void stopSpeaking() = 0;

    // The voice, rate and volume of everything spoken from now on. A voice that is not installed speaks as
    // "en-us", without a word about it: that is for the settings window to say.
    virtual void setVoice(const VoiceChoice& choice) = 0;
    // Speaks once with another voice, to try it out; the voice set above stays.
    virtual void speakWith(const QString& text, const VoiceChoice& choice) = 0;
    // The installed voices; empty when there is no speech engine, or while it is still starting.
    virtual QList<VoiceInfo> voices() const = 0;
    // Calls `known` (on this thread) once voices() says what is installed: at once when it does already.
    virtual void whenVoicesKnown(std::function<void()> known) { known(); }
};
