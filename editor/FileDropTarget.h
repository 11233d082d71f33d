#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class QWidget;

// Makes a widget (a whole entry page) take files dragged from the file manager, wherever they are let go
// on it: its text boxes take dragged files too, and dragged text as text boxes do. While a drag is over
// it, the widget reports a copy, so the file manager never deletes or moves what was dragged. The dropped
// items are handed on once the drop itself has finished, so a message about them does not hold the
// dragging program waiting.
class FileDropTarget : public QObject {
    Q_OBJECT
public:
    explicit FileDropTarget(QWidget* target);

signals:
    // The dropped items in their order; empty when the drop carried no list of files.
    void dropped(const QList<QUrl>& urls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_target;
};
