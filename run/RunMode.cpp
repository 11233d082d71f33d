#include "run/RunMode.h"

#include "document/AppState.h"
#include "document/DesktopFileReaders.h"
#include "document/EditorDocument.h"
#include "host/ModeHost.h"
#include "host/Services.h"
#include "host/Twips.h"
#include "platform/Clock.h"
#include "platform/JoystickInput.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "platform/SoundOutput.h"
#include "platform/SpeechSynth.h"
#include "platform/SwitchWatch.h"
#include "platform/WindowControl.h"
#include "run/ContinuePanel.h"
#include "run/KeyMapping.h"
#include "run/RunChooser.h"
#include "run/RunController.h"
#include "run/RunLayout.h"
#include "run/RunTile.h"
#include "run/TimingBar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
// The line tells the user how the desktop is worked, so it must be read whole: it wraps onto a second line
// and, where two lines are not enough, its font shrinks until it fits its band.
void fitInformationLine(QLabel* label)
{
    constexpr qreal SmallestPoints = 4;
    label->setWordWrap(true);
    QFont font = label->parentWidget()->font();
    qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    const QRect band = label->contentsRect();
    for (;; size -= 0.5) {
        font.setPointSizeF(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(band, Qt::AlignCenter | Qt::TextWordWrap, label->text());
        if (band.contains(needed) || size <= SmallestPoints)
            break;
    }
    label->setFont(font);
}

QTimer* namedTimer(QObject* parent, const char* name)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    // A coarse timer may be late by a twentieth of its interval; a hold must count as it reaches its length.
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}
} // namespace

RunMode::RunMode(ModeHost& host)
    : m_host(host), m_messages(*host.services().messages, *host.services().speech),
      m_chooser(new RunChooser(host.frameRun())),
      m_continue(new ContinuePanel(host.frameRun())), m_fileInfo(new QLabel(host.frameRun())),
      m_pauseBand(new QLabel(host.frameRun())), m_timingBar(new TimingBar(*host.services().clock, host.frameRun())),
      m_scanTimer(host.scanTimer()), m_stepTimer(host.stepTimer()), m_holdTimer(new QTimer(host.frameRun())),
      m_escTimer(namedTimer(host.frameRun(), "LockEscTimer")),
      m_returnTimer(namedTimer(host.frameRun(), "ReturnHoldTimer")),
      m_escHold(m_escTimer, *host.services().clock, [this](int) { leaveLockedRun(); }),
      m_return(m_returnTimer, *host.services().clock, host.services().windows)
{
    m_escHold.setLengthMs(EscHoldMs);
    for (int i = 0; i < TileCount; ++i) {
        m_tiles[size_t(i)] = new RunTile(i, host.frameRun());
        m_tiles[size_t(i)]->hide();
    }
    m_continue->raise();

    m_fileInfo->setObjectName(QStringLiteral("LabelFileInfo"));
    m_fileInfo->setTextFormat(Qt::PlainText);
    m_fileInfo->setAlignment(Qt::AlignCenter);
    m_fileInfo->setAutoFillBackground(true);
    QPalette pal = m_fileInfo->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    m_fileInfo->setPalette(pal);
    m_fileInfo->hide();

    // Black on yellow, unlike anything else on the run screen, over the information line.
    m_pauseBand->setObjectName(QStringLiteral("LabelPause"));
    m_pauseBand->setTextFormat(Qt::PlainText);
    m_pauseBand->setAlignment(Qt::AlignCenter);
    m_pauseBand->setWordWrap(true);
    m_pauseBand->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, QColor(255, 221, 0));
    pal.setColor(QPalette::WindowText, Qt::black);
    m_pauseBand->setPalette(pal);
    QFont bandFont = m_pauseBand->font();
    bandFont.setBold(true);
    bandFont.setPointSize(16);
    m_pauseBand->setFont(bandFont);
    m_pauseBand->hide();

    const Services& s = host.services();
    // Every service is required: main() wires the real ones, tests the fakes.
    Q_ASSERT(s.messages && s.sound && s.speech && s.shell && s.clock);
    // Over a run, boxes are read aloud for a user who cannot read, when their settings ask for it.
    m_messages.speakWhile([this] { return m_settings.speakPrompts && runScreenShown(); });
    const RunServices services{m_messages, *s.sound, *s.speech, *s.shell, *s.clock, s.folder};
    m_controller = std::make_unique<RunController>(host.state(), *this, services, m_scanTimer, m_stepTimer,
                                                   m_holdTimer);

    // A switch user cannot reach a box's OK button; over the run screen their own switch answers it, and the run
    // waits while one is up.
    s.messages->setSwitchAnswersWhile([this] { return runScreenShown(); });
    m_messages.setSwitchBoxHandlers({}, [this] { m_controller->messagesClosed(); });
    if (s.joysticks)
        m_joystickListener = s.joysticks->listen([this](const JoystickButton& b) { joystickButton(b); });

    connect(host.menuItem("Run"), &QAction::triggered, this, &RunMode::runDesktopFile);
    connect(m_chooser, &RunChooser::openClicked, this, &RunMode::startRunFromChooser);
    connect(m_chooser, &RunChooser::cancelClicked, this, &RunMode::cancelRun);
    qApp->installEventFilter(this);
}

