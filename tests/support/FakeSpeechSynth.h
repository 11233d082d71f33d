/*
 * Writes each speech request as a line in the call log it is given and speaks nothing. Voice
 * choices go through one formatter, so setting a voice and speaking with one log the same choice
 * in the same words.
 */
#pragma once

#include "CallLog.h"
#include "platform/SpeechSynth.h"

class FakeSpeechSynth final : public SpeechSynth {
public:
    explicit FakeSpeechSynth(CallLog* log) : m_log(log) {}
    void speak(const QString& text) override { m_log->add(QStringLiteral("speech.speak ") + text); }
    void speakAfter(const QString& text) override { m_log->add(QStringLiteral("speech.after ") + text); }
    void stopSpeaking() override { m_log->add(QStringLiteral("speech.stop")); }
    void setVoice(const VoiceChoice& choice) override
    {
        m_log->add(QStringLiteral("speech.voice ") + describe(choice));
    }
    void speakWith(const QString& text, const VoiceChoice& choice) override
    {
        /* Both places are filled in one pass, so a %1 inside the spoken text stays as it is. */
        m_log->add(QStringLiteral("speech.speak [%1] %2").arg(describe(choice), text));
    }
    QList<VoiceInfo> voices() const override { return installed; }

    static QString describe(const VoiceChoice& c)
    {
        return QStringLiteral("%1 %2 %3").arg(c.voice).arg(c.rateWpm).arg(c.volume);
    }

    /* Public, so a test can put its own list in place before voices() is asked. */
    QList<VoiceInfo> installed{{QStringLiteral("de"), QStringLiteral("German"), {}},
                               {QStringLiteral("en-gb"), QStringLiteral("English (Great Britain)"), {}},
                               {QStringLiteral("en-us"), QStringLiteral("English (America)"), {}}};

private:
    CallLog* m_log;
};
