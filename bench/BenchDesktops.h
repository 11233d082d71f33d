#pragma once

// What the benchmarks set up alike: a launcher that starts `true`, desktop files written as the editor writes
// them, and the percentiles of a list of timings.
#include "document/DesktopFile.h"
#include "document/DesktopFileFormat.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <vector>

// $folder/$name.desktop, a launcher that starts nothing that stays; returns its path.
inline QString writeTrueLauncher(const QString& folder, const QString& name = QStringLiteral("entry"))
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".desktop");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("[Desktop Entry]\nType=Application\nName=x\nExec=true\n");
    return path;
}

// `count` entries named "<prefix> 1" (or from 0), each starting `launcher`, without pictures or sounds.
inline QList<DesktopEntry> namedEntries(int count, const QString& launcher, const QString& prefix = QStringLiteral("Entry"),
                                        int first = 0)
{
    QList<DesktopEntry> entries;
    for (int i = 0; i < count; ++i)
        entries << DesktopEntry{QStringLiteral("%1 %2").arg(prefix).arg(first + i), {}, launcher, {}, {}};
    return entries;
}

// $folder/$name; returns its path.
inline QString writeDesktopFile(const QString& folder, const QString& name, const DesktopFile& file)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile swd(path);
    if (swd.open(QIODevice::WriteOnly))
        swd.write(DesktopFileFormat::write(file));
    return path;
}

// The value below which a share `q` (0 to 1) of the timings lie; the worst for 1.
inline double percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}