RunMode::~RunMode()
{
    if (SwitchWatch* watch = m_host.services().switchWatch)
        watch->stop();
    m_host.services().messages->setSwitchAnswersWhile({});
    m_host.services().messages->setSwitchBoxHandlers({}, {});
    if (m_joystickListener)
        m_host.services().joysticks->stopListening(m_joystickListener);
    qApp->removeEventFilter(this);
}

void RunMode::hideTiles()
{
    setCurrentTile(-1);
    for (RunTile* t : m_tiles)
        t->hide();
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
    updateSwitchWatch();
    // What the last run still had to say is about a desktop no longer shown.
    m_messages.dropWaiting();
    stopPictureDecoding();
    m_host.frameBanner()->hide();
    hideTiles();
    for (const char* item : {"MenuOpen", "MenuSave", "MenuNew", "MenuDelete"})
        m_host.menuItem(item)->setVisible(false);
    m_host.menuItem("Administration")->setVisible(true);
    state.awaitingContinue = 0;
    m_continue->hide();
    m_pauseBand->hide();
    m_timingBar->stop();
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
    m_fileInfo->hide();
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
    hideTiles();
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
    m_continue->hide();
    hideTiles();
    layOutRunScreen();
    return true;
}

void RunMode::layOutRunScreen()
{
    AppState& state = m_host.state();
    const int last = state.lastEntryIndex;
    const RunGeometry g = runScreenGeometry(state.screenWidth, state.screenHeight, last);
    const qreal dpr = m_host.hostWindow()->devicePixelRatioF();

    // The pictures are decoded behind the run screen, which stands at once with the checkerboard in every
    // tile; each picture takes its place as it is done.
    stopPictureDecoding();
    m_tileWidth = g.tileWidth;
    m_tileHeight = g.tileHeight;
    m_fillTiles = m_settings.display.fillTiles;
    m_checkersPath = m_host.services().folder.file(QStringLiteral("checkers.jpg"));
    for (int i = 0; i <= last; ++i)
        m_picturePaths << state.runEntries[size_t(i)].graphicFile;
    m_arrived = QList<TilePicture>(m_picturePaths.size());
    m_hasArrived = QList<bool>(m_picturePaths.size(), false);
    m_loader = std::make_unique<TilePictureLoader>(m_picturePaths, g.tileWidth, g.tileHeight, m_checkersPath, dpr,
                                                   m_decoder);
    connect(m_loader.get(), &TilePictureLoader::pictureReady, this, &RunMode::pictureArrived);
    connect(m_loader.get(), &TilePictureLoader::finished, this, [this](bool checkersUnusable) {
        m_checkersUnusable = checkersUnusable;
        showPictureMessages();
    });
    m_loader->start();

    const TilePicture placeholder = drawnCheckerboardPicture(g.tileWidth, g.tileHeight, dpr);
    for (RunTile* t : m_tiles) {
        t->hide();
        t->setCaptionPointSize(state.captionTextSize);
        t->setCaptionWraps(m_fillTiles);
    }
    for (int i = 0; i <= last; ++i) {
        RunTile* t = m_tiles[size_t(i)];
        t->setCaption(state.runEntries[size_t(i)].programName);
        t->setGeometry(
            Twips::rect(g.tileOrigins.at(i).x(), g.tileOrigins.at(i).y(), g.tileWidth, g.tileHeight));
        showTilePicture(i, placeholder);
        t->setLook(TileLook{});
        t->show();
    }

    m_fileInfo->setText(informationLine(state));
    placeRunPanel();
    m_fileInfo->show();
    m_pauseBand->hide();
    m_host.frameRun()->show();
    m_live = true;
    setLocked(m_settings.run.locked);
    updateSwitchWatch();
    m_controller->setDisplaySettings(m_settings.display);
    m_controller->start();
}

