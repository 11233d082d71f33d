/*
 * Builds the panels for opening, deleting and saving desktop files. Open and Delete share one
 * class and differ only in the Layout handed to its constructor. Both start hidden: the owner
 * calls fill() to list a folder, showCentred() to bring the panel up, and selectedFileName() to
 * learn the choice. The panels do no file work beyond listing, and leave the action and cancel
 * buttons to be connected through their accessors.
 */
#include "editor/FilePanels.h"

#include "document/DesktopFileFormat.h"
#include "host/Twips.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// The QRect only carries left, top, width and height in twips; it is not a pixel rectangle until
// converted here.
QRect twipsRect(const QRect& t)
{
    return Twips::rect(t.x(), t.y(), t.width(), t.height());
}

// Palette changes pass down to child widgets, so a label turns white even when it was created
// before this call, as the list panels' title is.
void paint(QWidget* w, const QColor& back)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(pal);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(twipsRect(place));
    // The panel's white text is for its labels; buttons keep the usual colours.
    b->setPalette(QPalette());
    return b;
}
} // namespace

FileListPanel::Layout FileListPanel::openLayout()
{
    // The values are matched to Layout's fields by position alone. Several neighbours have the
    // same type, so two swapped strings or rectangles would still compile. QT_TR_NOOP only marks a
    // text for translation; the constructor's tr() looks it up.
    return {"FrameFile",
            QColor(0, 0, 128),
            QRect(900, 4170, 3345, 4305),
            "Label7",
            QT_TR_NOOP("Open a Desktop File"),
            QRect(405, 480, 2610, 285),
            true,
            "File1",
            QRect(435, 930, 2580, 1845),
            "Command1",
            QT_TR_NOOP("Open"),
            QRect(960, 3090, 1425, 450),
            "Command3",
            QRect(945, 3585, 1425, 450)};
}

FileListPanel::Layout FileListPanel::deleteLayout()
{
    return {"FrameDelete",
            QColor(192, 0, 0),
            QRect(885, 2115, 3285, 4260),
            "Label14",
            QT_TR_NOOP("Delete a Desktop File"),
            QRect(885, 420, 1635, 240),
            false,
            "File3",
            QRect(585, 840, 2145, 1650),
            "CmdDelete",
            QT_TR_NOOP("Delete"),
            QRect(795, 2685, 1680, 525),
            "CmdCancel",
            QRect(795, 3390, 1665, 525)};
}

FileListPanel::FileListPanel(const Layout& layout, QWidget* parent)
    : QFrame(parent), m_title(new QLabel(tr(layout.title), this)), m_list(new QListWidget(this))
{
    setObjectName(QLatin1String(layout.frameName));
    paint(this, layout.back);
    setGeometry(twipsRect(layout.place));
    m_title->setObjectName(QLatin1String(layout.titleName));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setGeometry(twipsRect(layout.titlePlace));
    if (layout.titleCentred)
        m_title->setAlignment(Qt::AlignCenter);
    m_list->setObjectName(QLatin1String(layout.listName));
    m_list->setAccessibleName(tr("Desktop files"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setGeometry(twipsRect(layout.listPlace));
    m_list->setPalette(QPalette());
    m_action = button(this, layout.actionName, tr(layout.action), layout.actionPlace);
    m_cancel = button(this, layout.cancelName, tr("Cancel"), layout.cancelPlace);
    // Enter (or a double click) on a file does what the panel's button does.
    connect(m_list, &QListWidget::itemActivated, m_action, &QPushButton::click);
    hide();
}

bool FileListPanel::fill(const QString& folder)
{
    // The list is emptied first, so files gone since the last call do not linger and a refill adds
    // no duplicates.
    m_list->clear();
    m_list->addItems(DesktopFileFormat::desktopFilesIn(folder));
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    return m_list->count() > 0;
}

QString FileListPanel::selectedFileName() const
{
    // Nothing is selected when the list is empty, and the result is then an empty string.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FileListPanel::showCentred(QSize containerPx)
{
    // Half the space left over on each side: a panel 220 pixels wide in a container of 400 starts
    // at 90. In a container smaller than the panel the result is negative and the panel sticks out
    // equally on both sides. move() counts from the parent, so the size passed should be the
    // parent's.
    const double left = (containerPx.width() * Twips::PerPixel - width() * Twips::PerPixel) / 2;
    const double top = (containerPx.height() * Twips::PerPixel - height() * Twips::PerPixel) / 2;
    move(Twips::toPx(left), Twips::toPx(top));
    raise();
    show();
}

SavePanel::SavePanel(QWidget* parent)
    //: The title of the panel that saves a desktop file, and its button.
    : QGroupBox(tr("Save"), parent), m_text(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FrameSave"));
    paint(this, QColor(128, 0, 128));
    setGeometry(Twips::rect(810, 2295, 3720, 3015));
    auto* label = new QLabel(tr("Enter a Filename to Save"), this);
    label->setObjectName(QStringLiteral("Label8"));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(Twips::rect(990, 690, 1860, 300));
    m_text->setObjectName(QStringLiteral("TextFileSave"));
    m_text->setAccessibleName(tr("Filename"));
    m_text->setGeometry(Twips::rect(660, 1125, 2520, 315));
    m_text->setPalette(QPalette());
    m_save = button(this, "CommandSaveFile", tr("Save"), QRect(1080, 1785, 1725, 465));
    m_cancel = button(this, "Command2", tr("Cancel"), QRect(1095, 2340, 1725, 465));
    // Waits hidden like the list panels, but at the fixed place set above.
    hide();
}
