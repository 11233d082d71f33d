/*
 * Builds the main window and moves it between its modes. The banner, run and editor panels are
 * children of one client widget without a layout, so they overlap, and what the user sees depends
 * on which is shown and raised. Construction has a fixed order: menus first, because later steps
 * look up their actions by name, then panels and timers, then the banner screen, and run mode
 * last, once the window it is handed is ready. The editor waits until editorMode() is first
 * called. Going back to the banner, quitting and closing the window all pass through
 * confirmDiscardChanges().
 */
#include "app/Form1.h"

#include "app/InfoMenu.h"
#include "host/OuterGeometry.h"
#include "app/SettingsMenu.h"
#include "host/Twips.h"
#include "host/WindowStyle.h"
#include "editor/EditorMode.h"
#include "editor/EntryPage.h"
#include "media/SpeechMenu.h"
#include "platform/FileAccess.h"
#include "platform/MessageBoxes.h"
#include "run/RunMode.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
constexpr double BannerExtraHeight = 800; // twips below the logo, menu bar included

// A plain child frame does not paint its palette's window colour unless auto-fill is on; without
// it the panel behind would show through.
QFrame* blackPanel(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::black);
    frame->setPalette(pal);
    return frame;
}

// The banner still says whose window this is when the logo file is missing or damaged.
QPixmap loadLogo(const QString& path)
{
    QFile file(path);
    if (FileAccess::openRegular(file)) {
        // Reads from the file already opened above. A failed read gives a null image and falls
        // through to the drawn logo.
        const QImage logo = QImageReader(&file).read();
        if (!logo.isNull())
            return QPixmap::fromImage(logo);
    }
    // This size also decides the window's: layOutBanner() fits the frame to the label, and the
    // window is sized from the frame.
    QPixmap fallback(330, 201);
    fallback.fill(Qt::black);
    QPainter p(&fallback);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 28, QFont::Bold));
    p.drawText(fallback.rect(), Qt::AlignCenter, QStringLiteral("Tilemate"));
    return fallback;
}
} // namespace

