#pragma once

#include "document/DesktopEntry.h"
#include "document/ScanSettings.h"

#include <QList>

// One desktop document: its settings and its entries in file order.
struct DesktopFile {
    static constexpr int MaxEntries = 20;
    ScanSettings settings;
    QList<DesktopEntry> entries;
};
