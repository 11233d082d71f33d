/*
 * Builds the scan settings, key emulation and other options panels and keeps them in step with the
 * document and the application state. A user's choice goes from a button group or slider through
 * changed() into its setting at once, so "Done" has nothing left to copy. refreshFromDocument()
 * goes the other way with signals blocked, so that loading does not count as a change. The ids in
 * each button group are the stored values themselves. The build order matters: the key panel is a
 * child of the scan panel, and the refresh needs all the controls.
 */
#include "editor/SettingsPanels.h"

#include "host/Twips.h"
#include "document/AppState.h"
#include "document/EditorDocument.h"
#include "document/KeyCodeTable.h"
#include "editor/OptionButton.h"
#include "host/WindowStyle.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

using namespace WindowStyle;

namespace {
// In twips, like the other measures in this file. The panel is built with this size and
// showOtherOptions() centres it by the same numbers, so both follow a change here.
constexpr double OtherWidth = 4815;
constexpr double OtherHeight = 6855;

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, double left, double top,
                 double width, double height)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->setAutoFillBackground(true); // it lies over the entry page
    box->setGeometry(Twips::rect(left, top, width, height));
    return box;
}

OptionButton* option(QWidget* parent, QButtonGroup* group, int id, const QString& name,
                     const QString& caption, double left, double top, double width, double height)
{
    auto* b = new OptionButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(Twips::rect(left, top, width, height));
    // The id is what idToggled reports and what select() looks up, so it must equal the value
    // stored for this option.
    group->addButton(b, id);
    return b;
}

QSlider* slider(QWidget* parent, const char* name, const QString& accessibleName, int minimum, int maximum,
                int largeChange, double left, double top, double width, double height)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setAccessibleName(accessibleName);
    s->setRange(minimum, maximum);
    s->setSingleStep(1);
    s->setPageStep(largeChange);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    s->setGeometry(Twips::rect(left, top, width, height));
    return s;
}

// The value of a slider in words, beside it: its ticks carry no numbers.
QLabel* valueLabel(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    // Made empty; showValue() writes the text once the slider has its value.
    QLabel* l = label(parent, name, QString(), left, top, width, height, Qt::AlignRight);
    l->setWordWrap(false);
    l->setAutoFillBackground(true); // over the frame's line where it stands on one
    return l;
}

// The English has no translation to give it a singular: "1 second" is a text of its own, and the plural forms
// that other languages have for 2 to 10 come from "%n seconds".
QString inSeconds(int value)
{
    if (value == 1)
        return SettingsPanels::tr("1 second");
    //: A slider's value from 2 to 10 seconds; 1 is "1 second".
    return SettingsPanels::tr("%n seconds", nullptr, value);
}

QString inPoints(int value)
{
    //: A text size: %1 is the size in points.
    return SettingsPanels::tr("%1 pt").arg(value);
}

// The words show beside the slider and are what a screen reader reads out with its number.
void showValue(QSlider* slider, QLabel* words, QString (*inWords)(int))
{
    // Reads the slider, not the stored setting, so the words agree with the handle even when the
    // setting lies outside the range.
    const QString text = inWords(slider->value());
    words->setText(text);
    words->setAccessibleName(text);
    slider->setAccessibleDescription(text);
}

// Outlines that group the rows of the scan settings panel; they never take a click.
void rectangle(QWidget* parent, int number, double left, double top, double width, double height)
{
    auto* shape = new QFrame(parent);
    shape->setObjectName(QStringLiteral("Shape%1").arg(number));
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Plain);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->setGeometry(Twips::rect(left, top, width, height));
}

