#include "platform/ProcessTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>

namespace {
// The children of one process, as the kernel keeps them for each of its threads; nothing when the kernel does
// not (false).
bool childrenOf(qint64 pid, QList<qint64>* children)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    bool known = false;
    for (const QString& thread : threads) {
        QFile file(tasks + QLatin1Char('/') + thread + QStringLiteral("/children"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        known = true;
        for (const QByteArray& child : file.readAll().split(' '))
            if (const qint64 id = child.trimmed().toLongLong(); id > 0)
                *children << id;
    }
    return known;
}

// Every process's parent, from the whole process list: where the kernel keeps no children lists.
QMultiHash<qint64, qint64> allChildren()
{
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
    return children;
}
} // namespace

QList<qint64> ProcessTree::withDescendants(qint64 pid)
{
    if (pid <= 0)
        return {};
    QList<qint64> found{pid};
    // The program's own subtree, read from its processes alone rather than from every process there is.
    std::optional<QMultiHash<qint64, qint64>> all;
    for (qsizetype i = 0; i < found.size(); ++i) {
        QList<qint64> children;
        if (!all && !childrenOf(found.at(i), &children) && QFileInfo::exists(QStringLiteral("/proc/%1").arg(found.at(i))))
            all = allChildren();
        if (all)
            children = all->values(found.at(i));
        for (qint64 child : std::as_const(children))
            if (!found.contains(child))
                found << child;
    }
    return found;
}
