/*
 * Sorts a list of apps in place by the locale's collation rules.
 */
#include "platform/AppCatalog.h"

#include <QCollator>

#include <algorithm>

void sortByName(QList<InstalledApp>& apps)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: "App 2" comes before "App 10".
    collator.setNumericMode(true);
    std::stable_sort(apps.begin(), apps.end(), [&](const InstalledApp& a, const InstalledApp& b) {
        const int byName = collator.compare(a.name, b.name);
        // Equal names are ordered by id.
        return byName != 0 ? byName < 0 : a.id < b.id;
    });
}
