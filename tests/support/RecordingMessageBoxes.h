#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QQueue>

struct CallLog;

// Records every box and answers questions from a queue (Yes when the queue is empty).
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QString title;
        QString text;
        bool question = false;
    };
    explicit RecordingMessageBoxes(CallLog* log = nullptr) : m_log(log) {}

    void inform(const QString& text, const QString& title) override;
    bool askYesNo(const QString& title, const QString& text) override;

    void setSwitchAnswersWhile(std::function<bool()> active) override { m_switchAnswers = std::move(active); }
    // Whether a box shown now would also close with the switch.
    bool switchAnswers() const { return m_switchAnswers && m_switchAnswers(); }

    void answerNext(bool yes) { m_answers.enqueue(yes); }
    const QList<Box>& boxes() const { return m_boxes; }
    QStringList texts() const;
    void clear() { m_boxes.clear(); }

private:
    CallLog* m_log;
    QList<Box> m_boxes;
    QQueue<bool> m_answers;
    std::function<bool()> m_switchAnswers;
};
