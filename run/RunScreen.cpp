#include "run/RunScreen.h"

#include "document/AppState.h"
#include "host/Twips.h"
#include "run/ContinuePanel.h"
#include "run/RunTile.h"
#include "run/TimingBar.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace {
// The line tells the user how the desktop is worked, so it must be read whole: it wraps onto a second line
// and, where two lines are not enough, its font shrinks until it fits its band.
void fitInformationLine(QLabel* label)
{
    constexpr qreal SmallestPoints = 4;
    label->setWordWrap(true);
    QFont font = label->parentWidget()->font();
    qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    const QRect band = label->contentsRect();
    for (;; size -= 0.5) {
        font.setPointSizeF(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(band, Qt::AlignCenter | Qt::TextWordWrap, label->text());
        if (band.contains(needed) || size <= SmallestPoints)
            break;
    }
    label->setFont(font);
}

QLabel* band(QWidget* frame, const char* name, QColor back, QColor text)
{
    auto* label = new QLabel(frame);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    label->setPalette(pal);
    label->hide();
    return label;
}
} // namespace

RunScreen::RunScreen(QWidget* frame, const AppState& state, Clock& clock)
    : m_frame(frame), m_state(state), m_continue(new ContinuePanel(frame)),
      m_fileInfo(band(frame, "LabelFileInfo", Qt::black, Qt::white)),
      // Black on yellow, unlike anything else on the run screen, over the information line.
      m_pauseBand(band(frame, "LabelPause", QColor(255, 221, 0), Qt::black)),
      m_escBand(band(frame, "LabelEscHold", QColor(128, 0, 0), Qt::white)), m_timingBar(new TimingBar(clock, frame))
{
    for (int i = 0; i < TileCount; ++i) {
        m_tiles[size_t(i)] = new RunTile(i, frame);
        m_tiles[size_t(i)]->hide();
    }
    m_continue->raise();
    m_pauseBand->setWordWrap(true);
    QFont bandFont = m_pauseBand->font();
    bandFont.setBold(true);
    bandFont.setPointSize(16);
    m_pauseBand->setFont(bandFont);
    m_escBand->setWordWrap(true);
    m_escBand->setFont(bandFont);
}

void RunScreen::layOut(const RunGeometry& g, qreal dpr, const QString& informationText)
{
    const int last = m_state.lastEntryIndex;
    m_tileWidth = g.tileWidth;
    m_tileHeight = g.tileHeight;
    m_fillTiles = m_display.fillTiles;
    m_shownTwips.clear();
    const TilePicture placeholder = drawnCheckerboardPicture(g.tileWidth, g.tileHeight, dpr);
    for (RunTile* t : m_tiles) {
        t->hide();
        t->setCaptionPointSize(m_state.captionTextSize);
        t->setCaptionWraps(m_fillTiles);
    }
    for (int i = 0; i <= last; ++i) {
        RunTile* t = m_tiles[size_t(i)];
        t->setCaption(m_state.runEntries[size_t(i)].programName);
        t->setGeometry(
            Twips::rect(g.tileOrigins.at(i).x(), g.tileOrigins.at(i).y(), g.tileWidth, g.tileHeight));
        showTilePicture(i, placeholder);
        t->setLook(TileLook{});
        t->show();
    }
    m_fileInfo->setText(informationText);
    placePanel();
    m_fileInfo->show();
    m_pauseBand->hide();
}

// The run panel is as large as the screen, whatever the window's size is at the moment: a run started from the
// command line is laid out before the window manager has maximised the window. The information line stands
// three line heights above the panel's foot, moved up only where the window's inside ends above it (a panel
// of the desktop under the window); when the window reaches its final size it is placed again.
void RunScreen::placePanel()
{
    m_frame->setGeometry(0, 0, Twips::toPx(m_state.screenWidth), Twips::toPx(m_state.screenHeight));
    const int lineHeight = 450;
    const QWidget* window = m_frame->parentWidget() ? m_frame->parentWidget() : m_frame;
    const int top = std::min(m_frame->height() * Twips::PerPixel - 3 * lineHeight,
                             window->height() * Twips::PerPixel - lineHeight);
    m_fileInfo->setGeometry(Twips::rect(0, std::max(0, top), m_state.screenWidth, lineHeight));
    fitInformationLine(m_fileInfo);
    // Twice the line's height, ending where it ends.
    m_pauseBand->setGeometry(m_fileInfo->geometry().adjusted(0, -m_fileInfo->height(), 0, 0));
}

