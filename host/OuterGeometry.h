#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

class QWidget;

// Sizes and places a top-level window by its outside (frame, title bar and menu bar included), as the
// layouts give window sizes and as centring is meant. The window manager's frame is known only once the
// window is mapped: until then the inside counts as the outside, and the last size and place asked for
// are made again as soon as the frame is known. Without a window manager the inside is the outside.
class OuterGeometry : public QObject {
    Q_OBJECT
public:
    // The one instance that looks after `window`, made on first use.
    static OuterGeometry* of(QWidget* window);

    // Sizes are logical pixels. Setting the size keeps the outer top-left where it stands.
    void setOuterSize(QSize size);
    void moveOuterTo(QPoint topLeft);
    // Left = (screen width - outer width) / 2 in twips, and the same for the top.
    void centreOnScreen();

    // The window manager's frame around the window's inside; empty while not known.
    QMargins frameMargins() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Place { Keep, At, Centre };
    explicit OuterGeometry(QWidget* window);
    void apply();
    void reapplyIfFrameChanged();

    QWidget* m_window;
    QSize m_size;
    Place m_place = Place::Keep;
    QPoint m_at;
    QMargins m_applied;
    QTimer m_recheck;
};
