#pragma once

#include <QFrame>

class QLabel;
class QListWidget;
class QPushButton;

// The run chooser: the desktop files of the program folder, "Open" and "Cancel".
class RunChooser : public QFrame {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 3330;
    static constexpr int HeightTwips = 4185;

    explicit RunChooser(QWidget* parent);

    // Lists the "*.swd" files of the folder by name and selects the first; false when there is none.
    bool fill(const QString& folder);
    QString selectedFileName() const;

    QListWidget* fileList() const { return m_list; }
    QPushButton* openButton() const { return m_open; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void openClicked(); // "Open", a double click on a file or Return in the list
    void cancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_title;
    QListWidget* m_list;
    QPushButton* m_open;
    QPushButton* m_cancel;
};
