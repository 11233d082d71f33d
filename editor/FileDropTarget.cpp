#include "editor/FileDropTarget.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>

FileDropTarget::FileDropTarget(QWidget* target) : QObject(target), m_target(target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
    // A text box takes drops itself, so a file let go on it would become its address as text.
    for (QLineEdit* box : target->findChildren<QLineEdit*>())
        box->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (watched != m_target && !(drop->mimeData() && drop->mimeData()->hasUrls()))
        return QObject::eventFilter(watched, event); // text dragged into a text box
    // Any drag is taken, so a drop without files is told why nothing happened; but only as a copy.
    if (!(drop->possibleActions() & Qt::CopyAction)) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        const QMimeData* data = drop->mimeData();
        const QList<QUrl> urls = data && data->hasUrls() ? data->urls() : QList<QUrl>();
        QMetaObject::invokeMethod(
            this, [this, urls] { emit dropped(urls); }, Qt::QueuedConnection);
    }
    return true;
}
