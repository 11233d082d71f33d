// Decodes one picture as a tile or a preview, in a process of its own, and tells how much the peak of its
// resident memory grew meanwhile: "grown-MB shown WIDTHxHEIGHT" or "grown-MB refused REASON".
// Usage: decode-probe tile|preview PATH
#include "editor/PastePanel.h"
#include "pictures/ThumbnailCache.h"
#include "pictures/TilePictures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    // The limit the program lets Qt work within, raised for pasted pictures.
    PastePanel::allowPastedPictureSizes();
    const bool tile = qstrcmp(argv[1], "tile") == 0;
    const QString path = QString::fromLocal8Bit(argv[2]);
    // The readers are loaded, and the memory they take counted, before the picture that is measured.
    {
        QTemporaryDir dir;
        QImage(8, 8, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("warm.png")));
        QImage(8, 8, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("warm.jpg")));
        decodeTilePicture(dir.filePath(QStringLiteral("warm.png")), 3000, 3000, 1.0);
        decodeTilePicture(dir.filePath(QStringLiteral("warm.jpg")), 3000, 3000, 1.0);
    }
    const double before = peakMegabytes();
    QImage image;
    QString error;
    if (tile) {
        // A tile of a 1024 x 768 screen with 20 entries.
        const DecodedPicture d = decodeTilePicture(path, 3000, 2800, 1.0);
        image = d.image;
        error = d.error;
    } else {
        image = decodePictureAt(path, QSize(68, 51), &error);
    }
    // A thumbnail made afterwards counts too.
    ThumbnailCache::waitForKeeping();
    const double grown = peakMegabytes() - before;
    if (image.isNull())
        std::printf("%.1f refused %s\n", grown, qPrintable(error));
    else
        std::printf("%.1f shown %dx%d\n", grown, image.width(), image.height());
    return 0;
}
