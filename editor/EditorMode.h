#pragma once

#include "media/Sound.h"
#include "pictures/PreviewPictures.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <array>

class EntryPage;
class FileListPanel;
class HelpPanels;
class ModeHost;
class PastePanel;
class QImage;
class QLabel;
class QPushButton;
class QScrollBar;
class SavePanel;
class SettingsPanels;
struct DesktopEntry;
struct DropDecision;

// The editor inside the main window. The document (EditorDocument) is the one copy of the desktop being
// edited: the file commands fill it through the reader and write it through the writer, the pages and
// panels show it, and what the user types or clicks goes into it here and is shown back.
class EditorMode : public QObject {
    Q_OBJECT
public:
    static constexpr int PageCount = 20;

    explicit EditorMode(ModeHost& host);
    ~EditorMode() override;

    // The menu's "Create / Delete / Modify a Desktop File".
    void enterEditor();
    void newDesktopFile();
    void openDesktopFile();
    void openChosenFile();
    void saveDesktopFile();
    void saveUnderTypedName();
    void deleteDesktopFile();
    void deleteChosenFile();

    // Checks the page on show; sets entryInvalid and shows at most one message.
    void validateEntry();
    void showEntryPage(int n);
    void clearEntry();
    void moveEntryUp();
    void moveEntryDown();

    EntryPage* page(int i) const { return m_pages.at(size_t(i)); }
    QLabel* labelCount() const { return m_labelCount; }
    QScrollBar* scrollBar() const { return m_scroll; }
    QPushButton* button(const char* name) const;
    FileListPanel* openPanel() const { return m_openPanel; }
    SavePanel* savePanel() const { return m_savePanel; }
    FileListPanel* deletePanel() const { return m_deletePanel; }
    SettingsPanels& settingsPanels() const { return *m_settings; }
    HelpPanels& helpPanels() const { return *m_help; }
    PastePanel* pastePanel() const { return m_pastePanel; }

    // Files dropped on page i's bullseye; only the first counts.
    void dropOnPage(int page, const QList<QUrl>& urls);
    // What a drop does once its field is decided: also the way a file chosen from the bullseye's menu comes in.
    void takeFile(int page, const DropDecision& drop);
    // "Paste a Graphic from the Clipboard" of the page shown.
    void pasteGraphic();

    // For the benchmark: how the previews of the next open are decoded.
    void setPictureDecode(PictureDecode mode) { m_decode = mode; }
    // True while previews asked for are still being decoded.
    bool arePreviewsPending() const { return !m_previewLoaders.isEmpty(); }

signals:
    // Every preview asked for has arrived (and the pictures that could not be read have been told).
    void previewsSettled();

private:
    // What a page's preview shows when its picture cannot be decoded.
    enum class OnFailure {
        ShowEmpty,
        KeepShown, // a dropped picture: the preview keeps what it showed
        ShowEmptyAndTell, // a whole document: and a message for each, once all have come
    };
    void buildControls();
    void scrollChanged(int value);
    void nameEdited(int page, const QString& text);
    void spellingEdited(int page, const QString& text);
    void clearGraphic(int page);
    void clearWave(int page);
    void clearShortcut(int page);
    void testPage(int page);
    void pastedGraphicSaved(const QString& path, const QImage& picture);
    void moveEntry(int step);
    // Shows the document's pages again after it was replaced (new, opened), with page 0 on show.
    void showWholeDocument();
    // Decodes the previews of `pages` off the window's thread; each page shows its picture as it comes, if the
    // page still names that picture by then.
    void loadPreviews(const QList<int>& pages, OnFailure onFailure = OnFailure::ShowEmpty);
    void cancelPreviews();
    void showPage(int i);
    QString checkersPath() const;
    void setScrollValueQuietly(int value);
    // Before a save over the file opened or saved last: true unless it changed on disk since and the user
    // keeps it.
    bool mayReplace(const QString& fileName);
    void proposeSaveName();
    QSize outerWindowSize() const;

    ModeHost& m_host;
    Sound m_sound;
    std::array<EntryPage*, PageCount> m_pages{};
    QLabel* m_labelCount = nullptr;
    QScrollBar* m_scroll = nullptr;
    FileListPanel* m_openPanel = nullptr;
    SavePanel* m_savePanel = nullptr;
    FileListPanel* m_deletePanel = nullptr;
    SettingsPanels* m_settings = nullptr; // owned by the editor panel
    HelpPanels* m_help = nullptr;
    QList<QWidget*> m_overlays;
    PastePanel* m_pastePanel = nullptr;
    PictureDecode m_decode = PictureDecode::Scaled;
    QList<PreviewLoader*> m_previewLoaders;
    // The desktop file as this editor last opened or saved it, to notice another program (or another copy of
    // this one) changing it meanwhile.
    struct {
        QString fileName;
        QByteArray fingerprint;
    } m_onDisk;
};
