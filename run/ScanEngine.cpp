#include "run/ScanEngine.h"

#include "document/AppState.h"
#include "document/DesktopFileFormat.h"
#include "run/RunLayout.h"

#include <utility>

using Kind = ScanAction::Kind;

namespace {
// The state holds the scan type as the file has it, a number.
constexpr qint16 StepScan = qint16(ScanType::StepScan), TimeScan = qint16(ScanType::TimeScan),
                 StepScanDelay = qint16(ScanType::StepScanDelay), DirectClick = qint16(ScanType::DirectClick);
}

ScanActions ScanEngine::start(TimePoint now)
{
    ScanActions out;
    m_pending = {};
    m_cutShort = {};
    // A lock-out still running goes on: a linked desktop opened by a selection is locked out like a program.
    m_idleSteps = 0;
    m_paused = false;
    m_waitingForPress = false;
    // A desktop of one row starts inside it: there is nothing to choose between.
    const bool scanned = m_state.scanType == StepScan || m_state.scanType == TimeScan ||
                         m_state.scanType == StepScanDelay;
    m_rows = scanned && m_input.scanPattern == ScanPattern::Rows && rowCount() > 1;
    m_inRow = false;
    m_row = 0;
    m_state.currentEntry = 0;
    if (m_state.scanType != DirectClick)
        out << ScanAction{m_rows ? Kind::HighlightRow : Kind::HighlightTile, 0};
    if (m_state.scanType == TimeScan) {
        m_state.awaitingContinue = 0;
        out << ScanAction{Kind::StartScanTimer, m_state.scanRateSeconds * 1000};
    }
    if (m_state.scanType == StepScanDelay) {
        m_state.awaitingContinue = 0;
        m_state.stepDelayExpired = 0;
        m_waitingForPress = m_input.firstPressStarts;
        if (!m_waitingForPress)
            out << ScanAction{Kind::StartStepTimer, m_state.stepDelaySeconds * 1000};
    }
    m_state.lastInputTime = now;
    if (m_state.scanType != DirectClick && m_state.entryProblem == 0)
        announceHighlight(out);
    // Last, so that a prompt read aloud is not cut off by the announcement.
    if (m_waitingForPress)
        out << ScanAction{Kind::ShowPauseBand, ScanAction::FirstPress};
    return out;
}

ScanActions ScanEngine::keyDown(qint16 virtualKey, TimePoint now)
{
    if (isReservedKey(virtualKey))
        return {};
    return pressDown({Press::Kind::Key, virtualKey, now}, now);
}

ScanActions ScanEngine::clickDown(TimePoint now)
{
    return pressDown({Press::Kind::Click, 0, now}, now);
}

ScanActions ScanEngine::tileDown(int tile, TimePoint now)
{
    return pressDown({Press::Kind::Tile, tile, now}, now);
}

ScanActions ScanEngine::pressDown(Press press, TimePoint now)
{
    m_cutShort = {};
    if (lockedOut(now))
        return {};
    if (m_input.acceptanceMs <= 0)
        return count(press, now);
    // A second switch going down while the first is held starts the hold afresh.
    m_pending = press;
    return {ScanAction{Kind::StartHoldTimer, m_input.acceptanceMs}};
}

ScanActions ScanEngine::keyUp(qint16 virtualKey, TimePoint now)
{
    if (m_pending.kind != Press::Kind::Key || m_pending.value != virtualKey)
        return {};
    return holdEnds(now);
}

ScanActions ScanEngine::keyStillDown(qint16 virtualKey, TimePoint now)
{
    const Press press = std::exchange(m_cutShort, {});
    if (press.kind != Press::Kind::Key || press.value != virtualKey)
        return {};
    m_pending = press;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        std::chrono::milliseconds(m_input.acceptanceMs) - (now - press.down));
    if (left.count() <= 0)
        return holdEnds(now);
    return {ScanAction{Kind::StartHoldTimer, int(left.count())}};
}

ScanActions ScanEngine::clickUp(TimePoint now)
{
    if (m_pending.kind != Press::Kind::Click && m_pending.kind != Press::Kind::Tile)
        return {};
    return holdEnds(now);
}

ScanActions ScanEngine::holdTimerTick(TimePoint now)
{
    return holdEnds(now);
}

ScanActions ScanEngine::holdEnds(TimePoint now)
{
    // Whichever comes first, the release or the hold timer, decides; a release that the timer should
    // have beaten still counts the press.
    ScanActions out{ScanAction{Kind::StopHoldTimer}};
    const Press press = std::exchange(m_pending, {});
    if (press.kind == Press::Kind::None)
        return out;
    if (now - press.down < std::chrono::milliseconds(m_input.acceptanceMs)) {
        m_cutShort = press;
        return out;
    }
    // A program started while the switch was held (the one-switch delay ran out) locks this press out too.
    if (lockedOut(now))
        return out;
    return out << count(press, now);
}

