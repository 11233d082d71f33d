#pragma once

#include <QRect>
#include <cmath>

// Layouts are given in twips; the screen shows logical pixels, 15 twips each.
namespace Twips {
constexpr double PerPixel = 15.0;

// Rounds to the nearest pixel, ties to even.
inline int toPx(double twips) { return int(std::nearbyint(twips / PerPixel)); }
inline qint32 fromPx(double px) { return qint32(std::nearbyint(px * PerPixel)); }
inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}
} // namespace Twips