Form1::Form1(const Services& services, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_exit([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tilemate"));
    buildMenus();
    buildPanels();
    // Runs while m_runMode is still null, which is why setMode() tests that pointer.
    startUp();
    m_runMode = std::make_unique<RunMode>(*this);
    // The signal connected below reports only later changes, so the settings already loaded are
    // applied by hand once.
    m_runMode->applyUserSettings(m_settingsMenu->settings());
    connect(m_settingsMenu, &SettingsMenu::changed, this,
            [this](const UserSettings& settings) { m_runMode->applyUserSettings(settings); });
}

// Defined here because the header only declares EditorMode and RunMode, and unique_ptr needs the
// full types to delete them. Both go before the child widgets, which the base class destroys
// afterwards.
Form1::~Form1() = default;

void Form1::buildMenus()
{
    struct Item {
        const char* name;
        const char* caption;
    };
    // QT_TR_NOOP only marks a caption for translation; tr() translates it here, when the menu is
    // built. The name becomes the object name that menuItem() searches for.
    auto addMenu = [this](const char* name, const char* caption, std::initializer_list<Item> items) {
        QMenu* menu = menuBar()->addMenu(tr(caption));
        menu->setObjectName(QLatin1String(name));
        for (const Item& item : items) {
            QAction* action = menu->addAction(tr(item.caption));
            action->setObjectName(QLatin1String(item.name));
        }
    };
    addMenu("MenuFile", QT_TR_NOOP("File"),
            {{"MenuOpen", QT_TR_NOOP("Open a Desktop File")},
             {"MenuSave", QT_TR_NOOP("Save a Desktop File")},
             {"MenuNew", QT_TR_NOOP("Create a new Desktop File")},
             {"Run", QT_TR_NOOP("Run a Desktop File")},
             {"Administration", QT_TR_NOOP("Create / Delete / Modify a Desktop File")},
             {"MenuDelete", QT_TR_NOOP("Delete a Desktop File")},
             {"Quit", QT_TR_NOOP("Quit")}});
    addMenu("MenuSpeech", QT_TR_NOOP("Speech"),
            {{"menu_testSynth", QT_TR_NOOP("Test Synthesized Speech")},
             {"menu_instSpeech", QT_TR_NOOP("Install Synthesized Speech")}});
    addMenu("MenuSettings", QT_TR_NOOP("Settings"),
            {{"menu_userSettings", QT_TR_NOOP("Switch and Display Settings")}});
    addMenu("MenuCredits", QT_TR_NOOP("Credits"), {{"MenuShowCredits", QT_TR_NOOP("Show Credits")}});
    addMenu("MenuHelp", QT_TR_NOOP("Help"),
            {//: The Help menu's item that opens the window about Tilemate
             {"MenuAbout", QT_TR_NOOP("About")},
             {"showUserGuide", QT_TR_NOOP("Show User Guide")}});

    connect(menuItem("Quit"), &QAction::triggered, this, &Form1::quitProgram);
    // Nothing of a run may scan on behind the editor.
    connect(menuItem("Administration"), &QAction::triggered, this, &Form1::stopScanTimers);
    // The editor is made when first wanted (see editorMode()).
    const std::pair<const char*, void (EditorMode::*)()> editorItems[] = {
        {"Administration", &EditorMode::enterEditor},   {"MenuNew", &EditorMode::newDesktopFile},
        {"MenuOpen", &EditorMode::openDesktopFile},     {"MenuSave", &EditorMode::saveDesktopFile},
        {"MenuDelete", &EditorMode::deleteDesktopFile}};
    // Slots run in the order they were connected, so "Administration" stops the timers before it
    // enters the editor. Each lambda calls editorMode() when triggered, so wiring the menu does
    // not make the editor.
    for (const auto& [name, act] : editorItems)
        connect(menuItem(name), &QAction::triggered, this, [this, act = act] { (editorMode()->*act)(); });
    new SpeechMenu(this, menuItem("menu_testSynth"), menuItem("menu_instSpeech"), m_services);
    m_settingsMenu = new SettingsMenu(this, menuItem("menu_userSettings"), m_services);
    new InfoMenu(this, menuItem("MenuAbout"), menuItem("MenuShowCredits"), menuItem("showUserGuide"), m_services);
}

// Searches the menu bar and all its submenus. An unknown name gives null, and the callers here use
// the result unchecked, so a renamed item must be renamed in every lookup too.
QAction* Form1::menuItem(const char* name) const
{
    return menuBar()->findChild<QAction*>(QLatin1String(name));
}

void Form1::buildPanels()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    m_frameBanner = blackPanel(m_client, "FrameBanner");
    m_imageLogo = new QLabel(m_frameBanner);
    m_imageLogo->setObjectName(QStringLiteral("ImageLogo"));
    m_imageLogo->setAccessibleName(QStringLiteral("Tilemate"));
    m_imageLogo->setPixmap(loadLogo(m_services.folder.file(QStringLiteral("logo.png"))));
    // No layout sizes the label, so it takes the pixmap's size here; layOutBanner() relies on
    // that.
    m_imageLogo->resize(m_imageLogo->pixmap().size());

    m_frameRun = blackPanel(m_client, "FrameRun");
    m_scanTimer = new QTimer(m_frameRun);
    m_scanTimer->setObjectName(QStringLiteral("ScanTimer"));
    m_stepTimer = new QTimer(m_frameRun);
    m_stepTimer->setObjectName(QStringLiteral("stepTimer"));

    m_frameAdmin = new QFrame(m_client);
    m_frameAdmin->setObjectName(QStringLiteral("FrameAdmin"));
    m_frameAdmin->setGeometry(Twips::rect(105, 0, 5460, 7740));
}

EditorMode* Form1::editorMode() const
{
    // Its twenty pages take longer to make than the whole banner, so the banner does not wait for them.
    if (!m_editorMode) {
        // m_editorMode is still null while EditorMode's constructor runs, so that constructor must
        // not call editorMode(), frameScan() or labelCount(): each would start making a second
        // editor.
        m_editorMode = std::make_unique<EditorMode>(*const_cast<Form1*>(this));
        // The entry pages lie on top of one another; the editor shows one at a time.
        for (int i = 0; i < EditorMode::PageCount; ++i) {
            QFrame* page = m_editorMode->page(i);
            page->hide();
            page->setGeometry(Twips::rect(60, 945, 5355, 6810));
        }
        // Has to follow the assignment above, since showFirstPage() uses m_editorMode directly and
        // never makes it.
        showFirstPage();
    }
    return m_editorMode.get();
}

void Form1::showFirstPage() const
{
    m_editorMode->page(0)->show();
    //: The editor's page counter on its first page; %1 is the number of pages
    m_editorMode->labelCount()->setText(tr("1 of %1").arg(EditorDocument::PageCount));
}

// Makes the editor if there is none yet; i runs from 0 to EditorMode::PageCount - 1.
QFrame* Form1::frameScan(int i) const
{
    return editorMode()->page(i);
}

QLabel* Form1::labelCount() const
{
    return editorMode()->labelCount();
}

void Form1::startUp()
{
    // From here on, relative paths in the whole process resolve against the program folder. A path
    // meant for the folder the program was started from must be made absolute earlier.
    QDir::setCurrent(m_services.folder.path());
    m_state.currentEntry = 0;
    for (const char* item : {"MenuOpen", "MenuSave", "MenuNew", "MenuDelete"})
        menuItem(item)->setVisible(false);
    showBannerScreen();
    m_state.keyCodeTable.fill();
}

// Must run before the window is sized, because both callers measure the banner frame afterwards.
void Form1::layOutBanner()
{
    m_frameBanner->resize(m_imageLogo->size());
    m_imageLogo->move(0, 0);
    m_imageLogo->raise();
}

void Form1::readScreenSize()
{
    const QSize screen = screenSizeTwips();
    m_state.screenWidth = screen.width();
    m_state.screenHeight = screen.height();
}

// The whole screen, including what a taskbar covers. With no screen at all, 1024 x 768 pixels is
// assumed.
QSize Form1::screenSizeTwips() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize px = s ? s->geometry().size() : QSize(1024, 768);
    return QSize(Twips::fromPx(px.width()), Twips::fromPx(px.height()));
}

