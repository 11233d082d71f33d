/*
 * Shows notices and yes/no questions as Qt message boxes. Normally inform() blocks until answered;
 * while the m_switchAnswers predicate holds, it queues the text instead and returns. Queued boxes
 * appear singly, each one's destruction scheduling the next, and m_closed runs once the queue is
 * empty.
 */
#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>

class QWidget;

class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void inform(const QString& text, const QString& title) override;
    bool askYesNo(const QString& title, const QString& text) override;
    void setSwitchAnswersWhile(std::function<bool()> active) override { m_switchAnswers = std::move(active); }
    bool takeSwitchPress() override;
    // Counts waiting texts too, so the gap between one box's destruction and the next one's
    // showing still reads as showing.
    bool isShowing() const override { return !m_switchBox.isNull() || !m_waiting.isEmpty(); }
    void setSwitchBoxHandlers(std::function<void(const QString& text)> shown, std::function<void()> closed) override
    {
        m_shown = std::move(shown);
        m_closed = std::move(closed);
    }
    // A box already open stays up; closing it then finds the queue empty and calls m_closed.
    void dropWaiting() override { m_waiting.clear(); }

private:
    struct Waiting {
        QString text;
        QString title;
    };
    void showNextSwitchBox();

    QWidget* m_parent;
    std::function<bool()> m_switchAnswers;
    QPointer<QMessageBox> m_switchBox; // the box a switch answers, while it is open
    QList<Waiting> m_waiting;
    std::function<void(const QString&)> m_shown;
    std::function<void()> m_closed;
    // Keep this last: members are destroyed in reverse order, so its pending callbacks, which
    // capture this, are dropped before the fields they use.
    QObject m_context; // what is still to be done for the boxes goes with this object
};
