/*
 * Paints a radio button by hand, the indicator first and then the caption wrapped in the width
 * left beside it, and makes the whole box clickable to match.
 */
#include "editor/OptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    setAccessibleName(caption);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    QStyleOptionButton indicatorOpt = opt;
    indicatorOpt.rect =
        QRect(indicator.left(), (height() - indicator.height()) / 2, indicator.width(), indicator.height());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatorOpt);

    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    // QRect::right() is the last pixel inside the indicator, hence the + 1: an indicator 16 wide
    // at 0 with a spacing of 6 starts the text at 22.
    const QRect textArea = rect().adjusted(indicator.right() + 1 + spacing, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    p.drawItemText(textArea, flags, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame follows the wrapped text, not the box; the intersection with rect() cuts it
        // off where the caption is larger than the box.
        focus.rect = p.fontMetrics().boundingRect(textArea, flags, text()).adjusted(-1, 0, 1, 0) & rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
