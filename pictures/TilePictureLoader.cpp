/*
 * Runs the decoder for each path on PictureLoader's worker threads and turns its result into what
 * a tile shows. A null image is replaced by a checkerboard that the workers share and that is made
 * at most once, when first needed. Pictures and the closing signal reach the receiver through the
 * inner loader's signals.
 */
#include "pictures/TilePictureLoader.h"

#include <QCoreApplication>

TilePictureLoader::Decoder TilePictureLoader::standardDecoder(PictureDecode mode)
{
    return [mode](const QString& path, qint32 tileWidth, qint32 tileHeight, qreal dpr,
                  const std::atomic<bool>& cancelled) {
        return decodeTilePicture(path, tileWidth, tileHeight, dpr, mode, &cancelled);
    };
}

TilePictureLoader::TilePictureLoader(const QStringList& paths, qint32 tileWidth, qint32 tileHeight,
                                     const QString& checkersPath, qreal devicePixelRatio, Decoder decoder,
                                     QObject* parent)
    : QObject(parent), m_paths(paths), m_tileWidth(tileWidth), m_tileHeight(tileHeight),
      m_checkersPath(checkersPath), m_dpr(devicePixelRatio), m_decoder(std::move(decoder)),
      m_loader(int(paths.size()), [this](int i, const std::atomic<bool>& cancelled) { return picture(i, cancelled); })
{
    connect(&m_loader, &PictureLoader::pictureReady, this, &TilePictureLoader::pictureReady);
    // The flag is settled by now: a worker sets it before its own picture is queued, and this
    // signal follows the last delivery.
    connect(&m_loader, &PictureLoader::finished, this, [this] { emit finished(m_checkersUnusable); });
}

TilePicture TilePictureLoader::picture(int index, const std::atomic<bool>& cancelled)
{
    const QString& path = m_paths.at(index);
    DecodedPicture d;
    if (!path.isEmpty()) {
        d = m_decoder(path, m_tileWidth, m_tileHeight, m_dpr, cancelled);
        // A decode given up midway may have no image, which would otherwise pass for a damaged
        // picture below; PictureLoader drops this empty result.
        if (cancelled)
            return {};
    }
    TilePicture picture;
    if (!d.image.isNull()) {
        picture.image = std::move(d.image);
        picture.shownTwips = d.shownTwips;
        return picture;
    }
    std::call_once(m_checkersOnce, [&] {
        m_checkers = checkerboardPicture(m_checkersPath, m_tileWidth, m_tileHeight, m_dpr, &m_checkersUnusable);
    });
    // A copy, so the problem set below stays with this index and never reaches the shared
    // checkerboard.
    picture = m_checkers;
    // An entry without a picture, or one the reader already gave the checkerboard, is not news.
    if (!path.isEmpty() && path != m_checkersPath)
        picture.problem = d.error.isEmpty()
                              ? QCoreApplication::translate("TilePictures", "the picture is damaged")
                              : d.error;
    return picture;
}
