#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One installed application as the desktop's menus show it.
struct InstalledApp {
    QString id;          // desktop id, e.g. "org.example.Paint.desktop"
    QString name;        // the name shown in the menus
    QString desktopFile; // full path of its launcher
    QString icon;        // a theme icon's name, a picture's full path, or "" for none
    QStringList categories; // the menus' categories: "WebBrowser", "TextEditor", "Game"…
    bool terminal = false;  // runs in a terminal window (Terminal=true)
    QString executable;     // the program its command line starts, as written there
};

// The installed applications that the desktop shows in its menus.
class AppCatalog {
public:
    virtual ~AppCatalog() = default;
    // Sorted by name, as a person reads them (letter case and accents aside).
    virtual QList<InstalledApp> installedApps() = 0;
};

// Sorts by name the way a person reads the list.
void sortByName(QList<InstalledApp>& apps);
