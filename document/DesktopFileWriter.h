#pragma once

#include "document/DesktopFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

struct AppState;
struct EditorDocument;

struct SaveResult {
    enum class Outcome {
        Saved,
        TooFewEntries,
        NameRequired,
        NameNotValid,
        NameRefused,
        PathHasLineBreak,
        ReplaceDeclined,
        WriteFailed
    };
    Outcome outcome = Outcome::Saved;
    QString message;         // to show; empty when saved
    bool panelStaysOpen = false;
    QString boxText;         // what the Save panel's text box holds afterwards
    QByteArray fingerprint;  // of the file as written (fileFingerprint), when saved
};

// Asked with the final file name just before a file is written; false keeps the file on disk as it is.
using MayReplace = std::function<bool(const QString& fileName)>;

// What a save would write, decided without touching the disk: the file's final name and bytes, or in `result`
// why nothing would be written.
struct SavePlan {
    SaveResult result;
    QString fileName;
    DesktopFile file;
    QByteArray bytes;
};
SavePlan planDesktopFileSave(const EditorDocument& doc, const AppState& state, const QString& typedName);

// Saves the editor's document under the name typed on the Save panel, in the program folder.
// The write is atomic: a failed save leaves any earlier file whole and the document and AppState untouched.
SaveResult saveDesktopFile(const EditorDocument& doc, AppState& state, const QString& typedName,
                           const QString& programFolder, const MayReplace& mayReplace = {});
