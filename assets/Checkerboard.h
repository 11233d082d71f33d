#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// The checkerboard shown for an entry without a picture. The build saves it as checkers.jpg; the run
// screen draws it itself when that file is missing, so both look the same.
inline QImage drawCheckerboard()
{
    QImage img(240, 240, QImage::Format_RGB32);
    QPainter p(&img);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            p.fillRect(c * 30, r * 30, 30, 30, (r + c) % 2 ? QColor(150, 150, 150) : QColor(235, 235, 235));
    return img;
}
