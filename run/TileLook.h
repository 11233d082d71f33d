#pragma once

#include "document/ScanSettings.h"
#include "document/UserSettings.h"

// How one tile of the run screen looks: its back and caption colours, and what the display settings add
// over its picture.
struct TileLook {
    Rgb back{205, 205, 205};
    Rgb caption{0, 0, 0};
    int borderPx = 0;    // a border band inside the tile, over the picture's edge
    bool dimmed = false; // darkened, picture and all; the caption stays readable

    bool operator==(const TileLook&) const = default;
};

// The highlight border is a yellow band between two black edges: the yellow stands out from the darker highlight
// colours and from dark pictures, the black from the light ones, so the border is seen over any picture.
inline constexpr Rgb BorderBand{255, 255, 0};
inline constexpr Rgb BorderEdge{0, 0, 0};

// How a border of `borderPx` is made up, from the tile's edge inwards: black, yellow, black.
struct BorderLayers {
    int outerEdge = 0;
    int band = 0;
    int innerEdge = 0;
    bool operator==(const BorderLayers&) const = default;
};
BorderLayers borderLayers(int borderPx);

// A tile that is not highlighted. Dimmed only while some other tile carries the highlight.
TileLook normalTileLook(const DisplaySettings& display, bool highlightShown);

// The highlighted tile in a highlight colour. With the default settings its caption is white; once a
// border or dimming is chosen for someone who needs a stronger highlight, the caption takes black or white,
// whichever stands out more from the colour.
TileLook highlightedTileLook(Rgb highlight, const DisplaySettings& display);

// The flash of a selected tile: the colours of its highlight inverted.
TileLook selectionFlashLook(const TileLook& highlighted);

// WCAG contrast ratio of two colours, from 1 to 21.
double contrastRatio(Rgb a, Rgb b);