void RunScreen::showTilePicture(int index, const TilePicture& picture)
{
    m_tiles[size_t(index)]->setPicture(picture.image);
    if (index >= m_shownTwips.size())
        m_shownTwips.resize(index + 1);
    m_shownTwips[index] = picture.shownTwips;
    placeTilePicture(index);
}

void RunScreen::placeTilePicture(int index)
{
    RunTile* t = m_tiles[size_t(index)];
    // The picture was decoded to its plain fit; filling only changes the size it is drawn at, and
    // shrinks it or enlarges a small one, whose own size is all there is to show.
    const qint32 band = m_fillTiles ? Twips::fromPx(t->captionBandHeight()) : 0;
    const QRectF shown = pictureRectInTile(m_shownTwips.at(index), m_tileWidth, m_tileHeight, band, m_fillTiles);
    t->picture()->setGeometry(Twips::rect(shown.x(), shown.y(), shown.width(), shown.height()));
}

void RunScreen::refit()
{
    m_fillTiles = m_display.fillTiles;
    for (int i = 0; i < m_shownTwips.size(); ++i) {
        m_tiles[size_t(i)]->setCaptionWraps(m_fillTiles);
        placeTilePicture(i);
    }
}

void RunScreen::hideTiles()
{
    setCurrentTile(-1);
    for (RunTile* t : m_tiles)
        t->hide();
}

void RunScreen::hideAll()
{
    hideTiles();
    m_continue->hide();
    m_fileInfo->hide();
    m_pauseBand->hide();
    m_escBand->hide();
    m_timingBar->stop();
}

void RunScreen::setTileLook(int tile, const TileLook& look)
{
    if (tile >= 0 && tile < TileCount) {
        m_tiles[size_t(tile)]->setLook(look);
        m_unpainted[size_t(tile)] = true;
    }
}

void RunScreen::paintNow()
{
    for (int i = 0; i < TileCount; ++i)
        if (std::exchange(m_unpainted[size_t(i)], false) && m_tiles[size_t(i)]->isVisible())
            m_tiles[size_t(i)]->repaint();
}

void RunScreen::setCurrentTile(int tile)
{
    // The new tile takes the focus straight from the old one, with no moment of focus nowhere between.
    if (tile >= 0 && tile < TileCount)
        m_tiles[size_t(tile)]->setCurrent(true);
    for (int i = 0; i < TileCount; ++i) {
        if (i == tile)
            continue;
        RunTile* t = m_tiles[size_t(i)];
        if (tile < 0 && t->hasFocus())
            t->clearFocus();
        t->setCurrent(false);
    }
}

void RunScreen::showContinuePanel()
{
    m_continue->raise();
    m_continue->move(Twips::toPx((m_state.screenWidth - ContinuePanel::WidthTwips) / 2.0),
                     Twips::toPx((m_state.screenHeight - ContinuePanel::HeightTwips) / 2.0));
    m_continue->show();
}

void RunScreen::hideContinuePanel()
{
    m_continue->hide();
}

void RunScreen::showPauseBand(const QString& text)
{
    m_pauseBand->setText(text);
    m_pauseBand->setAccessibleName(text);
    m_pauseBand->raise();
    m_pauseBand->show();
}

void RunScreen::hidePauseBand()
{
    m_pauseBand->hide();
}

void RunScreen::showEscBand(const QString& text)
{
    m_escBand->setText(text);
    m_escBand->setAccessibleName(text);
    m_escBand->setGeometry(Twips::rect(0, 0, m_state.screenWidth, 900));
    m_escBand->raise();
    m_escBand->show();
}

void RunScreen::hideEscBand()
{
    m_escBand->hide();
}

void RunScreen::showTimingBar(int first, int last, Clock::TimePoint start, int durationMs)
{
    if (first < 0 || last >= TileCount || first > last)
        return;
    const QRect from = m_tiles[size_t(first)]->geometry();
    const QRect to = m_tiles[size_t(last)]->geometry();
    // Inside the highlight border, along the bottom edge, high enough to see from across a room.
    const int height = std::clamp(from.height() / 12, 8, 24);
    const int inset = std::max(6, m_display.highlightBorderPx + 2);
    m_timingBar->setGeometry(from.left() + inset, from.bottom() + 1 - inset - height,
                             to.right() + 1 - from.left() - 2 * inset, height);
    Rgb highlight{89, 89, 171};
    highlightColor(m_state.scanColor, &highlight);
    m_timingBar->run(start, durationMs, highlight);
    m_timingBar->raise();
    m_timingBar->show();
}

void RunScreen::hideTimingBar()
{
    m_timingBar->stop();
}

void RunScreen::flashTile(int tile, const TileLook& look)
{
    if (tile >= 0 && tile < TileCount)
        m_tiles[size_t(tile)]->flash(look);
}
