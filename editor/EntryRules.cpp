#include "editor/EntryRules.h"

#include "document/EditorDocument.h"

#include <utility>

QString incompleteEntryMessage(const DesktopEntry& page)
{
    const bool named = !page.programName.isEmpty();
    if (page.graphicFile.isEmpty() && named)
        return QStringLiteral("A graphic is required\nIf you do not want a graphic, \n"
                              "then click on the No Graphic button next to the graphic preview");
    if (!page.waveFile.isEmpty() && !named)
        return QStringLiteral("A Program Name is required");
    if (page.shortcutFile.isEmpty() && named)
        return QStringLiteral("A shortcut is required");
    if (!page.shortcutFile.isEmpty() && !named)
        return QStringLiteral("A Program Name is required");
    return {};
}

void swapPages(EditorDocument& doc, int a, int b)
{
    std::swap(doc.pages[size_t(a)], doc.pages[size_t(b)]);
}

QString pageCounterText(int currentEntry)
{
    return QString::number(currentEntry + 1) + QStringLiteral(" of ") + QString::number(EditorDocument::PageCount);
}
