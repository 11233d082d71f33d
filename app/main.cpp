#include "app/Form1.h"
#include "platform/Clock.h"
#include "platform/GioShell.h"
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tilemate"));

    QtMessageBoxes messages;
    SteadyClock clock;
    GioShell shell;
    Services services;
    services.messages = &messages;
    services.folder = ProgramFolder::ofApplication();
    services.clock = &clock;
    services.shell = &shell;

    Form1 window(services);
    messages.setParent(&window);
    window.show();
    return app.exec();
}
