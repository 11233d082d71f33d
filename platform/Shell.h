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
    // The default action; opening a file and its default action are the same thing here.
    virtual Result open(const QString& path) = 0;
};
