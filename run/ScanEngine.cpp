#include "run/ScanEngine.h"

#include "document/AppState.h"
#include "document/DesktopFileFormat.h"

#include <utility>

using Kind = ScanAction::Kind;

namespace {
constexpr qint16 StepScan = 1, TimeScan = 2, StepScanDelay = 3, DirectClick = 4;
}

ScanActions ScanEngine::start(TimePoint now)
{
    ScanActions out;
    m_pending = {};
    m_cutShort = {};
    // A lock-out still running goes on: a linked desktop opened by a selection is locked out like a program.
    m_idleSteps = 0;
    m_paused = false;
    m_state.currentEntry = 0;
    if (m_state.scanType != DirectClick)
        out << ScanAction{Kind::HighlightTile, 0};
    if (m_state.scanType == TimeScan) {
        m_state.awaitingContinue = 0;
        out << ScanAction{Kind::StartScanTimer, m_state.scanRateSeconds * 1000};
    }
    if (m_state.scanType == StepScanDelay) {
        m_state.awaitingContinue = 0;
        m_state.stepDelayExpired = 0;
        out << ScanAction{Kind::StartStepTimer, m_state.stepDelaySeconds * 1000};
    }
    m_state.lastInputTime = now;
    if (m_state.scanType != DirectClick && m_state.entryProblem == 0)
        out << ScanAction{Kind::Announce};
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
        if (input == m_state.keyCodeTable.code(m_state.scanKeyIndex))
            advanceHighlight(out);
        else
            out << ScanAction{Kind::Launch};
        break;
    case TimeScan:
        if (input == timerTickCode) {
            advanceHighlight(out);
            ++m_idleSteps;
            if (m_input.cycleLimit > 0 && m_idleSteps >= m_input.cycleLimit * (m_state.lastEntryIndex + 1)) {
                out << ScanAction{Kind::StopScanTimer};
                m_paused = true;
            }
        } else if (m_paused) {
            // Scanning stopped by itself; this press only starts it again.
            m_paused = false;
            m_idleSteps = 0;
            out << ScanAction{Kind::StartScanTimer};
        } else {
            out << ScanAction{Kind::StopScanTimer};
            m_state.awaitingContinue = 1;
            out << ScanAction{Kind::ShowContinuePanel} << ScanAction{Kind::Launch};
        }
        break;
    case StepScanDelay:
        if (m_state.stepDelayExpired == 1) {
            out << ScanAction{Kind::StopStepTimer};
            m_state.stepDelayExpired = 0;
            m_state.awaitingContinue = 1;
            out << ScanAction{Kind::ShowContinuePanel} << ScanAction{Kind::Launch};
        } else {
            advanceHighlight(out);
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
    if (m_state.scanType == TimeScan)
        out << ScanAction{Kind::StartScanTimer};
    else if (m_state.scanType == StepScanDelay)
        out << ScanAction{Kind::StartStepTimer};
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
