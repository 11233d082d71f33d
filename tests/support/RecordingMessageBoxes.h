#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QQueue>

struct CallLog;

// Records every box and answers questions from a queue (Yes when the queue is empty). A box the switch answers
// is closed as soon as it is shown, unless the test keeps such boxes open: then each stays up (and the ones
// after it wait their turn) until the test closes it, as the real boxes do over a run.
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
    bool isShowing() const override { return m_open > 0; }
    void setSwitchBoxHandlers(std::function<void(const QString& text)> shown, std::function<void()> closed) override
    {
        m_shown = std::move(shown);
        m_closed = std::move(closed);
    }
    void dropWaiting() override;
    bool takeSwitchPress() override;

    // Boxes the switch answers stay up until closeBox().
    void keepSwitchBoxesOpen(bool keep) { m_keepOpen = keep; }
    // Closes the box up; the next one waiting comes up, or the run hears that all have gone. False when none
    // was up.
    bool closeBox();
    // The texts of the boxes up or waiting, the one up first.
    QStringList openTexts() const { return m_openTexts; }

    void answerNext(bool yes) { m_answers.enqueue(yes); }
    const QList<Box>& boxes() const { return m_boxes; }
    QStringList texts() const;
    void clear() { m_boxes.clear(); }

private:
    CallLog* m_log;
    QList<Box> m_boxes;
    QQueue<bool> m_answers;
    std::function<bool()> m_switchAnswers;
    std::function<void(const QString&)> m_shown;
    std::function<void()> m_closed;
    bool m_keepOpen = false;
    int m_open = 0;
    QStringList m_openTexts;
};
