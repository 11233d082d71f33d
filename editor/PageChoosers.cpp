/*
 * Turns the menu's signals into file or program windows and passes each result to the editor
 * through m_takeFile. The windows are opened with open(), so the choosing methods return at once
 * and the result arrives later by signal. A picked file is judged by decideChosenFile before it is
 * handed over; a picked program is first turned into a shortcut file and perhaps a picture, which
 * then take the same route. Page names are the exception: they are written straight into the
 * editor's document.
 */
#include "editor/PageChoosers.h"

#include "host/Services.h"
#include "document/EditorDocument.h"
#include "editor/BullseyeMenu.h"
#include "editor/DropRule.h"
#include "editor/EntryPage.h"
#include "editor/ProgramChooser.h"
#include "editor/ProgramEntry.h"
#include "host/ModeHost.h"
#include "platform/MessageBoxes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace {
// Name filters match letter case on this system; pictures from cameras and old machines are in capitals.
QString bothCases(const QStringList& extensions)
{
    // Each extension gives a lower-case and an upper-case pattern, so {"wav"} becomes "*.wav
    // *.WAV".
    QStringList patterns;
    for (const QString& e : extensions)
        patterns << QStringLiteral("*.") + e << QStringLiteral("*.") + e.toUpper();
    return patterns.join(QLatin1Char(' '));
}
} // namespace

PageChoosers::PageChoosers(EntryPage* page, ModeHost& host, int pageIndex, TakeFile takeFile)
    : QObject(page), m_host(host), m_page(pageIndex), m_takeFile(std::move(takeFile)),
      m_menu(new BullseyeMenu(page->picDrop()))
{
    connect(m_menu, &BullseyeMenu::choosePicture, this, &PageChoosers::choosePicture);
    connect(m_menu, &BullseyeMenu::chooseProgram, this, &PageChoosers::chooseProgram);
    connect(m_menu, &BullseyeMenu::chooseSound, this, &PageChoosers::chooseSound);
    connect(m_menu, &BullseyeMenu::chooseDesktop, this, &PageChoosers::chooseDesktop);
}

void PageChoosers::choosePicture()
{
    //: A file window's filter: %1 is the file name patterns, such as "*.png *.PNG".
    const QString filter = tr("Pictures (%1)").arg(bothCases(pictureExtensions()));
    chooseFile("ChoosePicture", tr("Choose a Picture"), filter, int(DropDecision::Field::Graphic));
}

void PageChoosers::chooseSound()
{
    //: A file window's filter: %1 is the file name patterns, such as "*.wav *.WAV".
    const QString filter = tr("Wave files (%1)").arg(bothCases({QStringLiteral("wav")}));
    chooseFile("ChooseSound", tr("Choose a Sound"), filter, int(DropDecision::Field::Wave));
}

void PageChoosers::chooseDesktop()
{
    //: A file window's filter: %1 is the file name patterns, such as "*.swd *.SWD".
    const QString filter = tr("Desktop files (%1)").arg(bothCases({QStringLiteral("swd")}));
    chooseFile("ChooseDesktop", tr("Choose a Desktop File"), filter, int(DropDecision::Field::Shortcut),
               [this](const QString& path) {
                   // The page is looked up when the file is chosen, not when the window opens, so
                   // a name typed in between is kept. completeBaseName() drops only the last
                   // extension: "my.games.swd" names the page "my.games".
                   QString& name = m_host.editorDocument().pages[size_t(m_page)].programName;
                   if (name.isEmpty())
                       name = QFileInfo(path).completeBaseName();
               });
}

// The field travels as an int because the header only forward-declares DropDecision and so cannot
// name its nested Field.
void PageChoosers::chooseFile(const char* name, const QString& title, const QString& filter, int field,
                              std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(m_host.hostWindow(), title, m_host.services().folder.path(), filter);
    dialog->setObjectName(QLatin1String(name));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // With `this` as context, the connection ends with this object, which belongs to the page; a
    // window that outlives the page then calls nothing.
    connect(dialog, &QFileDialog::fileSelected, this, [this, field, chosen](const QString& path) {
        const DropDecision decision = decideChosenFile(DropDecision::Field(field), path);
        // The extra step runs before m_takeFile, so a new name is already in the document when the
        // editor takes the file. A decision with a message skips that step but is still handed on.
        if (chosen && decision.message.isEmpty())
            chosen(path);
        m_takeFile(m_page, decision);
    });
    dialog->open();
}

void PageChoosers::chooseProgram()
{
    AppCatalog* catalog = m_host.services().apps;
    // A missing catalog counts as an empty list, and both end in the same message.
    const QList<InstalledApp> apps = catalog ? catalog->installedApps() : QList<InstalledApp>();
    if (apps.isEmpty()) {
        m_host.services().messages->inform(tr("No installed programs were found"));
        return;
    }
    auto* chooser = new ProgramChooser(apps, m_host.hostWindow());
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &ProgramChooser::chosen, this, &PageChoosers::useProgram);
    chooser->open();
}

void PageChoosers::useProgram(const InstalledApp& app)
{
    // The program is filled into a copy of the page. Only the name is copied back; the shortcut
    // goes through m_takeFile, like a file picked by hand.
    DesktopEntry filled = m_host.editorDocument().pages[size_t(m_page)];
    const QString checkers = m_host.services().folder.file(QStringLiteral("checkers.jpg"));
    const ProgramFill fill = fillEntryWithProgram(filled, app, m_host.services().folder.path(), checkers);
    m_host.editorDocument().pages[size_t(m_page)].programName = filled.programName;
    m_takeFile(m_page, decideChosenFile(DropDecision::Field::Shortcut, filled.shortcutFile));
    // An empty picture leaves the page's graphic alone. A problem is told last and undoes neither
    // the shortcut nor the name.
    if (!fill.picture.isEmpty())
        m_takeFile(m_page, decideChosenFile(DropDecision::Field::Graphic, fill.picture));
    if (!fill.problem.isEmpty())
        m_host.services().messages->inform(fill.problem);
}
