#pragma once

#include <QImage>
#include <QString>

// Naming and writing the pictures pasted into the program folder.

// The first of pict0001 … pict9999 with no ".bmp" file in the folder; "" when all are taken.
QString firstFreePictName(const QString& folder);

// Why a typed picture name (without ".bmp") cannot become a file of the program folder; empty if it can.
QString refusedPictureNameMessage(const QString& name);

// Writes the picture as a BMP, transparent parts on white, replacing a file of that path only once the
// whole picture is written. Returns why it failed, or "" when written.
QString writePictureAsBmp(const QImage& picture, const QString& path);

// The bytes of the BMP file writePictureAsBmp writes; empty with *error saying why when it cannot be made.
QByteArray bmpBytes(const QImage& picture, QString* error = nullptr);

// The picture as written: transparent parts on white.
QImage onWhite(const QImage& picture);
