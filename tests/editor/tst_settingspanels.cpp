// The editor's settings panels over a bare editor panel: layout, what each control writes into the
// document, the sliders, "Done", and a document's selections shown again.
#include "ControlGeometry.h"
#include "TempProgramFolder.h"
#include "document/AppState.h"
#include "document/DesktopFileReaders.h"
#include "document/DesktopFileWriter.h"
#include "document/EditorDocument.h"
#include "editor/SettingsPanels.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTest>

namespace {
// The panels work on this doc and state, so a test can change a value here, call
// refreshFromDocument() and look at the controls, or use a control and look at the value.
struct Fixture {
    QWidget frameAdmin;
    EditorDocument doc;
    AppState state;
    SettingsPanels* panels = nullptr; // owned by frameAdmin

    Fixture()
    {
        frameAdmin.setObjectName(QStringLiteral("FrameAdmin"));
        frameAdmin.setGeometry(Twips::rect(105, 0, 5460, 7740));
        panels = new SettingsPanels(&frameAdmin, doc, state);
        // Changes the document and the state without the panels taking notice, so
        // refreshFromDocument() has to follow to bring the controls into line.
        resetToBlankDesktop(doc, state, QStringLiteral("/tiles/checkers.jpg"));
        panels->refreshFromDocument();
        // Needed for the isVisible() checks: a panel inside a window that is not shown is never
        // visible, even after it was opened.
        frameAdmin.show();
    }
    // Searches at any depth by object name, the same names that the data tables use. It gives null
    // when there is no such control.
    QWidget* control(const QString& name) const { return frameAdmin.findChild<QWidget*>(name); }
    // Leaves the three panels open at the same time, with the other options opened last and
    // therefore in front. The key panel has no call of its own here: it is opened by the button on
    // the scan settings panel, so that one comes first.
    void openAll()
    {
        panels->showScanSettings();
        QTest::mouseClick(panels->emulateButton(), Qt::LeftButton);
        panels->showOtherOptions();
    }
};

// The document value that a control of the panels sets.
qint16& setting(Fixture& f, const QString& name)
{
    // The result is a reference into the fixture, so the tests use it both to set a starting value
    // and to read what a control wrote. It must not outlive the fixture.
    if (name == QLatin1String("scanType"))
        return f.doc.selectedScanType;
    if (name == QLatin1String("scanKey"))
        return f.doc.selectedKeyIndex;
    if (name == QLatin1String("sliderTime"))
        return f.doc.sliderTime;
    if (name == QLatin1String("sliderStep"))
        return f.doc.sliderStep;
    if (name == QLatin1String("scanColor"))
        return f.doc.selectedScanColor;
    if (name == QLatin1String("speechMode"))
        return f.doc.selectedSpeechMode;
    // The caption size is the one value here that lives in the state and not in the document. A
    // misspelt field name would also get this far, and the assertion stops it in a debug build.
    Q_ASSERT(name == QLatin1String("captionTextSize"));
    return f.state.captionTextSize;
}

// The selected options on `panel` and, unless `directOnly`, on the panels inside it.
QStringList checkedIn(const QWidget* panel, bool directOnly = false)
{
    QStringList names;
    // Hidden options are found too, which the test with a letter key relies on. The names come in
    // the order of the search, and the tests that expect two names depend on that order.
    const auto options = panel->findChildren<QRadioButton*>(
        QString(), directOnly ? Qt::FindDirectChildrenOnly : Qt::FindChildrenRecursively);
    for (const QRadioButton* b : options)
        if (b->isChecked())
            names << b->objectName();
    return names;
}

// Whether `panel` is what a click at `point` of the editor panel reaches.
bool inFront(const Fixture& f, const QWidget* panel, QPoint point)
{
    // childAt() gives the innermost visible widget at the point, often a label or a button on the
    // panel, so an ancestor of that widget counts as well. Where there is no child the result is
    // null, and nothing is in front.
    const QWidget* w = f.frameAdmin.childAt(point);
    return w && (w == panel || panel->isAncestorOf(w));
}

// Ends each field with CR LF, the last one included. An empty field still takes a line: "Paint"
// and "" become "Paint\r\n\r\n".
QByteArray entryLines(const QStringList& fields)
{
    QByteArray out;
    for (const QString& f : fields)
        out += f.toUtf8() + "\r\n";
    return out;
}
} // namespace

