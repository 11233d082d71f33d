#pragma once

#include "platform/MessageBoxes.h"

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

private:
    QWidget* m_parent;
    std::function<bool()> m_switchAnswers;
    QPointer<QMessageBox> m_switchBox; // the box a switch answers, while it is open
};
