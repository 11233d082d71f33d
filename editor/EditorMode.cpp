#include "editor/EditorMode.h"

#include "host/Services.h"
#include "host/Twips.h"
#include "assets/Bullseye.h"
#include "document/AppState.h"
#include "document/DesktopFileReaders.h"
#include "document/DesktopFileWriter.h"
#include "document/EditorDocument.h"
#include "editor/DropRule.h"
#include "editor/EntryPage.h"
#include "editor/EntryRules.h"
#include "editor/FileDropTarget.h"
#include "editor/FilePanels.h"
#include "editor/HelpPanels.h"
#include "editor/PageChoosers.h"
#include "editor/PastePanel.h"
#include "editor/SettingsPanels.h"
#include "host/ModeHost.h"
#include "host/WindowStyle.h"
#include "media/AuditoryCues.h"
#include "platform/MessageBoxes.h"
#include "platform/Trash.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <memory>
#include <utility>

namespace {
constexpr double AdminWidth = 5460;
constexpr double AdminHeight = 7740;

// The entry scroll bar. A held arrow repeats its step; a message about the page stops that repeat, or the
// arrow would go on stepping behind the message once the mouse button is let go elsewhere.
class EntryScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    void stopRepeating() { setRepeatAction(QAbstractSlider::SliderNoAction); }

protected:
    // A scroll bar's controls are inverted for its Up and Down keys; on this bar Right is the next page.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Right)
            triggerAction(SliderSingleStepAdd);
        else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Left)
            triggerAction(SliderSingleStepSub);
        else
            QScrollBar::keyPressEvent(event);
    }
};

// The tall buttons above the pages carry two-line captions: the text wraps at its blanks.
class WrappingButton : public QPushButton {
public:
    WrappingButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
    {
        setAccessibleName(text.trimmed());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, text().trimmed());
    }
};
} // namespace

EditorMode::EditorMode(ModeHost& host)
    : m_host(host), m_sound(*host.services().sound, *host.services().messages)
{
    buildControls();
}

EditorMode::~EditorMode() = default;

