/*
 * Draws a tile as a background with a frame line, a picture label above it, and an overlay for the
 * dimming and the border that a look may ask for. Looks reach the screen through showLook(),
 * called by setLook() for the lasting look and by the flash timer, which alternates that with a
 * passing one. The caption is painted by the overlay while that is visible and otherwise by the
 * tile, so dimming does not cover its text. Assistive technology is told when the highlight comes
 * or goes.
 */
#include "run/RunTile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

#include <utility>

namespace {
QColor toColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A frame `thickness` wide just inside `r`.
void frame(QPainter& p, const QRect& r, int thickness, const QColor& colour)
{
    if (thickness <= 0 || r.isEmpty())
        return;
    p.fillRect(r.x(), r.y(), r.width(), thickness, colour);
    p.fillRect(r.x(), r.bottom() + 1 - thickness, r.width(), thickness, colour);
    // The sides run only between the top and bottom strips. With a height of 100 and a thickness
    // of 4 they cover rows 4 to 95, and the bottom strip starts at 99 + 1 - 4 = 96, as
    // QRect::bottom() is the last row inside.
    p.fillRect(r.x(), r.y() + thickness, thickness, r.height() - 2 * thickness, colour);
    p.fillRect(r.right() + 1 - thickness, r.y() + thickness, thickness, r.height() - 2 * thickness, colour);
}

QColor darkened(const QColor& c)
{
    // Black at this alpha leaves the same share of the colour beneath it, so a caption filled with
    // the result blends in with the dimmed tile around it.
    const double keep = 1.0 - RunTile::DimAlpha / 255.0;
    return QColor(int(c.red() * keep), int(c.green() * keep), int(c.blue() * keep));
}

// A tile to assistive technology: a button named by its entry, focused and selected while the highlight is on it.
class TileAccessible final : public QAccessibleWidget {
public:
    explicit TileAccessible(RunTile* tile) : QAccessibleWidget(tile, QAccessible::Button) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* tile = static_cast<const RunTile*>(widget());
        s.focusable = true;
        s.selectable = true;
        s.selected = tile->isCurrent();
        s.focused = tile->isCurrent() && tile->hasFocus();
        return s;
    }
};

QAccessibleInterface* tileAccessible(const QString&, QObject* object)
{
    if (auto* tile = qobject_cast<RunTile*>(object))
        return new TileAccessible(tile);
    return nullptr;
}
} // namespace

// A child widget, because a parent's own painting lies under its children and could not darken or
// frame the picture label.
class RunTile::Overlay : public QWidget {
public:
    explicit Overlay(RunTile* tile) : QWidget(tile), m_tile(tile)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Reads m_shown rather than m_look, so the layer follows a flash as well.
        const TileLook& look = m_tile->m_shown;
        QPainter p(this);
        QColor back = m_tile->m_back;
        if (look.dimmed) {
            p.fillRect(rect(), QColor(0, 0, 0, DimAlpha));
            back = darkened(back);
        }
        // Half the shorter side is the limit, so opposite edges cannot overlap: a 40 by 10 tile
        // gets a border of at most 5.
        if (const int b = std::min({look.borderPx, width() / 2, height() / 2}); b > 0) {
            const BorderLayers layers = borderLayers(b);
            int inset = 0;
            for (auto [thickness, colour] : {std::pair{layers.outerEdge, BorderEdge},
                                             std::pair{layers.band, BorderBand},
                                             std::pair{layers.innerEdge, BorderEdge}}) {
                frame(p, rect().adjusted(inset, inset, -inset, -inset), thickness, toColor(colour));
                inset += thickness;
            }
        }
        m_tile->paintCaption(p, back);
    }

private:
    RunTile* m_tile;
};

