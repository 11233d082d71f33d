#pragma once

#include "platform/MessageBoxes.h"

class SpeechSynth;

// The message boxes of a run for someone who cannot read them: while `speakWhile` answers true, each box's
// text is read aloud, with how to close it, as the box appears. Questions are for the carer and only shown.
class SpokenMessages final : public MessageBoxes {
public:
    SpokenMessages(MessageBoxes& shown, SpeechSynth& speech) : m_shown(shown), m_speech(speech) {}
    void speakWhile(std::function<bool()> when) { m_when = std::move(when); }

    void inform(const QString& text, const QString& title = appTitle()) override;
    bool askYesNo(const QString& title, const QString& text) override { return m_shown.askYesNo(title, text); }
    void setSwitchAnswersWhile(std::function<bool()> active) override
    {
        m_shown.setSwitchAnswersWhile(std::move(active));
    }
    bool takeSwitchPress() override { return m_shown.takeSwitchPress(); }

private:
    MessageBoxes& m_shown;
    SpeechSynth& m_speech;
    std::function<bool()> m_when;
};
