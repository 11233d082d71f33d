#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

// Makes a page's bullseye a button as well as a drop target: a click, or Space or Enter while it has the
// keyboard focus, opens a small menu to choose a picture, a program, a sound or a linked desktop for the page.
class BullseyeMenu : public QObject {
    Q_OBJECT
public:
    explicit BullseyeMenu(QWidget* bullseye);

    QMenu* menu() const { return m_menu; }
    void popUp();

signals:
    void choosePicture();
    void chooseProgram();
    void chooseSound();
    void chooseDesktop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_bullseye;
    QMenu* m_menu;
};