// Each test works on its own Fixture, so no choice carries over from one test or data row to the
// next. The controls are mostly operated by clicks and keys, and the results are read from the
// document, the state and the controls.
class TestSettingsPanels : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void colours();
    void panelsStartHiddenAndOpenWhereTheyBelong();
    void optionWritesTheDocument_data();
    void optionWritesTheDocument();
    void slider_data();
    void slider();
    void captionSampleFollowsTheSlider();
    void doneMarksChangedAndCloses_data();
    void doneMarksChangedAndCloses();
    void letterKeySurvivesUnseen();
    void reopeningOnAnUnsavedDesktopKeepsTheChoices();
    void showsTheSelectionsAnOpenedFileBrings();
};

void TestSettingsPanels::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    // Positions count from the box that directly holds a control. That is why the first option can
    // have its top at 600 although the panel itself begins at 900.
    addControl("FrameSetScan", QStringLiteral("Scan Settings"), 75, 900, 5355, 6765);
    // The four shapes have no text and lie around one way of scanning each. Shape1, for example,
    // reaches from 540 to 1095 and encloses the option at 600 to 1020 together with the button for
    // the key emulations.
    addControl("Shape1", QString(), 480, 540, 4260, 555);
    addControl("Shape2", QString(), 480, 1305, 4275, 1650);
    addControl("Shape3", QString(), 480, 3090, 4275, 1710);
    addControl("Shape4", QString(), 480, 4875, 4290, 750);
    addControl("OptStepScan", QStringLiteral("Step Scanning with 2 Switches"), 750, 600, 2700, 420);
    addControl("CommandEmulate", QStringLiteral("Key Emulations"), 3315, 660, 1305, 330);
    addControl("OptTimeScan", QStringLiteral("Timed Scanning"), 735, 1350, 2385, 435);
    addControl("SliderTime", QString(), 1140, 1695, 3300, 480);
    addControl(
        "Label11",
        QStringLiteral("Move the slider bar to the number of seconds that the program will wait before "
                       "moving to the next selection."),
        795, 2220, 3690, 645);
    addControl("OptStepScanDelay", QStringLiteral("Step Scanning with 1 Switch"), 750, 3105, 2940, 525);
    addControl("SliderStep", QString(), 1140, 3525, 3300, 480);
    addControl(
        "Label12",
        QStringLiteral("Move the slider bar to the number of seconds that the program will wait before "
                       "the selected program is executed."),
        840, 4080, 3645, 615);
    addControl("OptClick", QStringLiteral("Select Directly with a Mouse Click or Touch Screen"), 750, 4920,
               3990, 630);
    addControl("Command8", QStringLiteral("Done"), 1860, 5880, 1635, 375);

    addControl("FrameKeys", QStringLiteral("Key Emulations"), 240, 390, 4905, 6240);
    addControl(
        "Label10",
        QStringLiteral("This option defines the key that will be used to scan from one selection to the "
                       "next.  Pressing any other key except for the one selected below will run the "
                       "selection."),
        360, 315, 4110, 660);
    // The digits are not evenly spaced, their steps being 345 or 330 twips, so the tops are listed
    // instead of computed. The named keys beside them do have a fixed step of 340: 1485 + 9 × 340
    // = 4545.
    const int digitTops[] = {1485, 1830, 2160, 2505, 2850, 3180, 3525, 3870, 4200, 4545};
    const int namedTops[] = {1485, 1825, 2165, 2505, 2845, 3185, 3525, 3865, 4205, 4545};
    const char* named[] = {"Space Key",  "Enter",       "Tab",      "Shift",      "Backspace",
                           "Left Arrow", "Right Arrow", "Up Arrow", "Down Arrow", "Left Click"};
    // One pass adds a digit and the named key beside it. The number in the object name is the
    // key's row: 0 to 9 for the digits and 36 to 45 for the named keys, so i = 2 gives OptKeys2
    // and OptKeys38, "Tab". The rows between them have no place in the layout because their
    // options stay hidden.
    for (int i = 0; i < 10; ++i) {
        const QByteArray digit = "OptKeys" + QByteArray::number(i);
        addControl(digit.constData(), QString::number(i), 975, digitTops[i], 720, 315);
        const QByteArray key = "OptKeys" + QByteArray::number(36 + i);
        addControl(key.constData(), QString::fromLatin1(named[i]), 2310, namedTops[i], 1245, 315);
    }
    addControl("Command8KeyDone", QStringLiteral("Done"), 1770, 5175, 1245, 315);

    // The half twips come from centring the panel in the editor panel: (5460 − 4815) / 2 = 322.5
    // and (7740 − 6855) / 2 = 442.5.
    addControl("FrameOther", QStringLiteral("Other Options"), 322.5, 442.5, 4815, 6855);
    addControl("FraneOptText", QStringLiteral("Caption Text Size"), 360, 360, 4095, 2535);
    addControl("LabelTextSample", QStringLiteral("Sample Text Size"), 240, 240, 3495, 1335);
    addControl("SliderTextSize", QString(), 360, 1680, 3375, 375);
    addControl("Label17", QStringLiteral("Smaller"), 120, 2160, 735, 255);
    addControl("Label19", QStringLiteral("Move the slider to adjust size"), 1080, 2160, 2055, 255);
    addControl("Label18", QStringLiteral("Larger"), 3360, 2160, 495, 255);
    addControl("FrameOptColors", QStringLiteral("Scanning Color"), 360, 3120, 4095, 855);
    // The colour options show a single space as their text; their background colour tells them
    // apart on the screen.
    addControl("OptScanColor0", QStringLiteral(" "), 450, 360, 615, 255);
    addControl("OptScanColor1", QStringLiteral(" "), 1380, 360, 615, 255);
    addControl("OptScanColor2", QStringLiteral(" "), 2310, 360, 495, 255);
    addControl("OptScanColor3", QStringLiteral(" "), 3120, 360, 495, 255);
    addControl("FrameOptSpeech", QStringLiteral("Auditory Scanning"), 360, 4200, 4095, 1815);
    addControl("OptSpeech0", QStringLiteral("Speech with Wave Files"), 195, 360, 2415, 255);
    addControl("OptSpeech1", QStringLiteral("Synthesize Speech when there isn't a wave file"), 195, 720, 3780,
               495);
    addControl("OptSpeech2", QStringLiteral("No Speech"), 195, 1320, 2415, 255);
    addControl("CmdOtherDone", QStringLiteral("Done"), 1920, 6240, 1335, 375);
}

