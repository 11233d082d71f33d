/*
 * Counts the pages in use, resets the editor to a blank desktop and handles line breaks in text.
 * Both editing readers rely on the reset to clear the previous desktop, while saving uses the
 * count and the text helpers.
 */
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

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QString withoutLineBreaks(const QString& text)
{
    if (!hasLineBreak(text))
        return text;
    QString out;
    out.reserve(text.size());
    // A break is only noted until the next ordinary character: "\nMy\r\n\r\nMail\n" becomes "My
    // Mail", since the first break finds the output empty and no character follows the last.
    bool pendingBreak = false;
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            pendingBreak = true;
            continue;
        }
        if (pendingBreak && !out.isEmpty())
            out += QLatin1Char(' ');
        pendingBreak = false;
        out += c;
    }
    return out;
}
