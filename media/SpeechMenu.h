#pragma once

#include "host/Services.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
class FormSpeech;
class FormTestSpeech;

// The Speech menu of the main window: each item opens its window, or centres and raises the one already open.
// A window is destroyed when it is closed, and the next choice makes it afresh.
class SpeechMenu : public QObject {
    Q_OBJECT
public:
    SpeechMenu(QWidget* owner, QAction* testSynth, QAction* instSpeech, const Services& services);

    void openTestSpeech();
    void openInstallSpeech();
    FormTestSpeech* testSpeechWindow() const;
    FormSpeech* installSpeechWindow() const;

private:
    QWidget* m_owner;
    Services m_services;
    QPointer<FormTestSpeech> m_testSpeech;
    QPointer<FormSpeech> m_installSpeech;
};
