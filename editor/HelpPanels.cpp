/*
 * Shows three help texts, on shortcuts, graphics and auditory scanning, as boxes laid over the
 * widget passed to the constructor. All three are built once, hidden and without a position, and
 * are reused each time. A show function passes its box and that box's Close button to open(),
 * which centres the box, brings it to the front and gives Close the focus. Close only hides the
 * box again. The boxes and this object are children of that same widget and are destroyed with it.
 */
#include "editor/HelpPanels.h"

#include "host/Twips.h"
#include "host/WindowStyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace WindowStyle;

namespace {
// Sets a size but no position, since open() works out the place each time.
QGroupBox* panel(QWidget* frameAdmin, const char* name, const QString& caption, double width, double height)
{
    auto* box = new QGroupBox(caption, frameAdmin);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->setFont(dialogFont());
    box->resize(Twips::toPx(width), Twips::toPx(height));
    QPalette pal = box->palette();
    // Borrows the tooltip colours of the current palette, so the help follows the desktop's colour
    // scheme. Background and text are taken as a pair to stay readable together.
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    box->setPalette(pal);
    // A group box does not fill its background by itself; without this the widgets underneath
    // would show through the help text.
    box->setAutoFillBackground(true);
    box->hide();
    return box;
}

QLabel* heading(QWidget* parent, const char* name, const QString& caption, double left, double top,
                double width, double height)
{
    QLabel* l = namedLabel(parent, name, caption, left, top, width, height);
    l->setFont(headingFont());
    return l;
}

} // namespace

