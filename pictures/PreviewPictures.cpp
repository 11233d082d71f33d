#include "pictures/PreviewPictures.h"

#include "assets/Checkerboard.h"
#include "pictures/PictureLoader.h"

namespace {
PreviewPicture decode(const QString& path, QSize size, PictureDecode mode)
{
    PreviewPicture p;
    p.image = decodePictureAt(path, size, &p.problem, mode);
    return p;
}
} // namespace

QList<PreviewPicture> decodePreviews(const QStringList& paths, QSize sizePx, const QString& checkersPath,
                                     PictureDecode mode)
{
    const int count = int(paths.size());
    PictureLoader loader(count, [&](int i, const std::atomic<bool>&) {
        TilePicture decoded;
        if (!paths.at(i).isEmpty() && paths.at(i) != checkersPath) {
            PreviewPicture p = decode(paths.at(i), sizePx, mode);
            decoded.image = std::move(p.image);
            decoded.problem = std::move(p.problem);
        }
        return decoded;
    });
    const QList<TilePicture> decoded = loader.loadAll();

    // The checkerboard is decoded once however many pages show it.
    QImage checkers;
    if (paths.contains(checkersPath)) {
        checkers = decode(checkersPath, sizePx, PictureDecode::Scaled).image;
        if (checkers.isNull())
            checkers = drawCheckerboard().scaled(sizePx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QList<PreviewPicture> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (paths.at(i) == checkersPath && !checkersPath.isEmpty())
            out << PreviewPicture{checkers, {}};
        else
            out << PreviewPicture{decoded.at(i).image, decoded.at(i).problem};
    }
    return out;
}
