#include "document/DesktopFileWriter.h"

#include "document/AppState.h"
#include "document/DesktopFileFormat.h"
#include "document/DesktopFileReaders.h"
#include "document/EditorDocument.h"
#include "document/FileNameRule.h"

#include <QSaveFile>

SaveResult saveDesktopFile(const EditorDocument& doc, AppState& state, const QString& typedName,
                           const QString& programFolder)
{
    SaveResult result;
    result.boxText = typedName;
    if (doc.filledPageCount() < 2) {
        result.outcome = SaveResult::Outcome::TooFewEntries;
        result.message = QStringLiteral("File must contain at least two entries");
        result.panelStaysOpen = true;
        return result;
    }
    const FileNameCheck name = applyFileNameRule(trimSpaces(typedName));
    result.boxText = name.boxText;
    if (name.fileName.isEmpty()) {
        result.message = name.error;
        result.outcome = name.error == QLatin1String("Filename required") ? SaveResult::Outcome::NameRequired
                         : name.error == QLatin1String("Filename not valid") ? SaveResult::Outcome::NameNotValid
                                                                              : SaveResult::Outcome::NameRefused;
        return result;
    }

    DesktopFile file;
    file.settings = {doc.selectedScanType, doc.selectedKeyIndex,        doc.sliderTime,         doc.sliderStep,
                     std::max<qint16>(state.captionTextSize, 8), doc.selectedScanColor, doc.selectedSpeechMode};
    for (const DesktopEntry& page : doc.pages)
        if (page.isFilled())
            file.entries.append(page);

    QSaveFile out(programFile(programFolder, name.fileName));
    const QByteArray bytes = DesktopFileFormat::write(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        result.outcome = SaveResult::Outcome::WriteFailed;
        result.message = QStringLiteral("The desktop file %1 could not be saved:\n%2\nNothing was changed on disk.")
                             .arg(name.fileName, out.errorString());
        return result;
    }

    state.scanType = file.settings.scanType;
    state.scanKeyIndex = file.settings.scanKeyIndex;
    state.scanRateSeconds = file.settings.scanRateSeconds;
    state.stepDelaySeconds = file.settings.stepDelaySeconds;
    state.captionTextSize = file.settings.captionTextSize;
    state.desktopFileName = name.fileName;
    state.changesNotSaved = 0;
    return result;
}
