/*
 * Fills a temporary folder with files; the checkerboard JPEG is written on construction, before a
 * test can add its own.
 */
#include "TempProgramFolder.h"

#include <QFile>
#include <QImage>

TempProgramFolder::TempProgramFolder()
{
    writeChecker();
}

QString TempProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = file(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QString TempProgramFolder::writeChecker() const
{
    QImage img(16, 16, QImage::Format_RGB32);
    // Squares of 4 pixels: x = 4, y = 0 gives the odd sum 1, the darker grey.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, ((x / 4 + y / 4) % 2) ? 0xff969696 : 0xffebebeb);
    const QString path = file(QStringLiteral("checkers.jpg"));
    img.save(path, "JPG");
    return path;
}
