#pragma once

#include "platform/AppCatalog.h"

#include <QObject>

class BullseyeMenu;
class EditorMode;
class ModeHost;

// The bullseye menu's three choices for one page. A chosen picture or sound goes the way a dropped file
// goes; a chosen program fills the page's shortcut, its name when it has none and, on the checkerboard,
// a picture made from the program's icon.
class PageChoosers : public QObject {
    Q_OBJECT
public:
    PageChoosers(EditorMode& editor, ModeHost& host, int page);

    BullseyeMenu* menu() const { return m_menu; }
    void choosePicture();
    void chooseSound();
    void chooseProgram();
    void useProgram(const InstalledApp& app);

private:
    void chooseFile(const char* name, const QString& title, const QString& filter, int field);

    EditorMode& m_editor;
    ModeHost& m_host;
    int m_page;
    BullseyeMenu* m_menu;
};