void TestSettingsPanels::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    Fixture f;
    // The panels have to be open together, because the test asks for each control in the table to
    // be visible, whichever panel it lies on.
    f.openAll();
    const QString problem = controlProblem(&f.frameAdmin, name, text, twips);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QWidget* control = f.control(name);
    QVERIFY(control->isVisible());
    // A long option caption wraps inside its box instead of running out of it.
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        // What the circle and the gap after it take from the width; the rest is available to the
        // caption.
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                              option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        // Measures the caption wrapped at the available width. The height of 1000 is just ample
        // room, so that the result tells the height really needed. The width is checked as well
        // because a single long word cannot be wrapped and would stick out at the side.
        const QRect needed = option->fontMetrics().boundingRect(
            QRect(0, 0, option->width() - indicator, 1000), Qt::TextWordWrap, option->text());
        QVERIFY2(needed.height() <= option->height() && needed.width() <= option->width() - indicator,
                 qPrintable(name + QStringLiteral(" cuts off its caption")));
    }
    // The shapes are exempt as they are mere decoration. The colour options show that the visible
    // text is not enough: theirs is a space, and yet they need a name.
    QVERIFY2(!control->accessibleName().isEmpty() || name.startsWith(QLatin1String("Shape")),
             "a control a user can reach has a name for screen readers");
}

