#pragma once

#include <QObject>

#include <array>

struct AppState;
struct EditorDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

// The editor's three settings panels: scan settings with the key emulations on it, and other options.
// The EditorDocument is the one copy of the choices: every option and slider writes into it the moment
// it changes, and refreshFromDocument makes the controls show it again after a new or opened desktop.
// The caption size is the exception the editor keeps in AppState.
class SettingsPanels : public QObject {
    Q_OBJECT
public:
    SettingsPanels(QWidget* frameAdmin, EditorDocument& doc, AppState& state);

    void showScanSettings();
    void showOtherOptions();
    void refreshFromDocument();

    QGroupBox* frameSetScan() const { return m_frameSetScan; }
    QGroupBox* frameKeys() const { return m_frameKeys; }
    QGroupBox* frameOther() const { return m_frameOther; }

    QRadioButton* scanTypeOption(int scanType) const; // 1 to 4
    QRadioButton* keyOption(int row) const;           // 0 to 45; the letters are never shown
    QRadioButton* scanColorOption(int index) const;
    QRadioButton* speechOption(int index) const;
    QSlider* sliderTime() const { return m_sliderTime; }
    QSlider* sliderStep() const { return m_sliderStep; }
    QSlider* sliderTextSize() const { return m_sliderTextSize; }
    QLabel* labelTextSample() const { return m_labelTextSample; }
    QPushButton* emulateButton() const { return m_commandEmulate; }
    QPushButton* scanDoneButton() const { return m_command8; }
    QPushButton* keyDoneButton() const { return m_command8KeyDone; }
    QPushButton* otherDoneButton() const { return m_cmdOtherDone; }

private:
    void buildScanSettings();
    void buildKeys();
    void buildOther();
    void setCaptionTextSize(int points);
    void changed(qint16& setting, int value);

    QWidget* m_frameAdmin;
    EditorDocument& m_doc;
    AppState& m_state;

    QGroupBox* m_frameSetScan = nullptr;
    QGroupBox* m_frameKeys = nullptr;
    QGroupBox* m_frameOther = nullptr;
    QButtonGroup* m_scanTypes = nullptr;
    QButtonGroup* m_keys = nullptr;
    QButtonGroup* m_scanColors = nullptr;
    QButtonGroup* m_speech = nullptr;
    QSlider* m_sliderTime = nullptr;
    QSlider* m_sliderStep = nullptr;
    QSlider* m_sliderTextSize = nullptr;
    QLabel* m_labelTextSample = nullptr;
    QLabel* m_timeValue = nullptr; // the sliders' values in words
    QLabel* m_stepValue = nullptr;
    QLabel* m_sizeValue = nullptr;
    QPushButton* m_commandEmulate = nullptr;
    QPushButton* m_command8 = nullptr;
    QPushButton* m_command8KeyDone = nullptr;
    QPushButton* m_cmdOtherDone = nullptr;
};
