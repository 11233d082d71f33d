/*
 * Draws elapsed time as a growing fill, driven by a frame timer that compares the clock with the
 * start given to run(). nextFrame() asks for a repaint when the fill's width differs from
 * m_painted, which paintEvent() records. run() does not show the bar, and a bar still hidden at
 * the first tick stops its own timer.
 */
#include "run/TimingBar.h"

#include "run/TileLook.h"

#include <QPainter>

#include <algorithm>

TimingBar::TimingBar(const Clock& clock, QWidget* parent) : QWidget(parent), m_clock(clock)
{
    setObjectName(QStringLiteral("TimingBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_frames.setInterval(FrameMs);
    connect(&m_frames, &QTimer::timeout, this, &TimingBar::nextFrame);
    hide();
}

void TimingBar::run(Clock::TimePoint start, int durationMs, Rgb highlight)
{
    m_start = start;
    m_durationMs = durationMs;
    const bool whiteInk = contrastRatio(highlight, {255, 255, 255}) >= contrastRatio(highlight, {0, 0, 0});
    m_ink = whiteInk ? Qt::white : Qt::black;
    m_paper = whiteInk ? Qt::black : Qt::white;
    // No real width is -1, so the first frame counts as changed.
    m_painted = -1;
    setAccessibleName(tr("Time running"));
    update();
    m_frames.start();
}

void TimingBar::stop()
{
    m_frames.stop();
    hide();
}

double TimingBar::fill() const
{
    if (m_durationMs <= 0)
        return 0;
    const double ran = std::chrono::duration<double, std::milli>(m_clock.now() - m_start).count();
    return std::clamp(ran / m_durationMs, 0.0, 1.0);
}

int TimingBar::filledWidth() const
{
    return int(fill() * std::max(0, width() - 2 * EdgePx));
}

void TimingBar::nextFrame()
{
    if (!isVisible()) {
        m_frames.stop(); // the run screen was left; the next run() starts again
        return;
    }
    if (filledWidth() != m_painted)
        update();
    // Stopping waits until the full width has been painted, or the last pixels could be missing.
    if (fill() >= 1.0 && m_painted == filledWidth())
        m_frames.stop(); // full: nothing more to draw until the next run
}

void TimingBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect track = rect().adjusted(EdgePx, EdgePx, -EdgePx, -EdgePx);
    // With WA_OpaquePaintEvent Qt clears nothing beforehand, so the fills must cover the whole
    // widget.
    p.fillRect(rect(), m_ink);
    p.fillRect(track, m_paper);
    m_painted = filledWidth();
    p.fillRect(QRect(track.topLeft(), QSize(m_painted, track.height())), m_ink);
}
