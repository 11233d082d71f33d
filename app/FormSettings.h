#pragma once

#include "document/UserSettings.h"

#include <QDialog>

class Clock;
class JoystickInput;
class MessageBoxes;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class SpeechSynth;
class SwitchTryArea;

// "Switch and Display Settings": one user's settings in plain words, grouped as Switch, Scanning, Run screen,
// Highlight and pictures, Voice and Starting. "Save" writes the settings file and hands the settings on; a
// file that cannot be written is told about and the window stays open with nothing lost. "Cancel" changes
// nothing.
class FormSettings : public QDialog {
    Q_OBJECT
public:
    // Where "Start this desktop file when I log in" keeps its choice; without an entry path the choice is
    // not offered.
    struct StartAtLogin {
        QString entryPath;
        QString executable; // what the entry starts
        QString folder;     // the desktop files offered
    };
    struct Services {
        SpeechSynth& speech;
        MessageBoxes& messages;
        const Clock& clock;
        StartAtLogin login;
        JoystickInput* joysticks = nullptr; // tried in "Try your switch" too
        // Why there is no way back from a started program here; empty where there is one.
        QString returnUnavailable;
        QString languageVoice = QStringLiteral("en-us"); // what "Follow the language" speaks with
    };
    // `replaced` names the values of the file that could not be used as they stood.
    FormSettings(const UserSettings& current, const QStringList& replaced, const QString& path,
                 const Services& services, QWidget* owner);

    // What the controls hold now.
    UserSettings chosen() const;

    QSpinBox* acceptanceBox() const { return m_acceptance; }
    QSpinBox* lockoutBox() const { return m_lockout; }
    QSpinBox* cycleLimitBox() const { return m_cycleLimit; }
    QCheckBox* rowsBox() const { return m_rows; }
    QCheckBox* firstPressBox() const { return m_firstPress; }
    QSpinBox* borderBox() const { return m_border; }
    QCheckBox* dimOthersBox() const { return m_dimOthers; }
    QCheckBox* fillTilesBox() const { return m_fillTiles; }
    QCheckBox* fullScreenBox() const { return m_fullScreen; }
    QCheckBox* lockBox() const { return m_lock; }
    QCheckBox* timingBarBox() const { return m_timingBar; }
    QCheckBox* flashBox() const { return m_flash; }
    QSpinBox* returnHoldBox() const { return m_returnHold; }
    QCheckBox* closeOnReturnBox() const { return m_closeOnReturn; }
    // Says why the two above are unavailable; hidden where they work.
    QLabel* returnNote() const { return m_returnNote; }
    // The language of the texts and the voice: its code as the item's data, empty to follow the desktop.
    QComboBox* languageBox() const { return m_language; }
    // The voice: its name as the item's data, empty to follow the language.
    QComboBox* voiceBox() const { return m_voice; }
    QSpinBox* rateBox() const { return m_rate; }
    QSpinBox* volumeBox() const { return m_volume; }
    QCheckBox* speakPromptsBox() const { return m_speakPrompts; }
    // The desktop file started at login: its full path as the item's data, empty for none.
    QComboBox* loginBox() const { return m_login; }
    QPushButton* testButton() const { return m_test; }
    QLabel* notes() const { return m_notes; }
    SwitchTryArea* tryArea() const { return m_try; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void saved(const UserSettings& settings);

private:
    void fitScreen();
    void fillLanguages(const QString& current);
    void fillVoices(const QString& current);
    void fillLoginChoices();
    bool saveLoginChoice();
    void save();

    QString m_path;
    Services m_services;
    QScrollArea* m_scroll;
    QSpinBox* m_acceptance;
    QSpinBox* m_lockout;
    QSpinBox* m_cycleLimit;
    QCheckBox* m_rows;
    QCheckBox* m_firstPress;
    SwitchTryArea* m_try;
    QSpinBox* m_border;
    QCheckBox* m_dimOthers;
    QCheckBox* m_fillTiles;
    QCheckBox* m_fullScreen;
    QCheckBox* m_lock;
    QCheckBox* m_timingBar;
    QCheckBox* m_flash;
    QSpinBox* m_returnHold;
    QCheckBox* m_closeOnReturn;
    QLabel* m_returnNote;
    QComboBox* m_language;
    QComboBox* m_voice;
    bool m_voicesListed = false;
    QSpinBox* m_rate;
    QSpinBox* m_volume;
    QCheckBox* m_speakPrompts;
    QPushButton* m_test;
    QComboBox* m_login;
    QString m_loginSaved; // the file the entry starts as it stands on disk
    QLabel* m_notes;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
