#include "run/RunTile.h"

#include <QLabel>
#include <QPainter>

RunTile::RunTile(int index, QWidget* parent) : QWidget(parent), m_index(index), m_picture(new QLabel(this))
{
    setObjectName(QStringLiteral("FrameShortCut%1").arg(index));
    m_picture->setObjectName(QStringLiteral("ImShortCut%1").arg(index));
    m_picture->setScaledContents(true);
    // The tile repaints its own background; nothing below it needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    setFont(font);
}

void RunTile::setCaption(const QString& captionForm)
{
    m_caption = captionForm;
    m_shownCaption = QString(captionForm).replace(QLatin1String("&&"), QLatin1String("&"));
    setAccessibleName(m_shownCaption);
    m_picture->setAccessibleName(m_shownCaption);
    update();
}

void RunTile::setCaptionPointSize(int points)
{
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}

void RunTile::setColours(const QColor& back, const QColor& caption)
{
    if (back == m_back && caption == m_fore)
        return;
    m_back = back;
    m_fore = caption;
    update();
}

void RunTile::setPicture(const QImage& image)
{
    m_picture->setPixmap(QPixmap::fromImage(image));
}

void RunTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    const QFontMetrics fm(font());
    // A frame line from the middle of the caption band, with the caption standing in a gap of it.
    const int band = fm.height();
    p.setPen(m_fore);
    p.drawRect(QRect(1, band / 2, width() - 3, height() - band / 2 - 2));
    const int textWidth = std::min(fm.horizontalAdvance(m_shownCaption), width() - 16);
    const QRect text(8, 0, textWidth, band);
    p.fillRect(text.adjusted(-2, 0, 2, 0), m_back);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(m_shownCaption, Qt::ElideRight, std::max(0, width() - 16)));
}
