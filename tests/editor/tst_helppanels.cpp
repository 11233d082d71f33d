// The three help panels of the entry pages over a bare editor panel: texts, places, opening and closing.
#include "ControlGeometry.h"
#include "editor/HelpPanels.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {
// A panel with the name and size of the editor's own, and the help panels on it. Each test row
// builds a new one, so no panel is left open or moved from an earlier row.
struct Fixture {
    QWidget frameAdmin;
    HelpPanels* panels = nullptr; // owned by frameAdmin

    Fixture()
    {
        frameAdmin.setObjectName(QStringLiteral("FrameAdmin"));
        frameAdmin.setGeometry(Twips::rect(105, 0, 5460, 7740));
        panels = new HelpPanels(&frameAdmin);
        // A child widget counts as visible only while its parents are shown, so the isVisible
        // checks below depend on this.
        frameAdmin.show();
    }
    // Looks the panel up by object name and gives null if there is no group box of that name;
    // callers check for that before they use it.
    QGroupBox* panel(const QString& name) const { return frameAdmin.findChild<QGroupBox*>(name); }
    // Any name other than the first two opens the speech help, so a misspelt name shows up as the
    // wrong panel and not as an error here.
    void open(const QString& name) const
    {
        if (name == QLatin1String("FrShortcutHelp"))
            panels->showShortcutHelp();
        else if (name == QLatin1String("FrGraphicHelp"))
            panels->showGraphicHelp();
        else
            panels->showSpeechHelp();
    }
};

// Whether `panel` is what a click at `point` of the editor panel reaches.
bool inFront(const Fixture& f, const QWidget* panel, QPoint point)
{
    // childAt gives the innermost visible widget at the point, often a label or button inside the
    // panel, so descendants count as the panel too. It gives null where the point meets nothing
    // but the editor panel itself.
    const QWidget* w = f.frameAdmin.childAt(point);
    return w && (w == panel || panel->isAncestorOf(w));
}

void addColumns()
{
    // checkLayout fetches these columns by name and type, so the two have to be changed together.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
}

// Checks one control per row. A failed QVERIFY returns from this function only, which is enough
// because the slots that call it do nothing afterwards.
void checkLayout(const QString& panelName)
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    Fixture f;
    // The panel is opened before its controls are looked at, since they are not visible while it
    // is hidden.
    f.open(panelName);
    QGroupBox* panel = f.panel(panelName);
    QVERIFY(panel && panel->isVisible());
    // An empty result means that text and place match; otherwise the returned text becomes the
    // failure message.
    const QString problem = controlProblem(panel, name, text, twips);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QWidget* control = panel->findChild<QWidget*>(name);
    QVERIFY(control->isVisible());
    // The full text must also be what assistive technology reads out for the control.
    QCOMPARE(control->accessibleName(), text);
    // Picks out the headings by name: LabelShortcutHelp0 and LabelGraphicHelp0 are bold Arial,
    // while LabelWaveHelp0 ends the same way but is an ordinary paragraph and is left out.
    if (name.endsWith(QLatin1String("Help0")) && !name.startsWith(QLatin1String("LabelWave"))) {
        QCOMPARE(control->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control->font().pointSizeF(), 9.75);
        QVERIFY(control->font().bold());
    }
}
} // namespace

class TestHelpPanels : public QObject {
    Q_OBJECT
private slots:
    // The data slot must carry the name of its test plus _data, or Qt Test will not pair them. The
    // test itself only says which panel its rows belong to.
    void shortcutHelpLayout_data();
    void shortcutHelpLayout() { checkLayout(QStringLiteral("FrShortcutHelp")); }
    void graphicsHelpLayout_data();
    void graphicsHelpLayout() { checkLayout(QStringLiteral("FrGraphicHelp")); }
    void waveHelpLayout_data();
    void waveHelpLayout() { checkLayout(QStringLiteral("FrWaveHelp")); }
    void panelOpensCentredInFrontAndCloses_data();
    void panelOpensCentredInFrontAndCloses();
    void lastOpenedLiesInFront();
};

