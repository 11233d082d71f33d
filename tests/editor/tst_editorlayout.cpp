/*
 * Compares the editor's controls with tables of names, texts and places given in twips. The _data
 * functions fill the tables, and for each row the test opens a new window, enters Administration
 * and looks the control up inside the container it belongs to. Plain controls go through
 * controlProblem, whose empty answer means that they match. Captions that must show all their
 * words beside a box have a test of their own, with some freedom in size. Colours, fonts, lines
 * and the entry scrollbar are checked directly.
 */
#include "ControlGeometry.h"
#include "MainWindowFixture.h"
#include "editor/EditorMode.h"
#include "editor/EntryPage.h"
#include "editor/FilePanels.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

// The editor's controls stand where they always stood and read what they always read.
class TestEditorLayout : public QObject {
    Q_OBJECT
private slots:
    void pageLayout_data();
    void pageLayout();
    void captionsFitBesideTheirBoxes_data();
    void captionsFitBesideTheirBoxes();
    void panelLayout_data();
    void panelLayout();
    void linesAndColours();
    void scrollBarSteps();
};

namespace {
// Where a row's control lives: a page, the editor panel, or one of the file panels.
QWidget* container(MainWindowFixture& f, const QString& where)
{
    // Places in the tables are relative to the parent, so a row has to name the right one for its
    // numbers to make sense.
    EditorMode& ed = *f.form->editorMode();
    if (where == "page")
        return ed.page(0);
    if (where == "FrameFile")
        return ed.openPanel();
    if (where == "FrameSave")
        return ed.savePanel();
    if (where == "FrameDelete")
        return ed.deletePanel();
    // The admin rows end up here, and so would a misspelt name; such a row would be looked up in
    // the editor panel.
    return f.form->frameAdmin();
}
} // namespace

void TestEditorLayout::pageLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    // The arguments are object name, text, left, top, width and height. They fill the three
    // columns declared above, the last four as one rectangle.
    addControl("PicDrop", "", 4185, 270, 1035, 990);
    addControl("Label3", "Program Name", 225, 705, 1140, 285);
    addControl("LabelDesc", "", 1440, 720, 2505, 285);
    // Shape1 is a frame around the lower part of the page, so the controls listed after it lie
    // inside it.
    addControl("Shape1", "", 135, 1305, 5115, 5385);
    addControl("Label24", "Shortcut to Launch", 285, 1440, 1725, 255);
    addControl("butShortcutClear", "Clear", 3150, 1410, 585, 255);
    addControl("CmdDragHelp", "Help", 3780, 1410, 585, 255);
    addControl("Label25", "Required", 4455, 1417, 720, 240);
    addControl("labelCmd", "", 1335, 1755, 3660, 585);
    addControl("Label22", "Add a Graphic", 285, 2550, 1260, 255);
    addControl("butGraphicClear", "Clear", 3150, 2535, 585, 255);
    addControl("CmdGraphicHelp", "Help", 3780, 2535, 585, 255);
    addControl("Label26", "Optional", 4470, 2550, 720, 240);
    addControl("Cmdpaste", "Paste a Graphic from the Clipboard", 420, 3075, 3060, 360);
    addControl("ImagePic", "", 3855, 2895, 1020, 765);
    addControl("Label6", "Graphic Preview", 3795, 3690, 1245, 255);
    addControl("Label23", "Auditory Scanning", 285, 4710, 1650, 270);
    addControl("butWaveClear", "Clear", 3150, 4710, 585, 255);
    addControl("CmdWaveHelp", "Help", 3780, 4710, 585, 255);
    addControl("Label1", "Optional", 4530, 4725, 645, 225);
    addControl("LabelWave", "", 1350, 5100, 3660, 465);
    addControl("CmdTestAuditory", "Click here to test auditory playback", 2115, 5775, 2895, 330);
    addControl("PhoenDesc", "", 1710, 6315, 3315, 285);
}

void TestEditorLayout::pageLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    MainWindowFixture f;
    f.form->menuItem("Administration")->trigger();
    // The answer is a text telling what differs, which becomes the failure message on the next
    // line.
    const QString problem = controlProblem(container(f, "page"), name, text, twips);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Every page is laid out alike, on top of page 0.
    EditorMode& ed = *f.form->editorMode();
    // Pages are counted from 0, so 19 is the last of the twenty. It stands for the others, being
    // the furthest from page 0.
    QCOMPARE(ed.page(0)->geometry(), Twips::rect(60, 945, 5355, 6810));
    QCOMPARE(ed.page(19)->geometry(), ed.page(0)->geometry());
    QCOMPARE(ed.page(19)->findChild<QWidget*>(name)->geometry(), ed.page(0)->findChild<QWidget*>(name)->geometry());
}

