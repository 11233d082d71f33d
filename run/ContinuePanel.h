#pragma once

#include <QFrame>

class QLabel;

// The panel that waits, after a launch in timed and one-switch scanning, for the press that resumes scanning.
class ContinuePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 3000;
    static constexpr int HeightTwips = 2940;

    explicit ContinuePanel(QWidget* parent);
    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
};
