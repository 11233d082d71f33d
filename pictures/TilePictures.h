#pragma once

#include <QIODevice>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <atomic>

// The pictures of a run's tiles, each decoded straight to the size it is shown at, so a desktop of large
// photographs opens fast and small. A picture that cannot be decoded, or an entry without one, gets the
// checkerboard; when the checkerboard file itself is unusable, one drawn here stands in.
struct TilePicture {
    QImage image;      // at the shown size times the device pixel ratio
    QSizeF shownTwips; // the size the picture takes in its tile
    bool substituted = false;
    QString problem; // why the entry's own picture could not be shown; empty when it was
};

enum class PictureDecode {
    Scaled,   // decode straight to the shown size
    FullSize, // decode at the picture's own size, then shrink it (for comparison in the benchmark only)
};

// One picture fitted into a tile. The image is exactly at the shown size (times the pixel ratio), or null
// with the reason in `error`. Setting `cancelled` makes a decode in progress give up soon.
struct DecodedPicture {
    QImage image;
    QSizeF shownTwips;
    QString error;
};
DecodedPicture decodeTilePicture(const QString& path, qint32 tileWidth, qint32 tileHeight, qreal devicePixelRatio,
                                 PictureDecode mode = PictureDecode::Scaled,
                                 const std::atomic<bool>* cancelled = nullptr);

// The same from a device open for reading (a picture in memory, say).
DecodedPicture decodeTilePicture(QIODevice& device, qint32 tileWidth, qint32 tileHeight, qreal devicePixelRatio);

// A picture decoded to exactly `size` pixels, stretched when its proportions differ (as the editor's previews
// show pictures), with the same care as a tile's; null with the reason in `error` when it cannot be.
QImage decodePictureAt(const QString& path, QSize size, QString* error = nullptr,
                       PictureDecode mode = PictureDecode::Scaled, const std::atomic<bool>* cancelled = nullptr);

// The checkerboard for a tile of this size: from its file, or drawn when the file is unusable.
TilePicture checkerboardPicture(const QString& checkersPath, qint32 tileWidth, qint32 tileHeight,
                                qreal devicePixelRatio, bool* fileUnusable);
// The checkerboard drawn in code for a tile of this size: what a tile shows until its picture arrives.
TilePicture drawnCheckerboardPicture(qint32 tileWidth, qint32 tileHeight, qreal devicePixelRatio);
