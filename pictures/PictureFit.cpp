/*
 * Caps the width, then the height, scaling both sides by the same ratio each time.
 */
#include "pictures/PictureFit.h"

QSizeF fitPictureInTile(QSizeF picture, qint32 tileWidth, qint32 tileHeight)
{
    float width = float(picture.width());
    float height = float(picture.height());
    if (width > tileWidth - 500) {
        const double ratio = (tileWidth - 500) / double(width);
        width = float(width * ratio);
        height = float(height * ratio);
    }
    // Tests the height as already reduced above: 6000×6000 in a 3500×2500 tile becomes 3000×3000,
    // then 2000×2000.
    if (height > tileHeight - 500) {
        const double ratio = (tileHeight - 500) / double(height);
        height = float(height * ratio);
        width = float(width * ratio);
    }
    return QSizeF(width, height);
}
