#pragma once

#include <QGroupBox>
#include <QImage>

class MessageBoxes;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;

// "Save a Pasted Graphic" (FrameSavePaste): the clipboard's picture shown under a proposed name; "Save"
// writes it as a BMP into the program folder and hands the written picture on to the page shown.
// The panel is not modal: the editor stays usable while it is open.
class PastePanel : public QGroupBox {
    Q_OBJECT
public:
    PastePanel(MessageBoxes& messages, QString folder, QWidget* parent);
    ~PastePanel() override;

    // The largest picture that can be pasted, in pixels (8000 × 8000).
    static constexpr qint64 MaxPixels = 8000LL * 8000;
    // Lets Qt's readers make pictures of that size, at 16 bits a channel; the program sets it once at start.
    static void allowPastedPictureSizes();

    // "Paste a Graphic from the Clipboard": takes the clipboard's picture and shows the panel centred in
    // a window of the given size; tells the user and stays hidden when the clipboard holds no picture, or one
    // too large. A picture the clipboard holds as a file's bytes is decoded off the window's thread and the
    // panel shows once it is; meanwhile the window goes on painting and another paste is ignored.
    void paste(QSize windowPx);
    bool isReading() const { return m_reader != nullptr; }
    void save();
    void cancel() { hide(); }

    const QImage& picture() const { return m_picture; }
    QLineEdit* textSaveGraphic() const { return m_name; }
    QLabel* imPaste() const { return m_preview; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    // The file written and the picture as it was written.
    void pictureSaved(const QString& path, const QImage& picture);

private:
    // Shows the panel with the picture; `preview` is made from it when null.
    void take(const QImage& picture, const QImage& preview, QSize windowPx);

    MessageBoxes& m_messages;
    QString m_folder;
    QImage m_picture; // what PicPaste holds: the source of the saved file
    QLabel* m_picPaste;
    QLineEdit* m_name;
    QLabel* m_preview;
    QPushButton* m_save;
    QPushButton* m_cancel;
    QThread* m_reader = nullptr; // decoding the clipboard's picture, while it does
};
