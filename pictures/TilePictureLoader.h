#pragma once

#include "pictures/PictureLoader.h"
#include "pictures/TilePictures.h"

#include <QObject>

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

    void start() { m_loader.start(); }
    bool isFinished() const { return m_loader.isFinished(); }

signals:
    void pictureReady(int index, const TilePicture& picture);
    // Every picture has been handed over. The checkerboard was drawn because its own file was unusable.
    void finished(bool checkersUnusable);

private:
    TilePicture picture(int index, const std::atomic<bool>& cancelled);

    QStringList m_paths;
    qint32 m_tileWidth;
    qint32 m_tileHeight;
    QString m_checkersPath;
    qreal m_dpr;
    Decoder m_decoder;
    std::once_flag m_checkersOnce;
    TilePicture m_checkers;
    bool m_checkersUnusable = false;
    PictureLoader m_loader; // last: gone first, with every decode it started
};
