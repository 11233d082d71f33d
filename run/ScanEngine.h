#pragma once

#include "run/ScanAction.h"

#include <QtGlobal>
#include <chrono>

struct AppState;

// The run screen's decisions, without widgets, clock or timers. The run screen hands in each key, click,
// tile click and timer tick with the moment it was handled; the engine updates AppState (the highlighted
// entry, the continue flag, the one-switch flag, the input filter) and answers with the actions to carry
// out in order.
class ScanEngine {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr qint16 clickCode = -1;
    static constexpr qint16 timerTickCode = -99;
    static constexpr std::chrono::milliseconds FilterInterval{250};

    explicit ScanEngine(AppState& state) : m_state(state) {}

    // The start of a run, once the tiles stand: first highlight, the timer of the scan type, the filter
    // measured from now, and the first announcement unless the reader reported a problem.
    ScanActions start(TimePoint now);

    // Esc, Alt and Ctrl never reach the engine; the caller drops them with this test.
    static bool isReservedKey(int virtualKey)
    {
        return virtualKey == 27 || virtualKey == 18 || virtualKey == 17;
    }

    ScanActions handleKeyInput(qint16 virtualKey, TimePoint now);
    ScanActions handleClickInput(TimePoint now);
    ScanActions tileClick(int tile, TimePoint now); // a click on tile i, its frame or its picture
    ScanActions scanTimerTick(TimePoint now);
    ScanActions stepTimerTick(TimePoint now);

    ScanActions handleScanInput(qint16 input, TimePoint now);

private:
    ScanActions dismissContinuePanel();
    void advanceHighlight(ScanActions& out);

    AppState& m_state;
};
