#include "run/RunMode.h"

#include "document/AppState.h"
#include "document/DesktopFileReaders.h"
#include "document/EditorDocument.h"
#include "host/ModeHost.h"
#include "host/Services.h"
#include "host/Twips.h"
#include "platform/JoystickInput.h"
#include "platform/MessageBoxes.h"
#include "run/ContinuePanel.h"
#include "run/ReturnWatch.h"
#include "run/RunChooser.h"
#include "run/RunController.h"
#include "run/RunInput.h"
#include "run/RunLayout.h"
#include "run/RunLock.h"
#include "run/RunPictures.h"
#include "run/RunPrompts.h"
#include "run/RunScreen.h"
#include "run/TimingBar.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>

static_assert(RunMode::TileCount == RunScreen::TileCount);
static_assert(RunMode::EscHoldMs == RunInput::EscHoldMs);

RunMode::RunMode(ModeHost& host)
    : m_host(host), m_messages(*host.services().messages, *host.services().speech),
      m_chooser(new RunChooser(host.frameRun())),
      m_screen(std::make_unique<RunScreen>(host.frameRun(), host.state(), *host.services().clock)),
      m_scanTimer(host.scanTimer()), m_stepTimer(host.stepTimer()), m_holdTimer(new QTimer(host.frameRun())),
      m_escCountdown(new QTimer(host.frameRun()))
{
    const Services& s = host.services();
    // Every service is required: main() wires the real ones, tests the fakes.
    Q_ASSERT(s.messages && s.sound && s.speech && s.shell && s.clock);
    // Over a run, boxes are read aloud for a user who cannot read, when their settings ask for it.
    m_messages.speakWhile([this] { return m_settings.speakPrompts && runScreenShown(); });
    const RunServices services{m_messages, *s.sound, *s.speech, *s.shell, *s.clock, s.folder};
    m_controller = std::make_unique<RunController>(host.state(), *m_screen, services, m_scanTimer, m_stepTimer,
                                                   m_holdTimer);
    m_return = std::make_unique<ReturnWatch>(host.hostWindow(), s, host.state(), [this] { return isLive(); });
    m_input = std::make_unique<RunInput>(
        RunInput::Parts{host.hostWindow(), host.state(), *m_controller, *m_screen, *m_return, *s.messages, *s.clock},
        [this] { return isLive(); }, [this] { return m_locked; }, [this] { leaveLockedRun(); });
    m_lock = std::make_unique<RunLock>(
        host.hostWindow(), s.keyboardGrab, [this] { return m_locked && isLive(); }, [this] { m_input->cancelEscHold(); });
    // The carer holding Esc sees the seconds left; the band goes when Esc is let go.
    m_escCountdown->setObjectName(QStringLiteral("EscCountdown"));
    m_escCountdown->setInterval(100);
    connect(m_escCountdown, &QTimer::timeout, this,
            [this] { m_screen->showEscBand(RunPrompts::escHold((m_input->escMsLeft() + 999) / 1000)); });
    m_input->setEscHoldListener([this](bool holding) {
        if (holding) {
            m_escCountdown->start();
            m_screen->showEscBand(RunPrompts::escHold((m_input->escMsLeft() + 999) / 1000));
        } else {
            m_escCountdown->stop();
            m_screen->hideEscBand();
        }
    });
    m_pictures = std::make_unique<RunPictures>(*m_screen, host.state(), m_messages);
    m_screen->setDesktopOpener([this](const QString& path) { return openDesktop(path); });
    m_screen->setProgramListener([this](qint64 pid) { m_return->programStarted(pid); });

    // A switch user cannot reach a box's OK button; over the run screen their own switch answers it, and the run
    // waits while one is up.
    s.messages->setSwitchAnswersWhile([this] { return runScreenShown(); });
    m_messages.setSwitchBoxHandlers({}, [this] { m_controller->messagesClosed(); });
    if (s.joysticks)
        m_joystickListener = s.joysticks->listen([this](const JoystickButton& b) { m_input->joystickButton(b); });

    connect(host.menuItem("Run"), &QAction::triggered, this, &RunMode::runDesktopFile);
    connect(m_chooser, &RunChooser::openClicked, this, &RunMode::startRunFromChooser);
    connect(m_chooser, &RunChooser::cancelClicked, this, &RunMode::cancelRun);
    // The run panel follows the window's size.
    if (QWidget* window = host.frameRun()->parentWidget())
        window->installEventFilter(this);
}

