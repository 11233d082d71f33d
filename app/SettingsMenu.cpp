/*
 * Keeps one copy of the user's settings, filled from the settings file on construction and
 * replaced when the settings window reports a save. Opening passes that copy to the window, and
 * saving brings the new values back through apply(), which updates the copy, the voice and then
 * the listeners. Problems met while reading are held until the window is opened.
 */
#include "app/SettingsMenu.h"

#include "app/FormSettings.h"
#include "platform/MessageBoxes.h"
#include "platform/SpeechSynth.h"
#include "platform/SwitchWatch.h"
#include "platform/WindowControl.h"

#include <QAction>
#include <QCoreApplication>

SettingsMenu::SettingsMenu(QWidget* owner, QAction* item, const Services& services)
    : QObject(owner), m_owner(owner), m_services(services)
{
    const UserSettingsRead read = readUserSettings(m_services.settingsFile);
    m_settings = read.settings;
    m_replaced = read.replaced;
    m_fileProblem = read.problem;
    // The speech service starts in en-us at the default rate and volume; only another voice needs telling.
    const VoiceChoice voice = spokenIn(m_settings.speech, m_services.languageVoice);
    if (!(voice == VoiceChoice{QStringLiteral("en-us")}))
        m_services.speech->setVoice(voice);
    connect(item, &QAction::triggered, this, &SettingsMenu::openSettings);
}

// Gives the first reason found, the switch watch's before the window control's; empty when neither
// has one.
QString SettingsMenu::returnUnavailable() const
{
    if (!m_services.switchWatch || !m_services.windows)
        return tr("Coming back from a program needs an X11 session; this one cannot watch the switch while "
                  "another program is in front.");
    const QString watch = m_services.switchWatch->unavailableReason();
    return watch.isEmpty() ? m_services.windows->unavailableReason() : watch;
}

void SettingsMenu::openSettings()
{
    // The QPointer turns null once the window is destroyed, so the next opening builds a new one
    // from the current m_settings.
    if (!m_window) {
        m_window = new FormSettings(m_settings, m_replaced, m_services.settingsFile,
                                    {*m_services.speech, *m_services.messages, *m_services.clock,
                                     {m_services.loginEntry, QCoreApplication::applicationFilePath(),
                                      m_services.folder.path()},
                                     m_services.joysticks, returnUnavailable(), m_services.languageVoice},
                                    m_owner);
        connect(m_window, &FormSettings::saved, this, &SettingsMenu::apply);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // Told where the settings are dealt with, not over a run at start-up.
    if (!m_fileProblem.isEmpty())
        m_services.messages->inform(m_fileProblem);
}

void SettingsMenu::apply(const UserSettings& settings)
{
    m_settings = settings;
    m_replaced.clear(); // the file now holds what the window showed
    m_fileProblem.clear();
    // Told even for en-us, unlike at start-up, because the service may still be using another
    // voice.
    m_services.speech->setVoice(spokenIn(settings.speech, m_services.languageVoice));
    // Comes last, so a listener that calls settings() already gets the new values.
    emit changed(settings);
}
