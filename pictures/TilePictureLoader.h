#pragma once

#include "pictures/TilePictures.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// Decodes a run's tile pictures off the window's thread, so the run screen stands at once. Each picture is
// handed over as it is done; one that cannot be decoded comes as the checkerboard with the reason. Deleting
// the loader cancels what is still decoding.
class TilePictureLoader : public QObject {
    Q_OBJECT
public:
    // Decodes one picture for a tile; gives up soon once `cancelled` is set.
    using Decoder = std::function<DecodedPicture(const QString& path, qint32 tileWidth, qint32 tileHeight,
                                                 qreal devicePixelRatio, const std::atomic<bool>& cancelled)>;
    static Decoder standardDecoder(PictureDecode mode = PictureDecode::Scaled);

    TilePictureLoader(const QStringList& paths, qint32 tileWidth, qint32 tileHeight, const QString& checkersPath,
                      qreal devicePixelRatio, Decoder decoder, QObject* parent = nullptr);
    ~TilePictureLoader() override;

    void start();
    bool isFinished() const { return m_delivered == m_paths.size(); }

signals:
    void pictureReady(int index, const TilePicture& picture);
    // Every picture has been handed over. The checkerboard was drawn because its own file was unusable.
    void finished(bool checkersUnusable);

private:
    struct Shared;
    void deliver(int index, const TilePicture& picture);

    QStringList m_paths;
    qint32 m_tileWidth;
    qint32 m_tileHeight;
    QString m_checkersPath;
    qreal m_dpr;
    Decoder m_decoder;
    std::shared_ptr<Shared> m_shared;
    QThreadPool m_pool;
    qsizetype m_delivered = 0;
};
