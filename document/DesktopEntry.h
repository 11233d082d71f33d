#pragma once

#include <QString>

// One entry of a desktop: the five texts in the order a desktop file stores them.
struct DesktopEntry {
    QString programName;
    QString phoneticSpelling;
    QString shortcutFile;
    QString graphicFile;
    QString waveFile;

    // An entry exists only when it has a name.
    bool isFilled() const { return !programName.isEmpty(); }
    bool operator==(const DesktopEntry&) const = default;
};