// Selects the option of `id`; a value without an option leaves none selected rather than a wrong one.
void select(QButtonGroup* group, int id)
{
    // Without the blocker, checking a button would run the group's idToggled handler, and merely
    // loading a document would mark it changed.
    const QSignalBlocker blocker(group);
    if (QAbstractButton* b = group->button(id)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared and then restored for the next click.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

void focusSelected(QButtonGroup* group, QWidget* fallback)
{
    // Call this after the panel is shown: isVisible() is false for a button inside a hidden panel.
    // A selected letter key has a hidden button, so the focus goes to the fallback there too.
    QAbstractButton* b = group->checkedButton();
    (b && b->isVisible() ? static_cast<QWidget*>(b) : fallback)->setFocus(Qt::OtherFocusReason);
}
} // namespace

SettingsPanels::SettingsPanels(QWidget* frameAdmin, EditorDocument& doc, AppState& state)
    : QObject(frameAdmin), m_frameAdmin(frameAdmin), m_doc(doc), m_state(state)
{
    buildScanSettings();
    buildKeys();
    buildOther();
    refreshFromDocument();
}

void SettingsPanels::buildScanSettings()
{
    m_frameSetScan = frame(m_frameAdmin, "FrameSetScan", tr("Scan Settings"), 75, 900, 5355, 6765);
    m_frameSetScan->setFont(dialogFont());
    m_frameSetScan->hide();
    QWidget* p = m_frameSetScan;
    // The outlines are made before the options and sliders, which places them beneath these in the
    // stacking order.
    rectangle(p, 1, 480, 540, 4260, 555);
    rectangle(p, 2, 480, 1305, 4275, 1650);
    rectangle(p, 3, 480, 3090, 4275, 1710);
    rectangle(p, 4, 480, 4875, 4290, 750);

    m_scanTypes = new QButtonGroup(this);
    const auto scanOption = [&](ScanType type, const char* name, const QString& caption, double left,
                                double top, double width, double height) {
        option(p, m_scanTypes, int(type), QLatin1String(name), caption, left, top, width, height);
    };
    scanOption(ScanType::StepScan, "OptStepScan", tr("Step Scanning with 2 Switches"), 750, 600, 2700, 420);
    m_commandEmulate = namedButton(p, "CommandEmulate", tr("Key Emulations"), 3315, 660, 1305, 330);
    scanOption(ScanType::TimeScan, "OptTimeScan", tr("Timed Scanning"), 735, 1350, 2385, 435);
    m_sliderTime = slider(p, "SliderTime", tr("Seconds between steps of timed scanning"), 1, 10, 2, 1140,
                          1695, 3300, 480);
    m_timeValue = valueLabel(p, "LabelTimeValue", 3180, 1410, 1500, 255);
    namedLabel(p, "Label11",
               tr("Move the slider bar to the number of seconds that the program will wait before moving "
                  "to the next selection."),
               795, 2220, 3690, 645);
    scanOption(ScanType::StepScanDelay, "OptStepScanDelay", tr("Step Scanning with 1 Switch"), 750, 3105,
               2940, 525);
    m_sliderStep = slider(p, "SliderStep", tr("Seconds before the selected program starts"), 1, 10, 5, 1140,
                          3525, 3300, 480);
    m_stepValue = valueLabel(p, "LabelStepValue", 3720, 3180, 960, 255);
    namedLabel(p, "Label12",
               tr("Move the slider bar to the number of seconds that the program will wait before the "
                  "selected program is executed."),
               840, 4080, 3645, 615);
    scanOption(ScanType::DirectClick, "OptClick", tr("Select Directly with a Mouse Click or Touch Screen"),
               750, 4920, 3990, 630);
    m_command8 = namedButton(p, "Command8", tr("Done"), 1860, 5880, 1635, 375);

    // Moving from one option to another toggles two buttons, the old one off and the new one on.
    // Only the one switched on carries the new value.
    connect(m_scanTypes, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            changed(m_doc.selectedScanType, id);
    });
    // Connected after slider() has set the range. That call moves the value from 0 to the minimum
    // of 1, which would otherwise be written to the document as a choice.
    connect(m_sliderTime, &QSlider::valueChanged, this, [this](int v) {
        changed(m_doc.sliderTime, v);
        showValue(m_sliderTime, m_timeValue, inSeconds);
    });
    connect(m_sliderStep, &QSlider::valueChanged, this, [this](int v) {
        changed(m_doc.sliderStep, v);
        showValue(m_sliderStep, m_stepValue, inSeconds);
    });
    // m_frameKeys and m_keys do not exist yet at this point, as buildKeys() makes them; the lambda
    // reads them only when clicked.
    connect(m_commandEmulate, &QPushButton::clicked, this, [this] {
        m_frameKeys->raise();
        m_frameKeys->show();
        focusSelected(m_keys, m_command8KeyDone);
    });
    connect(m_command8, &QPushButton::clicked, this, [this] {
        m_frameSetScan->hide();
        // Set even when nothing was altered; the settings themselves were stored as they were
        // chosen.
        m_state.changesNotSaved = 1;
    });
}

