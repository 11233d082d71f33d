#include "run/ScanEngine.h"

#include "document/AppState.h"

using Kind = ScanAction::Kind;

namespace {
constexpr qint16 StepScan = 1, TimeScan = 2, StepScanDelay = 3, DirectClick = 4;
}

ScanActions ScanEngine::start(TimePoint now)
{
    ScanActions out;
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
    return out;
}

ScanActions ScanEngine::dismissContinuePanel()
{
    m_state.awaitingContinue = 0;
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
