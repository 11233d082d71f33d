#include "app/InfoMenu.h"

#include "app/FormAbout.h"
#include "app/FormCredits.h"
#include "host/WindowStyle.h"
#include "platform/MessageBoxes.h"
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
    // Where no program opens web pages nothing would happen at all: the carer is told where the guide is.
    const QString guide = m_services.folder.file(QStringLiteral("user_guide.htm"));
    const Shell::Result result = m_services.shell->open(guide, QStringLiteral("open"));
    if (result.ok)
        return;
    QString text = QStringLiteral("The user guide could not be opened");
    if (!result.error.isEmpty())
        text += QStringLiteral(" (") + result.error + QLatin1Char(')');
    text += QStringLiteral(".\nIt is the file ") + guide + QStringLiteral("\nOpen it with a web browser to read it.");
    m_services.messages->inform(text);
}