void EditorMode::buildControls()
{
    QFrame* admin = m_host.frameAdmin();
    // The editor panel has the desktop's own colours, not the black of the banner behind it.
    QPalette face = admin->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        face.setColor(role, QApplication::palette().color(role));
    admin->setPalette(face);
    admin->setAutoFillBackground(true);
    admin->setFont(WindowStyle::dialogFont());
    QPixmap bullseye(m_host.services().folder.file(QStringLiteral("bullseye.png")));
    if (bullseye.isNull())
        bullseye = QPixmap::fromImage(drawBullseye());
    for (int i = 0; i < PageCount; ++i) {
        EntryPage* p = new EntryPage(i, admin);
        p->setDropPicture(bullseye);
        m_pages[size_t(i)] = p;
        connect(p, &EntryPage::nameEdited, this, &EditorMode::nameEdited);
        connect(p, &EntryPage::spellingEdited, this, &EditorMode::spellingEdited);
        connect(p, &EntryPage::graphicClearClicked, this, &EditorMode::clearGraphic);
        connect(p, &EntryPage::waveClearClicked, this, &EditorMode::clearWave);
        connect(p, &EntryPage::shortcutClearClicked, this, &EditorMode::clearShortcut);
        connect(p, &EntryPage::testClicked, this, &EditorMode::testPage);
        connect(new FileDropTarget(p), &FileDropTarget::dropped, this,
                [this, i](const QList<QUrl>& urls) { dropOnPage(i, urls); });
        connect(p->button("Cmdpaste"), &QPushButton::clicked, this, &EditorMode::pasteGraphic);
        new PageChoosers(p, m_host, i, [this](int page, const DropDecision& chosen) { takeFile(page, chosen); });
    }

    auto addButton = [admin](const char* name, const QString& text, double l, double t, double w, double h) {
        auto* b = new WrappingButton(text, admin);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(Twips::rect(l, t, w, h));
        return b;
    };
    connect(addButton("CmdMoveUp", tr("Move Entry Up"), 60, 105, 1410, 345), &QPushButton::clicked, this,
            &EditorMode::moveEntryUp);
    connect(addButton("CmdMoveDown", tr("Move Entry Down"), 60, 540, 1410, 345), &QPushButton::clicked, this,
            &EditorMode::moveEntryDown);
    connect(addButton("CommandClear", tr("Clear Entry"), 1530, 105, 795, 780), &QPushButton::clicked, this,
            &EditorMode::clearEntry);
    //: A button that wraps onto two lines; the leading blank is ignored.
    QPushButton* otherOptions = addButton("CmdOtherOptions", tr(" Other Options"), 3720, 105, 825, 780);
    //: A button that wraps onto two lines; the leading blanks are ignored.
    QPushButton* scanSettings = addButton("CommandScan", tr("  Scan Settings"), 4590, 105, 825, 780);

    m_labelCount = new QLabel(pageCounterText(0), admin);
    m_labelCount->setObjectName(QStringLiteral("labelCount"));
    m_labelCount->setTextFormat(Qt::PlainText);
    m_labelCount->setGeometry(Twips::rect(2715, 165, 720, 195));
    m_scroll = new EntryScrollBar(Qt::Horizontal, admin);
    m_scroll->setObjectName(QStringLiteral("HScroll"));
    m_scroll->setAccessibleName(tr("Entry Scrollbar"));
    m_scroll->setRange(0, PageCount - 1);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(1);
    // A dragged thumb changes the page once, when it is let go.
    m_scroll->setTracking(false);
    m_scroll->setGeometry(Twips::rect(2445, 450, 1170, 225));
    // A carer without a mouse reaches every page: Tab stops on the scroll bar, whose arrow keys change
    // the page, and Ctrl+Page Down / Ctrl+Page Up change it from anywhere in the editor. Each goes through
    // the scroll bar, so each runs the page check that a click runs.
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    connect(m_scroll, &QScrollBar::valueChanged, this, &EditorMode::scrollChanged);
    for (const auto& [keys, action] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                                                 QAbstractSlider::SliderSingleStepAdd},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                                                 QAbstractSlider::SliderSingleStepSub}}) {
        auto* shortcut = new QShortcut(keys, admin);
        shortcut->setContext(Qt::WindowShortcut); // only while the editor panel is shown
        connect(shortcut, &QShortcut::activated, m_scroll, [this, a = action] { m_scroll->triggerAction(a); });
    }
    auto* scrollLabel = new QLabel(tr("Entry Scrollbar"), admin);
    scrollLabel->setObjectName(QStringLiteral("Label13"));
    scrollLabel->setGeometry(Twips::rect(2520, 675, 1095, 195));
    // Tab follows the row above the page from left to right, the scroll bar in its place.
    const QList<QWidget*> row{button("CmdMoveUp"), button("CmdMoveDown"), button("CommandClear"), m_scroll,
                              otherOptions, scanSettings};
    for (qsizetype i = 1; i < row.size(); ++i)
        QWidget::setTabOrder(row.at(i - 1), row.at(i));

    m_openPanel = new FileListPanel(FileListPanel::openLayout(), admin);
    connect(m_openPanel->actionButton(), &QPushButton::clicked, this, &EditorMode::openChosenFile);
    connect(m_openPanel->cancelButton(), &QPushButton::clicked, m_openPanel, &QWidget::hide);
    m_savePanel = new SavePanel(admin);
    connect(m_savePanel->saveButton(), &QPushButton::clicked, this, &EditorMode::saveUnderTypedName);
    connect(m_savePanel->textFileSave(), &QLineEdit::returnPressed, this, &EditorMode::saveUnderTypedName);
    connect(m_savePanel->cancelButton(), &QPushButton::clicked, m_savePanel, &QWidget::hide);
    m_deletePanel = new FileListPanel(FileListPanel::deleteLayout(), admin);
    connect(m_deletePanel->actionButton(), &QPushButton::clicked, this, &EditorMode::deleteChosenFile);
    connect(m_deletePanel->cancelButton(), &QPushButton::clicked, m_deletePanel, &QWidget::hide);
    m_pastePanel = new PastePanel(*m_host.services().messages, m_host.services().folder.path(), admin);
    connect(m_pastePanel, &PastePanel::pictureSaved, this, &EditorMode::pastedGraphicSaved);

    m_settings = new SettingsPanels(admin, m_host.editorDocument(), m_host.state());
    connect(scanSettings, &QPushButton::clicked, m_settings, &SettingsPanels::showScanSettings);
    connect(otherOptions, &QPushButton::clicked, m_settings, &SettingsPanels::showOtherOptions);
    m_help = new HelpPanels(admin);
    for (EntryPage* p : m_pages) {
        connect(p, &EntryPage::shortcutHelpClicked, m_help, &HelpPanels::showShortcutHelp);
        connect(p, &EntryPage::graphicHelpClicked, m_help, &HelpPanels::showGraphicHelp);
        connect(p, &EntryPage::waveHelpClicked, m_help, &HelpPanels::showSpeechHelp);
    }
    m_overlays = {m_openPanel,
                  m_savePanel,
                  m_deletePanel,
                  m_settings->frameSetScan(),
                  m_settings->frameOther(),
                  m_help->frShortcutHelp(),
                  m_help->frGraphicHelp(),
                  m_help->frWaveHelp(),
                  m_pastePanel};
}

