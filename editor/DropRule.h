#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a drop on a page's bullseye does: the field it fills with the dropped path, or the message that
// refuses it. Only the first item of the drop counts, and only its last three letters in lower case
// decide; a launcher ending in ".desktop" counts as a shortcut, and so does a desktop file (".swd"), which the
// entry then opens in place of the desktop it is on.
struct DropDecision {
    enum class Field { None, Graphic, Shortcut, Wave };
    Field field = Field::None;
    QString path;    // the full path to store; empty when refused
    QString message; // why the drop is refused; empty when a field is set
};

DropDecision decideDrop(const QList<QUrl>& urls);

// A file chosen for a field in a file dialog: taken as that field, as long as the desktop file can keep its
// path.
DropDecision decideChosenFile(DropDecision::Field field, const QString& path);

// The pictures taken, dropped or chosen: the extensions in lower case, without the dot. Dropped, the
// last three letters decide as for every field (no dot needed), and "jpeg" after a dot.
QStringList pictureExtensions();

// The local path of the first item, or "" when the drop holds no file of this machine.
QString firstDroppedPath(const QList<QUrl>& urls);
