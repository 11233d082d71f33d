#pragma once

#include "host/Services.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "platform/SoundOutput.h"
#include "platform/SpeechSynth.h"

#include <cstdio>

// Services that cost nothing, so a measurement sees only the run screen. A message would spoil a
// measurement, so it is printed.
struct BenchServices {
    struct Messages final : MessageBoxes {
        void inform(const QString& text, const QString&) override
        {
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        }
        bool askYesNo(const QString&, const QString&) override { return true; }
    } messages;
    struct Silence final : SoundOutput {
        void playWave(const QString&, bool) override {}
        void queueWave(const QString&) override {}
        void stop() override {}
    } sound;
    struct Mute final : SpeechSynth {
        void speak(const QString&) override {}
        void speakAfter(const QString&) override {}
        void stopSpeaking() override {}
        void setVoice(const VoiceChoice&) override {}
        void speakWith(const QString&, const VoiceChoice&) override {}
        QList<VoiceInfo> voices() const override { return {}; }
    } speech;
    struct Opener final : Shell {
        Result open(const QString&) override { return {true, {}}; }
    } shell;
    // Moves a second at each reading, so no input is ever dropped by the filter.
    struct SteppingClock final : Clock {
        TimePoint now() const override { return m_now += std::chrono::seconds(1); }
        mutable TimePoint m_now{};
    } clock;

    Services services(const QString& folder)
    {
        Services s;
        s.messages = &messages;
        s.folder = ProgramFolder(folder);
        s.clock = &clock;
        s.sound = &sound;
        s.speech = &speech;
        s.shell = &shell;
        return s;
    }
};
