#pragma once

#include <QSizeF>

// A picture's shown size in a tile: shrunk, proportions kept, to 500 twips less than the tile each way;
// never enlarged. Sizes are twips.
QSizeF fitPictureInTile(QSizeF picture, qint32 tileWidth, qint32 tileHeight);
