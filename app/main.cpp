#include "app/Form1.h"
#include "platform/AudioVoice.h"
#include "platform/Clock.h"
#include "platform/EspeakSpeech.h"
#include "platform/GioShell.h"
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"
#include "platform/SdlSoundOutput.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tilemate"));

    QtMessageBoxes messages;
    SteadyClock clock;
    GioShell shell;
    // One voice for wave files and speech; it outlives the window that plays through it.
    AudioVoice voice;
    SdlSoundOutput sound(voice);
    EspeakSpeech speech(voice);
    Services services;
    services.messages = &messages;
    services.folder = ProgramFolder::ofApplication();
    services.clock = &clock;
    services.shell = &shell;
    services.sound = &sound;
    services.speech = &speech;

    Form1 window(services);
    messages.setParent(&window);
    window.show();
    return app.exec();
}
