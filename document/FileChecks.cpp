/*
 * Tells whether a path leads to a visible file; an empty path also passes.
 */
#include "document/FileChecks.h"

#include <QFileInfo>

bool fileExists(const QString& path)
{
    if (path.isEmpty())
        return true;
    if (path.contains(QChar(0)))
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}
