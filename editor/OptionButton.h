#pragma once

#include <QRadioButton>

// An option button whose caption wraps inside its box, as the settings panels' long captions need;
// a click anywhere on the box selects it.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
