/*
 * Builds the whole panel once, in its constructor, and leaves it hidden until it is shown from
 * outside.
 */
#include "run/ContinuePanel.h"

#include "host/Twips.h"
#include "run/RunPrompts.h"

#include <QLabel>

ContinuePanel::ContinuePanel(QWidget* parent) : QFrame(parent), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("FrameContinue"));
    // A child widget does not paint its Window colour by itself; without this the parent would
    // show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 0, 192));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    resize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));

    m_label->setObjectName(QStringLiteral("LabelContinue"));
    m_label->setText(RunPrompts::continuePanel());
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    font.setWeight(QFont::Normal);
    m_label->setFont(font);
    m_label->setGeometry(Twips::rect(330, 645, 2325, 1590));
    setAccessibleName(m_label->text());
    // Hidden explicitly, or it would appear together with its parent.
    hide();
}
