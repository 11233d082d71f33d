#include "pictures/TilePictureLoader.h"

struct TilePictureLoader::Shared {
    std::atomic<bool> cancelled{false};
    std::once_flag checkersOnce;
    TilePicture checkers;
    bool checkersUnusable = false;
};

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
      m_shared(std::make_shared<Shared>())
{
    // Two decoders at once: more only compete with the window for a small machine's cores.
    m_pool.setMaxThreadCount(2);
}

TilePictureLoader::~TilePictureLoader()
{
    // A decode in progress reads no further once cancelled, so this wait is short.
    m_shared->cancelled = true;
    m_pool.clear();
    m_pool.waitForDone();
}

void TilePictureLoader::start()
{
    for (int i = 0; i < int(m_paths.size()); ++i) {
        const QString path = m_paths.at(i);
        m_pool.start([this, i, path, shared = m_shared] {
            if (shared->cancelled)
                return;
            DecodedPicture d;
            if (!path.isEmpty()) {
                d = m_decoder(path, m_tileWidth, m_tileHeight, m_dpr, shared->cancelled);
                if (shared->cancelled)
                    return;
            }
            TilePicture picture;
            if (!d.image.isNull()) {
                picture.image = std::move(d.image);
                picture.shownTwips = d.shownTwips;
            } else {
                std::call_once(shared->checkersOnce, [&] {
                    shared->checkers =
                        checkerboardPicture(m_checkersPath, m_tileWidth, m_tileHeight, m_dpr, &shared->checkersUnusable);
                });
                picture = shared->checkers;
                // An entry without a picture, or one the reader already gave the checkerboard, is not news.
                if (!path.isEmpty() && path != m_checkersPath)
                    picture.problem = d.error.isEmpty() ? QStringLiteral("the picture is damaged") : d.error;
            }
            QMetaObject::invokeMethod(this, [this, i, picture] { deliver(i, picture); }, Qt::QueuedConnection);
        });
    }
    if (m_paths.isEmpty())
        QMetaObject::invokeMethod(this, [this] { emit finished(false); }, Qt::QueuedConnection);
}

void TilePictureLoader::deliver(int index, const TilePicture& picture)
{
    ++m_delivered;
    emit pictureReady(index, picture);
    if (isFinished())
        emit finished(m_shared->checkersUnusable);
}