void RunMode::setLocked(bool locked)
{
    if (!locked)
        m_escHold.cancel();
    if (locked == m_locked)
        return;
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

void RunMode::leaveLockedRun()
{
    if (!m_locked)
        return;
    m_host.stopScanTimers();
    m_holdTimer.stop();
    m_continue->hide();
    m_live = false;
    setLocked(false);
    hideTiles();
    m_fileInfo->hide();
    m_host.state().awaitingContinue = 0;
    m_host.hostWindow()->showNormal();
    m_host.showBannerScreen();
}

void RunMode::runLeft()
{
    m_messages.dropWaiting();
    stopPictureDecoding();
    setLocked(false);
    m_live = false;
    updateSwitchWatch();
}

void RunMode::updateSwitchWatch()
{
    SwitchWatch* watch = m_host.services().switchWatch;
    const WindowControl* windows = m_host.services().windows;
    if (!watch)
        return;
    const bool wanted = isLive() && m_settings.run.returnHoldMs > 0 && windows &&
                        watch->unavailableReason().isEmpty() && windows->unavailableReason().isEmpty();
    if (wanted == watch->isWatching())
        return;
    m_return.cancel();
    if (!wanted) {
        watch->stop();
        return;
    }
    m_return.setWindow(m_host.hostWindow()->winId());
    watch->start([this](const ObservedPress& press) { observed(press); });
}

void RunMode::observed(const ObservedPress& press)
{
    constexpr int ButtonIds = 1000;
    const int id = press.kind == ObservedPress::Kind::Key ? press.code : ButtonIds + press.code;
    if (!press.down) {
        // The run's own window may get this key's release (and repeats) too, once it is in front again.
        if (press.kind == ObservedPress::Kind::Key && m_return.isSpent(id)) {
            m_spentKey = id;
            m_spentKeyUpAt = 0;
        }
        m_observedUp = id;
        m_observedUpAt = press.time;
        m_return.released(id);
        return;
    }
    if (id == m_observedUp && press.time != 0 && press.time == m_observedUpAt) {
        m_return.stillDown(id);
        return;
    }
    // Only while another program is in front, and only a switch of this run: any key but Esc, Alt and Ctrl, and
    // the left button (a touch); in direct selection, the button alone.
    if (ownWindowInFront() || !isLive() || press.reserved)
        return;
    const bool direct = m_host.state().scanType == qint16(ScanType::DirectClick);
    const bool isSwitch = press.kind == ObservedPress::Kind::Button ? press.code == 1 : !direct;
    if (isSwitch)
        m_return.pressed(id);
}

bool RunMode::ownWindowInFront() const
{
    // Qt learns of a lost focus a moment late; the window manager says at once which window it made active.
    if (!QApplication::activeWindow())
        return false;
    const quint64 active = m_host.services().windows->activeWindow();
    if (active == 0)
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [active](const QWidget* w) { return w->internalWinId() == WId(active); });
}

