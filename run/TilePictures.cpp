/*
 * Decodes the pictures of a set of tiles on several threads and returns them in the order of their
 * paths, scaled to the device pixels they will cover. The threads fill one Decoded slot per path;
 * once they are joined, the calling thread alone turns the slots into the result. A slot without
 * an image gets the checkerboard, which is prepared at most once per call. Sizes stay in twips, 15
 * to the logical pixel, until pixelsFor converts them.
 */
#include "run/TilePictures.h"

#include "assets/Checkerboard.h"
#include "run/RunLayout.h"

#include <QImageReader>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {
constexpr double TwipsPerPixel = 15.0;

// 1500 x 750 twips at a ratio of 2 give 200 x 100 pixels. Each side is at least 1, so a very thin
// picture does not ask for an empty size.
QSize pixelsFor(QSizeF twips, qreal dpr)
{
    return QSize(std::max(1, int(std::lround(twips.width() / TwipsPerPixel * dpr))),
                 std::max(1, int(std::lround(twips.height() / TwipsPerPixel * dpr))));
}

struct Decoded {
    QImage image;
    QSizeF shownTwips;
    QString error;
};

Decoded decode(const QString& path, qint32 tileWidth, qint32 tileHeight, qreal dpr, PictureDecode mode)
{
    Decoded d;
    QImageReader reader(path);
    const QSize own = reader.size();
    if (!own.isValid()) {
        d.error = reader.errorString();
        return d;
    }
    d.shownTwips = fitPictureInTile(QSizeF(own) * TwipsPerPixel, tileWidth, tileHeight);
    const QSize target = pixelsFor(d.shownTwips, dpr);
    // The shown size keeps the picture's proportions, so scaling to it is never a stretch.
    if (mode == PictureDecode::Scaled && target != own)
        reader.setScaledSize(target);
    if (!reader.read(&d.image))
        d.error = reader.errorString();
    else if (mode == PictureDecode::FullSize && target != own)
        d.image = d.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return d;
}

QImage fromImage(const QImage& image, QSizeF shownTwips, qreal dpr)
{
    QImage scaled = image.scaled(pixelsFor(shownTwips, dpr), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}
} // namespace

TilePictureSet decodeTilePictures(const QStringList& paths, qint32 tileWidth, qint32 tileHeight,
                                  const QString& checkersPath, qreal devicePixelRatio, PictureDecode mode,
                                  int threads)
{
    const int count = int(paths.size());
    // The slots exist before any thread starts and each index is handed out once, so the threads
    // write to different elements and need no lock.
    std::vector<Decoded> decoded(static_cast<size_t>(count));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            if (paths.at(i).isEmpty())
                continue;
            decoded[size_t(i)] = decode(paths.at(i), tileWidth, tileHeight, devicePixelRatio, mode);
            // Scaling after a good read can also give a null image, and then the reader has left
            // no error text.
            if (decoded[size_t(i)].image.isNull() && decoded[size_t(i)].error.isEmpty())
                decoded[size_t(i)].error = QStringLiteral("the picture could not be decoded");
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works too, so counting starts at 1: 4 threads and 10 paths start three
    // workers, and 0 or 1 threads start none.
    for (int t = 1; t < std::min(threads, count); ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& w : workers)
        w.join();

    TilePictureSet set;
    TilePicture checkers;
    bool checkersReady = false;
    for (int i = 0; i < count; ++i) {
        Decoded& d = decoded[size_t(i)];
        TilePicture picture;
        if (!d.image.isNull()) {
            d.image.setDevicePixelRatio(devicePixelRatio);
            picture.image = std::move(d.image);
            picture.shownTwips = d.shownTwips;
            set.pictures << picture;
            continue;
        }
        if (!checkersReady) {
            const Decoded c =
                decode(checkersPath, tileWidth, tileHeight, devicePixelRatio, PictureDecode::Scaled);
            if (!c.image.isNull()) {
                checkers.image = c.image;
                checkers.image.setDevicePixelRatio(devicePixelRatio);
                checkers.shownTwips = c.shownTwips;
            } else {
                const QImage drawn = drawCheckerboard();
                checkers.shownTwips =
                    fitPictureInTile(QSizeF(drawn.size()) * TwipsPerPixel, tileWidth, tileHeight);
                checkers.image = fromImage(drawn, checkers.shownTwips, devicePixelRatio);
                // Set only when some tile needed the checkerboard; if all the pictures decode, its
                // file is not tried.
                set.checkersUnusable = true;
            }
            checkersReady = true;
        }
        picture = checkers;
        picture.substituted = true;
        // The reader has already told the user about an entry that was given the checkerboard.
        picture.problem = paths.at(i) == checkersPath ? QString() : d.error;
        set.pictures << picture;
    }
    return set;
}
