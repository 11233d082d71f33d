#pragma once

#include <QWidget>

class QPushButton;

// "Credits": who reviewed, wrote and helped with the program, under white headings and rules.
class FormCredits : public QWidget {
    Q_OBJECT
public:
    explicit FormCredits(QWidget* owner);

    QPushButton* closeButton() const { return m_close; }

private:
    QPushButton* m_close = nullptr;
};