void TestSettingsPanels::colours()
{
    Fixture f;
    // A palette colour alone does not prove that a widget paints it. Without autoFillBackground
    // the result is an invalid colour, which equals none of the expected ones.
    const auto background = [&](const char* name) {
        QWidget* w = f.control(QLatin1String(name));
        return w->autoFillBackground() ? w->palette().color(w->backgroundRole()) : QColor();
    };
    QCOMPARE(background("FrameOther"), QColor(255, 192, 192));
    QCOMPARE(background("OptScanColor0"), QColor(0, 0, 255));
    QCOMPARE(background("OptScanColor1"), QColor(255, 0, 0));
    QCOMPARE(background("OptScanColor2"), QColor(192, 0, 192));
    QCOMPARE(background("OptScanColor3"), QColor(0, 192, 0));
    QCOMPARE(f.control("Label19")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // A colour option has no words of its own, so a screen reader says the colour.
    QCOMPARE(f.panels->scanColorOption(2)->accessibleName(), QStringLiteral("Purple"));
}

void TestSettingsPanels::panelsStartHiddenAndOpenWhereTheyBelong()
{
    Fixture f;
    QVERIFY(!f.panels->frameSetScan()->isVisible());
    QVERIFY(!f.panels->frameOther()->isVisible());
    // The key panel lies inside the scan settings panel and would be invisible along with it in
    // any case. isHidden() shows that it is closed itself and will not appear as soon as the outer
    // panel opens.
    QVERIFY(f.panels->frameKeys()->isHidden());

    // The scan settings panel opens where it lies, the other options centred (322.5, 442.5 twips), each in
    // front of whatever was opened before it.
    f.panels->showScanSettings();
    // 75 and 900 twips at 15 twips to the pixel give 5 and 60.
    QCOMPARE(f.panels->frameSetScan()->pos(), QPoint(5, 60));
    // Moved away first, so that the position checked afterwards can only come from
    // showOtherOptions() and not from the construction.
    f.panels->frameOther()->move(0, 0);
    f.panels->showOtherOptions();
    QCOMPARE(f.panels->frameOther()->pos(), QPoint(Twips::toPx(322.5), Twips::toPx(442.5)));
    // Measured in pixels on the editor panel and chosen to lie inside all three panels, so
    // whichever is in front there covers the others.
    const QPoint shared(100, 100);
    QVERIFY(inFront(f, f.panels->frameOther(), shared));
    f.panels->showScanSettings();
    QVERIFY(inFront(f, f.panels->frameSetScan(), shared));
    // Opening one panel does not close the other; it is merely covered.
    QVERIFY(f.panels->frameOther()->isVisible());

    // The key panel is reached only from the scan settings panel, over it.
    QTest::mouseClick(f.panels->emulateButton(), Qt::LeftButton);
    QVERIFY(f.panels->frameKeys()->isVisible());
    QVERIFY(inFront(f, f.panels->frameKeys(), shared));
    // Opening panels is no change to the desktop, so the mark for unsaved changes stays off until
    // an option is chosen or "Done" is pressed.
    QCOMPARE(f.state.changesNotSaved, qint16(0));
}

void TestSettingsPanels::optionWritesTheDocument_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    // The starting value always belongs to another option of the same group. The option under test
    // is then unselected at first, and the click has something to change.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("value");
    QTest::newRow("step scanning with 2 switches is scan type 1") << "OptStepScan"
                                                                  << "scanType" << 4 << 1;
    QTest::newRow("timed scanning is scan type 2") << "OptTimeScan"
                                                   << "scanType" << 4 << 2;
    QTest::newRow("step scanning with 1 switch is scan type 3") << "OptStepScanDelay"
                                                                << "scanType" << 4 << 3;
    QTest::newRow("select directly is scan type 4") << "OptClick"
                                                    << "scanType" << 2 << 4;
    QTest::newRow("key 0 is row 0") << "OptKeys0"
                                    << "scanKey" << 37 << 0;
    QTest::newRow("key 9 is row 9") << "OptKeys9"
                                    << "scanKey" << 37 << 9;
    QTest::newRow("space key is row 36") << "OptKeys36"
                                         << "scanKey" << 37 << 36;
    QTest::newRow("enter is row 37") << "OptKeys37"
                                     << "scanKey" << 45 << 37;
    QTest::newRow("down arrow is row 44") << "OptKeys44"
                                          << "scanKey" << 37 << 44;
    QTest::newRow("left click is row 45") << "OptKeys45"
                                          << "scanKey" << 37 << 45;
    QTest::newRow("blue is colour 0") << "OptScanColor0"
                                      << "scanColor" << 3 << 0;
    QTest::newRow("red is colour 1") << "OptScanColor1"
                                     << "scanColor" << 0 << 1;
    QTest::newRow("purple is colour 2") << "OptScanColor2"
                                        << "scanColor" << 0 << 2;
    QTest::newRow("green is colour 3") << "OptScanColor3"
                                       << "scanColor" << 0 << 3;
    QTest::newRow("wave files is speech mode 0") << "OptSpeech0"
                                                 << "speechMode" << 1 << 0;
    QTest::newRow("synthesize is speech mode 1") << "OptSpeech1"
                                                 << "speechMode" << 2 << 1;
    QTest::newRow("no speech is speech mode 2") << "OptSpeech2"
                                                << "speechMode" << 1 << 2;
}

