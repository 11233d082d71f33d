#include "run/SpokenMessages.h"

#include "platform/SpeechSynth.h"
#include "run/RunPrompts.h"

SpokenMessages::SpokenMessages(MessageBoxes& shown, SpeechSynth& speech) : m_shown(shown), m_speech(speech)
{
    setSwitchBoxHandlers({}, {});
}

void SpokenMessages::setSwitchBoxHandlers(std::function<void(const QString& text)> shown,
                                          std::function<void()> closed)
{
    // Read as each box comes up, not as it is asked for: a box waiting its turn would cut off the one before.
    m_shown.setSwitchBoxHandlers(
        [this, shown = std::move(shown)](const QString& text) {
            if (m_when && m_when()) {
                m_speech.stopSpeaking();
                m_speech.speak(text + u' ' + RunPrompts::closeMessage());
            }
            if (shown)
                shown(text);
        },
        std::move(closed));
}
