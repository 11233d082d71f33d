#pragma once

#include "pictures/PictureFit.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <array>

struct AppState;

// The tiles stand in rows of five, left to right; the last row holds what is left. Row r (from 0) runs
// from tile r * TilesPerRow to lastTileOfRow(r, lastEntryIndex).
constexpr int TilesPerRow = 5;
constexpr int lastTileOfRow(int row, int lastEntryIndex)
{
    return std::min(row * TilesPerRow + TilesPerRow - 1, lastEntryIndex);
}

// Where the tiles of a run stand, in twips, from the screen size and the entry count alone.
struct RunGeometry {
    int columns = 0;
    int rows = 0;
    qint32 tileWidth = 0;
    qint32 tileHeight = 0;
    std::array<qint32, 5> rowTop{}; // rows are counted from 1
    QList<QPoint> tileOrigins;      // left and top of tiles 0 to lastEntryIndex
};

// Screen sizes are 32-bit here, so wide screens lay out as small ones do.
RunGeometry runScreenGeometry(qint32 screenWidth, qint32 screenHeight, int lastEntryIndex);

// Where a picture stands in its tile, in the tile's own twips. As fitPictureInTile, centred in the whole
// tile; or, filling, fitted into the space below the caption band with the same 250-twip margins,
// enlarged when smaller, proportions kept, and centred there.
QRectF pictureRectInTile(QSizeF picture, qint32 tileWidth, qint32 tileHeight, qint32 captionBand, bool fill);

// The information line under the tiles, telling the user how this desktop is worked.
QString informationLine(const AppState& state);