ScanActions ScanEngine::count(const Press& press, TimePoint now)
{
    switch (press.kind) {
    case Press::Kind::Key: return handleKeyInput(qint16(press.value), now);
    case Press::Kind::Click: return handleClickInput(now);
    case Press::Kind::Tile: return tileClick(press.value, now);
    case Press::Kind::None: break;
    }
    return {};
}

ScanActions ScanEngine::handleKeyInput(qint16 virtualKey, TimePoint now)
{
    if (isReservedKey(virtualKey) || m_state.scanType == DirectClick)
        return {};
    if (m_state.awaitingContinue == 1)
        return dismissContinuePanel();
    return handleScanInput(virtualKey, now);
}

ScanActions ScanEngine::handleClickInput(TimePoint now)
{
    if (m_state.scanType == DirectClick)
        return {};
    if (m_state.awaitingContinue == 1)
        return dismissContinuePanel();
    return handleScanInput(clickCode, now);
}

ScanActions ScanEngine::tileClick(int tile, TimePoint now)
{
    if (m_state.scanType == DirectClick)
        return handleScanInput(qint16(tile), now);
    return handleClickInput(now);
}

ScanActions ScanEngine::scanTimerTick(TimePoint now)
{
    return handleScanInput(timerTickCode, now);
}

ScanActions ScanEngine::stepTimerTick(TimePoint now)
{
    m_state.stepDelayExpired = 1;
    return handleScanInput(clickCode, now);
}

ScanActions ScanEngine::handleScanInput(qint16 input, TimePoint now)
{
    if (now - m_state.lastInputTime < FilterInterval)
        return {};
    m_state.lastInputTime = now;

    ScanActions out;
    switch (m_state.scanType) {
    case StepScan:
        if (input == m_state.keyCodeTable.code(m_state.scanKeyIndex)) {
            scan(out);
        } else if (m_rows && !m_inRow) {
            enterRow(out);
        } else {
            out << ScanAction{Kind::Launch};
            // The next choice starts at the rows, as it does after the continue panel.
            if (m_rows)
                backToRows(out, false);
        }
        break;
    case TimeScan:
        if (input == timerTickCode) {
            if (m_inRow) {
                advanceInRow(out); // the user chose this row: its steps are not idle
                break;
            }
            scan(out);
            ++m_idleSteps;
            const int round = m_rows ? rowCount() : m_state.lastEntryIndex + 1;
            if (m_input.cycleLimit > 0 && m_idleSteps >= m_input.cycleLimit * round) {
                out << ScanAction{Kind::StopScanTimer};
                out << ScanAction{Kind::ShowPauseBand, ScanAction::CycleLimit};
                m_paused = true;
            }
        } else if (m_paused) {
            // Scanning stopped by itself; this press only starts it again, from where it stands.
            m_paused = false;
            m_idleSteps = 0;
            out << ScanAction{Kind::HidePauseBand};
            announceHighlight(out);
            out << ScanAction{Kind::StartScanTimer};
        } else if (m_rows && !m_inRow) {
            enterRow(out);
            m_idleSteps = 0;
            out << ScanAction{Kind::StartScanTimer}; // the row's first tile gets a whole interval
        } else {
            out << ScanAction{Kind::StopScanTimer};
            m_state.awaitingContinue = 1;
            out << ScanAction{Kind::ShowContinuePanel} << ScanAction{Kind::Launch};
        }
        break;
    case StepScanDelay:
        if (m_waitingForPress) {
            // The user is ready: the delay starts from here, and nothing moves yet.
            m_waitingForPress = false;
            out << ScanAction{Kind::HidePauseBand};
            announceHighlight(out);
            out << ScanAction{Kind::StartStepTimer, m_state.stepDelaySeconds * 1000};
        } else if (m_state.stepDelayExpired == 1) {
            m_state.stepDelayExpired = 0;
            if (m_rows && !m_inRow) {
                enterRow(out);
                out << ScanAction{Kind::StartStepTimer};
            } else {
                out << ScanAction{Kind::StopStepTimer};
                m_state.awaitingContinue = 1;
                out << ScanAction{Kind::ShowContinuePanel} << ScanAction{Kind::Launch};
            }
        } else {
            scan(out);
            out << ScanAction{Kind::StopStepTimer} << ScanAction{Kind::StartStepTimer};
        }
        break;
    case DirectClick:
        // Only a tile index comes this far; a tile that is not shown starts nothing.
        if (input >= 0 && input <= m_state.lastEntryIndex) {
            m_state.currentEntry = input;
            out << ScanAction{Kind::Launch};
        }
        break;
    default: break;
    }
    const qsizetype launch = out.indexOf(ScanAction{Kind::Launch});
    if (launch < 0)
        return out;
    // A linked desktop opens in place of this one: nothing is started, so there is nothing to continue from.
    if (DesktopFileFormat::isDesktopFileName(m_state.runEntries[size_t(m_state.currentEntry)].shortcutFile)) {
        out[launch] = ScanAction{Kind::OpenDesktop};
        out.removeAll(ScanAction{Kind::ShowContinuePanel});
        m_state.awaitingContinue = 0;
    }
    if (m_input.lockoutMs > 0)
        m_lockedUntil = now + std::chrono::milliseconds(m_input.lockoutMs);
    return out;
}

