#pragma once

#include "app/Services.h"
#include "document/AppState.h"
#include "document/EditorDocument.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;

// The main window. It owns AppState and switches between three full-window panels:
// the banner (home), the run panel (chooser, then the scanning tiles) and the editor panel.
// Menu choices come in here; run mode and the editor do their work in their own classes,
// and this window only coordinates modes, the menu bar, the unsaved-changes guard and quitting.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    enum class Mode { Banner, Run, Editor };

    explicit Form1(const Services& services, QWidget* parent = nullptr);
    ~Form1() override;

    AppState& state() { return m_state; }
    EditorDocument& editorDocument() { return m_editor; }
    const Services& services() const { return m_services; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }

    void stopScanTimers();
    bool confirmDiscardChanges();
    void showBannerScreen();
    void returnToBannerScreen();
    void quitProgram();

    // Ends the program; tests replace it to see that the program would have ended.
    void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }

    // Window size and place in twips; the menu bar lies inside the window's height.
    void setWindowSizeTwips(double width, double height);
    // The window's back colour, seen wherever no panel covers the client area.
    void setBackColor(const QColor& color);
    void centreWindowOnScreen();
    QSize screenSizeTwips() const;

    QAction* menuItem(const char* name) const;
    QTimer* scanTimer() const { return m_scanTimer; }
    QTimer* stepTimer() const { return m_stepTimer; }
    QFrame* frameBanner() const { return m_frameBanner; }
    QFrame* frameRun() const { return m_frameRun; }
    QFrame* frameAdmin() const { return m_frameAdmin; }
    QLabel* imageLogo() const { return m_imageLogo; }
    QFrame* frameScan(int i) const { return m_frameScan.at(i); }
    QLabel* labelCount() const { return m_labelCount; }
    QWidget* client() const { return m_client; }

private:
    void startUp();
    void buildMenus();
    void buildPanels();
    void layOutBanner();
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
    std::array<QFrame*, EditorDocument::PageCount> m_frameScan{};
    QLabel* m_labelCount = nullptr;
    QTimer* m_scanTimer = nullptr;
    QTimer* m_stepTimer = nullptr;
};
