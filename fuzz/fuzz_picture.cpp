// The picture path: any bytes as an entry's picture, decoded for a small tile and a large one. What comes
// back is at its shown size, or the checkerboard's reason.
#include "FuzzInput.h"
#include "pictures/TilePictures.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::ensureApplication();
    // Far below Qt's own limit, so a header that claims a huge picture costs little time per input: a GIF reader
    // clears its whole canvas first, and at 4 MB that clearing took most of the run. A picture of up to 512 x 512
    // still decodes, larger than either tile, so shrinking to the tile is still reached.
    QImageReader::setAllocationLimit(1);
    // The same for libjpeg's own buffers, which Qt's limit does not cover: a progressive JPEG's header claiming a
    // large picture had it clear tens of megabytes per input, most of the run's time.
    [[maybe_unused]] static const bool jpegLimited = qputenv("JPEGMEM", "1m");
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
    return 0;
}
