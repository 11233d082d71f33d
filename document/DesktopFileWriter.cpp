/*
 * Saves the editor's document in two steps. Planning checks the number of filled pages, the typed
 * name and each entry's paths, in that order, and builds the complete bytes in memory. Saving goes
 * on only with a plan that nothing refused, lets the caller decline, writes the bytes and updates
 * AppState last. So every early return leaves AppState as it was, and its outcome tells the caller
 * which check stopped the save.
 */
#include "document/DesktopFileWriter.h"

#include "document/AppState.h"
#include "document/DesktopFileFormat.h"
#include "document/DesktopFileReaders.h"
#include "document/EditorDocument.h"
#include "document/FileNameRule.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DesktopFileWriter)
};

// Why a path of the entry `entryName` cannot be saved: it holds a line break. `field` 0 is the shortcut, 1
// the graphic file, 2 the wave file.
QString lineBreakMessage(int field, const QString& entryName)
{
    QString text;
    switch (field) {
    case 0:
        //: %1 is the name of the entry.
        text = Texts::tr("The desktop file cannot be saved: the shortcut of the entry %1 names a file whose "
                         "name holds a line break, which a desktop file cannot store.\n"
                         "Clear it and choose a file whose name has no line break.");
        break;
    case 1:
        //: %1 is the name of the entry.
        text = Texts::tr("The desktop file cannot be saved: the graphic file of the entry %1 names a file "
                         "whose name holds a line break, which a desktop file cannot store.\n"
                         "Clear it and choose a file whose name has no line break.");
        break;
    default:
        //: %1 is the name of the entry.
        text = Texts::tr("The desktop file cannot be saved: the wave file of the entry %1 names a file whose "
                         "name holds a line break, which a desktop file cannot store.\n"
                         "Clear it and choose a file whose name has no line break.");
        break;
    }
    return text.arg(entryName);
}
} // namespace

SavePlan planDesktopFileSave(const EditorDocument& doc, const AppState& state, const QString& typedName)
{
    // Outcome starts as Saved, which in a plan means only that nothing has refused the save yet.
    // The file name and bytes are set at the very end, so a refused plan leaves both empty.
    SavePlan plan;
    SaveResult& result = plan.result;
    result.boxText = typedName;
    if (doc.filledPageCount() < 2) {
        result.outcome = SaveResult::Outcome::TooFewEntries;
        result.message = Texts::tr("File must contain at least two entries");
        result.panelStaysOpen = true;
        return plan;
    }
    const FileNameCheck name = applyFileNameRule(trimSpaces(typedName));
    result.boxText = name.boxText;
    if (name.problem != FileNameCheck::Problem::None) {
        result.message = name.error;
        result.outcome = name.problem == FileNameCheck::Problem::Required  ? SaveResult::Outcome::NameRequired
                         : name.problem == FileNameCheck::Problem::NotValid ? SaveResult::Outcome::NameNotValid
                                                                            : SaveResult::Outcome::NameRefused;
        return plan;
    }

    DesktopFile& file = plan.file;
    // The values go in by position, in the order in which the readers take the seven settings. The
    // caption size comes from AppState because the document has no field for it, and it is raised
    // to at least 8: a stored 0 is written as 8.
    file.settings = {doc.selectedScanType, doc.selectedKeyIndex,        doc.sliderTime,         doc.sliderStep,
                     std::max<qint16>(state.captionTextSize, 8), doc.selectedScanColor, doc.selectedSpeechMode};
    // Blank pages are skipped, so the entries close up: with only pages 0 and 5 filled, a later
    // load puts them on pages 0 and 1.
    for (const DesktopEntry& page : doc.pages) {
        if (!page.isFilled())
            continue;
        // Line breaks are removed from a copy, so the page in the editor keeps its text as typed.
        DesktopEntry entry = page;
        entry.programName = withoutLineBreaks(entry.programName);
        entry.phoneticSpelling = withoutLineBreaks(entry.phoneticSpelling);
        // A path is the name of a real file: changing it would point somewhere else, so it is refused whole.
        const QString* paths[] = {&entry.shortcutFile, &entry.graphicFile, &entry.waveFile};
        // The order of the paths must match the field numbers of lineBreakMessage, as k is passed
        // on as the field.
        for (int k = 0; k < 3; ++k) {
            if (!hasLineBreak(*paths[k]))
                continue;
            result.outcome = SaveResult::Outcome::PathHasLineBreak;
            result.message = lineBreakMessage(k, entry.programName);
            return plan;
        }
        file.entries.append(entry);
    }
    plan.fileName = name.fileName;
    plan.bytes = DesktopFileFormat::write(file);
    return plan;
}

SaveResult saveDesktopFile(const EditorDocument& doc, AppState& state, const QString& typedName,
                           const QString& programFolder, const MayReplace& mayReplace)
{
    const SavePlan plan = planDesktopFileSave(doc, state, typedName);
    SaveResult result = plan.result;
    if (result.outcome != SaveResult::Outcome::Saved)
        return result;
    const QString& fileName = plan.fileName;
    const DesktopFile& file = plan.file;
    // An empty callback means the write goes ahead unasked. A given one is called whether or not a
    // file of that name exists.
    if (mayReplace && !mayReplace(fileName)) {
        result.outcome = SaveResult::Outcome::ReplaceDeclined;
        result.panelStaysOpen = true;
        return result;
    }
    // An empty error text means the write succeeded.
    const QString error = FileAccess::writeWhole(programFile(programFolder, fileName), plan.bytes);
    if (!error.isEmpty()) {
        result.outcome = SaveResult::Outcome::WriteFailed;
        //: %1 is the name of the desktop file, %2 why it could not be written.
        result.message = Texts::tr("The desktop file %1 could not be saved:\n%2\nNothing was changed on "
                                   "disk.")
                             .arg(fileName, error);
        return result;
    }

    // From here the file is on disk, so AppState can take over the values written and count the
    // document as saved.
    state.scanType = file.settings.scanType;
    state.scanKeyIndex = file.settings.scanKeyIndex;
    state.scanRateSeconds = file.settings.scanRateSeconds;
    state.stepDelaySeconds = file.settings.stepDelaySeconds;
    state.captionTextSize = file.settings.captionTextSize;
    state.desktopFileName = fileName;
    state.changesNotSaved = 0;
    // Taken over the very bytes written, so it equals desktopFileFingerprint for as long as the
    // file stays unchanged.
    result.fingerprint = fileFingerprint(plan.bytes);
    return result;
}
