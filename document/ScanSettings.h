#pragma once

#include <QString>
#include <QtGlobal>

// Values are those stored in desktop files.
enum class ScanType : qint16 { StepScan = 1, TimeScan = 2, StepScanDelay = 3, DirectClick = 4 };
enum class SpeechMode : qint16 { WaveFiles = 0, SynthesizeWhenNoWave = 1, NoSpeech = 2 };
enum class ScanColor : qint16 { Blue = 0, Red = 1, Magenta = 2, Green = 3 };

// The seven settings of a desktop file. They stay plain integers: a hand-made file may hold values
// outside the enumerations, and the run screen gives some of those a defined meaning.
struct ScanSettings {
    qint16 scanType = qint16(ScanType::DirectClick);
    qint16 scanKeyIndex = 37; // "Enter"
    qint16 scanRateSeconds = 2;
    qint16 stepDelaySeconds = 2;
    qint16 captionTextSize = 8;
    qint16 scanColor = qint16(ScanColor::Blue);
    qint16 speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);

    bool operator==(const ScanSettings&) const = default;
};

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// Highlight back colour of a scan colour; false for a value outside 0 to 3.
bool highlightColor(qint16 scanColor, Rgb* out);
