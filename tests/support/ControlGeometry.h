#pragma once

#include "host/Twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRectF>
#include <QString>
#include <QTest>
#include <QWidget>

// The one check of a control's place, size and text against a layout given in twips.

inline QString controlText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title();
    return QString();
}

// A row of a layout table with the columns name, text and twips.
inline void addControl(const char* name, const QString& text, double left, double top, double width,
                       double height)
{
    QTest::newRow(name) << QString::fromLatin1(name) << text << QRectF(left, top, width, height);
}

// What is wrong with the named control's place, size or text; empty when nothing is.
// A label may grow downwards where the substitute font needs more lines; nothing else moves.
inline QString controlProblem(QWidget* window, const QString& name, const QString& text, const QRectF& twips)
{
    auto* control = window->objectName() == name ? window : window->findChild<QWidget*>(name);
    if (!control)
        return name + QStringLiteral(" is missing");
    const QRect expected = Twips::rect(twips.x(), twips.y(), twips.width(), twips.height());
    const QRect actual = control->geometry();
    const bool heightOk = qobject_cast<QLabel*>(control) ? actual.height() >= expected.height() &&
                                                               actual.height() <= expected.height() + 15
                                                         : actual.height() == expected.height();
    if (actual.topLeft() != expected.topLeft() || actual.width() != expected.width() || !heightOk)
        return QStringLiteral("%1 stands at %2,%3 %4x%5 px, not %6,%7 %8x%9 px")
            .arg(name)
            .arg(actual.x())
            .arg(actual.y())
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.x())
            .arg(expected.y())
            .arg(expected.width())
            .arg(expected.height());
    if (controlText(control) != text)
        return QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(name, controlText(control), text);
    return {};
}
