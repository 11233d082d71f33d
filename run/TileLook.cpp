/*
 * Works out colours, border and dimming for tiles at rest, highlighted and flashing, as pure
 * functions without shared state. The highlighted look picks its caption by contrast ratio, and
 * the flash look is derived from a highlighted look passed in.
 */
#include "run/TileLook.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

double relativeLuminance(Rgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}
} // namespace

double contrastRatio(Rgb a, Rgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Lighter over darker, so argument order is irrelevant; the 0.05 keeps black from dividing by
    // zero. Black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

BorderLayers borderLayers(int borderPx)
{
    if (borderPx <= 0)
        return {};
    if (borderPx < 3)
        return {borderPx - 1, 1, 0}; // too thin for both edges: the black one goes outside
    // The three widths always add up to borderPx: 10 gives 2, 6, 2 and 3 gives 1, 1, 1.
    const int edge = std::max(1, borderPx / 5);
    return {edge, borderPx - 2 * edge, edge};
}

TileLook normalTileLook(const DisplaySettings& display, bool highlightShown)
{
    TileLook look;
    // With no highlight shown, nothing is darkened.
    if (display.dimOthers && highlightShown) {
        look.dimmed = true;
        look.caption = White; // over the darkened grey
    }
    return look;
}

TileLook highlightedTileLook(Rgb highlight, const DisplaySettings& display)
{
    TileLook look;
    look.back = highlight;
    look.caption = White;
    look.borderPx = display.highlightBorderPx;
    // Without border or dimming the caption stays white whatever the highlight; otherwise yellow,
    // for one, gets black. A tie keeps white.
    if ((display.highlightBorderPx > 0 || display.dimOthers) &&
        contrastRatio(highlight, Black) > contrastRatio(highlight, White))
        look.caption = Black;
    return look;
}

TileLook selectionFlashLook(const TileLook& highlighted)
{
    auto inverse = [](Rgb c) { return Rgb{255 - c.red, 255 - c.green, 255 - c.blue}; };
    TileLook look = highlighted;
    look.back = inverse(highlighted.back);
    look.caption = inverse(highlighted.caption);
    look.dimmed = false;
    return look;
}
