#pragma once

#include "CallLog.h"
#include "platform/SpeechSynth.h"

class FakeSpeechSynth final : public SpeechSynth {
public:
    explicit FakeSpeechSynth(CallLog* log) : m_log(log) {}
    void speak(const QString& text) override { m_log->add(QStringLiteral("speech.speak ") + text); }
    void stopSpeaking() override { m_log->add(QStringLiteral("speech.stop")); }

private:
    CallLog* m_log;
};
