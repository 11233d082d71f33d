#pragma once

#include "run/TileLook.h"

// The run screen as the run controller sees it: tiles that change their look and the continue panel.
class RunView {
public:
    virtual ~RunView() = default;
    virtual void setTileLook(int tile, const TileLook& look) = 0;
    // The tile the highlight is on, which a screen reader or magnifier follows; -1 for none.
    virtual void setCurrentTile(int /*tile*/) {}
    virtual void showContinuePanel() = 0;
    virtual void hideContinuePanel() = 0;
};
