#pragma once

#include "platform/MessageBoxes.h"

class SpeechSynth;

// The message boxes of a run for someone who cannot read them: while `speakWhile` answers true, each box's
// text is read aloud, with how to close it, as the box comes up. Questions are for the carer and only shown.
class SpokenMessages final : public MessageBoxes {
public:
    SpokenMessages(MessageBoxes& shown, SpeechSynth& speech);
    void speakWhile(std::function<bool()> when) { m_when = std::move(when); }

    void inform(const QString& text, const QString& title = appTitle()) override { m_shown.inform(text, title); }
    bool askYesNo(const QString& title, const QString& text) override { return m_shown.askYesNo(title, text); }
    void setSwitchAnswersWhile(std::function<bool()> active) override
    {
        m_shown.setSwitchAnswersWhile(std::move(active));
    }
    bool takeSwitchPress() override { return m_shown.takeSwitchPress(); }
    bool isShowing() const override { return m_shown.isShowing(); }
    void setSwitchBoxHandlers(std::function<void(const QString& text)> shown, std::function<void()> closed) override;
    void dropWaiting() override { m_shown.dropWaiting(); }

private:
    MessageBoxes& m_shown;
    SpeechSynth& m_speech;
    std::function<bool()> m_when;
};
