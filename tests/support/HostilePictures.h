#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

// Pictures made to hurt a decoder, written without ever holding what they claim: a PNG of any size and depth
// that compresses to almost nothing, and a JPEG of a few hundred bytes whose header claims any size. The
// tests and the benchmarks make them at run time.
namespace HostilePictures {

// A PNG text chunk's key and value (tEXt, uncompressed).
using Text = QPair<QByteArray, QByteArray>;

// Writes a true-colour PNG of `width` x `height` at 8 or 16 bits a channel, with `texts` before its pixels:
// the first row a gradient, every further row repeating it, streamed through zlib. 30000 x 30000 takes a few
// MB, 11000 x 11000 under half of one. Interlaced, its seven passes are black.
bool writeGiantPng(const QString& path, quint32 width, quint32 height, int bitDepth = 8,
                   const QList<Text>& texts = {}, bool interlaced = false);

// The PNG `png` with `texts` put in right after its header chunk, before its pixels; empty when it is no PNG.
QByteArray withTexts(const QByteArray& png, const QList<Text>& texts);

// A progressive JPEG of a few hundred bytes whose header claims `claimed`: decoded as it says, it would take
// gigabytes for its whole-image buffers.
QByteArray progressiveJpegClaiming(QSize claimed);
// The same for a baseline (sequential) JPEG.
QByteArray baselineJpegClaiming(QSize claimed);

} // namespace HostilePictures
