/*
 * Builds a fixed-size panel with a list and two buttons and reports the choice by signal; it opens
 * nothing itself. The owner calls fill() for a folder, shows the panel, and on openClicked reads
 * selectedFileName(). The button, a double click and Return in the list all end in that one
 * signal.
 */
#include "run/RunChooser.h"

#include "document/DesktopFileFormat.h"
#include "host/Twips.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

RunChooser::RunChooser(QWidget* parent)
    : QFrame(parent), m_title(new QLabel(this)), m_list(new QListWidget(this)), m_open(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("FrameRunOpen"));
    // A child widget paints no background of its own by default, so without this the palette's
    // blue would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);
    resize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));

    m_title->setObjectName(QStringLiteral("Label9"));
    m_title->setText(tr("Select a Desktop File"));
    m_title->setAlignment(Qt::AlignCenter);
    QPalette titlePal = m_title->palette();
    titlePal.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(titlePal);
    m_title->setGeometry(Twips::rect(405, 450, 2565, 285));

    m_list->setObjectName(QStringLiteral("File2"));
    m_list->setAccessibleName(tr("Desktop files"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setGeometry(Twips::rect(420, 810, 2580, 1845));

    m_open->setObjectName(QStringLiteral("Command4"));
    //: A button: opens the desktop file chosen in the list to run it.
    m_open->setText(tr("Open"));
    m_open->setGeometry(Twips::rect(1020, 2775, 1425, 450));
    m_cancel->setObjectName(QStringLiteral("cmdCancelRun"));
    m_cancel->setText(tr("Cancel"));
    m_cancel->setGeometry(Twips::rect(1020, 3450, 1425, 450));

    connect(m_open, &QPushButton::clicked, this, &RunChooser::openClicked);
    // As in any file dialog: a double click on a file, or Return, opens it.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &RunChooser::openClicked);
    m_list->installEventFilter(this);
    connect(m_cancel, &QPushButton::clicked, this, &RunChooser::cancelClicked);
    // Explicitly hidden, so that showing the parent does not bring the panel up with it.
    hide();
}

bool RunChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit openClicked();
            // The event ends here, so the list does not act on the same Return as well.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

bool RunChooser::fill(const QString& folder)
{
    m_list->clear();
    m_list->addItems(DesktopFileFormat::desktopFilesIn(folder));
    // Selecting a row at once lets Return open a file without any arrow key first.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    return m_list->count() > 0;
}

QString RunChooser::selectedFileName() const
{
    // Nothing is selected in an empty list, yet openClicked is emitted there too, so the receiver
    // has to expect an empty name.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
