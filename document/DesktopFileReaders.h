#pragma once

#include <QString>
#include <QStringList>

struct AppState;
struct EditorDocument;

// What a reader tells its caller: the messages to show, in order, and whether the document is usable.
struct LoadReport {
    bool loaded = false; // false: the file could not be used; the messages say why
    QStringList messages;
};

// Reads a desktop file of the program folder into the run view: AppState's settings, runEntries,
// lastEntryIndex and entryProblem. Missing files named by entries are reported and substituted.
LoadReport loadDesktopForRun(const QString& fileName, const QString& programFolder, AppState& state);

// Reads a desktop file of the program folder into the editor's pages and settings, starting from a blank
// desktop. Sets desktopFileName and changesNotSaved.
LoadReport loadDesktopForEditing(const QString& fileName, const QString& programFolder, EditorDocument& doc,
                                 AppState& state);

// Doubles every "&" so a caption shows it instead of taking it as an access key.
QString captionForm(const QString& programName);

// The path of a file in the program folder.
QString programFile(const QString& programFolder, const QString& fileName);
