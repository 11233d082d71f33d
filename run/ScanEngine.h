#pragma once

#include "document/KeyCodeTable.h"
#include "document/UserSettings.h"
#include "run/ScanAction.h"

#include <QtGlobal>
#include <chrono>

struct AppState;

// The run screen's decisions, without widgets, clock or timers. The run screen hands in each key, click,
// tile click and timer tick with the moment it was handled; the engine updates AppState (the highlighted
// entry, the continue flag, the one-switch flag, the input filter) and answers with the actions to carry
// out in order.
//
// With the user's row-then-tile pattern the highlight first steps the layout's rows; the input that selects
// enters the highlighted row, whose tiles are then stepped and selected as usual. A row left unanswered, and
// every selection, end back at the rows. Rows are only a state here: the same inputs, timers and filter.
//
// A switch press comes in twice, going down and coming up. With no acceptance time it counts as it goes
// down; otherwise the engine asks for the hold timer and the press counts when that fires, if it has not
// come up by then. A press that goes down during the lock-out after a selection never counts.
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
        return virtualKey == VirtualKey::Esc || virtualKey == VirtualKey::Alt || virtualKey == VirtualKey::Ctrl;
    }

    void setInputSettings(const InputSettings& settings) { m_input = settings; }
    const InputSettings& inputSettings() const { return m_input; }

    // The switch itself: a key, a click on the run screen, or a click on tile i, going down and coming up.
    ScanActions keyDown(qint16 virtualKey, TimePoint now);
    ScanActions keyUp(qint16 virtualKey, TimePoint now);
    ScanActions clickDown(TimePoint now);
    ScanActions tileDown(int tile, TimePoint now);
    ScanActions clickUp(TimePoint now);
    ScanActions holdTimerTick(TimePoint now);
    // The key's last release was a held key's repeat after all: a hold it ended early goes on from where it
    // began.
    ScanActions keyStillDown(qint16 virtualKey, TimePoint now);
    // A press held while the screen could not take it (a message box was open) is dropped.
    void forgetPress()
    {
        m_pending = {};
        m_cutShort = {};
    }

    // A press that counts.
    ScanActions handleKeyInput(qint16 virtualKey, TimePoint now);
    ScanActions handleClickInput(TimePoint now);
    ScanActions tileClick(int tile, TimePoint now); // a click on tile i, its frame or its picture
    ScanActions scanTimerTick(TimePoint now);
    ScanActions stepTimerTick(TimePoint now);

    ScanActions handleScanInput(qint16 input, TimePoint now);

    // The linked desktop of a selection could not be opened: the run goes on as after a failed launch.
    ScanActions linkNotOpened();

    // True while timed scanning waits, after its cycle limit, for a press to start again.
    bool isPaused() const { return m_paused; }
    // This run scans rows first (fixed when it starts); whether the highlight is inside a row now, and which.
    bool scansRows() const { return m_rows; }
    bool isInRow() const { return m_inRow; }
    int highlightedRow() const { return m_row; }

private:
    struct Press {
        enum class Kind { None, Key, Click, Tile };
        Kind kind = Kind::None;
        int value = 0; // the key code or the tile
        TimePoint down{};
    };

    ScanActions pressDown(Press press, TimePoint now);
    ScanActions holdEnds(TimePoint now);
    ScanActions count(const Press& press, TimePoint now);
    bool lockedOut(TimePoint now) const { return now < m_lockedUntil; }
    ScanActions dismissContinuePanel();
    void advanceHighlight(ScanActions& out);
    int rowCount() const;
    // The scan input or a timer step: the next tile, the next row, or the next tile of the row entered.
    void scan(ScanActions& out);
    void advanceRow(ScanActions& out);
    void enterRow(ScanActions& out);
    // After the row's last tile, back to the rows.
    void advanceInRow(ScanActions& out);
    // The highlight goes from the tile it is on to that tile's row.
    void backToRows(ScanActions& out, bool announce);
    void announceHighlight(ScanActions& out) const;

    AppState& m_state;
    InputSettings m_input;
    Press m_pending;
    Press m_cutShort; // the hold the last release ended before its time
    TimePoint m_lockedUntil{};
    int m_idleSteps = 0; // timed-scanning steps (of the rows, when they are scanned) since the last press
    bool m_paused = false;
    bool m_waitingForPress = false; // the one-switch delay waits for the user's first press
    bool m_rows = false;
    bool m_inRow = false;
    int m_row = 0;
};
