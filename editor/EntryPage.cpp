/*
 * Builds one page of the editor from plain Qt widgets at fixed places given in twips, and carries
 * data both ways between those widgets and the editor. An entry comes in through showEntry(),
 * which fills the boxes without reporting an edit. What the user types or clicks goes out as
 * signals, most of them carrying the page's index, so one receiver can serve all pages. The page
 * keeps no copy of the entry beyond the texts on show. The constructor first creates the widgets,
 * then fits the captions, and last connects the buttons by looking up their object names.
 */
#include "editor/EntryPage.h"

#include "host/Twips.h"
#include "document/EditorDocument.h"
#include "editor/Bullseye.h"
#include "editor/PathBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>

namespace {
const QColor DarkRed(192, 0, 0);

// Works on a copy of the widget's palette and changes only the text role, so the widget's other
// colours stay as they were.
void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

// Unlike the add functions below, this takes the right end as a position, not a width: Line1 runs
// from 135 to 5235, which is 5100 twips. The extra pixel draws the end point as well.
QFrame* addLine(QWidget* parent, const char* name, double left, double top, double right)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setGeometry(Twips::toPx(left), Twips::toPx(top), Twips::toPx(right - left) + 1, 1);
    return line;
}

// Grows a caption whose text does not fit its place in the fonts at hand: to the left, keeping the right
// edge beside its box, until no word is cut and the lines fit its height, no further than `leftmost`; then
// downwards, or upwards keeping its bottom line where it was.
void fitCaption(QLabel* caption, int leftmost, bool upwards)
{
    const QRect place = caption->geometry();
    const QFontMetrics metrics(caption->font());
    // Size the text takes when wrapped at this width. The height of 10000 is only room to spare; a
    // single word wider than the width makes the result wider than asked, which is how the loop
    // notices a word that would be cut.
    const auto needed = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, caption->text()).size();
    };
    int width = place.width();
    // Widens one pixel at a time with the right edge fixed. With x 100, width 50 and leftmost 20,
    // the width stops at 130 at the latest, where the left edge reaches 20. A caption that fits at
    // once keeps its width.
    for (; place.x() + place.width() - width > leftmost; ++width) {
        const QSize n = needed(width);
        if (n.width() <= width && n.height() <= place.height())
            break;
    }
    // Reached with the limit hit or the text fitting; only in the first case can more height be
    // needed, and the caption never gets lower than its place was.
    const int height = std::max(place.height(), needed(width).height());
    const int right = place.x() + place.width();
    const int top = upwards ? place.y() + place.height() - height : place.y();
    caption->setGeometry(right - width, top, width, height);
}

// A typed or pasted text keeps no line break: the file stores one field a line.
void keepOnOneLine(QLineEdit* box, QString* text)
{
    // The caller's text and the box must end up the same, so both are changed; text without a
    // break returns early and leaves the cursor alone.
    if (!hasLineBreak(*text))
        return;
    *text = withoutLineBreaks(*text);
    // setText() would otherwise send textChanged for a correction the user did not type.
    const QSignalBlocker block(box);
    box->setText(*text);
}
} // namespace

