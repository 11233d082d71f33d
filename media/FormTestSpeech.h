#pragma once

#include <QWidget>

class QPushButton;
class SpeechSynth;

// "Test Synthesized Speech": says "this is a test" so the user can hear whether speech works.
class FormTestSpeech : public QWidget {
    Q_OBJECT
public:
    FormTestSpeech(SpeechSynth& speech, QWidget* owner);

    QPushButton* testButton() const { return m_test; }
    QPushButton* closeButton() const { return m_close; }

private:
    SpeechSynth& m_speech;
    QPushButton* m_test = nullptr;
    QPushButton* m_close = nullptr;
};
