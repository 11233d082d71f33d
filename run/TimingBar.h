#pragma once

#include "document/ScanSettings.h"
#include "platform/Clock.h"

#include <QTimer>
#include <QWidget>

// The time running, drawn along the bottom of the highlight: a track that fills from left to right as the
// time to the next automatic step (or of a held switch) runs out. Its two colours are black and white, the
// one that stands out more from the highlight colour filling, so it shows against the highlight and against
// any picture. It repaints only when the fill has grown by a pixel.
class TimingBar : public QWidget {
    Q_OBJECT
public:
    TimingBar(const Clock& clock, QWidget* parent);

    void run(Clock::TimePoint start, int durationMs, Rgb highlight);
    void stop();
    // How much of the time has run, 0 to 1, at the clock's now.
    double fill() const;
    // The width the fill takes inside the track, in pixels, at the clock's now.
    int filledWidth() const;
    QColor ink() const { return m_ink; }
    QColor paper() const { return m_paper; }

    static constexpr int FrameMs = 16;
    static constexpr int EdgePx = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void nextFrame();

    const Clock& m_clock;
    Clock::TimePoint m_start{};
    int m_durationMs = 0;
    QColor m_ink{Qt::white};
    QColor m_paper{Qt::black};
    int m_painted = -1; // the fill last drawn
    QTimer m_frames;
};
