#include "app/Form1.h"
#include "document/UserSettings.h"
#include "editor/SampleDesktop.h"
#include "platform/AudioVoice.h"
#include "platform/Clock.h"
#include "platform/EspeakSpeech.h"
#include "platform/GioAppCatalog.h"
#include "platform/GioShell.h"
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"
#include "platform/SdlSoundOutput.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tilemate"));
    QApplication::setApplicationVersion(QStringLiteral(TILEMATE_VERSION));
    // Ties the window to its launcher, so the desktop shows the launcher's name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tilemate.Tilemate"));

    QtMessageBoxes messages;
    SteadyClock clock;
    GioShell shell;
    GioAppCatalog apps;
    // One voice for wave files and speech; it outlives the window that plays through it.
    AudioVoice voice;
    SdlSoundOutput sound(voice);
    EspeakSpeech speech(voice);
    Services services;
    services.messages = &messages;
    const ProgramFolder::Choice folder = ProgramFolder::ofApplication();
    services.folder = folder.folder;
    QApplication::setWindowIcon(QIcon(folder.folder.file(QStringLiteral("tilemate.png"))));
    // A new user meets a desktop to try instead of an empty list.
    if (folder.firstStart)
        writeSampleDesktop(folder.folder.path(), apps.installedApps());
    services.clock = &clock;
    services.shell = &shell;
    services.apps = &apps;
    services.sound = &sound;
    services.speech = &speech;
    services.settingsFile = defaultUserSettingsPath();

    Form1 window(services);
    messages.setParent(&window);
    window.show();
    if (!folder.problem.isEmpty())
        QTimer::singleShot(0, &window, [&] { messages.inform(folder.problem, MessageBoxes::appTitle()); });
    return app.exec();
}
