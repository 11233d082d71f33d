/*
 * Turns a desktop document into the bytes of a .swd file and back. Writing puts out the settings,
 * one number to a line, then five lines of text per entry. Parsing decodes the bytes, splits them
 * into lines and gives them meaning by position alone, stopping at the first bad setting and
 * reporting it in the result.
 */
#include "document/DesktopFileFormat.h"

#include "document/TextCodec.h"

#include <QDir>

#include <utility>

namespace DesktopFileFormat {

namespace {
void appendLine(QByteArray& out, const QString& text)
{
    out += TextCodec::encode(text);
    out += "\r\n";
}

void appendNumber(QByteArray& out, qint16 value)
{
    // The spaces around the number do no harm on reading, since parse trims a setting before
    // converting it.
    appendLine(out, QLatin1Char(' ') + QString::number(value) + QLatin1Char(' '));
}
} // namespace

QByteArray write(const DesktopFile& file)
{
    QByteArray out;
    const ScanSettings& s = file.settings;
    // The order is the format: parse stores each value by its position, so a swap here would
    // change the meaning of existing files.
    for (qint16 v : {s.scanType, s.scanKeyIndex, s.scanRateSeconds, s.stepDelaySeconds, s.captionTextSize,
                     s.scanColor, s.speechMode})
        appendNumber(out, v);
    for (const DesktopEntry& e : file.entries) {
        appendLine(out, e.programName);
        appendLine(out, e.phoneticSpelling);
        appendLine(out, e.shortcutFile);
        appendLine(out, e.graphicFile);
        appendLine(out, e.waveFile);
    }
    return out;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    // Sized once: a file of many short lines would otherwise regrow the list many times.
    lines.reserve(text.count(QLatin1Char('\r')) + text.count(QLatin1Char('\n')) + 1);
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one break; without this skip each would add an empty line and shift
        // every field after it.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A final line break adds no empty line, and empty text gives no lines at all.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

Parsed parse(const QByteArray& bytes)
{
    Parsed parsed;
    const QStringList lines = splitLines(TextCodec::decode(bytes));
    for (int i = 0; i < SettingLines; ++i) {
        if (i >= lines.size()) {
            parsed.problem = Parsed::Problem::SettingsIncomplete;
            return parsed;
        }
        bool ok = false;
        const QString text = lines.at(i).trimmed();
        const qint64 value = text.toLongLong(&ok, 10);
        if (!ok) {
            parsed.problem = Parsed::Problem::SettingNotNumber;
            parsed.badLine = i + 1;
            parsed.badText = lines.at(i);
            return parsed;
        }
        parsed.values[i] = value;
    }
    // Rounds up to count a cut-off last entry: at five lines each, 12 remaining lines make (12 +
    // 4) / 5 = 3 entries.
    parsed.entries.reserve((lines.size() - SettingLines + LinesPerEntry - 1) / LinesPerEntry);
    for (qsizetype first = SettingLines; first < lines.size(); first += LinesPerEntry) {
        const qsizetype available = std::min<qsizetype>(LinesPerEntry, lines.size() - first);
        QString fields[LinesPerEntry];
        bool anyText = false;
        for (qsizetype k = 0; k < available; ++k) {
            fields[k] = lines.at(first + k);
            anyText = anyText || !fields[k].isEmpty();
        }
        // Leftover blank lines at the end are no entry, but a full group of blank lines is kept,
        // so later entries hold their places.
        if (available < LinesPerEntry && !anyText)
            break;
        parsed.entries.append({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                               std::move(fields[3]), std::move(fields[4])});
        // Overwritten on each round, so it ends as the line count of the last entry kept; fields
        // beyond it stay empty.
        parsed.lastEntryLines = int(available);
    }
    return parsed;
}

bool isDesktopFileName(const QString& path)
{
    return path.endsWith(QLatin1String(".swd"), Qt::CaseInsensitive);
}

QStringList desktopFilesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.swd")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace DesktopFileFormat
