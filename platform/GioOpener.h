#pragma once

#include <string>

// The GIO side of the shell, kept free of Qt headers: Qt's `signals` macro breaks gio.h.
// Paths are in the file system's own encoding.
namespace GioOpener {
struct Outcome {
    bool ok = false;
    std::string error; // UTF-8
    long long pid = 0; // the process started, when GIO started one itself
};

// A .desktop launcher starts its application; any other file opens with its default application.
// Returns once the program has been started (or refused); never waits for it.
Outcome openPath(const std::string& path);
} // namespace GioOpener
