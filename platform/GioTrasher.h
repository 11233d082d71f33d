#pragma once

#include <string>

// The GIO side of the trash, kept free of Qt headers: Qt's `signals` macro breaks gio.h.
// Paths are in the file system's own encoding.
namespace GioTrasher {
struct Outcome {
    bool ok = false;
    std::string error; // GIO's own words (UTF-8), already in the user's language; may be empty on failure
};

// Moves the file to the freedesktop trash of its file system; fails where there is none (another file
// system without a trash folder, no permission).
Outcome trashPath(const std::string& path);
} // namespace GioTrasher
