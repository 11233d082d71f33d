#pragma once

#include <QObject>

class QGroupBox;
class QPushButton;
class QWidget;

// The three fixed help texts that the Help buttons of an entry page open over the editor panel.
// They are the same for every page; opening or closing one changes nothing else.
class HelpPanels : public QObject {
    Q_OBJECT
public:
    explicit HelpPanels(QWidget* frameAdmin);

    void showShortcutHelp(); // "Shortcut to Launch" section
    void showGraphicHelp();  // "Add a Graphic" section
    void showSpeechHelp();   // "Auditory Scanning" section

    QGroupBox* frShortcutHelp() const { return m_shortcut; }
    QGroupBox* frGraphicHelp() const { return m_graphic; }
    QGroupBox* frWaveHelp() const { return m_wave; }
    QPushButton* shortcutCloseButton() const { return m_shortcutClose; }
    QPushButton* graphicCloseButton() const { return m_graphicClose; }
    QPushButton* waveCloseButton() const { return m_waveClose; }

private:
    void open(QGroupBox* panel, QPushButton* close);

    QWidget* m_frameAdmin;
    QGroupBox* m_shortcut = nullptr;
    QGroupBox* m_graphic = nullptr;
    QGroupBox* m_wave = nullptr;
    QPushButton* m_shortcutClose = nullptr;
    QPushButton* m_graphicClose = nullptr;
    QPushButton* m_waveClose = nullptr;
};
