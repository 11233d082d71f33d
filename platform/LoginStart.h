#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Starting a desktop file when the user logs in, through a freedesktop autostart entry whose Exec line runs
// this program with --run and the file. Each function takes the entry's path, so tests work in a scratch
// folder.
namespace LoginStart {

// $XDG_CONFIG_HOME/autostart/tilemate.desktop (~/.config/autostart/tilemate.desktop by default).
QString defaultEntryPath();

// One argument of an Exec line, quoted as desktop entries require and escaped as a string value, so blanks,
// quotes, "$", "`", "\" and "%" in a path reach the program unchanged.
QString execArgument(const QString& argument);

// Splits an Exec value as it stands in the file back into its arguments; empty when the quoting is broken.
QStringList splitExec(const QString& value);

// Empty when the entry now starts `desktopFile` with `executable`; otherwise a message for the user, and
// whatever entry was there before is left as it was.
QString write(const QString& entryPath, const QString& executable, const QString& desktopFile);

// Empty when no entry is left; otherwise a message for the user.
QString remove(const QString& entryPath);

// The command line the entry starts at login, split into its arguments (none when its Exec line cannot be
// read); nothing when there is no entry or the session would start nothing from it.
std::optional<QStringList> startedCommand(const QString& entryPath);

} // namespace LoginStart
