#pragma once

#include <QColor>
#include <QPoint>

class QAction;
class QFrame;
class QTimer;
class QWidget;
struct AppState;
struct EditorDocument;
struct Services;

// What a mode of the main window (run mode, the editor) may use of the window: its panels, menu items,
// size and state, the unsaved-changes guard and the services. The window implements it; a mode never
// sees the window's own class, so data flows one way: window -> mode -> engine -> services.
class ModeHost {
public:
    enum class Mode { Banner, Run, Editor };

    virtual ~ModeHost() = default;

    virtual AppState& state() = 0;
    virtual EditorDocument& editorDocument() = 0;
    virtual const Services& services() const = 0;
    virtual Mode mode() const = 0;
    virtual void setMode(Mode mode) = 0;

    virtual QWidget* hostWindow() = 0;
    virtual QFrame* frameBanner() const = 0;
    virtual QFrame* frameRun() const = 0;
    virtual QFrame* frameAdmin() const = 0;
    virtual QAction* menuItem(const char* name) const = 0;
    virtual QTimer* scanTimer() const = 0;
    virtual QTimer* stepTimer() const = 0;

    virtual void stopScanTimers() = 0;
    virtual bool confirmDiscardChanges() = 0;
    virtual void showBannerScreen() = 0;
    virtual void returnToBannerScreen() = 0;

    // Window size and place in twips, by the window's outside: frame, title bar and menu bar included.
    virtual void setWindowSizeTwips(double width, double height) = 0;
    virtual void moveWindowTwips(double left, double top) = 0;
    virtual void setBackColor(const QColor& color) = 0;
    virtual void centreWindowOnScreen() = 0;

protected:
    ModeHost() = default;
    ModeHost(const ModeHost&) = default;
    ModeHost& operator=(const ModeHost&) = default;
};
