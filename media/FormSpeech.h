#pragma once

#include "platform/ProgramFolder.h"

#include <QWidget>

class QPushButton;
class MessageBoxes;
class Shell;

// "Install Synthesized Speech": explains the two installation steps and starts each installer.
class FormSpeech : public QWidget {
    Q_OBJECT
public:
    FormSpeech(Shell& shell, MessageBoxes& messages, ProgramFolder folder, QWidget* owner);

    QPushButton* spchapiButton() const { return m_spchapi; }
    QPushButton* tvEnuaButton() const { return m_tvEnua; }
    QPushButton* closeButton() const { return m_close; }

private:
    // Starts an installer from the program's folder; the user is told when it cannot be started.
    void runInstaller(const QString& fileName, const QString& failureText);

    Shell& m_shell;
    MessageBoxes& m_messages;
    ProgramFolder m_folder;
    QPushButton* m_spchapi = nullptr;
    QPushButton* m_tvEnua = nullptr;
    QPushButton* m_close = nullptr;
};
