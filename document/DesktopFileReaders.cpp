#include "document/DesktopFileReaders.h"

#include "document/AppState.h"
#include "document/DesktopFileFormat.h"
#include "document/EditorDocument.h"
#include "document/FileChecks.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <limits>

namespace {

using DesktopFileFormat::Parsed;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DesktopFileReader)
};

// A file an entry names that is not there, and what was done about it.
enum class Missing { Shortcut, Graphic, Wave, ShortcutCleared, GraphicCleared };

QString missingMessage(Missing what, const QString& path, const QString& name)
{
    QString text;
    switch (what) {
    case Missing::Shortcut:
        //: %1 is the path of the missing file, %2 the name of the entry.
        text = Texts::tr("The Shortcut File %1 was not found for entry %2\n"
                         " The entry will not be able to launch a program");
        break;
    case Missing::Graphic:
        //: %1 is the path of the missing picture, %2 the name of the entry.
        text = Texts::tr("The Graphic File %1 was not found for entry %2\n"
                         " The graphic will be substituted with a checkerboard");
        break;
    case Missing::Wave:
        //: %1 is the path of the missing sound, %2 the name of the entry.
        text = Texts::tr("The Wave File %1 was not found for entry %2\n"
                         " The wave file for this entry was reinitialized");
        break;
    case Missing::ShortcutCleared:
        //: %1 is the path of the missing file, %2 the name of the entry.
        text = Texts::tr("The Shortcut File %1 was not found for entry %2\n"
                         " The shortcut for this entry was reinitialized");
        break;
    case Missing::GraphicCleared:
        //: %1 is the path of the missing picture, %2 the name of the entry.
        text = Texts::tr("The Graphic file %1 was not found for entry %2\n"
                         " The graphic file for this entry was set no graphic");
        break;
    }
    return text.arg(path, name);
}

// Reads the file; on failure the report holds the reason.
bool readFile(const QString& fileName, const QString& folder, QByteArray* bytes, LoadReport* report)
{
    // A desktop file named on the command line may stand anywhere.
    QFile file(QDir::isAbsolutePath(fileName) ? fileName : programFile(folder, fileName));
    QString why;
    if (!FileAccess::openRegular(file, &why)) {
        //: %1 is the name of the desktop file, %2 why it could not be opened.
        report->messages << Texts::tr("The desktop file %1 could not be opened:\n%2").arg(fileName, why);
        return false;
    }
    if (file.size() > DesktopFileFormat::MaxFileBytes) {
        report->messages << Texts::tr("The file %1 is too large to be a desktop file.").arg(fileName);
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
        report->messages << Texts::tr("The desktop file %1 is damaged: it ends before its seven settings.")
                                .arg(fileName);
        return false;
    case Parsed::Problem::SettingNotNumber: {
        // Show what the line holds only when it is readable text.
        const QString text = parsed->badText.left(40);
        const bool readable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        const QString line = QString::number(parsed->badLine);
        if (readable)
            //: %1 is the name of the desktop file, %2 a line number, %3 what that line holds.
            report->messages << Texts::tr("The desktop file %1 is damaged: line %2 should hold a number but "
                                          "holds \"%3\".")
                                    .arg(fileName, line, text);
        else
            //: %1 is the name of the desktop file, %2 a line number.
            report->messages << Texts::tr("The desktop file %1 is damaged: line %2 should hold a number.")
                                    .arg(fileName, line);
        return false;
    }
    }
    return false;
}

