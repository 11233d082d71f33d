#pragma once

#include "document/UserSettings.h"
#include "pictures/TilePictures.h"
#include "run/RunLayout.h"
#include "run/RunView.h"

#include <QList>
#include <QSizeF>

#include <array>
#include <functional>

struct AppState;
class Clock;
class ContinuePanel;
class QLabel;
class QWidget;
class RunTile;
class TimingBar;

// The run screen's widgets, how they are laid out and how they look: the tiles, the continue panel, the
// information line, the band over it and the timing bar. It shows what the run controller decides (the RunView
// it is); what leaves the screen (a linked desktop, a started program) it hands to the run mode.
class RunScreen final : public RunView {
public:
    static constexpr int TileCount = 20;

    RunScreen(QWidget* frame, const AppState& state, Clock& clock);

    // Where a linked desktop is opened and a started program is told of.
    void setDesktopOpener(std::function<bool(const QString& path)> open) { m_openDesktop = std::move(open); }
    void setProgramListener(std::function<void(qint64 pid)> started) { m_programStarted = std::move(started); }
    void setDisplaySettings(const DisplaySettings& display) { m_display = display; }

    // The tiles of the state's desktop at their places, each with the drawn checkerboard until its own picture
    // comes, under the information line.
    void layOut(const RunGeometry& geometry, qreal devicePixelRatio, const QString& informationText);
    void showTilePicture(int index, const TilePicture& picture);
    // The panel as large as the screen, and the information line placed again for the window's size now.
    void placePanel();
    // Filling the tiles, or not, as the display settings now say.
    void refit();
    void hideTiles();
    void hideAll();

    RunTile* tile(int i) const { return m_tiles.at(size_t(i)); }
    ContinuePanel* continuePanel() const { return m_continue; }
    QLabel* fileInfo() const { return m_fileInfo; }
    QLabel* pauseBand() const { return m_pauseBand; }
    QLabel* escBand() const { return m_escBand; }
    // Across the top of the screen, for the carer holding Esc in a locked run.
    void showEscBand(const QString& text);
    void hideEscBand();
    TimingBar* timingBar() const { return m_timingBar; }

    void setTileLook(int tile, const TileLook& look) override;
    void paintNow() override;
    void setCurrentTile(int tile) override;
    void showContinuePanel() override;
    void hideContinuePanel() override;
    bool openDesktop(const QString& path) override { return m_openDesktop && m_openDesktop(path); }
    void showPauseBand(const QString& text) override;
    void hidePauseBand() override;
    void showTimingBar(int first, int last, Clock::TimePoint start, int durationMs) override;
    void hideTimingBar() override;
    void flashTile(int tile, const TileLook& look) override;
    void programStarted(qint64 pid) override
    {
        if (m_programStarted)
            m_programStarted(pid);
    }

private:
    void placeTilePicture(int index);

    QWidget* m_frame;
    const AppState& m_state;
    std::array<RunTile*, TileCount> m_tiles{};
    std::array<bool, TileCount> m_unpainted{}; // a look set since the last paintNow()
    ContinuePanel* m_continue;
    QLabel* m_fileInfo;
    QLabel* m_pauseBand;
    QLabel* m_escBand;
    TimingBar* m_timingBar;
    DisplaySettings m_display;
    bool m_fillTiles = false;
    qint32 m_tileWidth = 0;
    qint32 m_tileHeight = 0;
    QList<QSizeF> m_shownTwips; // each tile's picture at its plain fit
    std::function<bool(const QString&)> m_openDesktop;
    std::function<void(qint64)> m_programStarted;
};