void SettingsPanels::buildKeys()
{
    // Placed inside the scan panel, so hiding that panel hides this one as well. It spans 390 to
    // 6630 twips from the top and so covers the scan panel's own "Done", at 5880 to 6255, while it
    // is open.
    m_frameKeys = frame(m_frameSetScan, "FrameKeys", tr("Key Emulations"), 240, 390, 4905, 6240);
    m_frameKeys->hide();
    QWidget* p = m_frameKeys;
    namedLabel(p, "Label10",
               tr("This option defines the key that will be used to scan from one selection to the next.  "
                  "Pressing any other key except for the one selected below will run the selection."),
               360, 315, 4110, 660);

    m_keys = new QButtonGroup(this);
    KeyCodeTable table;
    // The captions read below come from this table, so it is filled before the loop.
    table.fill();
    constexpr double DigitTops[] = {1485, 1830, 2160, 2505, 2850, 3180, 3525, 3870, 4200, 4545};
    constexpr double NamedTops[] = {1485, 1825, 2165, 2505, 2845, 3185, 3525, 3865, 4205, 4545};
    for (int row = 0; row < KeyCodeTable::RowCount; ++row) {
        const QString name = QStringLiteral("OptKeys%1").arg(row);
        if (row < 10) {
            option(p, m_keys, row, name, table.caption(row), 975, DigitTops[row], 720, 315);
        } else if (row < 36) {
            // The letters are offered nowhere, but a desktop file may name one: it stays selected unseen.
            option(p, m_keys, row, name, table.caption(row), 0, 0, 0, 0)->hide();
        } else {
            // Row 36 takes NamedTops[0] and row 45 takes NamedTops[9]. The array has ten tops, so
            // a RowCount above 46 would need more of them.
            option(p, m_keys, row, name, table.caption(row), 2310, NamedTops[row - 36], 1245, 315);
        }
    }
    m_command8KeyDone = namedButton(p, "Command8KeyDone", tr("Done"), 1770, 5175, 1245, 315);

    // The document stores the row of the table, not a key code, so reordering the table's rows
    // would change what a saved number means.
    connect(m_keys, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            changed(m_doc.selectedKeyIndex, id);
    });
    connect(m_command8KeyDone, &QPushButton::clicked, this, [this] {
        m_frameKeys->hide();
        m_state.changesNotSaved = 1;
    });
}

