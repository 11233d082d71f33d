#pragma once

#include "run/TileLook.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class QLabel;

// One tile of the run screen: a coloured frame with the entry's name as its caption and the entry's
// picture inside, drawn at whatever size it is given. What the display settings add (a border over the
// picture's edge, the darkening of a tile that is not highlighted) lies on a layer above the picture, which
// then draws the caption too, so the caption always stays on top and readable.
class RunTile : public QWidget {
    Q_OBJECT
public:
    RunTile(int index, QWidget* parent);

    int index() const { return m_index; }
    QLabel* picture() const { return m_picture; }

    // The caption form of the name: every "&" doubled, shown as one.
    void setCaption(const QString& captionForm);
    QString caption() const { return m_caption; }
    void setCaptionPointSize(int points);
    // A caption too long for one line wraps onto a second before it is shortened.
    void setCaptionWraps(bool wraps);
    // The lines the caption is shown in, shortened with "..." where they do not fit.
    QStringList captionLines() const;
    // Height of the band at the top that the caption takes, in pixels.
    int captionBandHeight() const;

    void setColours(const QColor& back, const QColor& caption);
    void setLook(const TileLook& look);
    TileLook look() const { return m_look; }
    // Shows `look` twice for FlashMs, with the tile's own look between and after.
    void flash(const TileLook& look);
    bool isFlashing() const { return m_flashTimer.isActive(); }
    // The look drawn now: the tile's own, or the flash's.
    TileLook shownLook() const { return m_shown; }
    QColor backColour() const { return m_back; }
    QColor captionColour() const { return m_fore; }
    void setPicture(const QImage& image);
    // The tile the highlight is on: the keyboard focus, and to assistive technology focused and selected, so a
    // screen reader or magnifier follows the scan.
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }

    // How much a tile that is not highlighted is darkened, out of 255.
    static constexpr int DimAlpha = 160;
    static constexpr int FlashMs = 150;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Overlay;
    friend class Overlay;
    void paintCaption(QPainter& p, const QColor& back) const;
    void showLook(const TileLook& look);
    void nextFlash();

    int m_index;
    bool m_current = false;
    QString m_caption;
    QString m_shownCaption;
    bool m_captionWraps = false;
    QColor m_back{205, 205, 205};
    QColor m_fore{Qt::black};
    TileLook m_look;
    TileLook m_shown;
    TileLook m_flashLook;
    int m_flashPhase = 0; // even: the flash's look, odd: the tile's own
    QTimer m_flashTimer;
    QLabel* m_picture;
    Overlay* m_overlay;
};
