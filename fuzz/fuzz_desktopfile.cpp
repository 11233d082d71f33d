// Both desktop-file readers over any bytes, and the writer's round trip: what is read, written and read
// again is what was read.
#include "FuzzInput.h"
#include "document/AppState.h"
#include "document/DesktopFileFormat.h"
#include "document/DesktopFileReaders.h"
#include "document/DesktopFileWriter.h"
#include "document/EditorDocument.h"

#include <limits>

namespace {
// Leaves blank pages out and keeps the order of the rest, so an extra empty page in one document
// is no difference, while two filled pages that changed places are.
QList<DesktopEntry> filledPages(const EditorDocument& doc)
{
    QList<DesktopEntry> pages;
    for (const DesktopEntry& page : doc.pages)
        if (!page.programName.isEmpty())
            pages << page;
    return pages;
}

// Bytes that parse() refuses end here without a failure. For the rest, the two parses are compared
// with each other and not with the input, so write() may lay the file out differently.
void formatRoundTrip(const QByteArray& bytes)
{
    using DesktopFileFormat::Parsed;
    const Parsed parsed = DesktopFileFormat::parse(bytes);
    if (parsed.problem != Parsed::Problem::None)
        return;
    DesktopFile file;
    file.entries = parsed.entries;
    // Paired with parsed.values by position in both loops below, so the order here must stay that
    // of the setting lines in the file.
    qint16* settings[] = {&file.settings.scanType,        &file.settings.scanKeyIndex,
                          &file.settings.scanRateSeconds, &file.settings.stepDelaySeconds,
                          &file.settings.captionTextSize, &file.settings.scanColor,
                          &file.settings.speechMode};
    // The values are clamped as qint64 before they are narrowed: 40000 is stored as 32767, and
    // 32767, not 40000, is what the second parse must give.
    for (int i = 0; i < DesktopFileFormat::SettingLines; ++i)
        *settings[i] = qint16(std::clamp<qint64>(parsed.values[size_t(i)], std::numeric_limits<qint16>::min(),
                                                 std::numeric_limits<qint16>::max()));
    const Parsed again = DesktopFileFormat::parse(DesktopFileFormat::write(file));
    if (again.problem != Parsed::Problem::None || again.entries != parsed.entries)
        FuzzInput::fail("the format's round trip changed the entries");
    for (int i = 0; i < DesktopFileFormat::SettingLines; ++i)
        if (again.values[size_t(i)] != *settings[i])
            FuzzInput::fail("the format's round trip changed a setting");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::ensureApplication();
    // Where a program folder would be: the readers name the checkerboard in it, nothing is read or written there.
    const QString folder = QStringLiteral("/nonexistent/tilemate-fuzz");
    const QByteArray bytes = FuzzInput::bytes(data, size);
    formatRoundTrip(bytes);

    // Each reader gets a state of its own, made anew for every input, so a failure depends on this
    // input alone.
    AppState runState;
    const LoadReport run = loadDesktopBytesForRun(bytes, QStringLiteral("input.swd"), folder, runState);
    if (run.loaded && (runState.lastEntryIndex < 0 || runState.lastEntryIndex >= DesktopFile::MaxEntries))
        FuzzInput::fail("the run reader left an entry index outside the tiles");

    EditorDocument doc;
    AppState editState;
    const LoadReport edit = loadDesktopBytesForEditing(bytes, QStringLiteral("input.swd"), folder, doc, editState);
    if (!edit.loaded || doc.filledPageCount() < 2)
        return 0;
    // What Save would write, read back as Open would read the file.
    const SavePlan saved = planDesktopFileSave(doc, editState, QStringLiteral("round"));
    // The plan holds the bytes and the name in memory, and the name given as "round" must come
    // back with its ending added.
    if (saved.result.outcome != SaveResult::Outcome::Saved || saved.fileName != QStringLiteral("round.swd"))
        FuzzInput::fail("a document read from a file could not be saved");
    // An empty document and state, so nothing left over from the first reading can hide an entry
    // that the save lost.
    EditorDocument reread;
    AppState rereadState;
    if (!loadDesktopBytesForEditing(saved.bytes, saved.fileName, folder, reread, rereadState).loaded)
        FuzzInput::fail("a saved file could not be read back");
    // Compares entries only; the settings have their own check in formatRoundTrip.
    if (filledPages(reread) != filledPages(doc))
        FuzzInput::fail("saving and reading back changed the entries");
    return 0;
}
