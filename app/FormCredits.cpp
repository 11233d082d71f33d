/*
 * Builds a fixed-size credits window from hand-placed labels in twips. Each section is a bold
 * heading, a white rule under it and indented text below; arial() supplies the fonts and rule()
 * the lines. Closing the window deletes it.
 */
#include "app/FormCredits.h"

#include "host/Twips.h"
#include "host/WindowStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace WindowStyle;

namespace {
// The desktop has no colour of its own to borrow here; a mid blue keeps the white text readable.
const QColor DesktopColour(0x3A, 0x6E, 0xA5);

// The size is set separately because QFont's constructor takes whole points only, and the headings
// use 21.75 and 14.25.
QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A white rule one pixel high, from (left, top) to (right, top) in twips.
void rule(QWidget* parent, int index, double left, double top, double right)
{
    // Both ends are converted to pixels before subtracting, so rules with the same right end stop
    // at the same pixel; converting the length alone could round differently.
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line4_%1").arg(index));
    line->setGeometry(Twips::toPx(left), Twips::toPx(top), Twips::toPx(right) - Twips::toPx(left), 1);
    fillBackground(line, Qt::white, Qt::white);
}
} // namespace

FormCredits::FormCredits(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("FormCredits"));
    setWindowTitle(tr("Credits"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    setFixedSize(Twips::toPx(8280), Twips::toPx(7440));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("FrameCredits"));
    panel->setGeometry(Twips::rect(0, 0, 8280, 7455));
    fillBackground(panel, DesktopColour, Qt::white);

    label(panel, "Label20", tr("Credits"), 210, 315, 7905, 585, Qt::AlignHCenter)->setFont(arial(21.75));
    rule(panel, 0, 0, 1110, 8280);

    const QFont heading = arial(14.25, true);
    const QFont name = arial(12);
    label(panel, "Label21_0", tr("Reviewers"), 1200, 1320, 1575, 375)->setFont(heading);
    rule(panel, 1, 1200, 1710, 4560);
    const QString reviewers[] = {
        tr("The carers who build the desktops"),
        tr("The teachers who try them in class"),
        tr("The switch users who tell us what works"),
        tr("Everyone who reports a problem"),
    };
    // Rows are 360 twips apart: the first is at 1920, the fourth at 1920 + 360 * 3 = 3000. A fifth
    // would start at 3360, run into the heading at 3600 and take that heading's name, Label21_5,
    // so adding one means moving and renumbering what follows.
    for (int i = 0; i < 4; ++i)
        label(panel, qPrintable(QStringLiteral("Label21_%1").arg(i + 1)), reviewers[i], 1560, 1920 + 360 * i,
              5295, 375)
            ->setFont(name);

    label(panel, "Label21_5", tr("Programmer"), 1200, 3600, 1935, 375)->setFont(heading);
    rule(panel, 2, 1200, 4020, 4560);
    label(panel, "Label21_6", tr("The Tilemate contributors"), 1560, 4080, 5295, 375)->setFont(name);

    label(panel, "Label21_7", tr("Technical Asssistance"), 1200, 4620, 3495, 375)->setFont(heading);
    rule(panel, 3, 1200, 5040, 4560);
    label(panel, "Label21_8",
          tr("Thank you to the people behind Qt, libsndfile, SDL, eSpeak NG and GLib, on whose work "
             "Tilemate is built."),
          1560, 5160, 5895, 615)
        ->setFont(name);

    fitLabels(this);
    m_close = button(panel, "cmdclosecredits", tr("Close"), 3240, 6120, 1935, 495);
    // With the focus here from the start, the keyboard can close the window at once.
    m_close->setFocus();
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}