// The order of the add calls matters: Qt's default Tab order follows the order in which widgets
// are created.
EntryPage::EntryPage(int index, QWidget* parent) : QFrame(parent), m_index(index)
{
    setObjectName(QStringLiteral("FrameScan%1").arg(index));
    setFrameShape(QFrame::Box);
    setGeometry(Twips::rect(60, 945, 5355, 6810));

    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Plain);
    shape->setGeometry(Twips::rect(135, 1305, 5115, 5385));

    //: Beside the drop target; the arrow points right, at it.
    QLabel* dragHere = addLabel("Label37", tr("Drag & Drop Here --->"), 2595, 330, 1560, 270);
    m_picDrop = new Bullseye(this);
    m_picDrop->setObjectName(QStringLiteral("PicDrop"));
    m_picDrop->setGeometry(Twips::rect(4185, 270, 1035, 990));
    m_picDrop->setAccessibleName(tr("Drop files here"));
    m_picDrop->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its Window colour, and the cyan set below would not
    // show.
    m_picDrop->setAutoFillBackground(true);
    QPalette cyan = m_picDrop->palette();
    cyan.setColor(QPalette::Window, Qt::cyan);
    m_picDrop->setPalette(cyan);

    addLabel("Label3", tr("Program Name"), 225, 705, 1140, 285);
    m_labelDesc = addTextBox("LabelDesc", tr("Program Name"), 1440, 720, 2505, 285);

    QFont title(QStringLiteral("Arial"), 9);
    title.setBold(true);
    addLabel("Label24", tr("Shortcut to Launch"), 285, 1440, 1725, 255)->setFont(title);
    // Three buttons on the page read "Clear" and three "Help"; the accessible names tell a screen
    // reader which section each belongs to.
    addButton("butShortcutClear", tr("Clear"), 3150, 1410, 585, 255)
        ->setAccessibleName(tr("Clear the shortcut"));
    addButton("CmdDragHelp", tr("Help"), 3780, 1410, 585, 255)->setAccessibleName(tr("Help on shortcuts"));
    //: Beside a section's title: the section must be filled in.
    setTextColour(addLabel("Label25", tr("Required"), 4455, 1417, 720, 240), DarkRed);
    QLabel* shortcutCaption = addLabel("Label15", tr("Shortcut Filename"), 510, 1785, 705, 420);
    m_labelCmd = addPathBox("labelCmd", tr("Shortcut Filename"), 1335, 1755, 3660, 585);
    addLine(this, "Line1", 135, 2415, 5235);

    addLabel("Label22", tr("Add a Graphic"), 285, 2550, 1260, 255)->setFont(title);
    addButton("butGraphicClear", tr("Clear"), 3150, 2535, 585, 255)
        ->setAccessibleName(tr("Clear the graphic"));
    addButton("CmdGraphicHelp", tr("Help"), 3780, 2535, 585, 255)->setAccessibleName(tr("Help on graphics"));
    //: Beside a section's title: the section may be left empty.
    setTextColour(addLabel("Label26", tr("Optional"), 4470, 2550, 720, 240), DarkRed);
    addButton("Cmdpaste", tr("Paste a Graphic from the Clipboard"), 420, 3075, 3060, 360);
    // These numbers are repeated in previewSizePx(), which callers use to size a picture before
    // handing it over; change both together.
    m_imagePic = addLabel("ImagePic", QString(), 3855, 2895, 1020, 765);
    m_imagePic->setAccessibleName(tr("Graphic Preview"));
    m_imagePic->setFrameShape(QFrame::Box);
    m_imagePic->setScaledContents(true);
    // Stays hidden until setPreviewVisible(true); setPreview() alone does not show it.
    m_imagePic->hide();
    addLabel("Label6", tr("Graphic Preview"), 3795, 3690, 1245, 255);
    QLabel* graphicCaption = addLabel("Label4", tr("Graphic Filename"), 555, 4020, 660, 375);
    m_labelGraphic = addPathBox("LabelGraphic", tr("Graphic Filename"), 1335, 3990, 3660, 465);
    addLine(this, "Line2", 135, 4590, 5250);

    addLabel("Label23", tr("Auditory Scanning"), 285, 4710, 1650, 270)->setFont(title);
    addButton("butWaveClear", tr("Clear"), 3150, 4710, 585, 255)
        ->setAccessibleName(tr("Clear the wave file"));
    addButton("CmdWaveHelp", tr("Help"), 3780, 4710, 585, 255)
        ->setAccessibleName(tr("Help on auditory scanning"));
    setTextColour(addLabel("Label1", tr("Optional"), 4530, 4725, 645, 225), DarkRed);
    QLabel* waveCaption = addLabel("Label2", tr("Wave Filename"), 600, 5130, 645, 375);
    m_labelWave = addPathBox("LabelWave", tr("Wave Filename"), 1350, 5100, 3660, 465);
    addButton("CmdTestAuditory", tr("Click here to test auditory playback"), 2115, 5775, 2895, 330);
    // The arrow is kept whole on a line of its own: a line may break between dashes, which cut it short.
    //: The arrow on its own line points right, at the text box beside it.
    QLabel* spellingCaption =
        addLabel("Label5", tr("Phonetic spelling for synthesized speech (optional)\n-------------->"), 255,
                 5970, 1425, 645);
    m_phoenDesc =
        addTextBox("PhoenDesc", tr("Phonetic spelling for synthesized speech"), 1710, 6315, 3315, 285);
    // Keeps the outline beneath the widgets it surrounds.
    shape->lower();
    // The captions grow away from the boxes they name, so the fonts at hand never cut or wrap them short.
    const int sectionLeft = Twips::toPx(150);
    // The limit of 150 lies just inside the outline, which starts at 135. Label15, for example,
    // runs from 510 to 1215 beside a box at 1335: it may widen from 705 to about 1065 twips, and
    // its right edge never nears the box.
    for (QLabel* caption : {dragHere, shortcutCaption, graphicCaption, waveCaption})
        fitCaption(caption, sectionLeft, false);
    spellingCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom); // its arrow points at the box beside it
    // Grows upwards so that the bottom edge stays at 5970 + 645 = 6615, level with the text box
    // that spans 6315 to 6600; growing down would move the arrow off it.
    fitCaption(spellingCaption, sectionLeft, true);

    // textEdited comes only from the user, not from setText(). The text is taken by value so that
    // line breaks can be removed before it is passed on; the editor thus gets exactly what the box
    // shows.
    connect(m_labelDesc, &QLineEdit::textEdited, this, [this](QString text) {
        keepOnOneLine(m_labelDesc, &text);
        emit nameEdited(m_index, text);
    });
    connect(m_phoenDesc, &QLineEdit::textEdited, this, [this](QString text) {
        keepOnOneLine(m_phoenDesc, &text);
        emit spellingEdited(m_index, text);
    });
    // button() finds these by object name, so each name must match the one given to addButton()
    // above, and the button must already exist.
    connect(button("butShortcutClear"), &QPushButton::clicked, this, [this] { emit shortcutClearClicked(m_index); });
    connect(button("butGraphicClear"), &QPushButton::clicked, this, [this] { emit graphicClearClicked(m_index); });
    connect(button("butWaveClear"), &QPushButton::clicked, this, [this] { emit waveClearClicked(m_index); });
    connect(button("CmdTestAuditory"), &QPushButton::clicked, this, [this] { emit testClicked(m_index); });
    connect(button("CmdDragHelp"), &QPushButton::clicked, this, &EntryPage::shortcutHelpClicked);
    connect(button("CmdGraphicHelp"), &QPushButton::clicked, this, &EntryPage::graphicHelpClicked);
    connect(button("CmdWaveHelp"), &QPushButton::clicked, this, &EntryPage::waveHelpClicked);
}

