/*
 * Gives a widget the behaviour of a button that opens a four-item menu. The constructor installs
 * this object as the widget's event filter, so eventFilter sees clicks and keys before the widget
 * does, and both routes end in popUp. Choosing an item just emits the matching signal; whoever is
 * connected to it picks and stores the file.
 */
#include "editor/BullseyeMenu.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

// The widget is the parent of this object and of the menu, so both are destroyed with it.
BullseyeMenu::BullseyeMenu(QWidget* bullseye) : QObject(bullseye), m_bullseye(bullseye)
{
    bullseye->setFocusPolicy(Qt::StrongFocus);
    bullseye->setCursor(Qt::PointingHandCursor);
    bullseye->setAccessibleDescription(
        tr("Drop a picture, a program's launcher or a wave file here, or press to choose one"));
    bullseye->installEventFilter(this);
    m_menu = new QMenu(bullseye);
    m_menu->setObjectName(QStringLiteral("BullseyeMenu"));
    m_menu->setAccessibleName(tr("Choose a file for this page"));
    connect(m_menu->addAction(tr("Choose a Picture…")), &QAction::triggered, this,
            &BullseyeMenu::choosePicture);
    connect(m_menu->addAction(tr("Choose a Program…")), &QAction::triggered, this,
            &BullseyeMenu::chooseProgram);
    connect(m_menu->addAction(tr("Choose a Sound…")), &QAction::triggered, this, &BullseyeMenu::chooseSound);
    connect(m_menu->addAction(tr("Choose a Desktop File…")), &QAction::triggered, this,
            &BullseyeMenu::chooseDesktop);
}

void BullseyeMenu::popUp()
{
    m_menu->popup(m_bullseye->mapToGlobal(QPoint(0, m_bullseye->height())));
    // constFirst needs a non-empty list, which the constructor's four actions ensure.
    m_menu->setActiveAction(m_menu->actions().constFirst());
}

bool BullseyeMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the widget that was pressed, even with the pointer outside it,
        // so dragging off before letting go cancels the click.
        if (mouse->button() == Qt::LeftButton && m_bullseye->rect().contains(mouse->position().toPoint())) {
            popUp();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter carries KeypadModifier, so that one is ignored here; Ctrl+Space, say,
        // passes through.
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Repeats from a held key are swallowed without opening the menu again.
            if (!key->isAutoRepeat())
                popUp();
            return true;
        }
        break;
    }
    // The cyan box has no focus mark of its own: a frame shows where the keyboard is.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (auto* frame = qobject_cast<QFrame*>(m_bullseye)) {
            const bool focused = event->type() == QEvent::FocusIn;
            frame->setFrameShape(focused ? QFrame::Box : QFrame::NoFrame);
            frame->setLineWidth(focused ? 2 : 1);
        }
        break;
    default:
        break;
    }
    // Focus changes also arrive here, so the widget still handles them itself.
    return QObject::eventFilter(watched, event);
}
