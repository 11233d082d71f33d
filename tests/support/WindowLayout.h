#pragma once

#include "ControlGeometry.h"
#include "host/Twips.h"

#include <QScreen>
#include <QStringList>
#include <QWidget>

// Checks shared by the tests of the menus' small windows: centring and tab order.
namespace WindowLayout {

// The focusable controls in tab order, starting at `first`.
inline QStringList tabOrder(QWidget* first)
{
    QStringList names;
    QWidget* w = first;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first && names.size() < 10);
    return names;
}

inline QPoint centredOnScreen(const QWidget* window)
{
    const QRect screen = window->screen()->geometry();
    // By the outside, frame and title bar included.
    const QSize outer = window->frameGeometry().size();
    const double left = (Twips::fromPx(screen.width()) - outer.width() * Twips::PerPixel) / 2;
    const double top = (Twips::fromPx(screen.height()) - outer.height() * Twips::PerPixel) / 2;
    return screen.topLeft() + QPoint(Twips::toPx(left), Twips::toPx(top));
}
} // namespace WindowLayout
