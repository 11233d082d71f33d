#pragma once

#include "platform/AppCatalog.h"

#include <QImage>
#include <QString>

struct DesktopEntry;

// Filling an entry from an installed application: its launcher, its name and its icon as a picture file.

// Tilemate's own launcher: choosing it would start a second Tilemate over the run.
bool isTilemateItself(const InstalledApp& app);

// The icon at the largest size up to `size` pixels the theme has; a null image when it cannot be loaded.
QImage programIcon(const QString& icon, int size = 256);

// The picture file's name for an application (without ".bmp"): its id without ".desktop", with only
// letters, digits, dots, dashes and underscores, never hidden.
QString programPictureName(const QString& appId);

// Writes the picture as a BMP on white in the folder under the application's name; a file of that name
// with other content is never replaced: "-2", "-3"… are tried instead, and a file that already holds the
// same picture is used as it is. Returns the path, or "" with *problem saying why.
QString writeProgramPicture(const QImage& picture, const QString& folder, const QString& appId,
                            QString* problem);

struct ProgramFill {
    QString picture; // the picture file made for the entry, or "" when none
    QString problem; // a message for the user, or ""
};

// Sets the entry's shortcut to the application's launcher and its name when it has none; when its graphic
// is still the checkerboard (or empty), the icon becomes the entry's picture, written into the folder.
ProgramFill fillEntryWithProgram(DesktopEntry& entry, const InstalledApp& app, const QString& folder,
                                 const QString& checkersPath);
