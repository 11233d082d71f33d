/*
 * Holds the rules about entries that need no widgets: whether a page is complete, how two pages
 * trade places, and how the page counter reads.
 */
#include "editor/EntryRules.h"

#include "document/EditorDocument.h"

#include <QCoreApplication>

#include <utility>

QString incompleteEntryMessage(const DesktopEntry& page)
{
    // The first failing test decides, so a named page lacking both graphic and shortcut is told
    // about the graphic first. A wholly empty page passes.
    const bool named = !page.programName.isEmpty();
    if (page.graphicFile.isEmpty() && named)
        return QCoreApplication::translate("EntryRules",
                                           "A graphic is required\nIf you do not want a graphic, \n"
                                           "then click on the No Graphic button next to the graphic preview");
    if (!page.waveFile.isEmpty() && !named)
        return QCoreApplication::translate("EntryRules", "A Program Name is required");
    if (page.shortcutFile.isEmpty() && named)
        return QCoreApplication::translate("EntryRules", "A shortcut is required");
    if (!page.shortcutFile.isEmpty() && !named)
        return QCoreApplication::translate("EntryRules", "A Program Name is required");
    return {};
}

void swapPages(EditorDocument& doc, int a, int b)
{
    // Both indices must be valid positions in doc.pages.
    std::swap(doc.pages[size_t(a)], doc.pages[size_t(b)]);
}

QString pageCounterText(int currentEntry)
{
    //: The editor's page counter: %1 is the page shown, %2 the number of pages ("3 of 20").
    return QCoreApplication::translate("EntryRules", "%1 of %2")
        .arg(currentEntry + 1)
        .arg(EditorDocument::PageCount);
}
