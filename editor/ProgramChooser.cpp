/*
 * Fills a list from the installed applications, hides the rows that do not match the typed text
 * and emits the picked application once. The constructor keeps its own filtered copy in m_apps,
 * and each row carries its index into that copy, which choose() follows back to the application.
 * Rows are hidden rather than removed, so those indexes stay good, but the current row has to be
 * checked for being hidden before it is used. Typing runs filter(), which may move the current
 * row, and updateChooseButton() then matches the button to it.
 */
#include "editor/ProgramChooser.h"

#include "editor/ProgramEntry.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ProgramChooser::ProgramChooser(const QList<InstalledApp>& apps, QWidget* parent) : QDialog(parent)
{
    // Tilemate itself is no program to start from a tile: it would open a second Tilemate over the run.
    for (const InstalledApp& app : apps)
        if (!isTilemateItself(app))
            m_apps << app;
    setObjectName(QStringLiteral("FormChooseProgram"));
    setWindowTitle(tr("Choose a Program"));
    setAccessibleName(windowTitle());

    auto* searchLabel = new QLabel(tr("&Search:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("TextSearch"));
    m_search->setAccessibleName(tr("Search programs"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListPrograms"));
    m_list->setAccessibleName(tr("Installed programs"));
    m_list->setIconSize(QSize(32, 32));
    m_list->setUniformItemSizes(true);
    const QImage none(32, 32, QImage::Format_ARGB32_Premultiplied);
    for (qsizetype i = 0; i < m_apps.size(); ++i) {
        const QImage icon = programIcon(m_apps.at(i).icon, 32);
        // A terminal program needs a terminal to run in: the carer is told before choosing it.
        //: %1 is a program's name.
        const QString shown =
            m_apps.at(i).terminal ? tr("%1 (runs in a terminal)").arg(m_apps.at(i).name) : m_apps.at(i).name;
        auto* item = new QListWidgetItem(shown, m_list);
        // An index into m_apps, not into the constructor's argument: with Tilemate left out at
        // position 0, the application at position 1 of the argument gets 0 here.
        item->setData(Qt::UserRole, int(i));
        item->setIcon(QIcon(QPixmap::fromImage(icon.isNull() ? none : icon)));
        item->setToolTip(m_apps.at(i).desktopFile);
    }

    m_choose = new QPushButton(tr("Choose"), this);
    m_choose->setObjectName(QStringLiteral("CmdChoose"));
    m_choose->setAccessibleName(tr("Choose"));
    m_choose->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CmdCancel"));
    m_cancel->setAccessibleName(tr("Cancel"));

    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(m_search, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_choose);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(420, 480);

    connect(m_search, &QLineEdit::textChanged, this, &ProgramChooser::filter);
    connect(m_list, &QListWidget::currentRowChanged, this, &ProgramChooser::updateChooseButton);
    connect(m_list, &QListWidget::itemActivated, this, &ProgramChooser::choose);
    connect(m_choose, &QPushButton::clicked, this, &ProgramChooser::choose);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The arrow keys in the search box move through the list, so the carer need not leave the box.
    m_search->installEventFilter(this);
    // An empty search hides nothing, so this makes the first row current and Enter has a program
    // to choose at once. With no rows at all it disables the button.
    filter(QString());
    m_search->setFocus();
}

QStringList ProgramChooser::shownNames() const
{
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row)
        if (!m_list->item(row)->isHidden())
            names << m_list->item(row)->text();
    return names;
}

void ProgramChooser::filter(const QString& text)
{
    // Outer blanks go and inner runs become one space: "  text   ed " searches for "text ed".
    const QString wanted = text.simplified();
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const bool shown = item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    QListWidgetItem* current = m_list->currentItem();
    // A current row that still matches is kept while the carer types on; otherwise the first match
    // takes over. Without a match, first is null and no row is current.
    if (!current || current->isHidden())
        m_list->setCurrentItem(first);
    updateChooseButton();
}

void ProgramChooser::updateChooseButton()
{
    QListWidgetItem* current = m_list->currentItem();
    m_choose->setEnabled(current && !current->isHidden());
}

void ProgramChooser::choose()
{
    QListWidgetItem* current = m_list->currentItem();
    // Enter in the list both activates the row and reaches the default button: one choice only.
    if (m_chosen || !current || current->isHidden())
        return;
    // Not set back anywhere here, so a dialog gives one choice in its lifetime and a new choice
    // needs a new dialog.
    m_chosen = true;
    const InstalledApp app = m_apps.at(current->data(Qt::UserRole).toInt());
    // The dialog closes before chosen is emitted, so receivers run with the window already gone.
    accept();
    emit chosen(app);
}

bool ProgramChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The list gets a copy of the key, and returning true keeps the original from the
            // search box. Other keys, such as letters or Left and Right, still edit the text.
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(m_list, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
