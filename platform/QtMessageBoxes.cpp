#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {
int showBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    // Over the window the user is working in (a secondary window, say), not behind it.
    if (QWidget* active = QApplication::activeWindow())
        parent = active;
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
    // Names and paths come from files; they must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}
} // namespace

void QtMessageBoxes::inform(const QString& text, const QString& title)
{
    showBox(m_parent, title, text, QMessageBox::Ok);
}

bool QtMessageBoxes::askYesNo(const QString& title, const QString& text)
{
    return showBox(m_parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
