#pragma once

#include "document/DesktopEntry.h"

#include <QString>

struct EditorDocument;

// The check a page must pass before it may be left: the message to show, empty when the page is complete.
// Empty means exactly "": a name of blanks is a name, and no named file is looked for.
QString incompleteEntryMessage(const DesktopEntry& page);

// Exchanges the five texts of two pages; the page frames and their previews stay where they are.
void swapPages(EditorDocument& doc, int a, int b);

// "n of 20".
QString pageCounterText(int currentEntry);
