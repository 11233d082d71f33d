#pragma once

#include "document/UserSettings.h"
#include "pictures/TilePictureLoader.h"
#include "run/HoldWatch.h"
#include "run/ProgramReturn.h"
#include "run/QtIntervalTimer.h"
#include "run/RunView.h"
#include "run/SpokenMessages.h"

#include <QObject>
#include <array>
#include <memory>

class ContinuePanel;
class ModeHost;
struct JoystickButton;
struct ObservedPress;
class QKeyEvent;
class QLabel;
class RunChooser;
class RunController;
class RunTile;
class TimingBar;

// Run mode inside the main window: "Run a Desktop File" shows the chooser, "Open" reads the chosen file,
// lays the tiles out and starts the run. From then on every key, click, touch and timer tick of the run
// screen is stamped with the clock and handed to the RunController, whose answers come back here as tile
// colours and the continue panel.
class RunMode : public QObject, public RunView {
    Q_OBJECT
public:
    static constexpr int TileCount = 20;

    explicit RunMode(ModeHost& host);
    ~RunMode() override;

    void runDesktopFile();
    void showRunChooser();
    void startRunFromChooser();
    // Straight into the run of one desktop file, as the chooser's Open does; the banner if it cannot run.
    // A bare name is a file in the program folder.
    void runDesktopFileNamed(const QString& fileName);
    void cancelRun();
    void layOutRunScreen();
    // Take effect at once, the display settings on a run on screen too.
    void applyUserSettings(const UserSettings& settings);

    // A switch going down or coming up, whatever the device: a key, or a controller's button as the key it
    // stands for. Everything after (filter, hold, acceptance time, lock-out, continue panel) is the same.
    void switchInput(int virtualKey, bool down);

    // True while the tiles of a run are up: keys and clicks of the window then go to the scan engine.
    bool isLive() const;
    // True from "Open" on, while the run screen (still empty while the file is read) fills the window.
    bool runScreenShown() const;
    // A locked run is up: nothing but Esc held for EscHoldMs leaves it.
    bool isLocked() const { return m_locked; }
    static constexpr int EscHoldMs = 3000;
    // The main window has left run mode, whichever way.
    void runLeft();

    RunChooser* chooser() const { return m_chooser; }
    RunTile* tile(int i) const { return m_tiles.at(size_t(i)); }
    ContinuePanel* continuePanel() const { return m_continue; }
    QLabel* labelFileInfo() const { return m_fileInfo; }
    QLabel* pauseBand() const { return m_pauseBand; }
    TimingBar* timingBar() const { return m_timingBar; }
    RunController& controller() const { return *m_controller; }

    // How the next run decodes its pictures (the benchmark compares ways; tests slow one down).
    void setPictureDecoder(TilePictureLoader::Decoder decoder) { m_decoder = std::move(decoder); }
    // Every picture of the run is in its tile and every message about them has been asked for.
    bool picturesDone() const;
    // The run is left: pictures still being decoded are not wanted any more.
    void stopPictureDecoding();

    void setTileLook(int tile, const TileLook& look) override;
    void paintNow() override;
    void setCurrentTile(int tile) override;
    void showContinuePanel() override;
    void hideContinuePanel() override;
    bool openDesktop(const QString& path) override;
    void showPauseBand(const QString& text) override;
    void hidePauseBand() override;
    void showTimingBar(int first, int last, Clock::TimePoint start, int durationMs) override;
    void hideTimingBar() override;
    void flashTile(int tile, const TileLook& look) override;
    void programStarted(qint64 pid) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enterRunMode();
    // False when nothing can run: no file chosen, or the reader refused it (its messages are shown).
    bool startRun(const QString& chosen);
    void hideTiles();
    void placeRunPanel();
    void showTilePicture(int index, const TilePicture& picture);
    void placeTilePicture(int index);
    void redrawWithDisplaySettings();
    void pictureArrived(int index, const TilePicture& picture);
    void showPictureMessages();
    void joystickButton(const JoystickButton& button);
    void setLocked(bool locked);
    void leaveLockedRun();
    // Esc going down, coming up or repeating in a locked run.
    void escKey(const QKeyEvent& key);
    // Switches are watched while a run is up and has a way back from a started program.
    void updateSwitchWatch();
    void observed(const ObservedPress& press);
    // True when the switch that brought the run back is still held and this key event is one of its own.
    bool isOfSpentKey(const QKeyEvent& key);
    bool ownWindowInFront() const;

    ModeHost& m_host;
    SpokenMessages m_messages;
    RunChooser* m_chooser;
    std::array<RunTile*, TileCount> m_tiles{};
    std::array<bool, TileCount> m_unpainted{}; // a look set since the last paintNow()
    ContinuePanel* m_continue;
    QLabel* m_fileInfo;
    QLabel* m_pauseBand;
    TimingBar* m_timingBar;
    QtIntervalTimer m_scanTimer;
    QtIntervalTimer m_stepTimer;
    QtIntervalTimer m_holdTimer;
    QtIntervalTimer m_escTimer;
    QtIntervalTimer m_returnTimer;
    std::unique_ptr<RunController> m_controller;
    HoldWatch m_escHold;
    ProgramReturn m_return;
    // The last release seen while another program was in front, to tell a held key's repeats.
    int m_observedUp = 0;
    quint32 m_observedUpAt = 0;
    // The key that brought the run back, let go (or repeating) and when, by the window system's clock.
    int m_spentKey = 0;
    quint64 m_spentKeyUpAt = 0;
    UserSettings m_settings;
    bool m_live = false;
    bool m_locked = false;
    int m_joystickListener = 0;
    // The last key let go and when, by the window system's clock: a held key's repeat comes as a release and a
    // press that share one timestamp.
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;

    // The pictures of the run on show: they arrive in any order; their messages are shown in entry order.
    TilePictureLoader::Decoder m_decoder = TilePictureLoader::standardDecoder();
    qint32 m_tileWidth = 0;
    qint32 m_tileHeight = 0;
    bool m_fillTiles = false;
    QString m_checkersPath;
    QStringList m_picturePaths;
    QList<QSizeF> m_shownTwips; // each tile's picture at its plain fit
    QList<TilePicture> m_arrived;
    QList<bool> m_hasArrived;
    int m_nextMessage = 0;
    bool m_checkersUnusable = false;
    std::unique_ptr<TilePictureLoader> m_loader; // last: goes first, before the tiles it feeds
};