RunTile::RunTile(int index, QWidget* parent)
    : QWidget(parent), m_index(index), m_picture(new QLabel(this)), m_overlay(new Overlay(this))
{
    // The initialiser of a static runs once, so the factory is installed with the first tile and
    // not again for later ones.
    static const bool accessible = (QAccessible::installFactory(&tileAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("FrameShortCut%1").arg(index));
    m_picture->setObjectName(QStringLiteral("ImShortCut%1").arg(index));
    m_picture->setScaledContents(true);
    // The tile repaints its own background; nothing below it needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    setFont(font);
    m_flashTimer.setInterval(FlashMs);
    connect(&m_flashTimer, &QTimer::timeout, this, &RunTile::nextFlash);
}

void RunTile::setCaption(const QString& captionForm)
{
    m_caption = captionForm;
    // A doubled ampersand stands for one: "Cut && Paste" is shown and announced as "Cut & Paste".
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

void RunTile::setCaptionWraps(bool wraps)
{
    m_captionWraps = wraps;
    update();
}

QStringList RunTile::captionLines() const
{
    const QFontMetrics fm(font());
    // Leaves 8 pixels free on each side, the same 16 that paintCaption() takes off.
    const int room = std::max(0, width() - 16);
    if (!m_captionWraps || fm.horizontalAdvance(m_shownCaption) <= room)
        return {fm.elidedText(m_shownCaption, Qt::ElideRight, room)};
    QTextLayout layout(m_shownCaption, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Only the first line is laid out, to learn where it breaks; the remainder becomes a single
    // second line, elided if it is still too long.
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(room);
    layout.endLayout();
    const int split = first.isValid() ? first.textLength() : 0;
    const QString firstLine = m_shownCaption.left(split).trimmed();
    const QString rest = m_shownCaption.mid(split).trimmed();
    if (firstLine.isEmpty() || rest.isEmpty())
        return {fm.elidedText(m_shownCaption, Qt::ElideRight, room)};
    return {firstLine, fm.elidedText(rest, Qt::ElideRight, room)};
}

int RunTile::captionBandHeight() const
{
    // Depends on the caption, font, wrapping and width of the tile, so RunScreen sets these before
    // it asks for the band to place the picture.
    return QFontMetrics(font()).height() * int(captionLines().size());
}

void RunTile::setColours(const QColor& back, const QColor& caption)
{
    if (back == m_back && caption == m_fore)
        return;
    m_back = back;
    m_fore = caption;
    update();
    if (m_overlay->isVisible())
        m_overlay->update();
}

void RunTile::setLook(const TileLook& look)
{
    m_look = look;
    // A flash goes on over the new look; it shows when the flash is done.
    if (!isFlashing() || m_flashPhase % 2 == 1)
        showLook(look);
}

void RunTile::flash(const TileLook& look)
{
    m_flashLook = look;
    m_flashPhase = 0;
    m_flashTimer.start();
    showLook(look);
}

void RunTile::nextFlash()
{
    // After flash() has shown the flash look as phase 0, the ticks give phase 1 the lasting look,
    // 2 the flash look again, and 3 the lasting look with the timer stopped. Ending on an odd
    // phase is what restores m_look.
    ++m_flashPhase;
    if (m_flashPhase >= 3)
        m_flashTimer.stop();
    showLook(m_flashPhase % 2 == 0 ? m_flashLook : m_look);
}

void RunTile::showLook(const TileLook& look)
{
    const bool layered = look.dimmed || look.borderPx > 0;
    const bool changed = !(look == m_shown);
    m_shown = look;
    setColours(toColor(look.back), toColor(look.caption));
    if (layered != m_overlay->isVisible()) {
        m_overlay->setVisible(layered);
        m_overlay->raise();
        update(); // the caption moves between the tile and the layer
    } else if (changed && layered) {
        m_overlay->update();
    }
}

void RunTile::setCurrent(bool current)
{
    if (current == m_current) {
        if (current && !hasFocus())
            setFocus(Qt::OtherFocusReason);
        return;
    }
    // Set before the focus moves and the event goes out, because TileAccessible::state() reads it
    // through isCurrent().
    m_current = current;
    // Taking the focus tells assistive technology of the move; the scan never waits for it.
    if (current)
        setFocus(Qt::OtherFocusReason);
    QAccessible::State changed;
    changed.selected = true;
    changed.focused = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void RunTile::setPicture(const QImage& image)
{
    m_picture->setPixmap(QPixmap::fromImage(image));
}

void RunTile::resizeEvent(QResizeEvent*)
{
    m_overlay->setGeometry(rect());
}

void RunTile::paintCaption(QPainter& p, const QColor& back) const
{
    const QFontMetrics fm(font());
    const int line = fm.height();
    p.setPen(m_fore);
    p.setFont(font());
    const QStringList lines = captionLines();
    for (int i = 0; i < lines.size(); ++i) {
        // A shortened single line keeps its gap as wide as the whole name would need.
        const QString& measured = lines.size() == 1 ? m_shownCaption : lines[i];
        const int textWidth = std::min(fm.horizontalAdvance(measured), width() - 16);
        const QRect text(8, i * line, textWidth, line);
        // Clears a gap in the frame line, 2 pixels wider than the text at either end. In a tile
        // 200 wide a shortened name gets 200 - 16 = 184 pixels from x = 8, so the gap is 188 wide
        // from x = 6.
        p.fillRect(text.adjusted(-2, 0, 2, 0), back);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}

void RunTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Must cover the whole tile, since with WA_OpaquePaintEvent Qt erases nothing beforehand.
    p.fillRect(rect(), m_back);
    const QFontMetrics fm(font());
    // A frame line from the middle of the caption band, with the caption standing in a gap of it.
    const int band = fm.height();
    p.setPen(m_fore);
    // A one-pixel pen draws the right and bottom lines at x + width and y + height. For a 200 by
    // 150 tile with a band of 16 they fall at 198 and 148, one pixel inside the edge.
    p.drawRect(QRect(1, band / 2, width() - 3, height() - band / 2 - 2));
    if (!m_overlay->isVisible())
        paintCaption(p, m_back);
}
