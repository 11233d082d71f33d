#pragma once

#include "platform/AppCatalog.h"

#include <QObject>

#include <functional>

class BullseyeMenu;
class EntryPage;
class ModeHost;
struct DropDecision;

// The bullseye menu's choices for one page. A chosen picture or sound goes the way a dropped file goes; a
// chosen program fills the page's shortcut, its name when it has none and, on the checkerboard, a picture
// made from the program's icon; a chosen desktop file becomes the shortcut, so the entry opens that desktop,
// and names a page without a name.
class PageChoosers : public QObject {
    Q_OBJECT
public:
    // What a chosen file does to a page: the editor takes it the way it takes a dropped one.
    using TakeFile = std::function<void(int page, const DropDecision& chosen)>;
    PageChoosers(EntryPage* page, ModeHost& host, int pageIndex, TakeFile takeFile);

    BullseyeMenu* menu() const { return m_menu; }
    void choosePicture();
    void chooseSound();
    void chooseProgram();
    void chooseDesktop();
    void useProgram(const InstalledApp& app);

private:
    void chooseFile(const char* name, const QString& title, const QString& filter, int field,
                    std::function<void(const QString&)> chosen = {});

    ModeHost& m_host;
    int m_page;
    TakeFile m_takeFile;
    BullseyeMenu* m_menu;
};
