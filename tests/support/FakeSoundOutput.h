/*
 * Writes each sound request as a line in the call log it is given and plays nothing.
 */
#pragma once

#include "CallLog.h"
#include "platform/SoundOutput.h"

// Records what would be heard.
class FakeSoundOutput final : public SoundOutput {
public:
    explicit FakeSoundOutput(CallLog* log) : m_log(log) {}
    void playWave(const QString& path, bool loop) override
    {
        // A looped a.wav logs as sound.play.loop a.wav, a single one as sound.play a.wav.
        m_log->add(QStringLiteral("sound.play%1 %2").arg(loop ? QStringLiteral(".loop") : QString(), path));
    }
    void queueWave(const QString& path) override { m_log->add(QStringLiteral("sound.queue ") + path); }
    void stop() override { m_log->add(QStringLiteral("sound.stop")); }

private:
    CallLog* m_log;
};