ScanActions ScanEngine::linkNotOpened()
{
    // As a missing shortcut: where the scan type shows the continue panel, it waits for the next press.
    if (m_state.scanType != TimeScan && m_state.scanType != StepScanDelay)
        return {};
    m_state.awaitingContinue = 1;
    return {ScanAction{Kind::ShowContinuePanel}};
}

ScanActions ScanEngine::dismissContinuePanel()
{
    m_state.awaitingContinue = 0;
    m_idleSteps = 0;
    ScanActions out{ScanAction{Kind::HideContinuePanel}};
    if (m_rows)
        backToRows(out, true);
    if (m_state.scanType == TimeScan) {
        out << ScanAction{Kind::StartScanTimer};
    } else if (m_state.scanType == StepScanDelay) {
        if (m_input.firstPressStarts) {
            m_waitingForPress = true;
            out << ScanAction{Kind::ShowPauseBand, ScanAction::FirstPress};
        } else {
            out << ScanAction{Kind::StartStepTimer};
        }
    }
    return out;
}

void ScanEngine::advanceHighlight(ScanActions& out)
{
    out << ScanAction{Kind::UnhighlightTile, m_state.currentEntry};
    ++m_state.currentEntry;
    if (m_state.currentEntry > m_state.lastEntryIndex)
        m_state.currentEntry = 0;
    out << ScanAction{Kind::Announce} << ScanAction{Kind::HighlightTile, m_state.currentEntry};
}

int ScanEngine::rowCount() const
{
    return m_state.lastEntryIndex / TilesPerRow + 1;
}

void ScanEngine::scan(ScanActions& out)
{
    if (!m_rows)
        advanceHighlight(out);
    else if (m_inRow)
        advanceInRow(out);
    else
        advanceRow(out);
}

void ScanEngine::advanceRow(ScanActions& out)
{
    out << ScanAction{Kind::UnhighlightRow, m_row};
    m_row = (m_row + 1) % rowCount();
    m_state.currentEntry = qint16(m_row * TilesPerRow);
    out << ScanAction{Kind::AnnounceRow, m_row} << ScanAction{Kind::HighlightRow, m_row};
}

void ScanEngine::enterRow(ScanActions& out)
{
    out << ScanAction{Kind::UnhighlightRow, m_row};
    m_inRow = true;
    m_state.currentEntry = qint16(m_row * TilesPerRow);
    out << ScanAction{Kind::Announce} << ScanAction{Kind::HighlightTile, m_state.currentEntry};
}

void ScanEngine::advanceInRow(ScanActions& out)
{
    if (m_state.currentEntry >= lastTileOfRow(m_row, m_state.lastEntryIndex)) {
        backToRows(out, true);
        return;
    }
    out << ScanAction{Kind::UnhighlightTile, m_state.currentEntry};
    ++m_state.currentEntry;
    out << ScanAction{Kind::Announce} << ScanAction{Kind::HighlightTile, m_state.currentEntry};
}

void ScanEngine::backToRows(ScanActions& out, bool announce)
{
    if (!m_inRow)
        return;
    out << ScanAction{Kind::UnhighlightTile, m_state.currentEntry};
    m_inRow = false;
    // The entry stays current: a launch among these actions opens it.
    m_row = m_state.currentEntry / TilesPerRow;
    if (announce)
        out << ScanAction{Kind::AnnounceRow, m_row};
    out << ScanAction{Kind::HighlightRow, m_row};
}

void ScanEngine::announceHighlight(ScanActions& out) const
{
    if (m_rows && !m_inRow)
        out << ScanAction{Kind::AnnounceRow, m_row};
    else
        out << ScanAction{Kind::Announce};
}
