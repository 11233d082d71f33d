#include "document/DesktopFileReaders.h"

#include "document/AppState.h"
#include "document/DesktopFileFormat.h"
#include "document/EditorDocument.h"
#include "document/FileChecks.h"
#include "platform/FileAccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <limits>

namespace {

using DesktopFileFormat::Parsed;

QString missingMessage(const char* first, const QString& path, const QString& name, const char* second)
{
    return QLatin1String(first) + path + QLatin1String(" was not found for entry ") + name + QLatin1Char('\n') +
           QLatin1String(second);
}

// Reads the file; on failure the report holds the reason.
bool readFile(const QString& fileName, const QString& folder, QByteArray* bytes, LoadReport* report)
{
    // A desktop file named on the command line may stand anywhere.
    QFile file(QDir::isAbsolutePath(fileName) ? fileName : programFile(folder, fileName));
    QString why;
    if (!FileAccess::openRegular(file, &why)) {
        report->messages << QStringLiteral("The desktop file %1 could not be opened:\n%2").arg(fileName, why);
        return false;
    }
    if (file.size() > DesktopFileFormat::MaxFileBytes) {
        report->messages << QStringLiteral("The file %1 is too large to be a desktop file.").arg(fileName);
        return false;
    }
    *bytes = file.read(DesktopFileFormat::MaxFileBytes);
    return true;
}

// Parses what was read; on failure the report holds the reason.
bool parseFile(const QByteArray& bytes, const QString& fileName, Parsed* parsed, LoadReport* report)
{
    report->fingerprint = fileFingerprint(bytes);
    *parsed = DesktopFileFormat::parse(bytes);
    switch (parsed->problem) {
    case Parsed::Problem::None:
        return true;
    case Parsed::Problem::SettingsIncomplete:
        report->messages << QStringLiteral("The desktop file %1 is damaged: it ends before its seven settings.")
                                .arg(fileName);
        return false;
    case Parsed::Problem::SettingNotNumber: {
        // Show what the line holds only when it is readable text.
        const QString text = parsed->badText.left(40);
        const bool readable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        QString message = QStringLiteral("The desktop file %1 is damaged: line %2 should hold a number")
                              .arg(fileName)
                              .arg(parsed->badLine);
        if (readable)
            message += QStringLiteral(" but holds \"%1\"").arg(text);
        report->messages << message + QLatin1Char('.');
        return false;
    }
    }
    return false;
}

qint16 saturate(qint64 v)
{
    return qint16(std::clamp<qint64>(v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

// Out-of-range settings whose effect nothing defines are replaced; each replacement is listed for the user.
class RangeGuard {
public:
    qint16 keep(qint64 v) { return saturate(v); }
    qint16 clamp(qint64 v, int lo, int hi, const char* label, const char* unit = "")
    {
        const qint64 c = std::clamp<qint64>(v, lo, hi);
        if (c != v)
            m_lines << QStringLiteral("%1 %2%3 (%4 to %5): %6 is used")
                           .arg(QLatin1String(label)).arg(v).arg(QLatin1String(unit)).arg(lo).arg(hi).arg(c);
        return qint16(c);
    }
    qint16 replace(qint64 v, int lo, int hi, qint16 replacement, const char* label, const QString& replacementText)
    {
        if (v >= lo && v <= hi)
            return qint16(v);
        m_lines << QStringLiteral("%1 %2 (%3 to %4): %5 is used")
                       .arg(QLatin1String(label)).arg(v).arg(lo).arg(hi).arg(replacementText);
        return replacement;
    }
    void report(const QString& fileName, LoadReport* out) const
    {
        if (!m_lines.isEmpty())
            out->messages << QStringLiteral("Some settings of the desktop file %1 are out of range:\n").arg(fileName) +
                                 m_lines.join(QLatin1Char('\n'));
    }

private:
    QStringList m_lines;
};

void reportShape(const Parsed& parsed, const QString& fileName, LoadReport* report)
{
    if (parsed.lastEntryLines < DesktopFileFormat::LinesPerEntry && !parsed.entries.isEmpty())
        report->messages << QStringLiteral("The desktop file %1 ends in the middle of its entry \"%2\"; "
                                           "the lines missing from that entry were left empty.")
                                .arg(fileName, parsed.entries.last().programName);
    if (parsed.entries.size() > DesktopFile::MaxEntries)
        report->messages << QStringLiteral("The desktop file %1 holds %2 entries; only the first %3 are used.")
                                .arg(fileName)
                                .arg(parsed.entries.size())
                                .arg(DesktopFile::MaxEntries);
}

} // namespace

QString captionForm(const QString& programName)
{
    QString caption = programName;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

QByteArray fileFingerprint(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray desktopFileFingerprint(const QString& fileName, const QString& programFolder)
{
    QByteArray bytes;
    if (!FileAccess::readWhole(programFile(programFolder, fileName), DesktopFileFormat::MaxFileBytes, &bytes))
        return {};
    return fileFingerprint(bytes);
}

QString programFile(const QString& programFolder, const QString& fileName)
{
    return programFolder + QLatin1Char('/') + fileName;
}

LoadReport loadDesktopForRun(const QString& fileName, const QString& programFolder, AppState& state)
{
    state.entryProblem = 0;
    LoadReport report;
    QByteArray bytes;
    if (!readFile(fileName, programFolder, &bytes, &report))
        return report;
    return loadDesktopBytesForRun(bytes, fileName, programFolder, state);
}

LoadReport loadDesktopBytesForRun(const QByteArray& bytes, const QString& fileName, const QString& programFolder,
                                  AppState& state)
{
    LoadReport report;
    state.entryProblem = 0;
    Parsed parsed;
    if (!parseFile(bytes, fileName, &parsed, &report))
        return report;
    if (parsed.entries.isEmpty()) {
        report.messages << QStringLiteral("The desktop file %1 holds no entries, so there is nothing to run.").arg(fileName);
        return report;
    }

    const auto& v = parsed.values;
    RangeGuard guard;
    ScanSettings s;
    // A run nobody can work is worse than a replaced setting: nothing would scan, or nothing be seen to.
    s.scanType = guard.replace(v[0], 1, 4, qint16(ScanType::DirectClick), "scan type",
                               QStringLiteral("Select Directly with a Mouse Click or Touch Screen"));
    s.scanKeyIndex = guard.replace(v[1], 0, KeyCodeTable::RowCount - 1, KeyCodeTable::DefaultRow, "scan key",
                                   QStringLiteral("Enter"));
    s.scanRateSeconds = guard.clamp(v[2], 1, 10, "scanning rate", " seconds");
    s.stepDelaySeconds = guard.clamp(v[3], 1, 10, "step delay", " seconds");
    s.captionTextSize = v[4] < 8 ? 8 : guard.clamp(v[4], 8, 72, "caption size");
    s.scanColor = guard.replace(v[5], 0, 3, qint16(ScanColor::Blue), "highlight colour", QStringLiteral("Blue"));
    s.speechMode = guard.keep(v[6]);
    guard.report(fileName, &report);
    state.setSettings(s);

    const QString checkers = programFile(programFolder, QStringLiteral("checkers.jpg"));
    const int count = std::min<int>(int(parsed.entries.size()), DesktopFile::MaxEntries);
    for (int i = 0; i < count; ++i) {
        DesktopEntry e = parsed.entries.at(i);
        e.programName = captionForm(e.programName);
        if (!fileExists(e.shortcutFile)) {
            report.messages << missingMessage("The Shortcut File ", e.shortcutFile, e.programName,
                                              " The entry will not be able to launch a program");
            state.entryProblem = 1;
        }
        if (!fileExists(e.graphicFile)) {
            report.messages << missingMessage("The Graphic File ", e.graphicFile, e.programName,
                                              " The graphic will be substituted with a checkerboard");
            e.graphicFile = checkers;
            state.entryProblem = 1;
        }
        if (!fileExists(e.waveFile)) {
            report.messages << missingMessage("The Wave File ", e.waveFile, e.programName,
                                              " The wave file for this entry was reinitialized");
            e.waveFile.clear();
            state.entryProblem = 1;
        }
        state.runEntries[i] = e;
        state.lastEntryIndex = qint16(i);
    }
    reportShape(parsed, fileName, &report);
    report.loaded = true;
    return report;
}

LoadReport loadDesktopForEditing(const QString& fileName, const QString& programFolder, EditorDocument& doc,
                                 AppState& state)
{
    LoadReport report;
    QByteArray bytes;
    if (!readFile(fileName, programFolder, &bytes, &report)) {
        resetToBlankDesktop(doc, state, programFile(programFolder, QStringLiteral("checkers.jpg")));
        return report;
    }
    return loadDesktopBytesForEditing(bytes, fileName, programFolder, doc, state);
}

LoadReport loadDesktopBytesForEditing(const QByteArray& bytes, const QString& fileName,
                                      const QString& programFolder, EditorDocument& doc, AppState& state)
{
    const QString checkers = programFile(programFolder, QStringLiteral("checkers.jpg"));
    resetToBlankDesktop(doc, state, checkers);
    LoadReport report;
    Parsed parsed;
    if (!parseFile(bytes, fileName, &parsed, &report))
        return report;
    state.desktopFileName = fileName;

    const auto& v = parsed.values;
    RangeGuard guard;
    // AppState takes the values as stored; the controls can only show values inside their ranges.
    state.scanType = saturate(v[0]);
    state.scanKeyIndex = saturate(v[1]);
    state.scanRateSeconds = saturate(v[2]);
    state.stepDelaySeconds = saturate(v[3]);
    state.scanColor = saturate(v[5]);
    state.speechMode = saturate(v[6]);
    state.captionTextSize = v[4] < 8 ? 8 : guard.clamp(v[4], 8, 72, "caption size");
    doc.selectedScanColor = guard.replace(v[5], 0, 3, 0, "highlight colour", QStringLiteral("Blue"));
    doc.selectedSpeechMode = guard.replace(v[6], 0, 2, 1, "speech mode",
                                           QStringLiteral("Synthesize Speech when there isn't a wave file"));

    const int count = std::min<int>(int(parsed.entries.size()), DesktopFile::MaxEntries);
    for (int i = 0; i < count; ++i) {
        DesktopEntry e = parsed.entries.at(i);
        if (!fileExists(e.shortcutFile)) {
            report.messages << missingMessage("The Shortcut File ", e.shortcutFile, e.programName,
                                              " The shortcut for this entry was reinitialized");
            e.shortcutFile.clear();
        }
        if (!fileExists(e.graphicFile)) {
            report.messages << missingMessage("The Graphic file ", e.graphicFile, e.programName,
                                              " The graphic file for this entry was set no graphic");
            e.graphicFile = checkers;
            state.changesNotSaved = 1;
        }
        doc.previewVisible[i] = true;
        if (!fileExists(e.waveFile)) {
            report.messages << missingMessage("The Wave File ", e.waveFile, e.programName,
                                              " The wave file for this entry was reinitialized");
            e.waveFile.clear();
        }
        doc.pages[i] = e;
    }

    doc.selectedScanType = guard.replace(v[0], 1, 4, qint16(ScanType::DirectClick), "scan type",
                                         QStringLiteral("Select Directly with a Mouse Click or Touch Screen"));
    doc.selectedKeyIndex = guard.replace(v[1], 0, KeyCodeTable::RowCount - 1, KeyCodeTable::DefaultRow, "scan key",
                                         QStringLiteral("Enter"));
    doc.sliderTime = guard.clamp(v[2], 1, 10, "scanning rate", " seconds");
    doc.sliderStep = guard.clamp(v[3], 1, 10, "step delay", " seconds");
    guard.report(fileName, &report);
    reportShape(parsed, fileName, &report);
    report.loaded = true;
    return report;
}