QLabel* EntryPage::addLabel(const char* name, const QString& text, double l, double t, double w, double h)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps Qt from guessing that a caption is rich text and reading its characters as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(Twips::rect(l, t, w, h));
    return label;
}

QPushButton* EntryPage::addButton(const char* name, const QString& text, double l, double t, double w, double h)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(Twips::rect(l, t, w, h));
    return button;
}

PathBox* EntryPage::addPathBox(const char* name, const QString& caption, double l, double t, double w, double h)
{
    auto* box = new PathBox(caption, this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(Twips::rect(l, t, w, h));
    return box;
}

QLineEdit* EntryPage::addTextBox(const char* name, const QString& accessibleName, double l, double t, double w,
                                 double h)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    // QLineEdit stops at 32767 characters by default and would cut a longer text.
    box->setMaxLength(std::numeric_limits<int>::max()); // a name or spelling has no length limit
    box->setGeometry(Twips::rect(l, t, w, h));
    return box;
}

QPushButton* EntryPage::button(const char* name) const
{
    // Looks only at the page's own children, not inside its composite widgets, and gives null when
    // no push button has that name.
    return findChild<QPushButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QSize EntryPage::previewSizePx()
{
    return Twips::rect(3855, 2895, 1020, 765).size();
}

void EntryPage::showEntry(const DesktopEntry& entry)
{
    {
        // An unchanged text is not set again, because setText() moves the cursor to the end: an
        // edit shown back while the user types in the middle of a name would make the cursor jump.
        // The blockers hold back textChanged, and end with this block.
        const QSignalBlocker blockName(m_labelDesc);
        const QSignalBlocker blockSpelling(m_phoenDesc);
        if (m_labelDesc->text() != entry.programName)
            m_labelDesc->setText(entry.programName);
        if (m_phoenDesc->text() != entry.phoneticSpelling)
            m_phoenDesc->setText(entry.phoneticSpelling);
    }
    m_labelCmd->setPath(entry.shortcutFile);
    m_labelGraphic->setPath(entry.graphicFile);
    m_labelWave->setPath(entry.waveFile);
}

void EntryPage::setPreview(const QImage& image)
{
    // The label stretches its picture to its own size, so an image of other proportions would look
    // distorted. A null image gives a null pixmap, which clears the last picture.
    m_imagePic->setPixmap(QPixmap::fromImage(image));
}

void EntryPage::setPreviewVisible(bool visible)
{
    m_imagePic->setVisible(visible);
    if (visible)
        m_imagePic->raise();
}

void EntryPage::setDropPicture(const QPixmap& bullseye)
{
    m_picDrop->setPixmap(bullseye);
}