RunMode::~RunMode()
{
    m_host.services().messages->setSwitchAnswersWhile({});
    m_host.services().messages->setSwitchBoxHandlers({}, {});
    if (m_joystickListener)
        m_host.services().joysticks->stopListening(m_joystickListener);
}

RunTile* RunMode::tile(int i) const
{
    return m_screen->tile(i);
}
ContinuePanel* RunMode::continuePanel() const
{
    return m_screen->continuePanel();
}
QLabel* RunMode::labelFileInfo() const
{
    return m_screen->fileInfo();
}
QLabel* RunMode::pauseBand() const
{
    return m_screen->pauseBand();
}
TimingBar* RunMode::timingBar() const
{
    return m_screen->timingBar();
}

void RunMode::setPictureDecoder(TilePictureLoader::Decoder decoder)
{
    m_pictures->setDecoder(std::move(decoder));
}

bool RunMode::picturesDone() const
{
    return m_pictures->isDone();
}

void RunMode::switchInput(int virtualKey, bool down)
{
    m_input->switchInput(virtualKey, down);
}

bool RunMode::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && m_live && watched == m_host.frameRun()->parentWidget())
        m_screen->placePanel();
    return false;
}

void RunMode::runDesktopFile()
{
    if (enterRunMode())
        showRunChooser();
}

void RunMode::runDesktopFileNamed(const QString& fileName)
{
    if (!enterRunMode())
        return;
    if (!startRun(fileName)) {
        m_chooser->hide();
        m_host.showBannerScreen();
    }
}

bool RunMode::enterRunMode()
{
    m_host.stopScanTimers();
    if (!m_host.confirmDiscardChanges())
        return false;
    AppState& state = m_host.state();
    state.changesNotSaved = 0;
    m_live = false;
    m_return->update();
    m_lock->update();
    // What the last run still had to say is about a desktop no longer shown.
    m_messages.dropWaiting();
    m_pictures->stop();
    m_host.frameBanner()->hide();
    for (const char* item : {"MenuOpen", "MenuSave", "MenuNew", "MenuDelete"})
        m_host.menuItem(item)->setVisible(false);
    m_host.menuItem("Administration")->setVisible(true);
    state.awaitingContinue = 0;
    m_screen->hideAll();
    m_host.setMode(ModeHost::Mode::Run);
    return true;
}

void RunMode::showRunChooser()
{
    const AppState& state = m_host.state();
    m_host.hostWindow()->showNormal();
    m_host.setWindowSizeTwips(RunChooser::WidthTwips + 130, RunChooser::HeightTwips + 700);
    // Centred by the chooser's size, not the window's, as the window always stood.
    m_host.moveWindowTwips((state.screenWidth - RunChooser::WidthTwips) / 2.0,
                           (state.screenHeight - RunChooser::HeightTwips) / 2.0);
    m_host.frameRun()->setGeometry(0, 0, Twips::toPx(state.screenWidth), Twips::toPx(state.screenHeight));
    m_host.frameAdmin()->hide();
    m_host.frameRun()->show();
    m_screen->fileInfo()->hide();
    const bool found = m_chooser->fill(m_host.services().folder.path());
    m_host.frameBanner()->hide();
    m_chooser->move(0, 0);
    m_chooser->show();
    m_chooser->raise();
    if (!found) {
        m_chooser->hide();
        m_host.services().messages->inform(tr("No files were found to run"));
        m_host.showBannerScreen();
        return;
    }
    m_chooser->fileList()->setFocus();
}

void RunMode::cancelRun()
{
    m_chooser->hide();
    m_host.returnToBannerScreen();
}

void RunMode::startRunFromChooser()
{
    const QString chosen = m_chooser->selectedFileName();
    // Nothing of a damaged file can run; the user picks another file or cancels.
    if (!startRun(chosen) && !chosen.isEmpty())
        showRunChooser();
}

bool RunMode::startRun(const QString& chosen)
{
    AppState& state = m_host.state();
    const ProgramFolder& folder = m_host.services().folder;
    resetToBlankDesktop(m_host.editorDocument(), state, folder.file(QStringLiteral("checkers.jpg")));
    state.currentEntry = 0;
    m_chooser->hide();
    // Full screen leaves no title bar to tap by accident; the menu bar stays as the carer's way out, unless
    // the run is locked.
    if (m_settings.display.fullScreen || m_settings.run.locked)
        m_host.hostWindow()->showFullScreen();
    else
        m_host.hostWindow()->showMaximized();
    if (QWidget* frameFile = m_host.hostWindow()->findChild<QWidget*>(QStringLiteral("FrameFile")))
        frameFile->hide();
    m_screen->hideTiles();
    state.desktopFileName = chosen;
    if (chosen.isEmpty()) {
        m_host.services().messages->inform(tr("Please choose a Scanning File"));
        return false;
    }
    const LoadReport report = loadDesktopForRun(chosen, folder.path(), state);
    for (const QString& message : report.messages)
        m_messages.inform(message);
    if (!report.loaded)
        return false;
    layOutRunScreen();
    return true;
}

