#pragma once

#include "document/DesktopEntry.h"
#include "editor/PathBox.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

// One entry page of the editor (element i of FrameScan): the program name, the shortcut, the graphic with
// its preview, the wave file and the phonetic spelling. The page only shows an entry and reports what the
// user does; the editor keeps the entry itself in its document.
class EntryPage : public QFrame {
    Q_OBJECT
public:
    EntryPage(int index, QWidget* parent);

    int index() const { return m_index; }
    // Shows the entry's five texts without reporting them as edits.
    void showEntry(const DesktopEntry& entry);
    // The graphic's preview, already at the preview's size; a null image shows an empty box.
    void setPreview(const QImage& image);
    void setPreviewVisible(bool visible);
    void setDropPicture(const QPixmap& bullseye);

    QLineEdit* labelDesc() const { return m_labelDesc; }
    QLineEdit* phoenDesc() const { return m_phoenDesc; }
    PathBox* labelCmd() const { return m_labelCmd; }
    PathBox* labelGraphic() const { return m_labelGraphic; }
    PathBox* labelWave() const { return m_labelWave; }
    QLabel* imagePic() const { return m_imagePic; }
    QLabel* picDrop() const { return m_picDrop; }
    QPushButton* button(const char* name) const;

    static QSize previewSizePx();

signals:
    void nameEdited(int page, const QString& text);
    void spellingEdited(int page, const QString& text);
    void shortcutClearClicked(int page);
    void graphicClearClicked(int page);
    void waveClearClicked(int page);
    void testClicked(int page);
    void shortcutHelpClicked();
    void graphicHelpClicked();
    void waveHelpClicked();

private:
    QLabel* addLabel(const char* name, const QString& text, double l, double t, double w, double h);
    QPushButton* addButton(const char* name, const QString& text, double l, double t, double w, double h);
    PathBox* addPathBox(const char* name, const QString& caption, double l, double t, double w, double h);
    QLineEdit* addTextBox(const char* name, const QString& accessibleName, double l, double t, double w,
                          double h);

    int m_index;
    QLineEdit* m_labelDesc;
    QLineEdit* m_phoenDesc;
    PathBox* m_labelCmd;
    PathBox* m_labelGraphic;
    PathBox* m_labelWave;
    QLabel* m_imagePic;
    QLabel* m_picDrop;
};
