#pragma once

#include <QLabel>

// A page's bullseye in its cyan box: the target for dropped files, and a button that opens the menu of
// choices (BullseyeMenu), which a screen reader finds as the bullseye's own menu.
class Bullseye : public QLabel {
    Q_OBJECT
public:
    explicit Bullseye(QWidget* parent);
};