void TestSettingsPanels::optionWritesTheDocument()
{
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(int, before);
    QFETCH(int, value);
    Fixture f;
    // The starting value goes straight into the document, so the refresh is needed before the
    // options show it.
    setting(f, field) = qint16(before);
    f.panels->refreshFromDocument();
    f.openAll();
    auto* option = qobject_cast<QRadioButton*>(f.control(control));
    // The order of the conditions matters: a name that is not found, or is no radio button, gives
    // null, and the rest is then not evaluated.
    QVERIFY(option && option->isVisible() && !option->isChecked());

    // Clicks near the right edge, away from the circle, so the option has to react over its full
    // width. The event is sent to the option itself, so it does not matter that the other options
    // panel may cover it.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->width() - 3, option->height() / 2));
    QCOMPARE(setting(f, field), qint16(value));
    // Looks only at the direct children of the option's parent. The scan settings panel also
    // contains the key panel, whose selected key would otherwise be listed beside the scan type.
    QCOMPARE(checkedIn(option->parentWidget(), true),
             QStringList{control}); // the others of its group are cleared
    // The choice counts for the unsaved-changes question at once, before "Done".
    QCOMPARE(f.state.changesNotSaved, qint16(1));
    // Every group keeps exactly one selection.
    QCOMPARE(checkedIn(f.panels->frameSetScan()).size(), 2);
    // Two selections for each outer panel because each holds two groups: scan type and key on the
    // one, scanning color and speech on the other.
    QCOMPARE(checkedIn(f.panels->frameOther()).size(), 2);
}

void TestSettingsPanels::slider_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // How far one Page Up or Page Down moves the slider.
    QTest::addColumn<int>("largeChange");
    QTest::newRow("timed scanning waits 1 to 10 seconds") << "SliderTime"
                                                          << "sliderTime" << 1 << 10 << 2;
    QTest::newRow("the one-switch delay is 1 to 10 seconds") << "SliderStep"
                                                             << "sliderStep" << 1 << 10 << 5;
    QTest::newRow("captions are 8 to 72 points") << "SliderTextSize"
                                                 << "captionTextSize" << 8 << 72 << 5;
}