void TestEditorLayout::captionsFitBesideTheirBoxes_data()
{
    // The caption, its text, its place in twips, and the box it names, which it faces.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<QString>("box");
    // The row is named after the control. The text is read as UTF-8, and the last argument is the
    // object name of the box the caption belongs to.
    auto add = [](const char* name, const char* text, double l, double t, double w, double h, const char* box) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << QRectF(l, t, w, h)
                            << QString::fromLatin1(box);
    };
    add("Label37", "Drag & Drop Here --->", 2595, 330, 1560, 270, "PicDrop");
    add("Label15", "Shortcut Filename", 510, 1785, 705, 420, "labelCmd");
    add("Label4", "Graphic Filename", 555, 4020, 660, 375, "LabelGraphic");
    add("Label2", "Wave Filename", 600, 5130, 645, 375, "LabelWave");
    add("Label5", "Phonetic spelling for synthesized speech (optional) -------------->", 255, 5970, 1425, 645,
        "PhoenDesc");
}

void TestEditorLayout::captionsFitBesideTheirBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    QFETCH(QString, box);
    MainWindowFixture f;
    f.form->menuItem("Administration")->trigger();
    QWidget* page = f.form->editorMode()->page(0);
    auto* caption = page->findChild<QLabel*>(name);
    QVERIFY(caption);
    // The words as given (a line of the phonetic caption may end where a blank stood).
    QCOMPARE(caption->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), text);
    // All of the text shows, in the fonts at hand: no word is cut, no line falls below the caption.
    const QRect inside = caption->contentsRect();
    // Measures the text as the label would draw it, wrapped at the words and with the label's own
    // alignment. A word wider than the caption cannot wrap and sticks out sideways; too many lines
    // stick out above or below. Either way the rectangle is no longer contained.
    const QRect drawn =
        caption->fontMetrics().boundingRect(inside, int(caption->alignment()) | Qt::TextWordWrap, caption->text());
    QVERIFY2(inside.contains(drawn), qPrintable(QStringLiteral("%1 needs %2x%3 px, has %4x%5")
                                                    .arg(name).arg(drawn.width()).arg(drawn.height())
                                                    .arg(inside.width()).arg(inside.height())));
    // It still faces its box from where it stood, and lies over no other control.
    const QRect specified = Twips::rect(twips.x(), twips.y(), twips.width(), twips.height());
    // The right edge is fixed, as it faces the box. The other edges may differ from the table to
    // make room for the fonts at hand, as long as the caption still overlaps its specified place.
    QCOMPARE(caption->geometry().right(), specified.right());
    QVERIFY(caption->geometry().intersects(specified));
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString n = other->objectName();
        // The frame and the lines are decoration that a caption may lie over. Hidden controls do
        // not count, except for ImagePic, which appears once the page has a picture and needs its
        // place kept free.
        if (other == caption || n == "Shape1" || n.startsWith("Line") || (other->isHidden() && n != "ImagePic"))
            continue;
        QVERIFY2(!other->geometry().intersects(caption->geometry()), qPrintable(name + " lies over " + n));
    }
    // The box must begin to the right of the caption's last pixel column, so the two can neither
    // touch nor change sides.
    QVERIFY(page->findChild<QWidget*>(box)->geometry().left() > caption->geometry().right());
}

void TestEditorLayout::panelLayout_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    // The row name joins container and control, for example "FrameFile File1", so a failure tells
    // where to look.
    auto add = [](const char* where, const char* name, const QString& text, int l, int t, int w, int h) {
        QTest::addRow("%s %s", where, name) << QString::fromLatin1(where) << QString::fromLatin1(name) << text
                                            << QRectF(l, t, w, h);
    };
    add("admin", "CmdMoveUp", "Move Entry Up", 60, 105, 1410, 345);
    add("admin", "CmdMoveDown", "Move Entry Down", 60, 540, 1410, 345);
    add("admin", "CommandClear", "Clear Entry", 1530, 105, 795, 780);
    add("admin", "labelCount", "1 of 20", 2715, 165, 720, 195);
    add("admin", "HScroll", "", 2445, 450, 1170, 225);
    add("admin", "Label13", "Entry Scrollbar", 2520, 675, 1095, 195);
    add("admin", "CmdOtherOptions", " Other Options", 3720, 105, 825, 780);
    add("admin", "CommandScan", "  Scan Settings", 4590, 105, 825, 780);
    // The three file panels appear twice: here as controls with a place of their own in the editor
    // panel, and below as the containers of their buttons and lists.
    add("admin", "FrameFile", "", 900, 4170, 3345, 4305);
    add("admin", "FrameSave", "Save", 810, 2295, 3720, 3015);
    add("admin", "FrameDelete", "", 885, 2115, 3285, 4260);
    add("FrameFile", "Label7", "Open a Desktop File", 405, 480, 2610, 285);
    add("FrameFile", "File1", "", 435, 930, 2580, 1845);
    add("FrameFile", "Command1", "Open", 960, 3090, 1425, 450);
    add("FrameFile", "Command3", "Cancel", 945, 3585, 1425, 450);
    add("FrameSave", "Label8", "Enter a Filename to Save", 990, 690, 1860, 300);
    add("FrameSave", "TextFileSave", "", 660, 1125, 2520, 315);
    add("FrameSave", "CommandSaveFile", "Save", 1080, 1785, 1725, 465);
    add("FrameSave", "Command2", "Cancel", 1095, 2340, 1725, 465);
    add("FrameDelete", "Label14", "Delete a Desktop File", 885, 420, 1635, 240);
    add("FrameDelete", "File3", "", 585, 840, 2145, 1650);
    add("FrameDelete", "CmdDelete", "Delete", 795, 2685, 1680, 525);
    add("FrameDelete", "CmdCancel", "Cancel", 795, 3390, 1665, 525);
}

