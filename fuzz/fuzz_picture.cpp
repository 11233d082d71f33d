// The picture path: any bytes as an entry's picture, decoded for a small tile and a large one, and as the
// thumbnail the cache holds for a picture. What comes back is at its shown size, or the checkerboard's reason;
// a thumbnail comes back only within its folder's size. The decoders work within the program's own limits.
#include "FuzzInput.h"
#include "pictures/ThumbnailCache.h"
#include "pictures/TilePictures.h"

#include <QBuffer>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::ensureApplication();
    QBuffer input;
    input.setData(FuzzInput::bytes(data, size));
    input.open(QIODevice::ReadOnly);
    const struct {
        qint32 width, height;
    } tiles[] = {{1700, 1400}, {6000, 5000}};
    for (const auto& tile : tiles) {
        input.seek(0);
        const DecodedPicture d = decodeTilePicture(input, tile.width, tile.height, 1.0);
        if (d.image.isNull()) {
            if (d.error.isEmpty())
                FuzzInput::fail("a picture was refused without a reason");
            continue;
        }
        const QSize shown(std::max(1, int(std::lround(d.shownTwips.width() / 15))),
                          std::max(1, int(std::lround(d.shownTwips.height() / 15))));
        if (d.image.size() != shown)
            FuzzInput::fail("a picture came back at a size other than its shown size");
        if (d.shownTwips.width() > tile.width - 500 + 1 || d.shownTwips.height() > tile.height - 500 + 1)
            FuzzInput::fail("a picture is larger than its tile");
    }
    // As the thumbnail of file:///a.png, modified at 0 and of 0 bytes (the seeds' tags).
    static const ThumbnailCache::Original original{QStringLiteral("/a.png"), QDateTime::fromSecsSinceEpoch(0), 0};
    input.seek(0);
    const QImage thumbnail = ThumbnailCache::read(input, original, 256, QSize(1, 1));
    if (!thumbnail.isNull() && (thumbnail.width() > 256 || thumbnail.height() > 256))
        FuzzInput::fail("a thumbnail larger than its folder allows was used");
    return 0;
}