bool RunMode::isOfSpentKey(const QKeyEvent& key)
{
    const int native = int(key.nativeScanCode());
    if (native == 0 || (!m_return.isSpent(native) && native != m_spentKey))
        return false;
    if (key.type() == QEvent::KeyRelease) {
        m_spentKey = native;
        m_spentKeyUpAt = key.timestamp();
        m_return.released(native);
        return true;
    }
    const bool repeat = key.isAutoRepeat() || m_return.isSpent(native) ||
                        (key.timestamp() != 0 && key.timestamp() == m_spentKeyUpAt);
    if (repeat)
        return true;
    m_spentKey = 0; // pressed anew
    return false;
}

void RunMode::programStarted(qint64 pid)
{
    m_return.programStarted(pid);
}

void RunMode::escKey(const QKeyEvent& key)
{
    constexpr int Esc = 27;
    if (key.isAutoRepeat())
        return;
    if (key.type() == QEvent::KeyRelease) {
        m_releasedKey = Esc;
        m_releasedAt = key.timestamp();
        m_escHold.up(Esc);
    } else if (m_releasedKey == Esc && key.timestamp() != 0 && key.timestamp() == m_releasedAt) {
        m_escHold.stillDown(Esc);
    } else {
        m_escHold.down(Esc);
    }
}

// The run panel is as large as the screen, whatever the window's size is at the moment: a run started from the
// command line is laid out before the window manager has maximised the window. The information line stands
// three line heights above the panel's foot, moved up only where the window's inside ends above it (a panel
// of the desktop under the window); when the window reaches its final size it is placed again.
void RunMode::placeRunPanel()
{
    const AppState& state = m_host.state();
    QWidget* run = m_host.frameRun();
    run->setGeometry(0, 0, Twips::toPx(state.screenWidth), Twips::toPx(state.screenHeight));
    const int lineHeight = 450;
    const QWidget* window = run->parentWidget() ? run->parentWidget() : run;
    const int top = std::min(run->height() * Twips::PerPixel - 3 * lineHeight,
                             window->height() * Twips::PerPixel - lineHeight);
    m_fileInfo->setGeometry(Twips::rect(0, std::max(0, top), state.screenWidth, lineHeight));
    fitInformationLine(m_fileInfo);
    // Twice the line's height, ending where it ends.
    m_pauseBand->setGeometry(m_fileInfo->geometry().adjusted(0, -m_fileInfo->height(), 0, 0));
}

void RunMode::showTilePicture(int index, const TilePicture& picture)
{
    m_tiles[size_t(index)]->setPicture(picture.image);
    if (index >= m_shownTwips.size())
        m_shownTwips.resize(index + 1);
    m_shownTwips[index] = picture.shownTwips;
    placeTilePicture(index);
}

void RunMode::placeTilePicture(int index)
{
    RunTile* t = m_tiles[size_t(index)];
    // The picture was decoded to its plain fit; filling only changes the size it is drawn at, and
    // shrinks it or enlarges a small one, whose own size is all there is to show.
    const qint32 band = m_fillTiles ? Twips::fromPx(t->captionBandHeight()) : 0;
    const QRectF shown = pictureRectInTile(m_shownTwips.at(index), m_tileWidth, m_tileHeight, band, m_fillTiles);
    t->picture()->setGeometry(Twips::rect(shown.x(), shown.y(), shown.width(), shown.height()));
}

void RunMode::pictureArrived(int index, const TilePicture& picture)
{
    if (index < 0 || index >= m_picturePaths.size())
        return;
    showTilePicture(index, picture);
    m_arrived[index] = picture;
    m_hasArrived[index] = true;
    showPictureMessages();
}

