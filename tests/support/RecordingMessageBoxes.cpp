/*
 * Records each box and plays out the queue of boxes kept open. The count and the list of open
 * texts change together: the first text is the box that is up, the rest wait behind it. The shown
 * handler hears of a text when it comes up, the closed handler when the last kept box goes.
 */
#include "RecordingMessageBoxes.h"

#include "CallLog.h"

void RecordingMessageBoxes::inform(const QString& text, const QString& title)
{
    m_boxes.append({title, text, false});
    if (m_log)
        m_log->add(QStringLiteral("message ") + text);
    if (!switchAnswers())
        return;
    // Such a box never counts as open, so the closed handler is not called for it.
    if (!m_keepOpen) {
        if (m_shown)
            m_shown(text);
        return;
    }
    ++m_open;
    m_openTexts << text;
    if (m_open == 1 && m_shown)
        m_shown(text);
}

bool RecordingMessageBoxes::closeBox()
{
    if (m_open == 0)
        return false;
    --m_open;
    m_openTexts.removeFirst();
    if (m_log)
        m_log->add(QStringLiteral("message closed"));
    if (m_open > 0) {
        if (m_shown)
            m_shown(m_openTexts.first());
    } else if (m_closed) {
        m_closed();
    }
    return true;
}

void RecordingMessageBoxes::dropWaiting()
{
    // Takes from the back, so the box that is up stays.
    while (m_open > 1) {
        --m_open;
        m_openTexts.removeLast();
    }
}

bool RecordingMessageBoxes::takeSwitchPress()
{
    return closeBox();
}

bool RecordingMessageBoxes::askYesNo(const QString& title, const QString& text)
{
    m_boxes.append({title, text, true});
    const bool yes = m_answers.isEmpty() ? true : m_answers.dequeue();
    if (m_log)
        m_log->add(QStringLiteral("question %1 -> %2").arg(title, yes ? QStringLiteral("Yes") : QStringLiteral("No")));
    return yes;
}

QStringList RecordingMessageBoxes::texts() const
{
    QStringList out;
    for (const Box& b : m_boxes)
        out << b.text;
    return out;
}
