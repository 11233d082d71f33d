#pragma once

#include "document/DesktopEntry.h"
#include "document/ScanSettings.h"

#include <QString>
#include <array>

struct AppState;

// The editor's view of a desktop: its 20 entry pages and the selections of its settings panels.
// The editor's widgets bind to this; the reader fills it and the writer reads it.
struct EditorDocument {
    static constexpr int PageCount = 20;

    std::array<DesktopEntry, PageCount> pages{};
    // A page's picture preview starts hidden and shows once a picture has been loaded into it.
    std::array<bool, PageCount> previewVisible{};

    // Which option of each settings group is selected, and the two rate sliders.
    qint16 selectedScanType = qint16(ScanType::DirectClick);
    qint16 selectedKeyIndex = 37;
    qint16 sliderTime = 2;
    qint16 sliderStep = 2;
    qint16 selectedScanColor = qint16(ScanColor::Blue);
    qint16 selectedSpeechMode = qint16(SpeechMode::SynthesizeWhenNoWave);

    int filledPageCount() const;
};

// A desktop file holds one field a line, so a typed or pasted name or spelling loses its line breaks:
// those at either end go, and each run of them inside becomes one space.
QString withoutLineBreaks(const QString& text);
bool hasLineBreak(const QString& text);

// Puts the editor's document and the related fields of AppState into the blank-desktop state.
// Every page's graphic becomes the checkerboard picture.
void resetToBlankDesktop(EditorDocument& doc, AppState& state, const QString& checkersPath);
