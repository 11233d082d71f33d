#include "pictures/TilePictures.h"

#include "assets/Checkerboard.h"
#include "pictures/JpegDecoder.h"
#include "pictures/PictureFit.h"
#include "pictures/ThumbnailCache.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
constexpr double TwipsPerPixel = 15.0;

QString damaged()
{
    return QCoreApplication::translate("TilePictures", "the picture is damaged");
}
// The memory one decode for a tile or a preview may take: a few times the shown picture, and at least enough
// for an ordinary photograph or screenshot decoded whole, but never more than this, whatever a file's header
// claims and however large the pictures the program lets Qt make elsewhere (a pasted one).
constexpr qint64 MinDecodeBytes = 48 * 1024 * 1024;
constexpr qint64 MaxDecodeBytes = 64 * 1024 * 1024;

qint64 decodeBudget(QSize shown)
{
    return std::clamp(qint64(shown.width()) * shown.height() * 4 * 4, MinDecodeBytes, MaxDecodeBytes);
}

QString tooLarge(QSize own)
{
    //: %1 and %2 are the picture's width and height
    return QCoreApplication::translate("TilePictures", "the picture is too large (%1 × %2 pixels)")
        .arg(own.width())
        .arg(own.height());
}

QSize pixelsFor(QSizeF twips, qreal dpr)
{
    return QSize(std::max(1, int(std::lround(twips.width() / TwipsPerPixel * dpr))),
                 std::max(1, int(std::lround(twips.height() / TwipsPerPixel * dpr))));
}

// A file that stops giving bytes once the run no longer wants the picture, so the decoder gives up.
class CancellableFile : public QFile {
public:
    CancellableFile(const QString& path, const std::atomic<bool>* cancelled) : QFile(path), m_cancelled(cancelled)
    {
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_cancelled && m_cancelled->load(std::memory_order_relaxed))
            return -1;
        return QFile::readData(data, maxSize);
    }

private:
    const std::atomic<bool>* m_cancelled;
};

bool hasColourTable(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
}

