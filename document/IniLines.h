#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// A settings file as lines of text, kept whole, so a program can change the keys it owns and leave every other
// line (other programs', later versions', comments) as it stood. Values are left as bytes: a huge or odd value
// of a key nobody reads costs nothing.
namespace IniLines {

struct Line {
    QByteArray text;
    QByteArray group;
    QByteArray key; // empty for a group, a comment, a blank or a line without "="
    QByteArray value;
    bool isGroup = false;
};

QList<Line> split(const QByteArray& bytes);

// "group/key"
QByteArray keyOf(const QByteArray& group, const QByteArray& key);

// The file as it was with `ours` (group and "key=value" line, in the order they are written) in place of their
// old lines: each takes the place of its key's first line, and one the file lacked follows the last line of its
// group (a group the file lacked ends the file, in the order of `ours`).
QByteArray merged(const QList<Line>& old, const QList<std::pair<QByteArray, QByteArray>>& ours);

} // namespace IniLines
