#include "document/EditorDocument.h"

#include "document/AppState.h"

#include <algorithm>

int EditorDocument::filledPageCount() const
{
    return int(std::count_if(pages.begin(), pages.end(), [](const DesktopEntry& e) { return e.isFilled(); }));
}

void resetToBlankDesktop(EditorDocument& doc, AppState& state, const QString& checkersPath)
{
    const std::array<bool, EditorDocument::PageCount> previews = doc.previewVisible; // a reset keeps them
    state.desktopFileName.clear();
    doc = EditorDocument{};
    doc.previewVisible = previews;
    state.captionTextSize = 8;
    for (DesktopEntry& page : doc.pages)
        page.graphicFile = checkersPath;
    state.currentEntry = 0;
    state.changesNotSaved = 0;
}
