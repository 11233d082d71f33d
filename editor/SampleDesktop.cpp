/*
 * Makes a ready-to-try desktop file out of installed applications. sampleApplications() ranks the
 * candidates, and writeSampleDesktop() goes down that list, filling the pages of a blank document
 * until six have a picture, then saves it. Whether an icon is usable shows only when its picture
 * is made, hence the spare candidates.
 */
#include "editor/SampleDesktop.h"

#include "document/AppState.h"
#include "document/DesktopFileWriter.h"
#include "document/EditorDocument.h"
#include "document/ScanSettings.h"
#include "editor/ProgramEntry.h"

#include <QFile>

namespace {
constexpr qsizetype MostEntries = 6;
} // namespace

QList<InstalledApp> sampleApplications(const QList<InstalledApp>& apps)
{
    // A terminal program may have no terminal to run in, and Tilemate would open over the run.
    QList<InstalledApp> withIcons;
    for (const InstalledApp& app : apps)
        if (!app.icon.isEmpty() && !app.terminal && !isTilemateItself(app))
            withIcons << app;
    QList<InstalledApp> chosen;
    auto taken = [&chosen](const InstalledApp& app) {
        return std::any_of(chosen.begin(), chosen.end(), [&](const InstalledApp& c) { return c.id == app.id; });
    };
    // Each kind adds at most one application. One that is both a Player and a Game is taken for
    // Player, and Game then looks for another.
    for (const char* kind : {"WebBrowser", "TextEditor", "Calculator", "Player", "FileManager", "Game"}) {
        for (const InstalledApp& app : std::as_const(withIcons)) {
            if (app.categories.contains(QLatin1String(kind)) && !taken(app)) {
                chosen << app;
                break;
            }
        }
    }
    for (const InstalledApp& app : std::as_const(withIcons))
        if (chosen.size() < MostEntries * 2 && !taken(app))
            chosen << app;
    return chosen;
}

QString writeSampleDesktop(const QString& folder, const QList<InstalledApp>& apps)
{
    EditorDocument doc;
    AppState state;
    const QString checkers = folder + QStringLiteral("/checkers.jpg");
    resetToBlankDesktop(doc, state, checkers);
    doc.selectedScanType = qint16(ScanType::DirectClick);
    int filled = 0;
    // Candidates beyond six stand in for those whose icon cannot be made.
    for (const InstalledApp& app : sampleApplications(apps)) {
        if (filled == MostEntries)
            break;
        // A copy, because filling sets the shortcut and name before the icon is tried: when the
        // icon fails, the page stays blank for the next candidate.
        DesktopEntry entry = doc.pages[size_t(filled)];
        if (fillEntryWithProgram(entry, app, folder, checkers).picture.isEmpty())
            continue;
        doc.pages[size_t(filled++)] = entry;
    }
    if (filled < 2)
        return QStringLiteral("too few installed programs with icons were found");
    return saveDesktopFile(doc, state, QStringLiteral("example"), folder).message;
}