void TestEditorLayout::panelLayout()
{
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    MainWindowFixture f;
    f.form->menuItem("Administration")->trigger();
    // The file panels stay closed here, so their controls must have their places before a panel is
    // first shown.
    const QString problem = controlProblem(container(f, where), name, text, twips);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestEditorLayout::linesAndColours()
{
    MainWindowFixture f;
    f.form->menuItem("Administration")->trigger();
    EditorMode& ed = *f.form->editorMode();
    EntryPage* page = ed.page(0);
    // The lines are given in pixels and not in twips, as they are one pixel high.
    QCOMPARE(page->findChild<QWidget*>("Line1")->geometry(), QRect(9, 161, 341, 1));
    QCOMPARE(page->findChild<QWidget*>("Line2")->geometry(), QRect(9, 306, 342, 1));
    for (const char* name : {"Label25", "Label26", "Label1"})
        QCOMPARE(page->findChild<QWidget*>(name)->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    for (const char* name : {"Label24", "Label22", "Label23"}) {
        const QFont font = page->findChild<QWidget*>(name)->font();
        // A QFont reports the family that was asked for and not the one the system found, so this
        // holds on a machine without Arial too.
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pointSize(), 9);
        QVERIFY(font.bold());
    }
    for (const char* name : {"labelCmd", "LabelGraphic", "LabelWave"})
        QCOMPARE(page->findChild<QWidget*>(name)->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(page->picDrop()->palette().color(QPalette::Window), QColor(Qt::cyan));
    // At 15 twips to the pixel the bullseye's 1035 by 990 twips make 69 by 66 pixels; the picture
    // is 4 pixels smaller each way.
    QCOMPARE(page->picDrop()->pixmap().size(), QSize(65, 62));
    const QImage bullseye = page->picDrop()->pixmap().toImage();
    // Pixel 32, 31 is the middle of the 65 by 62 picture; the other check takes its top left
    // corner.
    QCOMPARE(bullseye.pixelColor(32, 31), QColor(Qt::yellow));
    QCOMPARE(bullseye.pixelColor(0, 0), QColor(Qt::white));

    const QList<QPair<QWidget*, QColor>> panels{{ed.openPanel(), QColor(0, 0, 128)},
                                                {ed.savePanel(), QColor(128, 0, 128)},
                                                {ed.deletePanel(), QColor(192, 0, 0)}};
    for (const auto& [panel, colour] : panels) {
        // Entering Administration must not open a file panel by itself.
        QVERIFY(panel->isHidden());
        QCOMPARE(panel->palette().color(QPalette::Window), colour);
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
}

void TestEditorLayout::scrollBarSteps()
{
    MainWindowFixture f;
    QScrollBar* scroll = f.form->editorMode()->scrollBar();
    QCOMPARE(scroll->orientation(), Qt::Horizontal);
    QCOMPARE(scroll->minimum(), 0);
    // One position for each of the twenty pages, counted from 0 as in the page lookup, while the
    // label counts from 1.
    QCOMPARE(scroll->maximum(), 19);
    QCOMPARE(scroll->singleStep(), 1);
    // Qt's default page step is 10. With 1, a click beside the handle moves on by a single entry,
    // just like the arrows.
    QCOMPARE(scroll->pageStep(), 1);
    // Without tracking, dragging the handle reports its new value on release, so the entries
    // passed on the way are not shown one by one.
    QVERIFY(!scroll->hasTracking());
    QCOMPARE(scroll->accessibleName(), QStringLiteral("Entry Scrollbar"));
}

QTEST_MAIN(TestEditorLayout)
#include "tst_editorlayout.moc"