void TestSettingsPanels::slider()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, largeChange);
    Fixture f;
    f.openAll();
    auto* s = qobject_cast<QSlider*>(f.control(name));
    QVERIFY(s);
    QCOMPARE(s->orientation(), Qt::Horizontal);
    QCOMPARE(s->minimum(), minimum);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->singleStep(), 1);
    QCOMPARE(s->pageStep(), largeChange);
    QCOMPARE(s->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(s->tickInterval(), 1);

    // Moved by keys as a user would: each move lands in the document, and the ends hold.
    QCOMPARE(s->value(), int(setting(f, field)));
    QCOMPARE(f.state.changesNotSaved, qint16(0));
    // The keys act on the slider as they would for a user who has tabbed to it.
    s->setFocus();
    QTest::keyClick(s, Qt::Key_End);
    QCOMPARE(setting(f, field), qint16(maximum));
    // At the end of the range a further step is ignored: the value neither passes the maximum nor
    // starts again at the minimum.
    QTest::keyClick(s, Qt::Key_Right);
    QCOMPARE(setting(f, field), qint16(maximum));
    QTest::keyClick(s, Qt::Key_Home);
    QCOMPARE(setting(f, field), qint16(minimum));
    QTest::keyClick(s, Qt::Key_Left);
    QCOMPARE(setting(f, field), qint16(minimum));
    // Starts from the minimum, so the results are easy to follow. Timed scanning goes from 1 to 1
    // + 2 = 3 and with the next key to 4; the caption size goes from 8 to 8 + 5 = 13 and then to
    // 14.
    QTest::keyClick(s, Qt::Key_PageUp);
    QCOMPARE(setting(f, field), qint16(minimum + largeChange));
    QTest::keyClick(s, Qt::Key_Right);
    QCOMPARE(setting(f, field), qint16(minimum + largeChange + 1));
    QCOMPARE(f.state.changesNotSaved, qint16(1));
}

void TestSettingsPanels::captionSampleFollowsTheSlider()
{
    Fixture f;
    QLabel* sample = f.panels->labelTextSample();
    QCOMPARE(sample->font().family(), QStringLiteral("Arial"));
    // The sample still has its own size of 8.25 points here, although the fixture has already
    // refreshed the panels with a caption size of 8. It takes a whole number of points once the
    // slider is moved.
    QCOMPARE(sample->font().pointSizeF(), 8.25);

    f.panels->showOtherOptions();
    f.panels->sliderTextSize()->setValue(72);
    QCOMPARE(sample->font().pointSize(), 72);
    QCOMPARE(f.state.captionTextSize, qint16(72));
    QCOMPARE(f.state.changesNotSaved, qint16(1));

    // A new desktop puts the caption size back to 8, on the slider, in the sample and in the state; showing
    // it marks nothing changed.
    resetToBlankDesktop(f.doc, f.state, QStringLiteral("/tiles/checkers.jpg"));
    // Cleared by hand, so that a mark found after the refresh can only come from the refresh.
    f.state.changesNotSaved = 0;
    // This moves the slider from 72 back to 8. Moving it normally marks the desktop changed, as
    // seen above, so the refresh has to set the value without that effect.
    f.panels->refreshFromDocument();
    QCOMPARE(f.state.changesNotSaved, qint16(0));
    QCOMPARE(f.panels->sliderTextSize()->value(), 8);
    QCOMPARE(sample->font().pointSize(), 8);
    QCOMPARE(f.state.captionTextSize, qint16(8));
}

void TestSettingsPanels::doneMarksChangedAndCloses_data()
{
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("panel");
    // Names a panel that has to be open after the click, since "Done" closes its own panel and
    // leaves the others alone. The key panel lies on the scan settings panel, so closing it leads
    // back there.
    QTest::addColumn<QString>("stillOpen");
    QTest::newRow("Done on the scan settings panel") << "Command8"
                                                     << "FrameSetScan"
                                                     << "FrameOther";
    QTest::newRow("Done on the key panel leaves the scan settings open") << "Command8KeyDone"
                                                                         << "FrameKeys"
                                                                         << "FrameSetScan";
    QTest::newRow("Done on the other options panel") << "CmdOtherDone"
                                                     << "FrameOther"
                                                     << "FrameSetScan";
}