void TestHelpPanels::shortcutHelpLayout_data()
{
    // Qt Test needs the columns to exist before the first row is added.
    addColumns();
    // The four numbers are left, top, width and height in twips within the panel: this heading
    // ends at 600 + 3975 = 4575 of the panel's 5175 twips across.
    addControl("LabelShortcutHelp0", QStringLiteral("Adding Programs to your Desktop File"), 600, 360, 3975,
               375);
    addControl(
        "LabelShortcutHelp1",
        QStringLiteral(
            "Make sure that each program that you wish to add has a shortcut.  The shortcut should reside "
            "on your current desktop or in a folder. For information on creating shortcuts, click on "
            "Start-Help within Windows and look up the procedures for creating a shortcut."),
        360, 735, 4575, 1095);
    addControl(
        "LabelShortcutHelp2",
        QStringLiteral(
            "Next, drag and drop the shortcut onto the target.  The information about the shortcut will "
            "appear in the \"Shortcut to Launch\" section."),
        360, 1980, 4575, 735);
    addControl("CmdShortcutHelpClose", QStringLiteral("Close"), 1560, 2760, 2055, 495);
}

void TestHelpPanels::graphicsHelpLayout_data()
{
    addColumns();
    addControl("LabelGraphicHelp0", QStringLiteral("Adding Graphics"), 1560, 240, 1695, 255);
    addControl(
        "LabelGraphicHelp1",
        QStringLiteral(
            "The easiest way to create a graphic is to pull up the web site of the manufacturer of the "
            "program and find a picture that would best represent the program.  Right click on the picture "
            "and select \"Copy.\"  This copies the picture to the clipboard.  Click on the \"Paste a "
            "Graphic from the Clipboard\" button in the \"Add a Graphic\" section and save the picture."),
        240, 840, 4695, 1215);
    addControl(
        "LabelGraphicHelp2",
        QStringLiteral(
            "Another easy way to capture a graphic is to actually run the program that you plan to add and "
            "when a screen appears that is a good representation of the program, press the \"Alt-Print "
            "Screen\" keys at the same time.  This captures what is on the screen to the clipboard.  Next "
            "click on the \"Paste a Graphic from the Clipboard\" button in the \"Add a Graphic\" section "
            "and save the picture."),
        240, 2280, 4740, 1350);
    addControl(
        "LabelGraphicHelp3",
        QStringLiteral(
            "The other way to add a graphic is to open up a folder where a graphic already exists using "
            "\"My Computer\" and then drag and drop the filename of the graphic onto the target."),
        240, 3840, 4740, 735);
    // The words of this object name stand in a different order from those of the other two Close
    // buttons, so it cannot be derived from the panel's name.
    addControl("CmdCloseHelpGraphic", QStringLiteral("Close"), 1440, 4680, 2055, 495);
}

void TestHelpPanels::waveHelpLayout_data()
{
    addColumns();
    addControl(
        "LabelWaveHelp0",
        QStringLiteral(
            "Tilemate gives you the option of using auditory scanning with either a pre-recorded wave file "
            "or computer synthesized speech."),
        255, 420, 3795, 690);
    addControl(
        "LabelWaveHelp1",
        QStringLiteral(
            "In order for the program to use a wave file, open up a folder where a wave file already exists "
            "using \"My Computer\" and then drag and drop the filename of the wave file onto the target."),
        255, 1245, 3795, 885);
    addControl(
        "LabelWaveHelp2",
        QStringLiteral(
            "If you would like Tilemate to use computer synthesized speech, make sure the option "
            "\"Synthesize Speech when there isn't a wave file\" is selected from the \"Other options\" "
            "button."),
        255, 2235, 3795, 840);
    addControl(
        "LabelWaveHelp3",
        QStringLiteral(
            "When synthesized speech is chosen, the computer annunciates the Program Name.  You can "
            "optionally enter a phonetic spelling in the box found in the \"Auditory Scanning\" section.  "
            "Tilemate will use this entry first if it is populated."),
        255, 3240, 3795, 990);
    // This paragraph ends at 4380 + 1515 = 5895 twips and the Close button starts at 6000, so only
    // 105 twips are left for it to grow.
    addControl(
        "LabelWaveHelp4",
        QStringLiteral(
            "Click on the \"Test Auditory Playback\" button to test playback of either the wave file or "
            "synthesized speech.  If Synthesized Speech isn't working, Click on \"Speech\" from the "
            "pull-down menu and then select \"Install Synthesized Speech.\"  You will be given instructions "
            "on how to install Microsoft's Text-to-Speech module."),
        240, 4380, 3810, 1515);
    addControl("CmdWaveHelpClose", QStringLiteral("Close"), 1485, 6000, 1395, 315);
}

