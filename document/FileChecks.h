#pragma once

#include <QString>

// True when the path names an existing ordinary file that is not hidden. An empty path passes,
// so an empty field is never reported as missing.
bool fileExists(const QString& path);