qint16 saturate(qint64 v)
{
    return qint16(std::clamp<qint64>(v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

// The settings as the out-of-range message names them.
const char* const ScanTypeLabel = QT_TRANSLATE_NOOP("DesktopFileReader", "scan type");
const char* const ScanKeyLabel = QT_TRANSLATE_NOOP("DesktopFileReader", "scan key");
const char* const ScanRateLabel = QT_TRANSLATE_NOOP("DesktopFileReader", "scanning rate");
const char* const StepDelayLabel = QT_TRANSLATE_NOOP("DesktopFileReader", "step delay");
const char* const CaptionSizeLabel = QT_TRANSLATE_NOOP("DesktopFileReader", "caption size");
const char* const ColourLabel = QT_TRANSLATE_NOOP("DesktopFileReader", "highlight colour");
const char* const SpeechModeLabel = QT_TRANSLATE_NOOP("DesktopFileReader", "speech mode");

// The values put in place of settings out of range, named as the editor names them.
QString directClickName()
{
    //: A scan type.
    return Texts::tr("Select Directly with a Mouse Click or Touch Screen");
}
QString defaultKeyName()
{
    return QCoreApplication::translate("KeyCodeTable", "Enter");
}
QString blueName()
{
    //: A highlight colour.
    return Texts::tr("Blue");
}
QString speechModeName()
{
    //: A speech mode.
    return Texts::tr("Synthesize Speech when there isn't a wave file");
}

// Out-of-range settings whose effect nothing defines are replaced; each replacement is listed for the user.
class RangeGuard {
public:
    enum class Unit { None, Seconds };

    qint16 keep(qint64 v) { return saturate(v); }
    qint16 clamp(qint64 v, int lo, int hi, const char* label, Unit unit = Unit::None)
    {
        const qint64 c = std::clamp<qint64>(v, lo, hi);
        if (c == v)
            return qint16(c);
        QString line;
        if (unit == Unit::Seconds)
            //: A line of the out-of-range message: %1 is the setting, %2 its value, %3 to %4 the range it
            //: must lie in, %5 the value used instead.
            line = Texts::tr("%1 %2 seconds (%3 to %4): %5 is used");
        else
            //: A line of the out-of-range message: %1 is the setting, %2 its value, %3 to %4 the range it
            //: must lie in, %5 the value used instead.
            line = Texts::tr("%1 %2 (%3 to %4): %5 is used");
        m_lines << line.arg(Texts::tr(label), QString::number(v), QString::number(lo), QString::number(hi),
                            QString::number(c));
        return qint16(c);
    }
    qint16 replace(qint64 v, int lo, int hi, qint16 replacement, const char* label, const QString& replacementText)
    {
        if (v >= lo && v <= hi)
            return qint16(v);
        m_lines << Texts::tr("%1 %2 (%3 to %4): %5 is used")
                       .arg(Texts::tr(label), QString::number(v), QString::number(lo), QString::number(hi),
                            replacementText);
        return replacement;
    }
    void report(const QString& fileName, LoadReport* out) const
    {
        if (!m_lines.isEmpty())
            //: %1 is the name of the desktop file, %2 the settings out of range, one a line.
            out->messages << Texts::tr("Some settings of the desktop file %1 are out of range:\n%2")
                                 .arg(fileName, m_lines.join(QLatin1Char('\n')));
    }

private:
    QStringList m_lines;
};

void reportShape(const Parsed& parsed, const QString& fileName, LoadReport* report)
{
    if (parsed.lastEntryLines < DesktopFileFormat::LinesPerEntry && !parsed.entries.isEmpty())
        //: %1 is the name of the desktop file, %2 the name of its last entry.
        report->messages << Texts::tr("The desktop file %1 ends in the middle of its entry \"%2\"; "
                                      "the lines missing from that entry were left empty.")
                                .arg(fileName, parsed.entries.last().programName);
    if (parsed.entries.size() > DesktopFile::MaxEntries)
        //: %1 is the name of the desktop file, %2 how many entries it holds, %3 how many can be used.
        report->messages << Texts::tr("The desktop file %1 holds %2 entries; only the first %3 are used.")
                                .arg(fileName, QString::number(parsed.entries.size()),
                                     QString::number(DesktopFile::MaxEntries));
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
        report.messages << Texts::tr("The desktop file %1 holds no entries, so there is nothing to run.")
                               .arg(fileName);
        return report;
    }

    const auto& v = parsed.values;
    RangeGuard guard;
    ScanSettings s;
    // A run nobody can work is worse than a replaced setting: nothing would scan, or nothing be seen to.
    s.scanType = guard.replace(v[0], 1, 4, qint16(ScanType::DirectClick), ScanTypeLabel, directClickName());
    s.scanKeyIndex =
        guard.replace(v[1], 0, KeyCodeTable::RowCount - 1, KeyCodeTable::DefaultRow, ScanKeyLabel,
                      defaultKeyName());
    s.scanRateSeconds = guard.clamp(v[2], 1, 10, ScanRateLabel, RangeGuard::Unit::Seconds);
    s.stepDelaySeconds = guard.clamp(v[3], 1, 10, StepDelayLabel, RangeGuard::Unit::Seconds);
    s.captionTextSize = v[4] < 8 ? 8 : guard.clamp(v[4], 8, 72, CaptionSizeLabel);
    s.scanColor = guard.replace(v[5], 0, 3, qint16(ScanColor::Blue), ColourLabel, blueName());
    s.speechMode = guard.keep(v[6]);
    guard.report(fileName, &report);
    state.setSettings(s);

    const QString checkers = programFile(programFolder, QStringLiteral("checkers.jpg"));
    const int count = std::min<int>(int(parsed.entries.size()), DesktopFile::MaxEntries);
    for (int i = 0; i < count; ++i) {
        DesktopEntry e = parsed.entries.at(i);
        e.programName = captionForm(e.programName);
        if (!fileExists(e.shortcutFile)) {
            report.messages << missingMessage(Missing::Shortcut, e.shortcutFile, e.programName);
            state.entryProblem = 1;
        }
        if (!fileExists(e.graphicFile)) {
            report.messages << missingMessage(Missing::Graphic, e.graphicFile, e.programName);
            e.graphicFile = checkers;
            state.entryProblem = 1;
        }
        if (!fileExists(e.waveFile)) {
            report.messages << missingMessage(Missing::Wave, e.waveFile, e.programName);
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
    state.captionTextSize = v[4] < 8 ? 8 : guard.clamp(v[4], 8, 72, CaptionSizeLabel);
    doc.selectedScanColor = guard.replace(v[5], 0, 3, 0, ColourLabel, blueName());
    doc.selectedSpeechMode = guard.replace(v[6], 0, 2, 1, SpeechModeLabel, speechModeName());

    const int count = std::min<int>(int(parsed.entries.size()), DesktopFile::MaxEntries);
    for (int i = 0; i < count; ++i) {
        DesktopEntry e = parsed.entries.at(i);
        if (!fileExists(e.shortcutFile)) {
            report.messages << missingMessage(Missing::ShortcutCleared, e.shortcutFile, e.programName);
            e.shortcutFile.clear();
        }
        if (!fileExists(e.graphicFile)) {
            report.messages << missingMessage(Missing::GraphicCleared, e.graphicFile, e.programName);
            e.graphicFile = checkers;
            state.changesNotSaved = 1;
        }
        doc.previewVisible[i] = true;
        if (!fileExists(e.waveFile)) {
            report.messages << missingMessage(Missing::Wave, e.waveFile, e.programName);
            e.waveFile.clear();
        }
        doc.pages[i] = e;
    }

    doc.selectedScanType =
        guard.replace(v[0], 1, 4, qint16(ScanType::DirectClick), ScanTypeLabel, directClickName());
    doc.selectedKeyIndex =
        guard.replace(v[1], 0, KeyCodeTable::RowCount - 1, KeyCodeTable::DefaultRow, ScanKeyLabel,
                      defaultKeyName());
    doc.sliderTime = guard.clamp(v[2], 1, 10, ScanRateLabel, RangeGuard::Unit::Seconds);
    doc.sliderStep = guard.clamp(v[3], 1, 10, StepDelayLabel, RangeGuard::Unit::Seconds);
    guard.report(fileName, &report);
    reportShape(parsed, fileName, &report);
    report.loaded = true;
    return report;
}
