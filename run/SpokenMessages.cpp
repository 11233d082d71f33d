#include "run/SpokenMessages.h"

#include "platform/SpeechSynth.h"
#include "run/RunPrompts.h"

void SpokenMessages::inform(const QString& text, const QString& title)
{
    if (m_when && m_when()) {
        m_speech.stopSpeaking();
        m_speech.speak(text + u' ' + RunPrompts::closeMessage());
    }
    m_shown.inform(text, title);
}
