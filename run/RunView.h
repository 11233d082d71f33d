#pragma once

#include "document/ScanSettings.h"

// The run screen as the run controller sees it: tiles that change colour and the continue panel.
class RunView {
public:
    virtual ~RunView() = default;
    virtual void setTileColours(int tile, Rgb back, Rgb caption) = 0;
    virtual void showContinuePanel() = 0;
    virtual void hideContinuePanel() = 0;
};
