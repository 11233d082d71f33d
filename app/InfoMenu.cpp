#include "app/InfoMenu.h"

#include "app/FormAbout.h"
#include "app/FormCredits.h"
#include "host/WindowStyle.h"
#include "platform/Shell.h"

#include <QAction>

InfoMenu::InfoMenu(QWidget* owner, QAction* about, QAction* credits, QAction* userGuide,
                   const Services& services)
    : QObject(owner), m_owner(owner), m_services(services)
{
    connect(about, &QAction::triggered, this, &InfoMenu::openAbout);
    connect(credits, &QAction::triggered, this, &InfoMenu::openCredits);
    connect(userGuide, &QAction::triggered, this, &InfoMenu::openUserGuide);
}

void InfoMenu::openAbout()
{
    if (!m_about)
        m_about = new FormAbout(m_owner);
    WindowStyle::showCentred(m_about);
}

void InfoMenu::openCredits()
{
    if (!m_credits)
        m_credits = new FormCredits(m_owner);
    WindowStyle::showCentred(m_credits);
}

void InfoMenu::openUserGuide()
{
    // The browser says what went wrong, if anything; a box of ours on top would only be one more to close.
    m_services.shell->open(m_services.folder.file(QStringLiteral("user_guide.htm")), QStringLiteral("open"));
}