void Form1::setWindowSizeTwips(double width, double height)
{
    OuterGeometry::of(this)->setOuterSize(QSize(Twips::toPx(width), Twips::toPx(height)));
}

void Form1::moveWindowTwips(double left, double top)
{
    OuterGeometry::of(this)->moveOuterTo(QPoint(Twips::toPx(left), Twips::toPx(top)));
}

void Form1::centreWindowOnScreen()
{
    OuterGeometry::of(this)->centreOnScreen();
}

void Form1::showBannerScreen()
{
    layOutBanner();
    if (m_editorMode)
        showFirstPage();
    m_frameAdmin->hide();
    m_frameRun->hide();
    // The frame is measured in pixels and the window set in twips. With the drawn logo of 330 x
    // 201 pixels this asks for 330 * PerPixel by 201 * PerPixel + 800 twips.
    setWindowSizeTwips(m_frameBanner->width() * Twips::PerPixel,
                       m_frameBanner->height() * Twips::PerPixel + BannerExtraHeight);
    setBackColor(Qt::black);
    m_frameBanner->move(0, 0);
    m_frameBanner->raise();
    centreWindowOnScreen();
    // Read after centring, so the stored size is that of the screen the window now belongs to.
    readScreenSize();
    m_frameBanner->show();
    setMode(Mode::Banner);
}

void Form1::setBackColor(const QColor& color)
{
    // The client area only: the menu bar keeps the desktop's colours so it stays readable.
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, color);
    m_client->setPalette(pal);
    m_client->setAutoFillBackground(true);
}

void Form1::setMode(Mode mode)
{
    // Only the step out of Run calls runLeft(); setting Run again does not. m_mode still says Run
    // during that call.
    if (m_mode == Mode::Run && mode != Mode::Run && m_runMode)
        m_runMode->runLeft();
    m_mode = mode;
}

void Form1::stopScanTimers()
{
    m_stepTimer->stop();
    m_scanTimer->stop();
}

// True means the caller may go on: either nothing was unsaved or the user chose Yes.
bool Form1::confirmDiscardChanges()
{
    if (m_state.changesNotSaved != 1)
        return true;
    //: "Yes" and "No" are the message box's buttons, as Qt names them in your language
    const QString text = tr("Warning: You are about to lose the changes that you made.\n"
                            "Click Yes to proceed anyway or Click No to go back");
    const bool yes = m_services.messages->askYesNo(tr("Warning - Changes not saved"), text);
    if (!yes)
        return false;
    // Cleared on Yes, so a later guarded step does not ask about the same changes again.
    m_state.changesNotSaved = 0;
    return true;
}

// Unlike showBannerScreen(), this asks about unsaved changes first, and it neither recentres the
// window nor resets the editor's page.
void Form1::returnToBannerScreen()
{
    if (!confirmDiscardChanges())
        return;
    layOutBanner();
    // Leaves a maximised or full-screen state first; the size set next is meant for a normal
    // window.
    showNormal();
    setWindowSizeTwips(m_frameBanner->width() * Twips::PerPixel,
                       m_frameBanner->height() * Twips::PerPixel + BannerExtraHeight);
    m_frameBanner->show();
    m_frameBanner->raise();
    m_frameAdmin->hide();
    setMode(Mode::Banner);
}

void Form1::quitProgram()
{
    // Stopped before the question, so no scan step comes while the message box waits.
    stopScanTimers();
    if (!confirmDiscardChanges())
        return;
    m_exit();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The close button and Alt+F4 are a stray touch away; a locked run is left only by holding Esc.
    if (m_runMode && m_runMode->isLocked()) {
        event->ignore();
        return;
    }
    // Reached only when the run is not locked, so a refused close leaves a locked run scanning.
    stopScanTimers();
    if (confirmDiscardChanges())
        event->accept();
    else
        event->ignore();
}

bool Form1::focusNextPrevChild(bool next)
{
    QWidget* from = focusWidget();
    if (!from)
        return QMainWindow::focusNextPrevChild(next);
    // The same stops as the usual Tab order, less those no one can see: a keyboard or screen-reader user
    // never lands on a control under an open panel.
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The mask is compared as a whole: StrongFocus contains the TabFocus bit and passes,
        // ClickFocus does not. A widget with a focus proxy is passed over because it would hand
        // the focus on to another.
        if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
            w->isVisibleTo(this) && w->isEnabled() && !WindowStyle::isCovered(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // The focus chain is a ring, so the loop ends back at the starting widget when no other
    // control qualifies; Qt's own rule then decides.
    return QMainWindow::focusNextPrevChild(next);
}
