#pragma once

#include <QFrame>
#include <QGroupBox>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The Open and Delete panels: a title, the desktop files of the program folder, an action and "Cancel".
class FileListPanel : public QFrame {
    Q_OBJECT
public:
    struct Layout {
        const char* frameName;
        QColor back;
        QRect place; // twips
        const char* titleName;
        const char* title; // in English, translated where shown
        QRect titlePlace;
        bool titleCentred;
        const char* listName;
        QRect listPlace;
        const char* actionName;
        const char* action; // in English, translated where shown
        QRect actionPlace;
        const char* cancelName;
        QRect cancelPlace;
    };
    static Layout openLayout();
    static Layout deleteLayout();

    FileListPanel(const Layout& layout, QWidget* parent);

    // Lists the "*.swd" files of the folder (letter case ignored) and selects the first; false when none.
    bool fill(const QString& folder);
    QString selectedFileName() const;
    // Places the panel in the middle of its container and shows it in front.
    void showCentred(QSize containerPx);

    QLabel* title() const { return m_title; }
    QListWidget* fileList() const { return m_list; }
    QPushButton* actionButton() const { return m_action; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QLabel* m_title;
    QListWidget* m_list;
    QPushButton* m_action;
    QPushButton* m_cancel;
};

// The Save panel: the name to save under, "Save" and "Cancel".
class SavePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SavePanel(QWidget* parent);

    QLineEdit* textFileSave() const { return m_text; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QLineEdit* m_text;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