// The messages about pictures come in entry order, after the reader's, as they always did. Over the run a box
// waits its turn without holding up the pictures still to come.
void RunMode::showPictureMessages()
{
    AppState& state = m_host.state();
    MessageBoxes& messages = m_messages;
    while (m_nextMessage < m_picturePaths.size() && m_hasArrived[m_nextMessage]) {
        const int i = m_nextMessage++;
        const QString problem = m_arrived[i].problem;
        m_arrived[i] = {}; // the tile holds the picture now
        if (problem.isEmpty())
            continue;
        state.entryProblem = 1;
        //: %1 is the path of the picture, %2 the name of the entry, %3 why the picture could not be read.
        messages.inform(tr("The Graphic File %1 could not be read for entry %2 (%3)\n"
                           " The graphic will be substituted with a checkerboard")
                            .arg(m_picturePaths.at(i), state.runEntries[size_t(i)].programName, problem));
    }
    if (m_nextMessage == m_picturePaths.size() && m_checkersUnusable) {
        m_checkersUnusable = false;
        //: %1 is the path of the picture.
        messages.inform(tr("The checkerboard picture %1 is missing or damaged; Tilemate draws its own "
                           "instead.")
                            .arg(m_checkersPath));
    }
}

bool RunMode::picturesDone() const
{
    return !m_loader || (m_loader->isFinished() && m_nextMessage == m_picturePaths.size());
}

void RunMode::stopPictureDecoding()
{
    m_loader.reset();
    m_picturePaths.clear();
    m_shownTwips.clear();
    m_arrived.clear();
    m_hasArrived.clear();
    m_nextMessage = 0;
    m_checkersUnusable = false;
}

void RunMode::applyUserSettings(const UserSettings& settings)
{
    const DisplaySettings before = m_settings.display;
    m_settings = settings;
    m_controller->setInputSettings(settings.input);
    m_controller->setSpeakPrompts(settings.speakPrompts);
    m_return.setHoldMs(settings.run.returnHoldMs);
    m_return.setCloseProgram(settings.run.closeOnReturn);
    updateSwitchWatch();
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
    m_controller->redrawTiles();
    m_fillTiles = display.fillTiles;
    for (int i = 0; i < m_shownTwips.size(); ++i) {
        m_tiles[size_t(i)]->setCaptionWraps(m_fillTiles);
        placeTilePicture(i);
    }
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

void RunMode::setTileLook(int tile, const TileLook& look)
{
    if (tile >= 0 && tile < TileCount) {
        m_tiles[size_t(tile)]->setLook(look);
        m_unpainted[size_t(tile)] = true;
    }
}

void RunMode::paintNow()
{
    for (int i = 0; i < TileCount; ++i)
        if (std::exchange(m_unpainted[size_t(i)], false) && m_tiles[size_t(i)]->isVisible())
            m_tiles[size_t(i)]->repaint();
}

void RunMode::setCurrentTile(int tile)
{
    // The new tile takes the focus straight from the old one, with no moment of focus nowhere between.
    if (tile >= 0 && tile < TileCount)
        m_tiles[size_t(tile)]->setCurrent(true);
    for (int i = 0; i < TileCount; ++i) {
        if (i == tile)
            continue;
        RunTile* t = m_tiles[size_t(i)];
        if (tile < 0 && t->hasFocus())
            t->clearFocus();
        t->setCurrent(false);
    }
}

void RunMode::showContinuePanel()
{
    const AppState& state = m_host.state();
    m_continue->raise();
    m_continue->move(Twips::toPx((state.screenWidth - ContinuePanel::WidthTwips) / 2.0),
                     Twips::toPx((state.screenHeight - ContinuePanel::HeightTwips) / 2.0));
    m_continue->show();
}

void RunMode::hideContinuePanel()
{
    m_continue->hide();
}

void RunMode::showPauseBand(const QString& text)
{
    m_pauseBand->setText(text);
    m_pauseBand->setAccessibleName(text);
    m_pauseBand->raise();
    m_pauseBand->show();
}

void RunMode::hidePauseBand()
{
    m_pauseBand->hide();
}

void RunMode::showTimingBar(int first, int last, Clock::TimePoint start, int durationMs)
{
    if (first < 0 || last >= TileCount || first > last)
        return;
    const QRect from = m_tiles[size_t(first)]->geometry();
    const QRect to = m_tiles[size_t(last)]->geometry();
    // Inside the highlight border, along the bottom edge, high enough to see from across a room.
    const int height = std::clamp(from.height() / 12, 8, 24);
    const int inset = std::max(6, m_settings.display.highlightBorderPx + 2);
    m_timingBar->setGeometry(from.left() + inset, from.bottom() + 1 - inset - height,
                             to.right() + 1 - from.left() - 2 * inset, height);
    Rgb highlight{89, 89, 171};
    highlightColor(m_host.state().scanColor, &highlight);
    m_timingBar->run(start, durationMs, highlight);
    m_timingBar->raise();
    m_timingBar->show();
}

void RunMode::hideTimingBar()
{
    m_timingBar->stop();
}

void RunMode::flashTile(int tile, const TileLook& look)
{
    if (tile >= 0 && tile < TileCount)
        m_tiles[size_t(tile)]->flash(look);
}

bool RunMode::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && m_live && watched == m_host.frameRun()->parentWidget()) {
        placeRunPanel();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_host.hostWindow() || !isLive())
        return false;
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<QMenuBar*>(w))
            return false;

    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The switch held to come back from a program: its repeats and its release are no inputs.
        if (isOfSpentKey(*key))
            return true;
        const int code =
            KeyMapping::virtualKeyCode(key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
        // In a locked run Alt opens nothing, and Esc only counts once held.
        if (m_locked && (code == 27 || code == 18)) {
            if (code == 27)
                escKey(*key);
            return true;
        }
        // Esc, Alt and Ctrl pass on, so Alt still opens the menu bar.
        if (ScanEngine::isReservedKey(code))
            return false;
        // A held switch is one press: a user who cannot let go quickly must not launch again and again.
        // Its repeats come as releases and presses too, and must not end the hold of an acceptance time.
        if (key->isAutoRepeat())
            return true;
        if (type == QEvent::KeyRelease) {
            m_releasedKey = code;
            m_releasedAt = key->timestamp();
            switchInput(code, false);
            return true;
        }
        // Qt marks such a pair only when the press is already queued behind the release; on a busy machine it
        // often is not, so the shared timestamp decides. No one lets go and presses again within a millisecond.
        if (code == m_releasedKey && key->timestamp() != 0 && key->timestamp() == m_releasedAt) {
            m_controller->keyStillDown(code);
            return true;
        }
        switchInput(code, true);
        return true;
    }
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        m_controller->released();
        return true;
    }
    // A quick second click arrives as a double-click event instead of a press; it is a press all the same.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* tile = qobject_cast<RunTile*>(w)) {
            m_controller->tileClicked(tile->index());
            return true;
        }
        if (w == m_fileInfo)
            return true;
    }
    m_controller->clicked();
    return true;
}

