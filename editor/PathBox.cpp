/*
 * A label that shows a path, with an accessible interface of its own so that the path is exposed
 * as a value and as text. The first PathBox built registers a factory with Qt, which calls it when
 * an accessible interface is wanted for an object. The interface stores no copy of the path but
 * asks the widget each time, while setPath announces changes.
 */
#include "editor/PathBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// A read-only text: the caption is its name, the path its text, so the path is read out and can be
// read by character and word.
class PathBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PathBoxAccessible(PathBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // Only Value is answered here; the name still comes from the base class, which finds the
        // caption set by setAccessibleName.
        return t == QAccessible::Value ? path() : QAccessibleWidget::text(t);
    }

    // The end offset is exclusive, whereas mid() wants a length: for "/a/b.png", offsets 3 and 8
    // give "b.png".
    QString text(int startOffset, int endOffset) const override { return path().mid(startOffset, endOffset - startOffset); }
    int characterCount() const override { return int(path().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole path is reported as one run without attributes, whatever offset is asked about.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString path() const { return static_cast<PathBox*>(widget())->path(); }
};

QAccessibleInterface* pathBoxFactory(const QString& className, QObject* object)
{
    // The class name is what makes the static_cast valid. Null for other classes lets Qt go on to
    // its other factories.
    if (className == QLatin1String("PathBox") && object && object->isWidgetType())
        return new PathBoxAccessible(static_cast<PathBox*>(object));
    return nullptr;
}
} // namespace

PathBox::PathBox(const QString& caption, QWidget* parent) : QLabel(parent)
{
    // The static initialiser runs once however many boxes are made; the comma supplies a value, as
    // installFactory returns none.
    static const bool installed = (QAccessible::installFactory(pathBoxFactory), true);
    Q_UNUSED(installed);
    setAccessibleName(caption);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void PathBox::setPath(const QString& path)
{
    const QString old = text();
    if (old == path)
        return;
    setText(path);
    // The event needs the old text as well as the new, so it is read before setText replaces it.
    QAccessibleTextUpdateEvent changed(this, 0, old, path);
    QAccessible::updateAccessibility(&changed);
}
