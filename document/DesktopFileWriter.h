#pragma once

#include <QString>

struct AppState;
struct EditorDocument;

struct SaveResult {
    enum class Outcome { Saved, TooFewEntries, NameRequired, NameNotValid, NameRefused, PathHasLineBreak, WriteFailed };
    Outcome outcome = Outcome::Saved;
    QString message;         // to show; empty when saved
    bool panelStaysOpen = false;
    QString boxText;         // what the Save panel's text box holds afterwards
};

// Saves the editor's document under the name typed on the Save panel, in the program folder.
// The write is atomic: a failed save leaves any earlier file whole and the document and AppState untouched.
SaveResult saveDesktopFile(const EditorDocument& doc, AppState& state, const QString& typedName,
                           const QString& programFolder);
