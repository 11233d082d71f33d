#pragma once

#include <QLabel>

// One of a page's three path boxes (shortcut, graphic, wave): a white box that shows a full path and cannot
// be typed into. A screen reader reads the path as the box's text, under the box's caption as its name.
class PathBox : public QLabel {
    Q_OBJECT
public:
    PathBox(const QString& caption, QWidget* parent);

    QString path() const { return text(); }
    void setPath(const QString& path);
};
