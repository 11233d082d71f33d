#pragma once

#include "platform/AppCatalog.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

// The "Choose a Program" window: the installed applications with their icons, in the order given, narrowed
// by a search box as the carer types; "Choose" (or Enter, or a double click) hands on the one picked.
class ProgramChooser : public QDialog {
    Q_OBJECT
public:
    ProgramChooser(const QList<InstalledApp>& apps, QWidget* parent);

    QLineEdit* searchBox() const { return m_search; }
    QListWidget* list() const { return m_list; }
    QPushButton* chooseButton() const { return m_choose; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The names of the rows shown now, top to bottom.
    QStringList shownNames() const;

signals:
    void chosen(const InstalledApp& app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filter(const QString& text);
    void choose();
    void updateChooseButton();

    QList<InstalledApp> m_apps;
    QLineEdit* m_search;
    QListWidget* m_list;
    QPushButton* m_choose;
    QPushButton* m_cancel;
    bool m_chosen = false;
};
