#pragma once

#include "document/DesktopFile.h"

#include <QByteArray>
#include <QStringList>
#include <array>

// The desktop file format: seven number lines, then five text lines per entry, every line ending in CR LF.
namespace DesktopFileFormat {

constexpr int SettingLines = 7;
constexpr int LinesPerEntry = 5;
// Far above any real desktop file; keeps a wrong or binary file from being read whole.
constexpr qint64 MaxFileBytes = 1024 * 1024;

QByteArray write(const DesktopFile& file);

struct Parsed {
    enum class Problem { None, SettingsIncomplete, SettingNotNumber };
    Problem problem = Problem::None;
    int badLine = 0;           // 1-based line of a setting that is not a number
    QString badText;           // that line's text
    std::array<qint64, SettingLines> values{}; // the settings as written, before any range check
    QList<DesktopEntry> entries;               // every entry found, even past the twentieth
    int lastEntryLines = LinesPerEntry;        // lines the last entry had: fewer when the file ends inside it
};

// Lines end in CR LF, LF or a lone CR. A final entry made only of empty lines (a stray line end
// at the end of a hand-edited file) is not an entry.
Parsed parse(const QByteArray& bytes);
QStringList splitLines(const QString& text);

// A desktop file's name ends in ".swd", in any letter case. An entry whose shortcut is one links to that desktop.
bool isDesktopFileName(const QString& path);

// The names of the desktop files in `folder`, as every list of them shows them: files only, sorted without regard
// to letter case.
QStringList desktopFilesIn(const QString& folder);

} // namespace DesktopFileFormat
