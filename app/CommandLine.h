#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. When `finished`, the program prints `out` and `err` and exits with
// `exitCode` before any window opens.
struct CommandLine {
    bool finished = false;
    int exitCode = 0;
    QString out;
    QString err;
    // The desktop file to run at once; empty opens the banner as usual.
    QString runFile;
};

// `arguments` starts with the program's own name, as QCoreApplication::arguments() does.
CommandLine parseCommandLine(const QStringList& arguments);

// The desktop file a command line of this program runs straight away, read as the program reads its own:
// empty when the line does anything else (no --run, an option or argument the program refuses, --help).
QString runFileOf(const QStringList& arguments);

// A bare name stays a name in the program folder; anything with a folder in it is a path, made absolute
// against the current folder.
QString desktopFileToRun(const QString& argument);
