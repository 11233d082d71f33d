#pragma once

#include <string>

// What GIO, as file managers use it, finds in the thumbnail cache for a file: the thumbnail's path (empty
// when none) and whether GIO counts it as valid for the file as it is now.
struct GioThumbnail {
    std::string path;
    bool valid = false;
};
GioThumbnail gioThumbnail(const std::string& file);
