#pragma once

#include <QList>

// The process and every process below it, as the system lists them now: the program a launcher started is
// often a child of the process the launcher reported.
namespace ProcessTree {
QList<qint64> withDescendants(qint64 pid);
}
