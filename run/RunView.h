#pragma once

#include "platform/Clock.h"
#include "run/TileLook.h"

#include <QString>

// The run screen as the run controller sees it: tiles that change their look, the continue panel, the band
// that says scanning waits for a press, the bar that shows the time running, the flash of a selection, and the
// desktop it shows.
class RunView {
public:
    virtual ~RunView() = default;
    virtual void setTileLook(int tile, const TileLook& look) = 0;
    // Puts the looks changed so far on screen now, before anything is heard of them.
    virtual void paintNow() {}
    // The tile the highlight is on, which a screen reader or magnifier follows; -1 for none.
    virtual void setCurrentTile(int /*tile*/) {}
    virtual void showContinuePanel() = 0;
    virtual void hideContinuePanel() = 0;
    // Reads the desktop file and runs it in place of the one shown, from its start; false, with the reader's
    // messages shown, when it cannot run, and the run shown goes on.
    virtual bool openDesktop(const QString& path) = 0;
    virtual void showPauseBand(const QString& text) = 0;
    virtual void hidePauseBand() = 0;
    // Along the bottom of tiles first to last (a tile or a row): a bar that fills from `start`, on the run's
    // clock, until `durationMs` later.
    virtual void showTimingBar(int first, int last, Clock::TimePoint start, int durationMs) = 0;
    virtual void hideTimingBar() = 0;
    // The tile shows `look` twice, briefly, then its own look again.
    virtual void flashTile(int tile, const TileLook& look) = 0;
    // A selection started a program; pid is its process, 0 when the system did not say.
    virtual void programStarted(qint64 /*pid*/) {}
};
