#pragma once

#include "host/Services.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
class FormAbout;
class FormCredits;

// "About", "Show Credits" and "Show User Guide". Each window opens once: choosing it again centres the open
// window and brings it to the front; "Close" destroys it and the next choice makes it afresh.
class InfoMenu : public QObject {
    Q_OBJECT
public:
    InfoMenu(QWidget* owner, QAction* about, QAction* credits, QAction* userGuide, const Services& services);

    void openAbout();
    void openCredits();
    void openUserGuide();

private:
    QWidget* m_owner;
    Services m_services;
    QPointer<FormAbout> m_about;
    QPointer<FormCredits> m_credits;
};
