#include "RecordingMessageBoxes.h"

#include "CallLog.h"

void RecordingMessageBoxes::inform(const QString& text, const QString& title)
{
    m_boxes.append({title, text, false});
    if (m_log)
        m_log->add(QStringLiteral("message ") + text);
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
