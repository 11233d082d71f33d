#include "editor/Bullseye.h"

#include "editor/BullseyeMenu.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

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

Bullseye::Bullseye(QWidget* parent) : QLabel(parent)
{
    // Before anything asks for the bullseye's accessible interface, which is made once and kept.
    static const bool installed = (QAccessible::installFactory(bullseyeFactory), true);
    Q_UNUSED(installed);
}
