/*
 * Copies the launchers GIO lists into Qt values and returns them sorted by name.
 */
#include "platform/GioAppCatalog.h"

#include "platform/GioAppList.h"

#include <QFile>

QList<InstalledApp> GioAppCatalog::installedApps()
{
    QList<InstalledApp> apps;
    for (const GioAppList::App& a : GioAppList::shownApplications()) {
        InstalledApp app;
        app.id = QString::fromStdString(a.id);
        app.name = QString::fromStdString(a.name);
        app.desktopFile = QFile::decodeName(QByteArray::fromStdString(a.desktopFile));
        // A leading slash marks a picture's path, decoded from the file system's encoding;
        // anything else, such as "image-viewer" or the empty text for no icon, is taken as UTF-8.
        app.icon = a.icon.starts_with('/') ? QFile::decodeName(QByteArray::fromStdString(a.icon))
                                           : QString::fromStdString(a.icon);
        app.categories =
            QString::fromStdString(a.categories).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        app.terminal = a.terminal;
        app.executable = QFile::decodeName(QByteArray::fromStdString(a.executable));
        apps << app;
    }
    sortByName(apps);
    return apps;
}
