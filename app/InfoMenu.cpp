#include "app/InfoMenu.h"

#include "app/FormAbout.h"
#include "app/FormCredits.h"
#include "host/WindowStyle.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"

#include <QAction>
#include <QFileInfo>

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
    // The guide in the language of the menus, where there is one.
    QString guide = m_services.folder.file(QStringLiteral("user_guide.htm"));
    const QString own = m_services.folder.file(QStringLiteral("user_guide.%1.htm").arg(m_services.language));
    if (m_services.language != u"en" && QFileInfo(own).isFile())
        guide = own;
    const Shell::Result result = m_services.shell->open(guide);
    if (result.ok)
        return;
    if (result.error.isEmpty()) {
        //: %1 is the user guide's path
        m_services.messages->inform(tr("The user guide could not be opened.\nIt is the file %1\n"
                                       "Open it with a web browser to read it.")
                                        .arg(guide));
        return;
    }
    //: %1 says why the guide could not be opened, %2 is its path
    m_services.messages->inform(tr("The user guide could not be opened (%1).\nIt is the file %2\n"
                                   "Open it with a web browser to read it.")
                                    .arg(result.error, guide));
}
