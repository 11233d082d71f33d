/*
 * Takes a settings file apart into lines and puts it together again with some of them exchanged.
 * split carries the current group from heading to heading, so a line can be looked up by itself.
 * merged walks those lines once and then appends what is left, using one set of written keys
 * throughout so that no setting is put out twice.
 */
#include "document/IniLines.h"

#include <QHash>
#include <QSet>

namespace IniLines {

QByteArray keyOf(const QByteArray& group, const QByteArray& key)
{
    return group + '/' + key;
}

QList<Line> split(const QByteArray& bytes)
{
    QList<Line> lines;
    QByteArray group;
    for (QByteArray text : bytes.split('\n')) {
        if (text.endsWith('\r'))
            text.chop(1);
        Line line;
        line.text = text;
        const QByteArray trimmed = text.trimmed();
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            // "[ run ]" gives "run"; a heading without its "]" gives the empty group, to which the
            // lines below it then belong.
            group = close > 0 ? trimmed.mid(1, close - 1).trimmed() : QByteArray();
            line.isGroup = true;
        } else if (!trimmed.startsWith(';') && !trimmed.startsWith('#')) {
            const qsizetype eq = trimmed.indexOf('=');
            if (eq > 0) {
                line.key = trimmed.left(eq).trimmed();
                line.value = trimmed.mid(eq + 1).trimmed();
            }
        }
        line.group = group;
        lines << line;
    }
    // Bytes that end in a newline split into one empty piece too many; kept, it would add a blank
    // line at every merge.
    if (!lines.isEmpty() && lines.last().text.isEmpty())
        lines.removeLast(); // the end of the last line
    return lines;
}

QByteArray merged(const QList<Line>& old, const QList<std::pair<QByteArray, QByteArray>>& ours)
{
    const auto keyOfLine = [](const QByteArray& group, const QByteArray& line) {
        return keyOf(group, line.left(line.indexOf('=')));
    };
    QHash<QByteArray, QByteArray> wanted; // group/key -> its line
    QList<QByteArray> groups;             // in the order they are first named
    for (const auto& [group, line] : ours) {
        wanted.insert(keyOfLine(group, line), line);
        if (!groups.contains(group))
            groups << group;
    }
    QSet<QByteArray> written;
    const auto missingOf = [&](const QByteArray& group) {
        QByteArray lines;
        for (const auto& [g, line] : ours) {
            if (g == group && !written.contains(keyOfLine(g, line))) {
                lines += line + '\n';
                written.insert(keyOfLine(g, line));
            }
        }
        return lines;
    };

    QByteArray out;
    QByteArray group;
    qsizetype groupEnd = -1; // where the group's last setting or its heading ends in `out`
    for (const Line& line : old) {
        if (line.isGroup) {
            // Done before the next heading is copied, but at groupEnd, so blank lines and comments
            // that close the group stay below the added settings.
            if (groupEnd >= 0)
                out.insert(groupEnd, missingOf(group));
            group = line.group;
        }
        const QByteArray key = keyOf(line.group, line.key);
        if (!line.key.isEmpty() && wanted.contains(key)) {
            // A later line of a key already written is dropped, so the old value cannot come back
            // behind the new one.
            if (!written.contains(key))
                out += wanted.value(key) + '\n';
            written.insert(key);
        } else {
            out += line.text + '\n';
        }
        if (line.isGroup || !line.key.isEmpty())
            groupEnd = out.size();
    }
    if (groupEnd >= 0)
        out.insert(groupEnd, missingOf(group));
    // A group whose settings are all written by now yields no lines and so gets no second heading.
    for (const QByteArray& g : std::as_const(groups)) {
        const QByteArray lines = missingOf(g);
        if (lines.isEmpty())
            continue;
        if (!out.isEmpty() && !out.endsWith("\n\n"))
            out += '\n';
        out += '[' + g + "]\n" + lines;
    }
    return out;
}

} // namespace IniLines
