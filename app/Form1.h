#pragma once

#include "host/Services.h"
#include "document/AppState.h"
#include "document/EditorDocument.h"
#include "host/ModeHost.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class EditorMode;
class RunMode;
class SettingsMenu;

// The main window. It owns AppState and switches between three full-window panels:
// the banner (home), the run panel (chooser, then the scanning tiles) and the editor panel.
// Menu choices come in here; run mode and the editor do their work in their own classes,
// and this window only coordinates modes, the menu bar, the unsaved-changes guard and quitting.
class Form1 : public QMainWindow, public ModeHost {
    Q_OBJECT
public:
    using Mode = ModeHost::Mode;

    explicit Form1(const Services& services, QWidget* parent = nullptr);
    ~Form1() override;

    AppState& state() override { return m_state; }
    EditorDocument& editorDocument() override { return m_editor; }
    const Services& services() const override { return m_services; }
    Mode mode() const override { return m_mode; }
    // Leaving run mode stops what the run still does in the background.
    void setMode(Mode mode) override;
    QWidget* hostWindow() override { return this; }

    void stopScanTimers() override;
    bool confirmDiscardChanges() override;
    void showBannerScreen() override;
    void returnToBannerScreen() override;
    void quitProgram();

    // Ends the program; tests replace it to see that the program would have ended.
    void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }

    // Window size and place in twips, by the window's outside: frame, title bar and menu bar included.
    void setWindowSizeTwips(double width, double height) override;
    void moveWindowTwips(double left, double top) override;
    // The window's back colour, seen wherever no panel covers the client area.
    void setBackColor(const QColor& color) override;
    void centreWindowOnScreen() override;
    QSize screenSizeTwips() const;

    QAction* menuItem(const char* name) const override;
    QTimer* scanTimer() const override { return m_scanTimer; }
    QTimer* stepTimer() const override { return m_stepTimer; }
    QFrame* frameBanner() const override { return m_frameBanner; }
    QFrame* frameRun() const override { return m_frameRun; }
    QFrame* frameAdmin() const override { return m_frameAdmin; }
    QLabel* imageLogo() const { return m_imageLogo; }
    QFrame* frameScan(int i) const;
    QLabel* labelCount() const;
    QWidget* client() const { return m_client; }
    RunMode* runMode() const { return m_runMode.get(); }
    // Makes the editor the first time it is wanted.
    EditorMode* editorMode() const;
    SettingsMenu* settingsMenu() const { return m_settingsMenu; }

protected:
    // Closing through the window frame asks the same question as "Quit".
    void closeEvent(QCloseEvent* event) override;
    // Tab passes over the controls that a panel in front hides.
    bool focusNextPrevChild(bool next) override;

private:
    void startUp();
    void buildMenus();
    void buildPanels();
    void layOutBanner();
    void showFirstPage() const;
    void readScreenSize();

    Services m_services;
    AppState m_state;
    EditorDocument m_editor;
    Mode m_mode = Mode::Banner;
    std::function<void()> m_exit;

    QWidget* m_client = nullptr;
    QFrame* m_frameBanner = nullptr;
    QLabel* m_imageLogo = nullptr;
    QFrame* m_frameRun = nullptr;
    QFrame* m_frameAdmin = nullptr;
    QTimer* m_scanTimer = nullptr;
    QTimer* m_stepTimer = nullptr;
    mutable std::unique_ptr<EditorMode> m_editorMode;
    std::unique_ptr<RunMode> m_runMode;
    SettingsMenu* m_settingsMenu = nullptr;
};