// Positions inside a box are in twips and leave little slack. In the shortcut box the first text
// ends at 735 + 1095 = 1830 and the next starts at 1980; a longer text needs the labels below it
// moved and perhaps the box made taller.
HelpPanels::HelpPanels(QWidget* frameAdmin) : QObject(frameAdmin), m_frameAdmin(frameAdmin)
{
    m_shortcut = panel(frameAdmin, "FrShortcutHelp", tr("Shortcut Help"), 5175, 3495);
    m_graphic = panel(frameAdmin, "FrGraphicHelp", tr("Graphics Help"), 5145, 5535);
    m_wave = panel(frameAdmin, "FrWaveHelp", tr("Auditory Scanning Help"), 4335, 6435);

    heading(m_shortcut, "LabelShortcutHelp0", tr("Adding Programs to your Desktop File"), 600, 360, 3975,
            375);
    namedLabel(
        m_shortcut, "LabelShortcutHelp1",
        tr("Make sure that each program that you wish to add has a shortcut.  The shortcut should reside "
           "on your current desktop or in a folder. For information on creating shortcuts, click on "
           "Start-Help within Windows and look up the procedures for creating a shortcut."),
        360, 735, 4575, 1095);
    // The quoted "Shortcut to Launch" is the section title on the entry page; if that title
    // changes, this text has to follow, in the translations too.
    namedLabel(
        m_shortcut, "LabelShortcutHelp2",
        tr("Next, drag and drop the shortcut onto the target.  The information about the shortcut will "
           "appear in the \"Shortcut to Launch\" section."),
        360, 1980, 4575, 735);
    m_shortcutClose = namedButton(m_shortcut, "CmdShortcutHelpClose", tr("Close"), 1560, 2760, 2055, 495);

    heading(m_graphic, "LabelGraphicHelp0", tr("Adding Graphics"), 1560, 240, 1695, 255);
    // The button and section named here are quoted from the entry page's captions, and the next
    // label quotes them again, so a change of caption means changing both.
    namedLabel(
        m_graphic, "LabelGraphicHelp1",
        tr("The easiest way to create a graphic is to pull up the web site of the manufacturer of the "
           "program and find a picture that would best represent the program.  Right click on the picture "
           "and select \"Copy.\"  This copies the picture to the clipboard.  Click on the \"Paste a "
           "Graphic from the Clipboard\" button in the \"Add a Graphic\" section and save the picture."),
        240, 840, 4695, 1215);
    namedLabel(
        m_graphic, "LabelGraphicHelp2",
        tr("Another easy way to capture a graphic is to actually run the program that you plan to add and "
           "when a screen appears that is a good representation of the program, press the \"Alt-Print "
           "Screen\" keys at the same time.  This captures what is on the screen to the clipboard.  Next "
           "click on the \"Paste a Graphic from the Clipboard\" button in the \"Add a Graphic\" section "
           "and save the picture."),
        240, 2280, 4740, 1350);
    namedLabel(
        m_graphic, "LabelGraphicHelp3",
        tr("The other way to add a graphic is to open up a folder where a graphic already exists using "
           "\"My Computer\" and then drag and drop the filename of the graphic onto the target."),
        240, 3840, 4740, 735);
    m_graphicClose = namedButton(m_graphic, "CmdCloseHelpGraphic", tr("Close"), 1440, 4680, 2055, 495);

    // This is the fullest box: its five texts run from 420 down to 4380 + 1515 = 5895, with Close
    // right below at 6000, so hardly any room is left for another line.
    namedLabel(
        m_wave, "LabelWaveHelp0",
        tr("Tilemate gives you the option of using auditory scanning with either a pre-recorded wave file "
           "or computer synthesized speech."),
        255, 420, 3795, 690);
    namedLabel(
        m_wave, "LabelWaveHelp1",
        tr("In order for the program to use a wave file, open up a folder where a wave file already exists "
           "using \"My Computer\" and then drag and drop the filename of the wave file onto the target."),
        255, 1245, 3795, 885);
    namedLabel(m_wave, "LabelWaveHelp2",
               tr("If you would like Tilemate to use computer synthesized speech, make sure the option "
                  "\"Synthesize Speech when there isn't a wave file\" is selected from the \"Other options\" "
                  "button."),
               255, 2235, 3795, 840);
    namedLabel(
        m_wave, "LabelWaveHelp3",
        tr("When synthesized speech is chosen, the computer annunciates the Program Name.  You can "
           "optionally enter a phonetic spelling in the box found in the \"Auditory Scanning\" section.  "
           "Tilemate will use this entry first if it is populated."),
        255, 3240, 3795, 990);
    namedLabel(
        m_wave, "LabelWaveHelp4",
        tr("Click on the \"Test Auditory Playback\" button to test playback of either the wave file or "
           "synthesized speech.  If Synthesized Speech isn't working, Click on \"Speech\" from the "
           "pull-down menu and then select \"Install Synthesized Speech.\"  You will be given instructions "
           "on how to install Microsoft's Text-to-Speech module."),
        240, 4380, 3810, 1515);
    m_waveClose = namedButton(m_wave, "CmdWaveHelpClose", tr("Close"), 1485, 6000, 1395, 315);

    // Runs once all labels are in place; a label added after this loop would not be fitted.
    for (QGroupBox* p : {m_shortcut, m_graphic, m_wave})
        fitLabels(p);

    // Hiding keeps the box and its contents for the next time; nothing else has to be reset,
    // because no record is kept of which box is open.
    connect(m_shortcutClose, &QPushButton::clicked, m_shortcut, &QWidget::hide);
    connect(m_graphicClose, &QPushButton::clicked, m_graphic, &QWidget::hide);
    connect(m_waveClose, &QPushButton::clicked, m_wave, &QWidget::hide);
}

void HelpPanels::showShortcutHelp()
{
    open(m_shortcut, m_shortcutClose);
}

void HelpPanels::showGraphicHelp()
{
    open(m_graphic, m_graphicClose);
}

void HelpPanels::showSpeechHelp()
{
    open(m_wave, m_waveClose);
}

void HelpPanels::open(QGroupBox* panel, QPushButton* close)
{
    // Worked out on each call, because the surrounding widget may have changed size since the last
    // one. A frame 600 pixels high and a box 400 high give a top of 100.
    const double top = (m_frameAdmin->height() * Twips::PerPixel - panel->height() * Twips::PerPixel) / 2;
    const double left = (m_frameAdmin->width() * Twips::PerPixel - panel->width() * Twips::PerPixel) / 2;
    panel->move(Twips::toPx(left), Twips::toPx(top));
    // Other help boxes are not hidden here, so one left open must be covered by the new one;
    // raising does that.
    panel->raise();
    panel->show();
    // With the focus on Close, the Space key dismisses the help without the mouse.
    close->setFocus(Qt::OtherFocusReason);
}