void TestSettingsPanels::doneMarksChangedAndCloses()
{
    QFETCH(QString, done);
    QFETCH(QString, panel);
    QFETCH(QString, stillOpen);
    Fixture f;
    f.openAll();
    if (panel != QLatin1String("FrameKeys"))
        QTest::mouseClick(f.panels->emulateButton(), Qt::LeftButton);
    QCOMPARE(f.state.changesNotSaved, qint16(0)); // opening marks nothing
    // A copy of the document, taken so that the values can be compared after the click.
    const EditorDocument before = f.doc;

    // Nothing was changed, and still "Done" marks the file changed.
    QTest::mouseClick(qobject_cast<QPushButton*>(f.control(done)), Qt::LeftButton);
    QCOMPARE(f.state.changesNotSaved, qint16(1));
    // isHidden() tests the panel's own state, so the result does not depend on whether a panel
    // around it was closed.
    QVERIFY(f.control(panel)->isHidden());
    QVERIFY(f.control(stillOpen)->isVisible());
    QCOMPARE(f.doc.selectedScanType, before.selectedScanType);
    QCOMPARE(f.doc.selectedKeyIndex, before.selectedKeyIndex);
    QCOMPARE(f.doc.sliderTime, before.sliderTime);
    QCOMPARE(f.doc.selectedSpeechMode, before.selectedSpeechMode);
}

void TestSettingsPanels::letterKeySurvivesUnseen()
{
    Fixture f;
    // The ten digits take rows 0 to 9 and the letters follow from row 10 with "A", which makes "K"
    // row 20.
    f.doc.selectedKeyIndex = 20; // "K"
    f.panels->refreshFromDocument();
    f.panels->showScanSettings();
    QTest::mouseClick(f.panels->emulateButton(), Qt::LeftButton);

    QStringList shown;
    // Collects what a user can see: ten digits and ten named keys make the 20 expected. The
    // options for letters exist but are hidden.
    for (QRadioButton* b : f.panels->frameKeys()->findChildren<QRadioButton*>())
        if (b->isVisible())
            shown << b->text();
    QCOMPARE(shown.size(), 20);
    QVERIFY(!shown.contains(QStringLiteral("K")));
    QVERIFY(f.panels->keyOption(20)->isChecked());
    // The hidden option is the selected one, so none of the visible keys looks chosen. That keeps
    // the group's single selection in step with the document.
    QVERIFY(f.panels->keyOption(20)->isHidden());
    QCOMPARE(checkedIn(f.panels->frameKeys()), QStringList{QStringLiteral("OptKeys20")});

    QTest::mouseClick(f.panels->keyDoneButton(), Qt::LeftButton);
    QTest::mouseClick(f.panels->scanDoneButton(), Qt::LeftButton);
    // Closing both panels must leave the letter in the document. If "Done" took the key from the
    // visible options, a desktop that uses a letter would lose it just by being looked at.
    QCOMPARE(f.doc.selectedKeyIndex, qint16(20));

    // A visible key chosen afterwards replaces it.
    f.panels->showScanSettings();
    QTest::mouseClick(f.panels->emulateButton(), Qt::LeftButton);
    QTest::mouseClick(f.panels->keyOption(38), Qt::LeftButton);
    QCOMPARE(f.doc.selectedKeyIndex, qint16(38));
    // The hidden option shares one exclusive group with the visible keys; otherwise two keys would
    // be selected now.
    QVERIFY(!f.panels->keyOption(20)->isChecked());
}

void TestSettingsPanels::reopeningOnAnUnsavedDesktopKeepsTheChoices()
{
    Fixture f;
    // The test is about a desktop without a file name, so this precondition is checked before
    // anything is chosen.
    QVERIFY(f.state.desktopFileName.isEmpty());
    f.panels->showScanSettings();
    QTest::mouseClick(f.panels->scanTypeOption(int(ScanType::TimeScan)), Qt::LeftButton);
    QTest::mouseClick(f.panels->emulateButton(), Qt::LeftButton);
    QTest::mouseClick(f.panels->keyOption(0), Qt::LeftButton);
    QTest::mouseClick(f.panels->keyDoneButton(), Qt::LeftButton);
    // The two sliders get different values, so a mix-up between the waiting time and the delay
    // would be noticed.
    f.panels->sliderTime()->setValue(6);
    f.panels->sliderStep()->setValue(9);
    QTest::mouseClick(f.panels->scanDoneButton(), Qt::LeftButton);

    // Opened again before the file has a name: the carer's choices are still there, nothing is reset.
    f.panels->showScanSettings();
    QVERIFY(f.panels->scanTypeOption(int(ScanType::TimeScan))->isChecked());
    QVERIFY(f.panels->keyOption(0)->isChecked());
    QCOMPARE(f.panels->sliderTime()->value(), 6);
    QCOMPARE(f.panels->sliderStep()->value(), 9);
    // The document is compared as well as the controls, because reopening could reset either of
    // them without the other.
    QCOMPARE(f.doc.selectedScanType, qint16(ScanType::TimeScan));
    QCOMPARE(f.doc.selectedKeyIndex, qint16(0));
    QCOMPARE(f.doc.sliderTime, qint16(6));
    QCOMPARE(f.doc.sliderStep, qint16(9));
}

