/*
 * Builds the controls of small dialog windows from sizes in twips, and places or tests widgets on
 * the screen. A form makes its labels and buttons here, calls fitLabels once texts and fonts are
 * final, and is brought up by showCentred. Nothing is kept between calls; each control made
 * belongs to the parent passed in.
 */
#include "host/WindowStyle.h"

#include "host/OuterGeometry.h"
#include "host/Twips.h"

#include <QLabel>
#include <QPushButton>

QFont WindowStyle::dialogFont()
{
    // Without the font itself, fontconfig would pick a much wider face and the long texts would not fit;
    // Arial's metric twin is close to it.
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // At 96 dots per inch this is 11 pixels (8.25 × 96 / 72).
    font.setPointSizeF(8.25);
    return font;
}

QFont WindowStyle::headingFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

void WindowStyle::fillBackground(QWidget* widget, const QColor& colour, const QColor& text)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::WindowText, text);
    widget->setPalette(pal);
    // Without this a child widget does not paint its Window colour; isCovered also reads the flag
    // to tell an opaque panel.
    widget->setAutoFillBackground(true);
}

QLabel* WindowStyle::label(QWidget* parent, const char* name, const QString& text, double left,
                                 double top, double width, double height, Qt::Alignment alignment)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Shows a text with angle brackets as it stands; by default QLabel guesses whether it is rich
    // text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setWordWrap(true);
    l->setAlignment(alignment | Qt::AlignTop);
    l->setGeometry(Twips::rect(left, top, width, height));
    return l;
}

QPushButton* WindowStyle::button(QWidget* parent, const char* name, const QString& text, double left,
                                       double top, double width, double height)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(Twips::rect(left, top, width, height));
    return b;
}

QLabel* WindowStyle::namedLabel(QWidget* parent, const char* name, const QString& text, double left,
                                double top, double width, double height)
{
    QLabel* l = label(parent, name, text, left, top, width, height);
    l->setAccessibleName(text);
    return l;
}

QPushButton* WindowStyle::namedButton(QWidget* parent, const char* name, const QString& text, double left,
                                      double top, double width, double height)
{
    QPushButton* b = button(parent, name, text, left, top, width, height);
    b->setAccessibleName(text);
    return b;
}

void WindowStyle::fitLabels(QWidget* window)
{
    for (QLabel* l : window->findChildren<QLabel*>()) {
        const int needed = l->heightForWidth(l->width());
        // Only the label's height changes and nothing below it moves, so a layout has to leave
        // room there.
        if (needed > l->height())
            l->resize(l->width(), needed);
    }
}

void WindowStyle::centreOnScreen(QWidget* window)
{
    OuterGeometry::of(window)->centreOnScreen();
}

void WindowStyle::showCentred(QWidget* window)
{
    // Placed before it is shown, so that a new window does not appear elsewhere first; raising and
    // activating serve one that is already open.
    centreOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();
}

bool WindowStyle::isCovered(const QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    for (const QWidget* w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        // A sibling's geometry is in the parent's coordinates, so the middle is mapped afresh at
        // each level up.
        const QPoint at = widget->mapTo(parent, middle);
        const QObjectList& siblings = parent->children(); // bottom to top
        // Starts just past w, because only later children are stacked over it; the list also holds
        // objects that are not widgets, which the cast drops.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
            if (above && !above->isWindow() && above->isVisible() && above->autoFillBackground() &&
                !above->testAttribute(Qt::WA_TransparentForMouseEvents) && above->geometry().contains(at))
                return true;
        }
    }
    return false;
}