void SettingsPanels::buildOther()
{
    // The position 0, 0 is only a start; showOtherOptions() centres the panel each time it opens.
    m_frameOther = frame(m_frameAdmin, "FrameOther", tr("Other Options"), 0, 0, OtherWidth, OtherHeight);
    m_frameOther->setFont(dialogFont());
    fillBackground(m_frameOther, QColor(255, 192, 192));
    m_frameOther->hide();

    QGroupBox* size = frame(m_frameOther, "FraneOptText", tr("Caption Text Size"), 360, 360, 4095, 2535);
    m_labelTextSample = namedLabel(size, "LabelTextSample", tr("Sample Text Size"), 240, 240, 3495, 1335);
    QFont sample(QStringLiteral("Arial"));
    sample.setPointSizeF(8.25);
    m_labelTextSample->setFont(sample);
    // The slider covers 8 to 72 points. A stored size of 80 is shown as 72 but stays 80 until the
    // user moves the slider.
    m_sliderTextSize =
        slider(size, "SliderTextSize", tr("Caption text size in points"), 8, 72, 5, 360, 1680, 3375, 375);
    // No room beside the slider inside its frame: the size stands at the right of the frame's top line.
    m_sizeValue = valueLabel(size, "LabelSizeValue", 3195, 0, 780, 225);
    namedLabel(size, "Label17", tr("Smaller"), 120, 2160, 735, 255);
    QLabel* hint = namedLabel(size, "Label19", tr("Move the slider to adjust size"), 1080, 2160, 2055, 255);
    // Changing a copy of the label's own palette replaces the text colour and keeps the rest.
    QPalette blue = hint->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    hint->setPalette(blue);
    namedLabel(size, "Label18", tr("Larger"), 3360, 2160, 495, 255);

    QGroupBox* colours = frame(m_frameOther, "FrameOptColors", tr("Scanning Color"), 360, 3120, 4095, 855);
    m_scanColors = new QButtonGroup(this);
    struct Swatch {
        double left, width;
        QColor colour;
        const char* name;
    };
    // The position in this array is the stored colour number: 0 is blue and 3 is green. New
    // colours belong at the end, or saved numbers would select a different one. QT_TR_NOOP only
    // marks the names for translation; tr() looks them up when the buttons are made.
    const Swatch swatches[] = {{450, 615, QColor(0, 0, 255), QT_TR_NOOP("Blue")},
                               {1380, 615, QColor(255, 0, 0), QT_TR_NOOP("Red")},
                               {2310, 495, QColor(192, 0, 192), QT_TR_NOOP("Purple")},
                               {3120, 495, QColor(0, 192, 0), QT_TR_NOOP("Green")}};
    for (int i = 0; i < 4; ++i) {
        OptionButton* b = option(colours, m_scanColors, i, QStringLiteral("OptScanColor%1").arg(i),
                                 QStringLiteral(" "), swatches[i].left, 360, swatches[i].width, 255);
        // The caption is a single space, so this name is what tells a screen reader which colour
        // the button stands for.
        b->setAccessibleName(tr(swatches[i].name));
        QPalette pal = b->palette();
        pal.setColor(QPalette::Window, swatches[i].colour);
        b->setPalette(pal);
        // The swatch colour sits in the palette's Window role. It shows because that role is the
        // background and the button fills its own background.
        b->setBackgroundRole(QPalette::Window);
        b->setAutoFillBackground(true);
    }

    QGroupBox* speech = frame(m_frameOther, "FrameOptSpeech", tr("Auditory Scanning"), 360, 4200, 4095, 1815);
    m_speech = new QButtonGroup(this);
    option(speech, m_speech, 0, QStringLiteral("OptSpeech0"), tr("Speech with Wave Files"), 195, 360, 2415,
           255);
    option(speech, m_speech, 1, QStringLiteral("OptSpeech1"),
           tr("Synthesize Speech when there isn't a wave file"), 195, 720, 3780, 495);
    option(speech, m_speech, 2, QStringLiteral("OptSpeech2"), tr("No Speech"), 195, 1320, 2415, 255);

    m_cmdOtherDone = namedButton(m_frameOther, "CmdOtherDone", tr("Done"), 1920, 6240, 1335, 375);
    // Both panels are complete by now, so this comes after the last label has been made.
    fitLabels(m_frameOther);
    fitLabels(m_frameSetScan);

    // Connected after the slider has its range: the move from 0 to the minimum of 8 would
    // otherwise store 8 as the caption size and mark it unsaved.
    connect(m_sliderTextSize, &QSlider::valueChanged, this, &SettingsPanels::setCaptionTextSize);
    connect(m_scanColors, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            changed(m_doc.selectedScanColor, id);
    });
    connect(m_speech, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            changed(m_doc.selectedSpeechMode, id);
    });
    connect(m_cmdOtherDone, &QPushButton::clicked, this, [this] {
        m_state.changesNotSaved = 1;
        m_frameOther->hide();
    });
}

// Runs when the slider moves. refreshFromDocument() blocks that signal and updates the sample and
// the words itself, because calling this would mark the document changed. The size belongs to the
// application state, unlike the other settings here, which are in the document.
void SettingsPanels::setCaptionTextSize(int points)
{
    QFont f = m_labelTextSample->font();
    f.setPointSize(points);
    m_labelTextSample->setFont(f);
    changed(m_state.captionTextSize, points);
    showValue(m_sliderTextSize, m_sizeValue, inPoints);
}