QPushButton* EditorMode::button(const char* name) const
{
    return m_host.frameAdmin()->findChild<QPushButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QString EditorMode::checkersPath() const
{
    return m_host.services().folder.file(QStringLiteral("checkers.jpg"));
}

void EditorMode::setScrollValueQuietly(int value)
{
    const QSignalBlocker block(m_scroll);
    m_scroll->setValue(value);
}

void EditorMode::enterEditor()
{
    m_host.stopScanTimers();
    m_host.hostWindow()->showNormal();
    resetToBlankDesktop(m_host.editorDocument(), m_host.state(), checkersPath());
    // Every page shows its picture from the first time on, the checkerboard of a blank page included,
    // rather than an empty place until a file has once been opened.
    m_host.editorDocument().previewVisible.fill(true);
    showWholeDocument();
    m_host.setBackColor(m_host.frameAdmin()->palette().color(QPalette::Window));
    m_host.frameBanner()->hide();
    if (QWidget* panel = m_host.frameRun()->findChild<QWidget*>(QStringLiteral("FrameContinue")))
        panel->hide();
    m_host.scanTimer()->stop();
    m_host.frameRun()->hide();
    m_host.menuItem("Administration")->setVisible(false);
    m_host.frameAdmin()->show();
    m_host.frameAdmin()->raise();
    m_host.setWindowSizeTwips(AdminWidth + 250, AdminHeight + 850);
    for (const char* item : {"MenuOpen", "MenuSave", "MenuNew", "MenuDelete"})
        m_host.menuItem(item)->setVisible(true);
    m_host.state().desktopFileName.clear();
    m_host.centreWindowOnScreen();
    m_host.setMode(ModeHost::Mode::Editor);
}

void EditorMode::showWholeDocument()
{
    const EditorDocument& doc = m_host.editorDocument();
    QList<int> all;
    for (int i = 0; i < PageCount; ++i) {
        m_pages[size_t(i)]->hide();
        m_pages[size_t(i)]->showEntry(doc.pages[size_t(i)]);
        m_pages[size_t(i)]->setPreviewVisible(doc.previewVisible[size_t(i)]);
        all << i;
    }
    m_settings->refreshFromDocument();
    // The old document's pictures are no longer wanted.
    cancelPreviews();
    loadPreviews(all, OnFailure::ShowEmptyAndTell);
    AppState& state = m_host.state();
    state.currentEntry = 0;
    setScrollValueQuietly(0);
    showPage(0);
    // A Save panel left open must never offer the old document's name for the new content.
    if (m_savePanel->isVisible())
        proposeSaveName();
}

void EditorMode::loadPreviews(const QList<int>& pages, OnFailure onFailure)
{
    const EditorDocument& doc = m_host.editorDocument();
    QStringList paths;
    for (int i : pages)
        paths << doc.pages[size_t(i)].graphicFile;
    const QSize size = EntryPage::previewSizePx() * m_host.hostWindow()->devicePixelRatioF();
    auto* loader = new PreviewLoader(paths, size, checkersPath(), m_decode, this);
    m_previewLoaders << loader;
    auto problems = std::make_shared<QStringList>();
    connect(loader, &PreviewLoader::previewReady, this,
            [this, loader, pages, onFailure, problems](int k, const PreviewPicture& picture) {
                const int page = pages.at(k);
                const QString& path = loader->paths().at(k);
                const DesktopEntry& entry = m_host.editorDocument().pages[size_t(page)];
                // The page was cleared, moved or given another picture meanwhile.
                if (entry.graphicFile != path)
                    return;
                if (picture.image.isNull() && onFailure == OnFailure::KeepShown)
                    return;
                QImage image = picture.image;
                image.setDevicePixelRatio(m_host.hostWindow()->devicePixelRatioF());
                m_pages[size_t(page)]->setPreview(image);
                if (!picture.problem.isEmpty() && onFailure == OnFailure::ShowEmptyAndTell)
                    //: %1 is the picture's path, %2 the entry's program name, %3 why it could not be read.
                    *problems << tr("The Graphic file %1 could not be read for entry %2 (%3)\n The preview stays "
                                    "empty; the run screen will show a checkerboard in its place")
                                     .arg(path, entry.programName, picture.problem);
            });
    connect(loader, &PreviewLoader::finished, this, [this, loader, problems] {
        m_previewLoaders.removeOne(loader);
        loader->deleteLater();
        for (const QString& problem : std::as_const(*problems))
            m_host.services().messages->inform(problem);
        if (m_previewLoaders.isEmpty())
            emit previewsSettled();
    });
    loader->start();
}

void EditorMode::cancelPreviews()
{
    qDeleteAll(std::exchange(m_previewLoaders, {}));
}

void EditorMode::showPage(int i)
{
    m_pages[size_t(i)]->raise();
    m_pages[size_t(i)]->show();
    // The panels still open stay in front of the page that comes up under them, in the order they were
    // opened: the editor panel's children run from the bottom of the stack to its top.
    QList<QWidget*> open;
    for (QObject* child : m_host.frameAdmin()->children())
        if (auto* panel = qobject_cast<QWidget*>(child); panel && m_overlays.contains(panel) && panel->isVisible())
            open << panel;
    for (QWidget* panel : open)
        panel->raise();
    m_labelCount->setText(pageCounterText(i));
}

// The panels are centred by the window's outside, frame and title bar included, as the window is sized.
QSize EditorMode::outerWindowSize() const
{
    return m_host.hostWindow()->frameGeometry().size();
}

void EditorMode::showEntryPage(int n)
{
    AppState& state = m_host.state();
    m_pages[size_t(state.currentEntry)]->hide();
    state.currentEntry = qint16(n);
    showPage(n);
}

void EditorMode::validateEntry()
{
    AppState& state = m_host.state();
    state.entryInvalid = 0;
    const QString message = incompleteEntryMessage(m_host.editorDocument().pages[size_t(state.currentEntry)]);
    if (message.isEmpty())
        return;
    static_cast<EntryScrollBar*>(m_scroll)->stopRepeating();
    state.entryInvalid = 1;
    m_host.services().messages->inform(message);
}

void EditorMode::scrollChanged(int value)
{
    AppState& state = m_host.state();
    if (state.scrollRevertGuard == 0) {
        validateEntry();
        if (state.entryInvalid == 1) {
            state.scrollRevertGuard = 1;
            m_scroll->setValue(state.currentEntry);
            return;
        }
    }
    state.scrollRevertGuard = 0;
    showEntryPage(value);
}

void EditorMode::nameEdited(int page, const QString& text)
{
    m_host.editorDocument().pages[size_t(page)].programName = text;
    m_host.state().changesNotSaved = 1;
}

void EditorMode::spellingEdited(int page, const QString& text)
{
    m_host.editorDocument().pages[size_t(page)].phoneticSpelling = text;
    // Without this a typed spelling would be lost on Quit without a warning.
    m_host.state().changesNotSaved = 1;
}

void EditorMode::clearEntry()
{
    const int c = m_host.state().currentEntry;
    DesktopEntry& entry = m_host.editorDocument().pages[size_t(c)];
    entry = DesktopEntry{};
    entry.graphicFile = checkersPath();
    m_pages[size_t(c)]->showEntry(entry);
    loadPreviews({c});
    m_host.state().changesNotSaved = 1;
}

void EditorMode::clearGraphic(int page)
{
    DesktopEntry& entry = m_host.editorDocument().pages[size_t(page)];
    entry.graphicFile = checkersPath();
    m_pages[size_t(page)]->showEntry(entry);
    loadPreviews({page});
    m_host.state().changesNotSaved = 1;
}

void EditorMode::clearWave(int page)
{
    DesktopEntry& entry = m_host.editorDocument().pages[size_t(page)];
    entry.waveFile.clear();
    entry.phoneticSpelling.clear();
    m_pages[size_t(page)]->showEntry(entry);
    m_host.state().changesNotSaved = 1;
}

void EditorMode::clearShortcut(int page)
{
    DesktopEntry& entry = m_host.editorDocument().pages[size_t(page)];
    entry.shortcutFile.clear();
    m_pages[size_t(page)]->showEntry(entry);
    m_host.state().changesNotSaved = 1;
}

void EditorMode::dropOnPage(int page, const QList<QUrl>& urls)
{
    takeFile(page, decideDrop(urls));
}

void EditorMode::takeFile(int page, const DropDecision& drop)
{
    if (!drop.message.isEmpty()) {
        m_host.services().messages->inform(drop.message);
        return;
    }
    EditorDocument& doc = m_host.editorDocument();
    DesktopEntry& entry = doc.pages[size_t(page)];
    EntryPage* p = m_pages[size_t(page)];
    if (drop.field == DropDecision::Field::Graphic) {
        // A picture that cannot be decoded still names the graphic; the preview keeps what it showed.
        entry.graphicFile = drop.path;
        loadPreviews({page}, OnFailure::KeepShown);
        doc.previewVisible[size_t(page)] = true;
        p->setPreviewVisible(true);
    } else if (drop.field == DropDecision::Field::Shortcut) {
        entry.shortcutFile = drop.path;
    } else {
        entry.waveFile = drop.path;
    }
    p->showEntry(entry);
    m_host.state().changesNotSaved = 1;
    if (drop.field == DropDecision::Field::Wave)
        m_sound.playWaveFile(entry.waveFile, Sound::Loop::Once);
}

void EditorMode::pasteGraphic()
{
    m_pastePanel->paste(outerWindowSize());
}

// The picture goes to the page shown at the time of the save; the carer who pasted it expects to see it,
// and the desktop file must know it is changed.
void EditorMode::pastedGraphicSaved(const QString& path, const QImage& picture)
{
    const int c = m_host.state().currentEntry;
    EditorDocument& doc = m_host.editorDocument();
    DesktopEntry& entry = doc.pages[size_t(c)];
    entry.graphicFile = path;
    EntryPage* p = m_pages[size_t(c)];
    p->showEntry(entry);
    const qreal dpr = m_host.hostWindow()->devicePixelRatioF();
    QImage preview =
        picture.scaled(EntryPage::previewSizePx() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    preview.setDevicePixelRatio(dpr);
    p->setPreview(preview);
    doc.previewVisible[size_t(c)] = true;
    p->setPreviewVisible(true);
    m_host.state().changesNotSaved = 1;
}

void EditorMode::testPage(int page)
{
    const Services& s = m_host.services();
    testAuditoryPlayback(m_host.editorDocument().pages[size_t(page)], m_sound, *s.speech, *s.messages);
}

void EditorMode::moveEntryUp()
{
    moveEntry(-1);
}

void EditorMode::moveEntryDown()
{
    moveEntry(+1);
}

void EditorMode::moveEntry(int step)
{
    validateEntry();
    AppState& state = m_host.state();
    if (state.entryInvalid == 1)
        return;
    const int c = state.currentEntry;
    const int n = c + step;
    if (n < 0 || n >= PageCount) {
        m_host.services().messages->inform(step < 0 ? tr("This entry is already at the top")
                                                    : tr("This entry is already at the bottom"));
        return;
    }
    m_pages[size_t(c)]->hide();
    EditorDocument& doc = m_host.editorDocument();
    swapPages(doc, c, n);
    m_pages[size_t(c)]->showEntry(doc.pages[size_t(c)]);
    m_pages[size_t(n)]->showEntry(doc.pages[size_t(n)]);
    loadPreviews({n, c});
    state.changesNotSaved = 1;
    state.currentEntry = qint16(n);
    showPage(n);
    // Raises the scroll bar's change, which checks the moved entry again and shows its page.
    m_scroll->setValue(n);
}

void EditorMode::newDesktopFile()
{
    m_host.stopScanTimers();
    m_host.hostWindow()->showNormal();
    if (!m_host.confirmDiscardChanges())
        return;
    m_host.state().changesNotSaved = 0;
    m_host.scanTimer()->stop();
    m_host.stepTimer()->stop();
    resetToBlankDesktop(m_host.editorDocument(), m_host.state(), checkersPath());
    showWholeDocument();
}

void EditorMode::openDesktopFile()
{
    m_host.stopScanTimers();
    m_host.hostWindow()->showNormal();
    if (!m_host.confirmDiscardChanges())
        return;
    m_host.state().changesNotSaved = 0;
    const bool found = m_openPanel->fill(m_host.services().folder.path());
    m_openPanel->showCentred(outerWindowSize());
    if (!found) {
        m_openPanel->hide();
        m_host.services().messages->inform(tr("No files were found to open"));
        return;
    }
    m_openPanel->fileList()->setFocus();
}

void EditorMode::openChosenFile()
{
    const QString chosen = m_openPanel->selectedFileName();
    if (chosen.isEmpty()) {
        m_host.services().messages->inform(tr("Please choose a Desktop File to open"));
        return;
    }
    m_openPanel->hide();
    const LoadReport report = loadDesktopForEditing(chosen, m_host.services().folder.path(),
                                                    m_host.editorDocument(), m_host.state());
    m_onDisk = {chosen, report.fingerprint};
    for (const QString& message : report.messages)
        m_host.services().messages->inform(message);
    showWholeDocument();
}

void EditorMode::saveDesktopFile()
{
    m_host.stopScanTimers();
    m_host.hostWindow()->showNormal();
    validateEntry();
    if (m_host.state().entryInvalid == 1)
        return;
    m_savePanel->raise();
    m_savePanel->show();
    proposeSaveName();
    m_savePanel->textFileSave()->setFocus();
}

// The name is selected, so a name typed at once replaces it rather than being added to it.
void EditorMode::proposeSaveName()
{
    QLineEdit* box = m_savePanel->textFileSave();
    box->setText(m_host.state().desktopFileName);
    box->selectAll();
}

void EditorMode::saveUnderTypedName()
{
    const SaveResult result =
        ::saveDesktopFile(m_host.editorDocument(), m_host.state(), m_savePanel->textFileSave()->text(),
                          m_host.services().folder.path(), [this](const QString& name) { return mayReplace(name); });
    if (result.outcome == SaveResult::Outcome::Saved)
        m_onDisk = {m_host.state().desktopFileName, result.fingerprint};
    m_savePanel->textFileSave()->setText(result.boxText);
    if (!result.panelStaysOpen)
        m_savePanel->hide();
    if (!result.message.isEmpty())
        m_host.services().messages->inform(result.message);
    if (result.outcome == SaveResult::Outcome::ReplaceDeclined) {
        // Ready for another name, so both versions are kept.
        m_savePanel->textFileSave()->setFocus();
        m_savePanel->textFileSave()->selectAll();
    }
}

bool EditorMode::mayReplace(const QString& fileName)
{
    // Only the file this document came from or went to; any other is replaced without a question.
    if (fileName != m_onDisk.fileName || fileName != m_host.state().desktopFileName)
        return true;
    const QByteArray now = desktopFileFingerprint(fileName, m_host.services().folder.path());
    if (now.isEmpty() || now == m_onDisk.fingerprint)
        return true;
    return m_host.services().messages->askYesNo(
        MessageBoxes::appTitle(),
        //: %1 is the desktop file's name.
        tr("The desktop file %1 has been changed since you opened it. Replace it?").arg(fileName));
}

void EditorMode::deleteDesktopFile()
{
    m_host.stopScanTimers();
    m_host.hostWindow()->showNormal();
    m_deletePanel->hide();
    const bool found = m_deletePanel->fill(m_host.services().folder.path());
    m_deletePanel->showCentred(outerWindowSize());
    if (!found) {
        m_deletePanel->hide();
        m_host.services().messages->inform(tr("No desktop files were found"));
        return;
    }
    m_deletePanel->fileList()->setFocus();
}

void EditorMode::deleteChosenFile()
{
    const QString chosen = m_deletePanel->selectedFileName();
    if (chosen.isEmpty()) {
        m_host.services().messages->inform(tr("Please choose a Desktop File to delete"));
        return;
    }
    const QString path = m_host.services().folder.file(chosen);
    // Into the desktop's trash, so a file deleted by mistake can be restored; where there is none (another
    // file system, no permission) the file is deleted for good.
    Trash* trash = m_host.services().trash;
    QFile file(path);
    const bool deleted = (trash && trash->moveToTrash(path).ok) || file.remove();
    m_deletePanel->fill(m_host.services().folder.path());
    m_deletePanel->hide();
    if (deleted)
        //: %1 is the deleted file's path.
        m_host.services().messages->inform(tr("File %1 deleted").arg(path));
    else
        //: %1 is the file's path, %2 the system's reason.
        m_host.services().messages->inform(tr("File %1 was not deleted:\n%2").arg(path, file.errorString()));
}
