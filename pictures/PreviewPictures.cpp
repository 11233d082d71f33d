/*
 * Decodes each path on PictureLoader's worker threads and passes the results on as previews on
 * this object's thread. The workers share one checkerboard image, made by the first of them to
 * need it.
 */
#include "pictures/PreviewPictures.h"

#include "assets/Checkerboard.h"

PreviewLoader::PreviewLoader(const QStringList& paths, QSize sizePx, const QString& checkersPath,
                             PictureDecode mode, QObject* parent)
    : QObject(parent), m_paths(paths), m_size(sizePx), m_checkersPath(checkersPath), m_mode(mode),
      m_loader(int(paths.size()),
               [this](int i, const std::atomic<bool>& cancelled) { return picture(i, cancelled); })
{
    connect(&m_loader, &PictureLoader::pictureReady, this, [this](int i, const TilePicture& p) {
        emit previewReady(i, PreviewPicture{p.image, p.problem});
    });
    connect(&m_loader, &PictureLoader::finished, this, &PreviewLoader::finished);
}

TilePicture PreviewLoader::picture(int index, const std::atomic<bool>& cancelled)
{
    const QString& path = m_paths.at(index);
    TilePicture decoded;
    if (path.isEmpty())
        return decoded;
    if (path == m_checkersPath) {
        // Several workers can get here at once: call_once holds the others back until m_checkers
        // is set, and after that it is only read.
        std::call_once(m_checkersOnce, [this] {
            // The cancel flag is not passed on, so this decode, once begun, runs to its end.
            m_checkers = decodePictureAt(m_checkersPath, m_size);
            if (m_checkers.isNull())
                m_checkers =
                    drawCheckerboard().scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        });
        decoded.image = m_checkers;
        return decoded;
    }
    decoded.image = decodePictureAt(path, m_size, &decoded.problem, m_mode, &cancelled);
    return decoded;
}
