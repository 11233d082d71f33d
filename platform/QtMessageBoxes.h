#pragma once

#include "platform/MessageBoxes.h"

class QWidget;

class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void inform(const QString& text, const QString& title) override;
    bool askYesNo(const QString& title, const QString& text) override;

private:
    QWidget* m_parent;
};
