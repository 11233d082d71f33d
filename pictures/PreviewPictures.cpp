#include "pictures/PreviewPictures.h"

#include "assets/Checkerboard.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {
PreviewPicture decode(const QString& path, QSize size, PictureDecode mode)
{
    PreviewPicture p;
    p.image = decodePictureAt(path, size, &p.problem, mode);
    return p;
}
} // namespace

QList<PreviewPicture> decodePreviews(const QStringList& paths, QSize sizePx, const QString& checkersPath,
                                     PictureDecode mode, int threads)
{
    const int count = int(paths.size());
    std::vector<PreviewPicture> decoded(size_t(count), PreviewPicture{});
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++)
            if (!paths.at(i).isEmpty() && paths.at(i) != checkersPath)
                decoded[size_t(i)] = decode(paths.at(i), sizePx, mode);
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < std::min(threads, count); ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& w : workers)
        w.join();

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
            out << decoded[size_t(i)];
    }
    return out;
}
