#pragma once

#include "run/TileLook.h"

// The run screen as the run controller sees it: tiles that change their look and the continue panel.
class RunView {
public:
    virtual ~RunView() = default;
    virtual void setTileLook(int tile, const TileLook& look) = 0;
    virtual void showContinuePanel() = 0;
    virtual void hideContinuePanel() = 0;
};
