#pragma once

#include <QString>

// The desktop's trash, from which a user can restore a file deleted by mistake.
class Trash {
public:
    struct Result {
        bool ok = false;
        QString error; // why the file could not be moved there, when the system says
    };
    virtual ~Trash() = default;
    virtual Result moveToTrash(const QString& path) = 0;
};
