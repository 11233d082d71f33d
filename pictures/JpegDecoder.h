#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

// JPEGs for tiles and previews, decoded by libjpeg itself rather than through Qt's reader, which can neither
// bound libjpeg's own memory nor pick a scale finer than halves: the picture comes out at the smallest of
// libjpeg's scales (n/8) that still covers the wanted size, and a picture whose decoding would take more than
// `budgetBytes` (the picture it makes, and a progressive picture's whole-image buffers) is refused before a
// pixel is decoded. A short file decodes as far as it goes, the rest grey, as other viewers show it.
namespace JpegDecoder {

// True when the device's next bytes start a JPEG; the device is left where it was.
bool isJpeg(QIODevice& device);

// Reads the JPEG from the device's start. The picture is at least `wanted` each way (or the picture's own
// size when that is smaller), never more than a scale step above it; null with the reason in `error` when it
// cannot be decoded, is too large for the budget, or `cancelled` was set.
QImage decode(QIODevice& device, QSize wanted, qint64 budgetBytes, const std::atomic<bool>* cancelled,
              QString* error);

} // namespace JpegDecoder
