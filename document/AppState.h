#pragma once

#include "document/DesktopEntry.h"
#include "document/KeyCodeTable.h"
#include "document/ScanSettings.h"

#include <QString>
#include <array>
#include <chrono>

using SteadyTime = std::chrono::steady_clock::time_point;

// The process-wide state of the main window, shared by run mode and the editor.
// Every field starts at 0 or empty. Screen sizes are 32-bit: a 16-bit field overflows on wide screens.
struct AppState {
    qint16 currentEntry = 0;
    qint16 entryInvalid = 0;
    QString desktopFileName;

    qint16 scanType = 0;
    qint16 scanKeyIndex = 0;
    qint16 scanRateSeconds = 0;
    qint16 stepDelaySeconds = 0;
    qint16 captionTextSize = 0;
    qint16 scanColor = 0;
    qint16 speechMode = 0;

    qint32 screenWidth = 0;
    qint32 screenHeight = 0;

    std::array<DesktopEntry, 20> runEntries{};
    qint16 lastEntryIndex = 0;

    qint16 awaitingContinue = 0;
    qint16 stepDelayExpired = 0;
    SteadyTime lastInputTime{};
    qint16 changesNotSaved = 0;
    qint16 entryProblem = 0;
    qint16 scrollRevertGuard = 0;

    KeyCodeTable keyCodeTable;

    ScanSettings settings() const
    {
        return {scanType, scanKeyIndex, scanRateSeconds, stepDelaySeconds, captionTextSize, scanColor, speechMode};
    }
    void setSettings(const ScanSettings& s)
    {
        scanType = s.scanType;
        scanKeyIndex = s.scanKeyIndex;
        scanRateSeconds = s.scanRateSeconds;
        stepDelaySeconds = s.stepDelaySeconds;
        captionTextSize = s.captionTextSize;
        scanColor = s.scanColor;
        speechMode = s.speechMode;
    }
};