bool RunMode::openDesktop(const QString& path)
{
    // Read beside the run on show, which goes on as it was if the linked file cannot run.
    AppState& state = m_host.state();
    AppState linked = state;
    const QString folder = m_host.services().folder.path();
    const LoadReport report = loadDesktopForRun(path, folder, linked);
    for (const QString& message : report.messages)
        m_host.services().messages->inform(message);
    if (!report.loaded || !isLive())
        return false;
    linked.currentEntry = 0;
    linked.awaitingContinue = 0;
    // Named as the chooser names it when it lies in the program folder.
    const QFileInfo file(path);
    linked.desktopFileName = QDir(file.absolutePath()) == QDir(folder) ? file.fileName() : path;
    state = linked;
    m_screen->hideContinuePanel();
    m_screen->hideTiles();
    layOutRunScreen();
    return true;
}

void RunMode::layOutRunScreen()
{
    AppState& state = m_host.state();
    const RunGeometry g = runScreenGeometry(state.screenWidth, state.screenHeight, state.lastEntryIndex);
    const qreal dpr = m_host.hostWindow()->devicePixelRatioF();
    m_screen->setDisplaySettings(m_settings.display);
    m_screen->layOut(g, dpr, informationLine(state));
    // The pictures are decoded behind the run screen, which stands at once with the checkerboard in every tile.
    m_pictures->start(g.tileWidth, g.tileHeight, m_host.services().folder.file(QStringLiteral("checkers.jpg")), dpr);
    m_host.frameRun()->show();
    m_live = true;
    setLocked(m_settings.run.locked);
    m_return->update();
    m_controller->setDisplaySettings(m_settings.display);
    m_controller->start();
}

void RunMode::setLocked(bool locked)
{
    if (!locked)
        m_input->cancelEscHold();
    if (locked != m_locked) {
        m_locked = locked;
        QWidget* window = m_host.hostWindow();
        // A stray touch on the menu bar would leave the user at a menu they cannot work.
        if (auto* bar = window->findChild<QMenuBar*>())
            bar->setVisible(!locked);
        if (locked)
            window->showFullScreen();
        else if (isLive() && !m_settings.display.fullScreen)
            window->showMaximized();
    }
    m_lock->update();
}

void RunMode::leaveLockedRun()
{
    if (!m_locked)
        return;
    m_host.stopScanTimers();
    m_holdTimer.stop();
    m_live = false;
    setLocked(false);
    m_screen->hideAll();
    m_host.state().awaitingContinue = 0;
    m_host.hostWindow()->showNormal();
    m_host.showBannerScreen();
}

void RunMode::runLeft()
{
    m_messages.dropWaiting();
    m_pictures->stop();
    setLocked(false);
    m_live = false;
    m_return->update();
}

void RunMode::applyUserSettings(const UserSettings& settings)
{
    const DisplaySettings before = m_settings.display;
    m_settings = settings;
    m_controller->setInputSettings(settings.input);
    m_controller->setSpeakPrompts(settings.speakPrompts);
    m_return->setHoldMs(settings.run.returnHoldMs);
    m_return->setCloseProgram(settings.run.closeOnReturn);
    m_return->update();
    if (isLive() && !(before == settings.display))
        redrawWithDisplaySettings();
    if (isLive())
        setLocked(settings.run.locked);
}

// A carer trying a border or full screen for someone sees it on the run in front of them at once.
void RunMode::redrawWithDisplaySettings()
{
    const DisplaySettings& display = m_settings.display;
    m_controller->setDisplaySettings(display);
    m_screen->setDisplaySettings(display);
    m_controller->redrawTiles();
    m_screen->refit();
    QWidget* window = m_host.hostWindow();
    const bool fullScreen = display.fullScreen || m_locked;
    if (fullScreen != window->isFullScreen()) {
        if (fullScreen)
            window->showFullScreen();
        else
            window->showMaximized();
    }
}

bool RunMode::runScreenShown() const
{
    return m_host.mode() == ModeHost::Mode::Run && m_host.frameRun()->isVisible() && !m_chooser->isVisible();
}

bool RunMode::isLive() const
{
    return m_live && m_host.frameRun()->isVisible() && !m_chooser->isVisible();
}
