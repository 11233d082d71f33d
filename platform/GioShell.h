#pragma once

#include "platform/Shell.h"

// The desktop's opener through GIO. The path is handed over as a path, never through a command line.
class GioShell final : public Shell {
public:
    Result open(const QString& path) override;
};
