#pragma once

#include <QString>

// The name typed on the Save panel, turned into a desktop file name.
struct FileNameCheck {
    enum class Problem { None, Required, NotValid, Refused };
    Problem problem = Problem::None;
    QString boxText;  // what the Save panel's text box holds afterwards
    QString fileName; // the final name; empty when refused
    QString error;    // the message to show when refused
};

// Expects the typed text with its surrounding spaces already removed.
FileNameCheck applyFileNameRule(const QString& trimmedName);

// Whether a name holds "..", a control character or a character that some file system refuses.
bool hasRefusedCharacters(const QString& fileName);

// Why the file system, or the promise to write only inside the program folder, refuses a name; empty if allowed.
QString refusedNameMessage(const QString& fileName);

// Removes leading and trailing spaces (only spaces, as the Save panel always has).
QString trimSpaces(const QString& text);
