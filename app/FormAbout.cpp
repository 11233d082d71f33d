/*
 * Lays out a small fixed-size window by hand in twips: a coloured panel, four centred lines of
 * text and a Close button that starts with the focus.
 */
#include "app/FormAbout.h"

#include "host/Twips.h"
#include "host/WindowStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace WindowStyle;

FormAbout::FormAbout(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("FormAbout"));
    //: The title of the window about Tilemate
    setWindowTitle(tr("About"));
    // Closing deletes the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    setFixedSize(Twips::toPx(3525), Twips::toPx(2955));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("FrameAbout"));
    panel->setFrameShape(QFrame::Box);
    panel->setGeometry(Twips::rect(0, 0, 3525, 2970));
    fillBackground(panel, QColor(0, 0, 0xC0), Qt::white);

    struct Line {
        const char* name;
        QString text;
        double left, top, width, height;
    };
    // Each row gives a label's object name, its text and its place in twips. TILEMATE_VERSION must
    // be a string literal, since QStringLiteral accepts nothing else.
    const Line lines[] = {
        {"Label13_0", tr("The Tilemate Project: Tilemate"), 165, 465, 3090, 285},
        {"Label13_1", tr("Version %1").arg(QStringLiteral(TILEMATE_VERSION)), 300, 855, 2745, 285},
        {"Label13_3", tr("Free software: GPL 3 or later"), 420, 1200, 2700, 390},
        {"Label13_2", tr("The Tilemate contributors"), 480, 1560, 2700, 390},
    };
    for (const Line& line : lines)
        label(panel, line.name, line.text, line.left, line.top, line.width, line.height, Qt::AlignHCenter);

    fitLabels(this);
    m_close = button(panel, "CmdInfoClose", tr("Close"), 825, 2040, 1800, 450);
    m_close->setFocus();
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}
