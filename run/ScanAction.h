#pragma once

#include <QList>

// What the scan engine asks the run screen to do, in order.
struct ScanAction {
    enum class Kind {
        UnhighlightTile, // tile: back to the normal colours
        HighlightTile,   // the tile of currentEntry (given as tile): the highlight colours
        Announce,        // the entry of currentEntry is heard
        Launch,          // the entry of currentEntry is opened
        OpenDesktop,     // the entry of currentEntry links to a desktop file: that desktop replaces this one
        UnhighlightRow,  // row (from 0): every tile of it back to the normal colours
        HighlightRow,    // row: every tile of it in the highlight colours
        AnnounceRow,     // row: its entries are heard, in order
        ShowContinuePanel,
        HideContinuePanel,
        ShowPauseBand, // value: why nothing moves until the next press (a Pause)
        HidePauseBand,
        StartScanTimer, // value: interval in ms, 0 keeps the interval; always a full interval
        StopScanTimer,
        StartStepTimer, // as StartScanTimer; starting a running timer restarts it
        StopStepTimer,
        StartHoldTimer, // value: the acceptance time in ms; a press counts when it fires
        StopHoldTimer,
    };
    enum Pause { CycleLimit = 0, FirstPress = 1 };
    Kind kind;
    int value = 0;

    bool operator==(const ScanAction&) const = default;
};

using ScanActions = QList<ScanAction>;
