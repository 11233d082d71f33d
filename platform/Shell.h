#pragma once

#include <QString>

// Opens a file the way the desktop does: a launcher starts its program, any other file opens with its
// default application. Never waits for the started program.
class Shell {
public:
    struct Result {
        bool ok = false;
        QString error; // why it failed, when the system says
        qint64 pid = 0; // the process started, where the system tells it
    };
    virtual ~Shell() = default;
    // verb is "" for the default action or "open".
    virtual Result open(const QString& path, const QString& verb) = 0;
};
