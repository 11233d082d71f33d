#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct AppState;
struct EditorDocument;

// What a reader tells its caller: the messages to show, in order, and whether the document is usable.
struct LoadReport {
    bool loaded = false; // false: the file could not be used; the messages say why
    QStringList messages;
    QByteArray fingerprint; // of the file as it was read, to tell later whether it changed on disk
};

// Reads a desktop file of the program folder into the run view: AppState's settings, runEntries,
// lastEntryIndex and entryProblem. Missing files named by entries are reported and substituted.
LoadReport loadDesktopForRun(const QString& fileName, const QString& programFolder, AppState& state);

// Reads a desktop file of the program folder into the editor's pages and settings, starting from a blank
// desktop. Sets desktopFileName and changesNotSaved.
LoadReport loadDesktopForEditing(const QString& fileName, const QString& programFolder, EditorDocument& doc,
                                 AppState& state);

// The same two readers over the bytes of a file already read, named `fileName` in their messages.
LoadReport loadDesktopBytesForRun(const QByteArray& bytes, const QString& fileName, const QString& programFolder,
                                  AppState& state);
LoadReport loadDesktopBytesForEditing(const QByteArray& bytes, const QString& fileName,
                                      const QString& programFolder, EditorDocument& doc, AppState& state);

// Doubles every "&" so a caption shows it instead of taking it as an access key.
QString captionForm(const QString& programName);

// What a desktop file holds, in short: equal fingerprints, equal contents. Empty when it cannot be read.
QByteArray fileFingerprint(const QByteArray& bytes);
QByteArray desktopFileFingerprint(const QString& fileName, const QString& programFolder);

// The path of a file in the program folder.
QString programFile(const QString& programFolder, const QString& fileName);
