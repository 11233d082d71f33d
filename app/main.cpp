#include "app/CommandLine.h"
#include "app/FirstPaint.h"
#include "app/Form1.h"
#include "app/LazyMedia.h"
#include "document/UserSettings.h"
#include "editor/PastePanel.h"
#include "editor/SampleDesktop.h"
#include "platform/Clock.h"
#include "platform/GioAppCatalog.h"
#include "platform/GioShell.h"
#include "platform/GioTrash.h"
#include "platform/Language.h"
#include "platform/LoginStart.h"
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"
#ifndef Q_OS_WIN
#include "platform/XcbKeyboardGrab.h"
#include "platform/XcbSwitchWatch.h"
#include "platform/XcbWindowControl.h"
#endif
#include "run/RunMode.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <cstring>

namespace {
// In the language of the desktop or of the user's settings, before any text is made.
Language::Choice installLanguage(QCoreApplication& app)
{
    const Language::Choice language =
        Language::ofDesktop(readUserSettings(defaultUserSettingsPath()).settings.language);
    Language::installTranslations(app, language.texts, {ProgramFolder::translationsOfApplication()});
    return language;
}

// Beside the executable in a build or a portable folder, else where the package installs it.
QStringList mediaModules()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir + QStringLiteral("/tilemate-media"),
            QDir::cleanPath(dir + QStringLiteral("/" TILEMATE_INSTALLED_MODULES "/tilemate-media"))};
}

void print(const CommandLine& command)
{
    std::fputs(command.out.toLocal8Bit().constData(), stdout);
    std::fputs(command.err.toLocal8Bit().constData(), stderr);
}

// --help and --version are answered before anything talks to a window system, so they work over ssh and in
// scripts; only a core application is made for the parser.
bool answeredWithoutWindows(int argc, char* argv[])
{
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-v", "--version"})
            asked = asked || std::strcmp(argv[i], option) == 0;
    if (!asked)
        return false;
    int count = argc;
    QCoreApplication core(count, argv);
    installLanguage(core);
    const CommandLine command = parseCommandLine(QCoreApplication::arguments());
    if (!command.finished || command.exitCode != 0)
        return false; // a mistake is told once Qt has taken its own options out
    print(command);
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Tilemate"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TILEMATE_VERSION));
    if (answeredWithoutWindows(argc, argv))
        return 0;
    QApplication app(argc, argv);
    // Before the first window and the first message, so every text comes in the user's language.
    const Language::Choice language = installLanguage(app);
    // Qt has taken its own options (-platform, -display ...) out of the arguments by now.
    const CommandLine command = parseCommandLine(QCoreApplication::arguments());
    if (command.finished) {
        print(command);
        return command.exitCode;
    }
    // Sound, speech and controllers outlive the window that uses them. Their module is loaded, the sound device
    // opened and the speech engine started off the window's thread: from the start for a run, whose first sound
    // is wanted at once, and otherwise once the window is on the screen, so loading them never slows it.
    LazyMedia media(mediaModules());
    if (!command.runFile.isEmpty())
        media.startLoading();
    PastePanel::allowPastedPictureSizes();
    // Ties the window to its launcher, so the desktop shows the launcher's name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tilemate.Tilemate"));

    QtMessageBoxes messages;
    SteadyClock clock;
    GioShell shell;
    GioTrash trash;
    GioAppCatalog apps;
    Services services;
    services.messages = &messages;
    const ProgramFolder::Choice folder = ProgramFolder::ofApplication();
    services.folder = folder.folder;
    // A new user meets a desktop to try instead of an empty list.
    if (folder.firstStart)
        writeSampleDesktop(folder.folder.path(), apps.installedApps());
    services.clock = &clock;
    services.shell = &shell;
    services.trash = &trash;
    services.apps = &apps;
    services.sound = &media.sound();
    services.speech = &media.speech();
    services.settingsFile = defaultUserSettingsPath();
#ifndef Q_OS_WIN
    // Offered where the session reads freedesktop autostart entries.
    services.loginEntry = LoginStart::defaultEntryPath();
#endif
    services.joysticks = &media.joysticks();
#ifndef Q_OS_WIN
    // Only where the window itself is an X11 window can the window manager bring it forward; under Wayland
    // the settings window says the way back from a program is not there.
    std::unique_ptr<XcbSwitchWatch> switchWatch;
    std::unique_ptr<XcbWindowControl> windowControl;
    std::unique_ptr<XcbKeyboardGrab> keyboardGrab;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        switchWatch = std::make_unique<XcbSwitchWatch>();
        windowControl = std::make_unique<XcbWindowControl>();
        // On the connection the windows are made on: the keys of a grab go to the client that holds it.
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            keyboardGrab = std::make_unique<XcbKeyboardGrab>(x11->connection());
            services.keyboardGrab = keyboardGrab.get();
        }
        services.switchWatch = switchWatch.get();
        services.windows = windowControl.get();
    }
#endif
    services.languageVoice = language.voice;
    services.language = language.texts;

    Form1 window(services);
    messages.setParent(&window);
    const QString icon = folder.folder.file(QStringLiteral("tilemate.png"));
    afterFirstPaint(&window, [&media, &window, icon] {
        // Scaling the icon for the window manager took a tenth of the time to the banner; it may come after.
        QApplication::setWindowIcon(QIcon(icon));
        media.watchControllers();
        window.editorMode(); // made now, so the editor opens as fast as ever
    });
    // A run's window is first mapped maximised (or full screen): shown first at the banner's size, the window
    // manager could take the maximising for the small window's and leave the run in it.
    if (command.runFile.isEmpty())
        window.show();
    if (!folder.problem.isEmpty())
        QTimer::singleShot(0, &window, [&] { messages.inform(folder.problem, MessageBoxes::appTitle()); });
    if (!command.runFile.isEmpty()) {
        const QString file = desktopFileToRun(command.runFile);
        QTimer::singleShot(0, &window, [&window, file] {
            window.runMode()->runDesktopFileNamed(file);
            if (!window.isVisible())
                window.show();
        });
    }
    return app.exec();
}
