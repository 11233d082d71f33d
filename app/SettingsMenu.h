#pragma once

#include "app/FormSettings.h"
#include "host/Services.h"
#include "document/UserSettings.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// The Settings menu and the one user's settings behind it: read from the settings file at start-up, shown
// in one "Switch and Display Settings" window at a time, and handed on whenever "Save" has written them.
// The voice goes straight to the speech service; everything else to whoever listens to changed().
class SettingsMenu : public QObject {
    Q_OBJECT
public:
    SettingsMenu(QWidget* owner, QAction* item, const Services& services);

    const UserSettings& settings() const { return m_settings; }
    void openSettings();
    FormSettings* settingsWindow() const { return m_window; }

signals:
    void changed(const UserSettings& settings);

private:
    void apply(const UserSettings& settings);
    QString returnUnavailable() const;

    QWidget* m_owner;
    Services m_services;
    UserSettings m_settings;
    QStringList m_replaced;
    QString m_fileProblem; // why the settings file could not be read, until it is saved
    QPointer<FormSettings> m_window;
};