// A choice counts for the unsaved-changes question as soon as it is made, so quitting with a panel still
// open never loses it; "Done" marks the file changed as well.
void SettingsPanels::changed(qint16& setting, int value)
{
    // The reference lets one function write settings of both the document and the application
    // state. Slider values reach 72 at most, far inside the range of qint16.
    setting = qint16(value);
    m_state.changesNotSaved = 1;
}

void SettingsPanels::showScanSettings()
{
    m_frameSetScan->raise();
    m_frameSetScan->show();
    // Comes after show(), because focusSelected() passes over buttons that are not visible yet.
    focusSelected(m_scanTypes, m_command8);
}

void SettingsPanels::showOtherOptions()
{
    // The admin frame's size is in pixels, so it is turned into twips, centred there and turned
    // back for move(). An admin frame 9615 twips wide gives (9615 - 4815) / 2 = 2400; one narrower
    // than the panel gives a negative left, and the panel then sticks out equally on both sides.
    // Working it out on each opening follows a resized window.
    const double left = (m_frameAdmin->width() * Twips::PerPixel - OtherWidth) / 2;
    const double top = (m_frameAdmin->height() * Twips::PerPixel - OtherHeight) / 2;
    m_frameOther->move(Twips::toPx(left), Twips::toPx(top));
    m_frameOther->raise();
    m_frameOther->show();
    m_sliderTextSize->setFocus(Qt::OtherFocusReason);
}

void SettingsPanels::refreshFromDocument()
{
    select(m_scanTypes, m_doc.selectedScanType);
    select(m_keys, m_doc.selectedKeyIndex);
    select(m_scanColors, m_doc.selectedScanColor);
    select(m_speech, m_doc.selectedSpeechMode);
    // Showing the document never changes it: a value beyond a slider's end stays as the file gave it.
    const int shownSize = m_sliderTextSize->value();
    {
        // A file with sliderTime 15 puts the slider at its end, 10. Without the blockers the
        // slider's handler would write that 10 back over the 15 and mark the document changed.
        const QSignalBlocker time(m_sliderTime), step(m_sliderStep), size(m_sliderTextSize);
        m_sliderTime->setValue(m_doc.sliderTime);
        m_sliderStep->setValue(m_doc.sliderStep);
        m_sliderTextSize->setValue(m_state.captionTextSize);
    }
    // The sample follows the slider's moves; until the first one it keeps its own 8.25 points.
    if (m_sliderTextSize->value() != shownSize) {
        // At the first refresh the slider stands at 8. A stored size of 8 leaves the sample alone,
        // while 12 moves the slider and sets the sample to 12 points.
        QFont f = m_labelTextSample->font();
        f.setPointSize(m_sliderTextSize->value());
        m_labelTextSample->setFont(f);
    }
    // The blocked signals also kept the handlers from updating the words, so they are brought up
    // to date here, whether or not a slider moved.
    showValue(m_sliderTime, m_timeValue, inSeconds);
    showValue(m_sliderStep, m_stepValue, inSeconds);
    showValue(m_sliderTextSize, m_sizeValue, inPoints);
}

QRadioButton* SettingsPanels::scanTypeOption(int scanType) const
{
    // An id without a button gives null, and qobject_cast passes null on, so callers must be ready
    // for it. The same holds for the three lookups below.
    return qobject_cast<QRadioButton*>(m_scanTypes->button(scanType));
}

QRadioButton* SettingsPanels::keyOption(int row) const
{
    // Rows 10 to 35 return the hidden letter options, not null.
    return qobject_cast<QRadioButton*>(m_keys->button(row));
}

QRadioButton* SettingsPanels::scanColorOption(int index) const
{
    // The index is the stored colour number, 0 to 3.
    return qobject_cast<QRadioButton*>(m_scanColors->button(index));
}

QRadioButton* SettingsPanels::speechOption(int index) const
{
    // The index is the stored speech mode: 0 for wave files, 1 for synthesized speech where a wave
    // file is lacking, 2 for none.
    return qobject_cast<QRadioButton*>(m_speech->button(index));
}