void TestSettingsPanels::showsTheSelectionsAnOpenedFileBrings()
{
    TempProgramFolder folder;
    // The shortcut and the picture named by the entries are real files in the folder, and loading
    // is expected to have nothing to report about them.
    const QString shortcut = folder.write(QStringLiteral("a.desktop"), "[Desktop Entry]\n");
    const QString picture = folder.file(QStringLiteral("checkers.jpg"));
    // The seven settings come first, one on a line with a space on either side: scan type 3, key
    // row 20, 7 seconds for timed scanning, 9 for the one-switch delay, captions of 30 points,
    // colour 2 and speech mode 0. Two entries of five lines each follow, some of them empty.
    const QByteArray file = " 3 \r\n 20 \r\n 7 \r\n 9 \r\n 30 \r\n 2 \r\n 0 \r\n" +
                            entryLines({"Paint", "", shortcut, picture, ""}) +
                            entryLines({"Music", "Myoozik", shortcut, picture, ""});
    folder.write(QStringLiteral("desk.swd"), file);

    Fixture f;
    const LoadReport report =
        loadDesktopForEditing(QStringLiteral("desk.swd"), folder.path(), f.doc, f.state);
    QVERIFY(report.loaded);
    QCOMPARE(report.messages, QStringList());
    // Loading fills the document and the state only, so the panels have to be refreshed before
    // they show the file's values.
    f.panels->refreshFromDocument();
    f.openAll();

    // The parentheses around the list are needed because the macro would otherwise take the comma
    // between the two names as the start of another argument.
    QCOMPARE(checkedIn(f.panels->frameSetScan()),
             (QStringList{QStringLiteral("OptStepScanDelay"), QStringLiteral("OptKeys20")}));
    QCOMPARE(f.panels->sliderTime()->value(), 7);
    QCOMPARE(f.panels->sliderStep()->value(), 9);
    QCOMPARE(f.panels->sliderTextSize()->value(), 30);
    QCOMPARE(f.panels->labelTextSample()->font().pointSize(), 30);
    QCOMPARE(checkedIn(f.panels->frameOther()),
             (QStringList{QStringLiteral("OptScanColor2"), QStringLiteral("OptSpeech0")}));
    // Loading a file, showing its values and opening the panels together count as no change.
    QCOMPARE(f.state.changesNotSaved, qint16(0));

    // Through every "Done" and a save under the same name, the file comes back byte for byte.
    QTest::mouseClick(f.panels->keyDoneButton(), Qt::LeftButton);
    QTest::mouseClick(f.panels->scanDoneButton(), Qt::LeftButton);
    QTest::mouseClick(f.panels->otherDoneButton(), Qt::LeftButton);
    QCOMPARE(f.state.changesNotSaved, qint16(1));
    // The name is given without an extension, and the result is the desk.swd that was opened.
    // Comparing all bytes also covers the spaces around the numbers, the line ends, the empty
    // fields and the letter key that no visible option shows.
    const SaveResult saved = saveDesktopFile(f.doc, f.state, QStringLiteral("desk"), folder.path());
    QCOMPARE(saved.message, QString());
    QFile written(folder.file(QStringLiteral("desk.swd")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), file);
}

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the test class is declared in this source file.
QTEST_MAIN(TestSettingsPanels)
#include "tst_settingspanels.moc"
