#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

#include <functional>

// Picture files written byte by byte, so the tests and the fuzz seeds get exactly the formats, bit depths and
// damage they ask for (Qt writes neither GIF nor 4-bit PNG, and never a broken file).
namespace PictureFixtures {
// Gives the colour-table index of a pixel.
using Indexer = std::function<int(int x, int y)>;

// A palette PNG of bit depth 1, 2, 4 or 8.
QByteArray png(QSize size, int bitDepth, const QList<QRgb>& palette, const Indexer& index);
// An uncompressed BMP of bit depth 1, 4 or 8.
QByteArray bmp(QSize size, int bitDepth, const QList<QRgb>& palette, const Indexer& index);
// A GIF with a global colour table of 2 to 256 entries (padded to a power of two). The logical screen may
// differ from the size of its one picture, as it does in damaged files.
QByteArray gif(QSize screen, QSize picture, const QList<QRgb>& palette, const Indexer& index);
QByteArray gif(QSize size, const QList<QRgb>& palette, const Indexer& index);

// A JPEG whose Huffman table is broken: the decoder fails part way, leaving a part-decoded picture behind.
QByteArray jpegWithBadHuffmanTable();
// A GIF whose logical screen is far wider than the picture its header describes.
QByteArray gifWiderThanItsPicture();
} // namespace PictureFixtures
