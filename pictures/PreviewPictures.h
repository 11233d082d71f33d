#pragma once

#include "pictures/TilePictures.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

// The pictures of the editor's previews, each decoded straight to the preview's size (stretched, as the
// preview shows it), on the loader's threads so that opening a desktop of large photographs stays quick.
struct PreviewPicture {
    QImage image;    // null for an empty path or a picture that could not be decoded
    QString problem; // why a named picture could not be decoded; empty otherwise
};

// The checkerboard path, when its file is missing or damaged, gets the checkerboard drawn in code.
QList<PreviewPicture> decodePreviews(const QStringList& paths, QSize sizePx, const QString& checkersPath,
                                     PictureDecode mode = PictureDecode::Scaled);
