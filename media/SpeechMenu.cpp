/*
 * Connects the two Speech actions to their windows, creating each window on demand as a child of
 * the owner and showing it centred.
 */
#include "media/SpeechMenu.h"

#include "media/FormSpeech.h"
#include "media/FormTestSpeech.h"
#include "host/WindowStyle.h"

#include <QAction>

SpeechMenu::SpeechMenu(QWidget* owner, QAction* testSynth, QAction* instSpeech, const Services& services)
    : QObject(owner), m_owner(owner), m_services(services)
{
    connect(testSynth, &QAction::triggered, this, &SpeechMenu::openTestSpeech);
    connect(instSpeech, &QAction::triggered, this, &SpeechMenu::openInstallSpeech);
}

void SpeechMenu::openTestSpeech()
{
    // The QPointer turns null when a closed window is destroyed, so this holds on first use and
    // after a close; a plain pointer would dangle.
    if (!m_testSpeech)
        m_testSpeech = new FormTestSpeech(*m_services.speech, m_owner);
    WindowStyle::showCentred(m_testSpeech);
}

void SpeechMenu::openInstallSpeech()
{
    if (!m_installSpeech)
        m_installSpeech = new FormSpeech(*m_services.shell, *m_services.messages, m_services.folder, m_owner);
    WindowStyle::showCentred(m_installSpeech);
}

FormTestSpeech* SpeechMenu::testSpeechWindow() const
{
    // Null while no such window exists.
    return m_testSpeech;
}

FormSpeech* SpeechMenu::installSpeechWindow() const
{
    return m_installSpeech;
}