// Qt's smooth scaling of a picture with a colour table loses the table (a 1-bit picture comes back black and
// white). Dropping whole pixels keeps the table, so such a picture is first reduced that way to about twice
// the shown size, then turned into true colour, then scaled smoothly.
QImage shrink(QImage image, QSize target)
{
    if (image.size() == target)
        return image;
    if (hasColourTable(image.format())) {
        const QSize reduced(std::min(image.width(), 2 * target.width()), std::min(image.height(), 2 * target.height()));
        if (reduced != image.size())
            image = image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

namespace {
// The thumbnail size a picture of size `own` shown at `target` is kept at: the smallest that is still at
// least the shown size each way. 0 when none is, or when the picture is no larger than its thumbnail would be.
int thumbnailSizeFor(QSize own, QSize target)
{
    for (int size = ThumbnailCache::sizeFor(target); size > 0 && size <= 1024; size *= 2) {
        const QSize kept = ThumbnailCache::thumbnailSize(own, size);
        if (kept == own)
            return 0;
        if (kept.width() >= target.width() && kept.height() >= target.height())
            return size;
    }
    return 0;
}

// Where a picture read from a file may be kept as a thumbnail.
struct KeptAs {
    const ThumbnailCache& cache;
    ThumbnailCache::Original original;
};

// Whether the reader makes the picture at the size asked for as it reads, rather than whole and then shrunk:
// only then is a picture far larger than it is shown cheap to read. Qt's PNG reader does it for a picture of
// up to 8 bits a channel that is not interlaced; a drawing is drawn at the size asked for.
bool scalesWhileReading(QImageReader& reader, qint64 start)
{
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz")
        return reader.supportsOption(QImageIOHandler::ScaledSize);
    if (format != "png")
        return false;
    // The header chunk: bit depth at byte 24, interlacing at byte 28.
    QIODevice* device = reader.device();
    const qint64 at = device->pos();
    QByteArray head;
    if (device->seek(start))
        head = device->peek(29);
    device->seek(at);
    return head.size() == 29 && static_cast<unsigned char>(head.at(24)) <= 8 && head.at(28) == 0 &&
           reader.supportsOption(QImageIOHandler::ScaledSize);
}

// Reads the picture whose header `reader` has read (of size `own`, from `start` on its device) at the size
// `wanted`.
QImage readAt(QImageReader& reader, qint64 start, QSize own, QSize wanted, PictureDecode mode,
              const std::atomic<bool>* cancelled, QString* error)
{
    const qint64 budget = decodeBudget(wanted);
    if (QIODevice* device = reader.device(); reader.format() == "jpeg" && device->seek(start)) {
        QImage image = JpegDecoder::decode(*device, mode == PictureDecode::Scaled ? wanted : own, budget, cancelled,
                                           error);
        return image.isNull() ? image : shrink(std::move(image), wanted);
    }
    // Decoding straight to the wanted size is what keeps large photographs fast and small. Only readers that
    // do it themselves are asked to: for the others Qt decodes whole and then stretches whatever came out,
    // which would hide a picture that decoded at a size other than its header's, and would cost the memory of
    // the whole picture. Pictures with a colour table are small and lose their colours in Qt's scaling, so
    // they are decoded whole too (see shrink()).
    const QImage::Format format = reader.imageFormat();
    const bool smallTable = hasColourTable(format) &&
                            qint64(own.width()) * own.height() * (format == QImage::Format_Indexed8 ? 8 : 1) / 8 <=
                                budget;
    const bool readerScales = mode == PictureDecode::Scaled && !smallTable && scalesWhileReading(reader, start);
    const QSize asked = readerScales ? wanted : own;
    const qint64 pixelBytes = std::max(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
    if (qint64(asked.width()) * asked.height() * pixelBytes > budget) {
        *error = tooLarge(own);
        return {};
    }
    if (readerScales && wanted != own)
        reader.setScaledSize(wanted);
    QImage image;
    // A failed read can leave a part of the picture behind, at some other size: it is not shown.
    if (!reader.read(&image)) {
        *error = reader.errorString();
        return {};
    }
    if (cancelled && cancelled->load()) {
        //: A picture no longer wanted, whose decoding stopped
        *error = QCoreApplication::translate("TilePictures", "cancelled");
        return {};
    }
    if (image.size() != asked) {
        *error = damaged();
        return {};
    }
    return shrink(std::move(image), wanted);
}

// The thumbnail of `size` of the picture, read again from its file, if the file is still what was opened.
QImage thumbnailOf(const ThumbnailCache::Original& original, int size, const std::atomic<bool>& stop)
{
    CancellableFile file(original.path, &stop);
    if (!FileAccess::openRegular(file) || file.size() != original.size ||
        file.fileTime(QFileDevice::FileModificationTime) != original.modified)
        return {};
    QImageReader reader(&file);
    const QSize own = reader.size();
    if (!own.isValid() || own.isEmpty())
        return {};
    QString error;
    return readAt(reader, 0, own, ThumbnailCache::thumbnailSize(own, size), PictureDecode::Scaled, &stop, &error);
}

// Reads the picture's header from the device; `size` gives the wanted size from the picture's own. A picture
// from a file (`keptAs`) shown small is looked up in the thumbnail cache first; decoded, it is shown at once and
// its thumbnail made afterwards, when the machine is idle, so a first open is as quick as one without the cache.
QImage decode(QIODevice& device, const std::function<QSize(QSize own)>& size, PictureDecode mode,
              const std::atomic<bool>* cancelled, QString* error, const KeptAs* keptAs = nullptr)
{
    const qint64 start = device.pos();
    QImageReader reader(&device);
    const QSize own = reader.size();
    if (!own.isValid() || own.isEmpty()) {
        *error = reader.errorString();
        return {};
    }
    const QSize target = size(own);

    const int thumbnail =
        keptAs && keptAs->cache.mayKeep(keptAs->original.path) ? thumbnailSizeFor(own, target) : 0;
    if (thumbnail > 0) {
        QImage kept = keptAs->cache.find(keptAs->original, thumbnail, target);
        if (!kept.isNull())
            return shrink(std::move(kept), target);
    }
    QImage image = readAt(reader, start, own, target, mode, cancelled, error);
    // A thumbnail that cannot be written changes nothing: the picture is shown all the same.
    if (thumbnail > 0 && !image.isNull())
        keptAs->cache.keepLater(keptAs->original, thumbnail,
                                [original = keptAs->original, thumbnail](const std::atomic<bool>& stop) {
                                    return thumbnailOf(original, thumbnail, stop);
                                });
    return image;
}

QImage decode(const QString& path, const std::function<QSize(QSize own)>& size, PictureDecode mode,
              const std::atomic<bool>* cancelled, QString* error)
{
    CancellableFile file(path, cancelled);
    if (!FileAccess::openRegular(file, error))
        return {};
    const ThumbnailCache cache = mode == PictureDecode::Scaled ? ThumbnailCache::standard() : ThumbnailCache({});
    const KeptAs keptAs{cache,
                        {QFileInfo(path).absoluteFilePath(), file.fileTime(QFileDevice::FileModificationTime),
                         file.size()}};
    return decode(file, size, mode, cancelled, error, &keptAs);
}

// A tile's picture from a path or from a device open for reading.
template <typename Source>
DecodedPicture decodeForTile(Source& source, qint32 tileWidth, qint32 tileHeight, qreal dpr, PictureDecode mode,
                             const std::atomic<bool>* cancelled)
{
    DecodedPicture d;
    const auto shown = [&](QSize own) {
        d.shownTwips = fitPictureInTile(QSizeF(own) * TwipsPerPixel, tileWidth, tileHeight);
        return pixelsFor(d.shownTwips, dpr);
    };
    d.image = decode(source, shown, mode, cancelled, &d.error);
    d.image.setDevicePixelRatio(dpr);
    return d;
}
} // namespace

DecodedPicture decodeTilePicture(const QString& path, qint32 tileWidth, qint32 tileHeight, qreal dpr,
                                 PictureDecode mode, const std::atomic<bool>* cancelled)
{
    return decodeForTile(path, tileWidth, tileHeight, dpr, mode, cancelled);
}

DecodedPicture decodeTilePicture(QIODevice& device, qint32 tileWidth, qint32 tileHeight, qreal dpr)
{
    return decodeForTile(device, tileWidth, tileHeight, dpr, PictureDecode::Scaled, nullptr);
}

QImage decodePictureAt(const QString& path, QSize size, QString* error, PictureDecode mode,
                       const std::atomic<bool>* cancelled)
{
    QString problem;
    QImage image = decode(path, [size](QSize) { return size; }, mode, cancelled, &problem);
    if (error)
        *error = problem;
    return image;
}

TilePicture checkerboardPicture(const QString& checkersPath, qint32 tileWidth, qint32 tileHeight, qreal dpr,
                                bool* fileUnusable)
{
    TilePicture checkers;
    checkers.substituted = true;
    DecodedPicture c = decodeTilePicture(checkersPath, tileWidth, tileHeight, dpr);
    *fileUnusable = c.image.isNull();
    if (!c.image.isNull()) {
        checkers.image = std::move(c.image);
        checkers.shownTwips = c.shownTwips;
        return checkers;
    }
    return drawnCheckerboardPicture(tileWidth, tileHeight, dpr);
}

TilePicture drawnCheckerboardPicture(qint32 tileWidth, qint32 tileHeight, qreal dpr)
{
    TilePicture checkers;
    checkers.substituted = true;
    const QImage drawn = drawCheckerboard();
    checkers.shownTwips = fitPictureInTile(QSizeF(drawn.size()) * TwipsPerPixel, tileWidth, tileHeight);
    checkers.image = drawn.scaled(pixelsFor(checkers.shownTwips, dpr), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
    checkers.image.setDevicePixelRatio(dpr);
    return checkers;
}
