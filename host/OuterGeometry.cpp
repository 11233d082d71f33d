#include "host/OuterGeometry.h"

#include "host/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

OuterGeometry::OuterGeometry(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("OuterGeometry"));
    window->installEventFilter(this);
    m_recheck.setSingleShot(true);
    m_recheck.setInterval(150);
    connect(&m_recheck, &QTimer::timeout, this, &OuterGeometry::reapplyIfFrameChanged);
}

OuterGeometry* OuterGeometry::of(QWidget* window)
{
    if (auto* existing = window->findChild<OuterGeometry*>(QStringLiteral("OuterGeometry"), Qt::FindDirectChildrenOnly))
        return existing;
    return new OuterGeometry(window);
}

QMargins OuterGeometry::frameMargins() const
{
    const QRect inside = m_window->geometry();
    const QRect outside = m_window->frameGeometry();
    return QMargins(inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
                    outside.bottom() - inside.bottom());
}

void OuterGeometry::setOuterSize(QSize size)
{
    m_size = size;
    m_place = Place::Keep;
    apply();
}

void OuterGeometry::moveOuterTo(QPoint topLeft)
{
    m_place = Place::At;
    m_at = topLeft;
    apply();
}

void OuterGeometry::centreOnScreen()
{
    m_place = Place::Centre;
    apply();
}

void OuterGeometry::apply()
{
    const QMargins frame = frameMargins();
    m_applied = frame;
    if (m_size.isValid())
        m_window->resize(m_size.width() - frame.left() - frame.right(),
                         m_size.height() - frame.top() - frame.bottom());
    if (m_place == Place::At) {
        m_window->move(m_at); // a top-level window's move() places its outside
    } else if (m_place == Place::Centre) {
        const QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        const QSize outer = m_window->frameGeometry().size();
        const double left = (Twips::fromPx(area.width()) - outer.width() * Twips::PerPixel) / 2;
        const double top = (Twips::fromPx(area.height()) - outer.height() * Twips::PerPixel) / 2;
        m_window->move(area.topLeft() + QPoint(Twips::toPx(left), Twips::toPx(top)));
    }
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event)
{
    // The frame becomes known (or changes) after mapping; a maximised window is the window manager's to place.
    const QEvent::Type type = event->type();
    if (watched == m_window && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                                type == QEvent::WindowStateChange)) {
        reapplyIfFrameChanged();
        // A window coming back from maximised gets its frame back after the events of its new size: the
        // window manager tells the new frame apart, with no event of its own, so it is looked at again.
        if (!m_recheck.isActive())
            m_recheck.start();
    }
    return false;
}

void OuterGeometry::reapplyIfFrameChanged()
{
    if (m_window->isVisible() && !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        frameMargins() != m_applied)
        apply();
}
