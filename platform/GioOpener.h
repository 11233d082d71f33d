#pragma once

#include <string>

// The GIO side of the shell, kept free of Qt headers: Qt's `signals` macro breaks gio.h.
// Paths are in the file system's own encoding.
namespace GioOpener {
// Why a file was not opened, when GIO gave no words of its own; the shell words it in the user's language.
enum class Refusal {
    None,
    NoDefaultApplication,
    LauncherNamesNoType,
    LauncherNotApplication, // `subject` is its type
    ProgramNotInstalled,    // `subject` is the program
    LauncherHasNoExec,
    LauncherCannotStart,
    LauncherCannotBeRead,
    LauncherHasNoSection,
    LinkHasNoUrl,
    ProgramCannotStart,
    NoFileNamed,
    FileDoesNotExist,
};

struct Outcome {
    bool ok = false;
    std::string error; // GIO's own words (UTF-8), in the user's language; empty when `refusal` says why
    Refusal refusal = Refusal::None;
    std::string subject; // UTF-8
    long long pid = 0;   // the process started, when GIO started one itself
};

// A .desktop launcher starts its application; any other file opens with its default application.
// Returns once the program has been started (or refused); never waits for it.
Outcome openPath(const std::string& path);
} // namespace GioOpener
