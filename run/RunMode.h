#pragma once

#include "document/UserSettings.h"
#include "pictures/TilePictureLoader.h"
#include "run/QtIntervalTimer.h"
#include "run/SpokenMessages.h"

#include <QObject>
#include <memory>

class QTimer;

class ContinuePanel;
class ModeHost;
class QLabel;
class ReturnWatch;
class RunChooser;
class RunController;
class RunInput;
class RunLock;
class RunPictures;
class RunScreen;
class RunTile;
class TimingBar;

// Run mode inside the main window, and the coordinator of its parts: "Run a Desktop File" shows the chooser,
// "Open" reads the chosen file, the screen lays the tiles out and the pictures come behind them, and the run
// starts. From then on every key, click, touch and timer tick of the run screen is stamped with the clock and
// handed to the RunController (RunInput), whose answers come back as tile colours and the continue panel
// (RunScreen). The way back from a started program is ReturnWatch's; the window (full screen, locked, the
// chooser) and the desktop on show are this class's own.
class RunMode : public QObject {
    Q_OBJECT
public:
    static constexpr int TileCount = 20;
    static constexpr int EscHoldMs = 3000;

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

    // A switch going down or coming up, whatever the device (see RunInput).
    void switchInput(int virtualKey, bool down);

    // True while the tiles of a run are up: keys and clicks of the window then go to the scan engine.
    bool isLive() const;
    // True from "Open" on, while the run screen (still empty while the file is read) fills the window.
    bool runScreenShown() const;
    // A locked run is up: nothing but Esc held for EscHoldMs leaves it.
    bool isLocked() const { return m_locked; }
    // The main window has left run mode, whichever way.
    void runLeft();

    RunChooser* chooser() const { return m_chooser; }
    RunTile* tile(int i) const;
    ContinuePanel* continuePanel() const;
    QLabel* labelFileInfo() const;
    QLabel* pauseBand() const;
    TimingBar* timingBar() const;
    RunController& controller() const { return *m_controller; }

    // How the next run decodes its pictures (the benchmark compares ways; tests slow one down).
    void setPictureDecoder(TilePictureLoader::Decoder decoder);
    // Every picture of the run is in its tile and every message about them has been asked for.
    bool picturesDone() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enterRunMode();
    // False when nothing can run: no file chosen, or the reader refused it (its messages are shown).
    bool startRun(const QString& chosen);
    // Reads the linked desktop and runs it in place of the one on show; false when it cannot run.
    bool openDesktop(const QString& path);
    void redrawWithDisplaySettings();
    void setLocked(bool locked);
    void leaveLockedRun();

    ModeHost& m_host;
    SpokenMessages m_messages;
    RunChooser* m_chooser;
    std::unique_ptr<RunScreen> m_screen;
    QtIntervalTimer m_scanTimer;
    QtIntervalTimer m_stepTimer;
    QtIntervalTimer m_holdTimer;
    std::unique_ptr<RunController> m_controller;
    std::unique_ptr<ReturnWatch> m_return;
    std::unique_ptr<RunInput> m_input;
    std::unique_ptr<RunLock> m_lock; // after the input, whose Esc hold it ends
    QTimer* m_escCountdown;
    std::unique_ptr<RunPictures> m_pictures;
    UserSettings m_settings;
    bool m_live = false;
    bool m_locked = false;
    int m_joystickListener = 0;
};
