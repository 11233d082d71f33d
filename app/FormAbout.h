#pragma once

#include <QWidget>

class QPushButton;

// "About": the program's name, version, licence and makers on a dark blue panel.
class FormAbout : public QWidget {
    Q_OBJECT
public:
    explicit FormAbout(QWidget* owner);

    QPushButton* closeButton() const { return m_close; }

private:
    QPushButton* m_close = nullptr;
};
