#pragma once

#include "platform/AppCatalog.h"

// The desktop's list of applications through GIO.
class GioAppCatalog final : public AppCatalog {
public:
    QList<InstalledApp> installedApps() override;
};
