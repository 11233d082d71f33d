#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;

// What the small windows of the menus share: controls placed in twips, the classic dialog font, centring.
namespace WindowStyle {
QFont dialogFont();
QFont headingFont(); // Arial 9.75 bold
void fillBackground(QWidget* widget, const QColor& colour, const QColor& text = Qt::black);
QLabel* label(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
              double height, Qt::Alignment alignment = Qt::AlignLeft);
QPushButton* button(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height);
// The same, with the text as the control's accessible name too, for a screen reader.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                   double width, double height);
QPushButton* namedButton(QWidget* parent, const char* name, const QString& text, double left, double top,
                         double width, double height);
// A label whose text would be cut off by the substitute font grows downwards until it fits.
void fitLabels(QWidget* window);
// Left = (screen width - window width) / 2 and the same for the top, worked out in twips by the window's
// outside, frame and title bar included.
void centreOnScreen(QWidget* window);
// Whether a panel in front (an opaque sibling of the widget or of one of its parents, stacked above it)
// hides the middle of the widget, so that no one can see or click it.
bool isCovered(const QWidget* widget);
// Centres the window, shows it (not modal) and brings it to the front.
void showCentred(QWidget* window);
} // namespace WindowStyle