void TestHelpPanels::panelOpensCentredInFrontAndCloses_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QPoint>("centredAt");
    // (5460 - width) / 2 and (7740 - height) / 2 twips, in pixels with ties to even.
    QTest::newRow("shortcut help, 5175 x 3495 twips") << "FrShortcutHelp"
                                                      << "Shortcut Help"
                                                      << "CmdShortcutHelpClose" << QPoint(10, 142);
    // Across, (5460 - 5145) / 2 = 157.5 twips, which at 15 twips to the pixel is 10.5 and goes to
    // the even 10. Down, (7740 - 5535) / 2 = 1102.5 twips is 73.5 and goes to the even 74.
    QTest::newRow("graphics help, 5145 x 5535 twips") << "FrGraphicHelp"
                                                      << "Graphics Help"
                                                      << "CmdCloseHelpGraphic" << QPoint(10, 74);
    // Both halves go up this time: 562.5 twips is 37.5 pixels and becomes 38, 652.5 twips is 43.5
    // pixels and becomes 44.
    QTest::newRow("auditory scanning help, 4335 x 6435 twips") << "FrWaveHelp"
                                                               << "Auditory Scanning Help"
                                                               << "CmdWaveHelpClose" << QPoint(38, 44);
}

void TestHelpPanels::panelOpensCentredInFrontAndCloses()
{
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    QFETCH(QString, close);
    QFETCH(QPoint, centredAt);
    Fixture f;
    QGroupBox* p = f.panel(panel);
    // The editor panel is already shown here, so the help panel must have been hidden explicitly,
    // or it would have appeared along with its parent.
    QVERIFY(p && p->isHidden());
    QCOMPARE(p->title(), caption);
    QCOMPARE(p->palette().color(QPalette::Window), p->palette().color(QPalette::ToolTipBase));
    // A child widget does not paint its Window colour unless this is on; without it the tooltip
    // colour checked above would not show.
    QVERIFY(p->autoFillBackground());

    f.open(panel);
    QCOMPARE(p->pos(), centredAt);
    QVERIFY(p->isVisible());
    // Opened again after being moved: still one panel, centred again.
    p->move(0, 0);
    f.open(panel);
    QCOMPARE(p->pos(), centredAt);
    // Opening must reuse the existing panel; a second one of the same name would also make the
    // lookup by name ambiguous.
    QCOMPARE(f.frameAdmin.findChildren<QGroupBox*>(panel).size(), 1);
    QVERIFY(inFront(f, p, p->geometry().center()));

    QTest::mouseClick(p->findChild<QPushButton*>(close), Qt::LeftButton);
    QVERIFY(p->isHidden());
    // Looks at all group boxes and not just this one, so a panel opened by mistake along with it
    // would be found as well.
    const auto shown = f.frameAdmin.findChildren<QGroupBox*>();
    QVERIFY(std::none_of(shown.begin(), shown.end(), [](QGroupBox* b) { return b->isVisible(); }));
}

void TestHelpPanels::lastOpenedLiesInFront()
{
    Fixture f;
    // The panels exist from construction, so these pointers are valid before anything has been
    // opened and stay the same afterwards.
    QGroupBox* graphics = f.panels->frGraphicHelp();
    QGroupBox* shortcut = f.panels->frShortcutHelp();
    f.panels->showGraphicHelp();
    f.panels->showShortcutHelp();
    const QPoint shared = shortcut->geometry().center(); // all three panels cover it
    QVERIFY(inFront(f, shortcut, shared));
    // The opening order is now graphics, shortcut, speech, and the stacking at the shared point
    // has to follow it.
    f.panels->showSpeechHelp();
    QVERIFY(inFront(f, f.panels->frWaveHelp(), shared));

    // Closing the front panel has to bring back the one opened before it, with no new call to open
    // it.
    QTest::mouseClick(f.panels->waveCloseButton(), Qt::LeftButton);
    QVERIFY(inFront(f, shortcut, shared));
    QTest::mouseClick(f.panels->shortcutCloseButton(), Qt::LeftButton);
    // Still visible although two panels were opened after it: opening a panel covers the others
    // but does not close them.
    QVERIFY(graphics->isVisible());
    QVERIFY(inFront(f, graphics, shared));
}

QTEST_MAIN(TestHelpPanels)
#include "tst_helppanels.moc"