void RunMode::switchInput(int virtualKey, bool down)
{
    if (down)
        m_controller->keyPressed(virtualKey);
    else
        m_controller->keyReleased(virtualKey);
}

void RunMode::joystickButton(const JoystickButton& button)
{
    // Like a key, a press belongs to the window in front: not to a program the run started, nor to the settings
    // window. A release always ends its press.
    QWidget* front = QApplication::activeWindow();
    // Held while another program is in front, a button brings the run back; that press, its hold and its
    // release are no inputs of the run.
    constexpr int ButtonIds = 2000;
    const int id = ButtonIds + button.button;
    if (!button.down && m_return.isSpent(id)) {
        m_return.released(id);
        return;
    }
    if (!button.down)
        m_return.released(id);
    if (button.down && !front && isLive() && m_host.state().scanType != qint16(ScanType::DirectClick)) {
        m_return.pressed(id);
        return;
    }
    if (button.down && front && m_host.services().messages->takeSwitchPress())
        return;
    if (!isLive() || (button.down && front != m_host.hostWindow()))
        return;
    const AppState& state = m_host.state();
    // The first button is the scan key; every other one is "any other key".
    const int code = button.button == 0 ? state.keyCodeTable.code(state.scanKeyIndex) : KeyMapping::UnmappedKey;
    switchInput(code, button.down);
}
