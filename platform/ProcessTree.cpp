#include "platform/ProcessTree.h"

#include <QDir>
#include <QFile>
#include <QHash>

QList<qint64> ProcessTree::withDescendants(qint64 pid)
{
    if (pid <= 0)
        return {};
    QList<qint64> found{pid};
    QMultiHash<qint64, qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 child = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and brackets, so the fields start after the last ')'.
        const QByteArray line = stat.read(1024);
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), child);
    }
    for (qsizetype i = 0; i < found.size(); ++i)
        for (qint64 child : children.values(found.at(i)))
            if (!found.contains(child))
                found << child;
    return found;
}
