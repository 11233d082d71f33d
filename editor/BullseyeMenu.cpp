#include "editor/BullseyeMenu.h"

#include "editor/Bullseye.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {
// A menu that pops up is a window of its own, which the accessibility tree leaves out; the bullseye holds
// it as its child, so a screen reader finds the menu where it opens, and pressing the bullseye opens it.
class BullseyeAccessible : public QAccessibleWidget {
public:
    explicit BullseyeAccessible(QWidget* bullseye) : QAccessibleWidget(bullseye, QAccessible::ButtonMenu) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (menu() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index == own && menu())
            return QAccessible::queryAccessibleInterface(menu()->menu());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (menu() && child && child->object() == menu()->menu())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (menu() && (name == pressAction() || name == showMenuAction()))
            menu()->popUp();
    }

private:
    BullseyeMenu* menu() const
    {
        return widget()->findChild<BullseyeMenu*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

QAccessibleInterface* bullseyeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("Bullseye") && object && object->isWidgetType())
        return new BullseyeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
} // namespace

BullseyeMenu::BullseyeMenu(QWidget* bullseye) : QObject(bullseye), m_bullseye(bullseye)
{
    static const bool installed = (QAccessible::installFactory(bullseyeFactory), true);
    Q_UNUSED(installed);
    bullseye->setFocusPolicy(Qt::StrongFocus);
    bullseye->setCursor(Qt::PointingHandCursor);
    bullseye->setAccessibleDescription(
        QStringLiteral("Drop a picture, a program's launcher or a wave file here, or press to choose one"));
    bullseye->installEventFilter(this);
    m_menu = new QMenu(bullseye);
    m_menu->setObjectName(QStringLiteral("BullseyeMenu"));
    m_menu->setAccessibleName(QStringLiteral("Choose a file for this page"));
    connect(m_menu->addAction(QStringLiteral("Choose a Picture…")), &QAction::triggered, this,
            &BullseyeMenu::choosePicture);
    connect(m_menu->addAction(QStringLiteral("Choose a Program…")), &QAction::triggered, this,
            &BullseyeMenu::chooseProgram);
    connect(m_menu->addAction(QStringLiteral("Choose a Sound…")), &QAction::triggered, this,
            &BullseyeMenu::chooseSound);
}

void BullseyeMenu::popUp()
{
    m_menu->popup(m_bullseye->mapToGlobal(QPoint(0, m_bullseye->height())));
    m_menu->setActiveAction(m_menu->actions().constFirst());
}

bool BullseyeMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_bullseye->rect().contains(mouse->position().toPoint())) {
            popUp();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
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
    return QObject::eventFilter(watched, event);
}
