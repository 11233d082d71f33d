#pragma once

#include "run/TileLook.h"

#include <QString>

// The run screen as the run controller sees it: tiles that change their look, the continue panel, and the
// desktop it shows.
class RunView {
public:
    virtual ~RunView() = default;
    virtual void setTileLook(int tile, const TileLook& look) = 0;
    // The tile the highlight is on, which a screen reader or magnifier follows; -1 for none.
    virtual void setCurrentTile(int /*tile*/) {}
    virtual void showContinuePanel() = 0;
    virtual void hideContinuePanel() = 0;
    // Reads the desktop file and runs it in place of the one shown, from its start; false, with the reader's
    // messages shown, when it cannot run, and the run shown goes on.
    virtual bool openDesktop(const QString& path) = 0;
};
