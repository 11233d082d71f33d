#pragma once

#include <string>
#include <vector>

// The GIO side of the list of installed applications, kept free of Qt headers: Qt's `signals` macro breaks
// gio.h. Texts are UTF-8; paths are in the file system's own encoding.
namespace GioAppList {
struct App {
    std::string id;          // the launcher's desktop id, e.g. "org.example.Paint.desktop"
    std::string name;        // the name the menus show
    std::string desktopFile; // full path of the launcher
    std::string icon;        // a theme icon's name, a picture's full path, or "" for none
    std::string categories;  // the menus' categories, each followed by ';'
    bool terminal = false;   // Terminal=true: it runs in a terminal window
    std::string executable;  // the program its command line starts
};

// The applications the desktop shows in its menus: hidden, broken and Exec-less launchers and those the
// menus leave out (NoDisplay, OnlyShowIn) are not listed. Unsorted.
std::vector<App> shownApplications();
} // namespace GioAppList
