#pragma once

#include "pictures/PictureLoader.h"
#include "pictures/TilePictures.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <mutex>

// The pictures of the editor's previews, each decoded straight to the preview's size (stretched, as the
// preview shows it), on the loader's threads, so the editor stays live while a desktop of large photographs
// opens.
struct PreviewPicture {
    QImage image;    // null for an empty path or a picture that could not be decoded
    QString problem; // why a named picture could not be decoded; empty otherwise
};

// Decodes the previews of a set of paths; each comes through previewReady as it is done, then finished().
// The checkerboard path is decoded once however many pages show it, and when its file is missing or damaged
// the checkerboard drawn in code stands in. Deleting the loader cancels what is still decoding.
class PreviewLoader : public QObject {
    Q_OBJECT
public:
    PreviewLoader(const QStringList& paths, QSize sizePx, const QString& checkersPath,
                  PictureDecode mode = PictureDecode::Scaled, QObject* parent = nullptr);

    void start() { m_loader.start(); }
    const QStringList& paths() const { return m_paths; }

signals:
    void previewReady(int index, const PreviewPicture& picture);
    void finished();

private:
    TilePicture picture(int index, const std::atomic<bool>& cancelled);

    QStringList m_paths;
    QSize m_size;
    QString m_checkersPath;
    PictureDecode m_mode;
    std::once_flag m_checkersOnce;
    QImage m_checkers;
    PictureLoader m_loader; // last: gone first, with every decode it started
};
