/*
 * Proposes and checks picture names, and turns a picture into a BMP file. Writing goes from
 * onWhite through bmpBytes, which encodes in memory, to FileAccess, so a failed encoding never
 * touches a file already at the path.
 */
#include "editor/PictureFiles.h"

#include "document/FileNameRule.h"
#include "platform/FileAccess.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

QString firstFreePictName(const QString& folder)
{
    // With pict0001.bmp and pict0002.bmp present the result is "pict0003"; when all 9999 names are
    // taken it is empty.
    for (int n = 1; n <= 9999; ++n) {
        const QString name = QStringLiteral("pict%1").arg(n, 4, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(folder + QLatin1Char('/') + name + QLatin1String(".bmp")))
            return name;
    }
    return {};
}

QString refusedPictureNameMessage(const QString& name)
{
    // The limit counts UTF-8 bytes with the extension, which leaves 251 for the name; "é" uses two
    // of them.
    const QString fileName = name + QLatin1String(".bmp");
    // Most file systems hold at most 255 bytes in a name.
    const bool tooLong = fileName.toUtf8().size() > 255;
    // A hidden picture would count as missing when the desktop is run.
    const bool hidden = name.startsWith(QLatin1Char('.'));
    if (!tooLong && !hidden && !hasRefusedCharacters(fileName))
        return {};
    // Length is reported first, even when the name breaks another rule too.
    if (tooLong)
        //: %1 is the name typed for the picture file.
        return QCoreApplication::translate(
                   "PictureFiles", "The name \"%1\" cannot be used for a picture file.\nType a shorter name.")
            .arg(name);
    //: %1 is the name typed for the picture file.
    return QCoreApplication::translate(
               "PictureFiles", "The name \"%1\" cannot be used for a picture file.\nType a name that does "
                               "not start with a dot, without \"..\" and without any of these characters: "
                               "\\ / : * ? \" < > |")
        .arg(name);
}

QImage onWhite(const QImage& picture)
{
    // RGB32 has no transparency, so see-through parts of the picture come out white.
    QImage white(picture.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, picture);
    painter.end();
    return white;
}

QByteArray bmpBytes(const QImage& picture, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(onWhite(picture))) {
        if (error)
            *error = writer.errorString();
        return {};
    }
    return bytes;
}

QString writePictureAsBmp(const QImage& picture, const QString& path)
{
    QString error;
    const QByteArray bytes = bmpBytes(picture, &error);
    // Empty bytes mark a failed encoding, and the writer's reason is returned instead.
    if (bytes.isEmpty())
        return error;
    return FileAccess::writeWhole(path, bytes, {}, FileAccess::AtLink::Replace);
}
