#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// The picture of the editor's drop target. The build saves it as bullseye.png; the editor draws it itself
// when that file is missing, so both look the same.
inline QImage drawBullseye()
{
    QImage img(65, 62, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF centre(32.5, 31);
    const struct {
        double radius;
        QColor colour;
    } rings[] = {{29, Qt::black}, {22, Qt::blue}, {15, Qt::red}, {8, Qt::yellow}};
    for (const auto& ring : rings) {
        p.setBrush(ring.colour);
        p.drawEllipse(centre, ring.radius, ring.radius);
    }
    return img;
}
