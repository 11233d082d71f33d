#pragma once

#include "platform/Trash.h"

// The desktop's trash through GIO (the freedesktop trash).
class GioTrash final : public Trash {
public:
    Result moveToTrash(const QString& path) override;
};
