#include "app/FormSettings.h"

#include "app/CommandLine.h"
#include "app/SwitchTryArea.h"
#include "document/DesktopFileFormat.h"
#include "platform/Language.h"
#include "platform/LoginStart.h"
#include "platform/MessageBoxes.h"
#include "platform/SpeechSynth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString DefaultVoice = QStringLiteral("en-us");
// The choice of an entry the window cannot show as a desktop file; kept as it is unless another is chosen.
const QString CustomEntry = QStringLiteral("(custom)");

// The desktop file an entry's command runs, as the program would read that command; empty when the command is
// anything but this program running one desktop file the window can name.
QString desktopFileStarted(const QStringList& command, const FormSettings::StartAtLogin& login)
{
    if (command.isEmpty() || QFileInfo(command.first()).fileName() != QFileInfo(login.executable).fileName())
        return {};
    const QString run = runFileOf(command);
    if (run.isEmpty())
        return {};
    // A bare name is looked up in the program folder; a relative path would depend on the session's folder.
    if (desktopFileToRun(run) == run)
        return QDir(login.folder).filePath(run);
    return QDir::isAbsolutePath(run) ? QDir::cleanPath(run) : QString();
}

QSpinBox* spinBox(UserSettingsRange::Range range, int step, const QString& suffix, const QString& atZero,
                  const QString& accessibleName, const char* name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(range.min, range.max);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    if (!atZero.isEmpty())
        box->setSpecialValueText(atZero);
    box->setAccessibleName(accessibleName);
    return box;
}

// Its accessible name is its text as read, without the mnemonic's "&", which Qt's own name gives.
QCheckBox* checkBox(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The label of a form row, tied to its control so a screen reader and the mnemonic find it.
QLabel* rowLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    label->setWordWrap(true);
    return label;
}
} // namespace

FormSettings::FormSettings(const UserSettings& current, const QStringList& replaced, const QString& path,
                           const Services& services, QWidget* owner)
    : QDialog(owner), m_path(path), m_services(services)
{
    namespace R = UserSettingsRange;
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(tr("Switch and Display Settings"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Switch
    auto* switchGroup = new QGroupBox(tr("Switch"), this);
    switchGroup->setObjectName(QStringLiteral("GroupSwitch"));
    m_acceptance =
        //: Shown after the number in a box of milliseconds; the space before it is kept
        spinBox(R::AcceptanceMs, 50, tr(" ms"), tr("0 ms: counts at once"),
                tr("Acceptance time: a press counts once held this long, in milliseconds"), "SpinAcceptance",
                switchGroup);
    m_lockout = spinBox(R::LockoutMs, 100, tr(" ms"), tr("0 ms: no pause"),
                        tr("Lock-out: after a program starts, ignore the switch this long, in milliseconds"),
                        "SpinLockout", switchGroup);
    m_cycleLimit = spinBox(R::CycleLimit, 1, tr(" rounds"), tr("never"),
                           tr("Timed scanning pauses after this many rounds without a press"),
                           "SpinCycleLimit", switchGroup);
    m_try = new SwitchTryArea(
        services.clock, [this] { return chosen().input; }, services.joysticks, switchGroup);
    auto* switchForm = new QFormLayout;
    switchForm->addRow(rowLabel(tr("&Hold the switch at least"), m_acceptance), m_acceptance);
    switchForm->addRow(rowLabel(tr("After a program starts, &ignore the switch for"), m_lockout), m_lockout);
    switchForm->addRow(rowLabel(tr("Timed scanning &pauses after"), m_cycleLimit), m_cycleLimit);
    auto* switchLayout = new QVBoxLayout(switchGroup);
    switchLayout->addLayout(switchForm);
    switchLayout->addWidget(m_try);

    // Scanning
    auto* scanGroup = new QGroupBox(tr("Scanning"), this);
    scanGroup->setObjectName(QStringLiteral("GroupScanning"));
    m_rows = checkBox(tr("Scan by ro&ws, then tiles"), "CheckScanRows", scanGroup);
    m_firstPress =
        checkBox(tr("One-switch scanning w&aits for a first press"), "CheckFirstPressStarts", scanGroup);
    auto* scanLayout = new QVBoxLayout(scanGroup);
    scanLayout->addWidget(m_rows);
    scanLayout->addWidget(m_firstPress);
    // Run screen
    auto* runGroup = new QGroupBox(tr("Run screen"), this);
    runGroup->setObjectName(QStringLiteral("GroupRun"));
    m_lock = checkBox(tr("&Lock the run screen"), "CheckLocked", runGroup);
    auto* lockNote =
        new QLabel(tr("A locked run fills the screen, has no menu bar and cannot be closed. To leave "
                      "it, hold Esc for 3 seconds."),
                   runGroup);
    lockNote->setObjectName(QStringLiteral("LabelLockNote"));
    lockNote->setWordWrap(true);
    m_lock->setAccessibleDescription(lockNote->text());
    auto* runForm = new QFormLayout(runGroup);
    runForm->addRow(m_lock);
    runForm->addRow(lockNote);

    // Highlight and pictures
    auto* displayGroup = new QGroupBox(tr("Highlight and pictures"), this);
    displayGroup->setObjectName(QStringLiteral("GroupDisplay"));
    m_border =
        spinBox(R::HighlightBorderPx, 2, tr(" pixels"), tr("none", "highlight border of width 0"),
                tr("Width of a border in the highlight colour, in pixels"), "SpinBorder", displayGroup);
    m_dimOthers = checkBox(tr("&Darken the tiles that are not highlighted"), "CheckDimOthers", displayGroup);
    m_fillTiles = checkBox(tr("&Enlarge pictures to fill their tiles"), "CheckFillTiles", displayGroup);
    m_fullScreen =
        checkBox(tr("Run desktops &full screen (the menu bar stays)"), "CheckFullScreen", displayGroup);
    m_timingBar = checkBox(tr("Show the time ru&nning"), "CheckTimingBar", displayGroup);
    m_flash = checkBox(tr("F&lash the tile when its program starts"), "CheckSelectionFlash", displayGroup);
    auto* displayForm = new QFormLayout(displayGroup);
    displayForm->addRow(rowLabel(tr("Highlight &border"), m_border), m_border);
    displayForm->addRow(m_dimOthers);
    displayForm->addRow(m_fillTiles);
    displayForm->addRow(m_fullScreen);
    displayForm->addRow(m_timingBar);
    displayForm->addRow(m_flash);

    // Language: read once at start-up, since every window builds its texts as it opens.
    auto* languageGroup = new QGroupBox(tr("Language"), this);
    languageGroup->setObjectName(QStringLiteral("GroupLanguage"));
    m_language = new QComboBox(languageGroup);
    m_language->setObjectName(QStringLiteral("ComboLanguage"));
    m_language->setAccessibleName(tr("Language"));
    auto* languageNote = new QLabel(tr("A new language is used from the next start of Tilemate."), languageGroup);
    languageNote->setObjectName(QStringLiteral("LabelLanguageNote"));
    languageNote->setWordWrap(true);
    m_language->setAccessibleDescription(languageNote->text());
    auto* languageForm = new QFormLayout(languageGroup);
    languageForm->addRow(rowLabel(tr("&Language"), m_language), m_language);
    languageForm->addRow(languageNote);

    // Voice
    auto* voiceGroup = new QGroupBox(tr("Voice"), this);
    voiceGroup->setObjectName(QStringLiteral("GroupVoice"));
    m_voice = new QComboBox(voiceGroup);
    m_voice->setObjectName(QStringLiteral("ComboVoice"));
    m_voice->setAccessibleName(tr("Voice"));
    m_rate = spinBox(R::RateWpm, 10, tr(" words a minute"), QString(), tr("Speaking rate in words a minute"),
                     "SpinRate", voiceGroup);
    m_volume = spinBox(R::Volume, 10, tr(" %"), QString(), tr("Volume in percent"), "SpinVolume", voiceGroup);
    m_speakPrompts = checkBox(tr("Read prompts and messa&ges aloud"), "CheckSpeakPrompts", voiceGroup);
    m_test = new QPushButton(tr("&Test"), voiceGroup);
    m_test->setObjectName(QStringLiteral("CmdTestVoice"));
    m_test->setAccessibleName(tr("Test the voice"));
    m_test->setAutoDefault(false);
    auto* voiceForm = new QFormLayout(voiceGroup);
    voiceForm->addRow(rowLabel(tr("&Voice"), m_voice), m_voice);
    voiceForm->addRow(rowLabel(tr("Speaking &rate"), m_rate), m_rate);
    voiceForm->addRow(rowLabel(tr("V&olume"), m_volume), m_volume);
    voiceForm->addRow(m_speakPrompts);
    voiceForm->addRow(m_test);

    // Coming back from a program
    auto* returnGroup = new QGroupBox(tr("Coming back from a program"), this);
    returnGroup->setObjectName(QStringLiteral("GroupReturn"));
    m_returnHold = spinBox(R::ReturnHoldMs, 500, tr(" ms"), tr("off"),
                           tr("Come back from a program by holding the switch this long, in milliseconds"),
                           "SpinReturnHold", returnGroup);
    m_closeOnReturn = checkBox(tr("Close the program &when coming back"), "CheckCloseOnReturn", returnGroup);
    m_returnNote = new QLabel(services.returnUnavailable, returnGroup);
    m_returnNote->setObjectName(QStringLiteral("LabelReturnUnavailable"));
    m_returnNote->setWordWrap(true);
    auto* returnForm = new QFormLayout(returnGroup);
    returnForm->addRow(rowLabel(tr("&Come back by holding the switch for"), m_returnHold), m_returnHold);
    returnForm->addRow(m_closeOnReturn);
    returnForm->addRow(m_returnNote);
    const bool returnWorks = services.returnUnavailable.isEmpty();
    m_returnHold->setEnabled(returnWorks);
    m_closeOnReturn->setEnabled(returnWorks);
    m_returnNote->setVisible(!returnWorks);
    if (!returnWorks) {
        m_returnHold->setAccessibleDescription(services.returnUnavailable);
        m_closeOnReturn->setAccessibleDescription(services.returnUnavailable);
    }

    // Starting at login
    auto* loginGroup = new QGroupBox(tr("Starting"), this);
    loginGroup->setObjectName(QStringLiteral("GroupLogin"));
    m_login = new QComboBox(loginGroup);
    m_login->setObjectName(QStringLiteral("ComboLogin"));
    m_login->setAccessibleName(tr("Start this desktop file when I log in"));
    auto* loginForm = new QFormLayout(loginGroup);
    loginForm->addRow(rowLabel(tr("&Start this desktop file when I log in"), m_login), m_login);
    loginGroup->setVisible(!services.login.entryPath.isEmpty());


    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("LabelSettingsNotes"));
    m_notes->setWordWrap(true);
    m_notes->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    m_save->setObjectName(QStringLiteral("CmdSaveSettings"));
    m_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("CmdCancelSettings"));
    // Enter may be somebody's switch key being tried: it must not save.
    for (QPushButton* b : {m_save, m_cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setAccessibleName(b->text());
    }

    // Three columns, so the window fits a netbook's 1024 x 600 screen; where even that is too tall (large
    // fonts), the groups scroll and Save and Cancel stay in view below them.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("SettingsContent"));
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(switchGroup);
    left->addStretch(1);
    columns->addLayout(left, 1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(scanGroup);
    middle->addWidget(runGroup);
    middle->addWidget(displayGroup);
    middle->addStretch(1);
    columns->addLayout(middle, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(languageGroup);
    right->addWidget(voiceGroup);
    right->addWidget(returnGroup);
    right->addWidget(loginGroup);
    right->addStretch(1);
    columns->addLayout(right, 1);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("SettingsScroll"));
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the columns narrow instead
    m_scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls, and the area scrolls to show each

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_notes);
    layout->addWidget(buttons);

    m_acceptance->setValue(current.input.acceptanceMs);
    m_lockout->setValue(current.input.lockoutMs);
    m_cycleLimit->setValue(current.input.cycleLimit);
    m_rows->setChecked(current.input.scanPattern == ScanPattern::Rows);
    m_firstPress->setChecked(current.input.firstPressStarts);
    m_border->setValue(current.display.highlightBorderPx);
    m_dimOthers->setChecked(current.display.dimOthers);
    m_fillTiles->setChecked(current.display.fillTiles);
    m_fullScreen->setChecked(current.display.fullScreen);
    m_timingBar->setChecked(current.display.timingBar);
    m_flash->setChecked(current.display.selectionFlash);
    m_speakPrompts->setChecked(current.speakPrompts);
    m_lock->setChecked(current.run.locked);
    m_returnHold->setValue(current.run.returnHoldMs);
    m_closeOnReturn->setChecked(current.run.closeOnReturn);
    m_rate->setValue(current.speech.rateWpm);
    m_volume->setValue(current.speech.volume);
    fillLanguages(current.language);
    fillVoices(current.speech.voice);
    // The speech engine may still be starting; its voices join the list as soon as it has.
    m_services.speech.whenVoicesKnown([self = QPointer<FormSettings>(this)] {
        if (self && !self->m_voicesListed && !self->m_services.speech.voices().isEmpty()) {
            const QString shown = self->m_voice->currentData().toString();
            self->m_voice->clear();
            self->fillVoices(shown);
        }
    });
    fillLoginChoices();
    if (!replaced.isEmpty()) {
        //: %1 is the settings file's path, %2 the names of the settings, separated by commas
        const QString note = tr("Some values in %1 could not be used as they stood and are shown with their "
                                "nearest allowed value or their default: %2.")
                                 .arg(path, replaced.join(QStringLiteral(", ")));
        m_notes->setText(m_notes->text().isEmpty() ? note : m_notes->text() + u'\n' + note);
    }
    m_notes->setVisible(!m_notes->text().isEmpty());

    fitScreen();

    connect(m_test, &QPushButton::clicked, this, [this] {
        //: Spoken aloud by the voice being tried
        m_services.speech.speakWith(tr("this is a test"),
                                    spokenIn(chosen().speech, m_services.languageVoice));
    });
    connect(m_save, &QPushButton::clicked, this, &FormSettings::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_acceptance->setFocus();
}

// As large as the groups want, and no larger than the screen's free area less a title bar.
void FormSettings::fitScreen()
{
    QWidget* content = m_scroll->widget();
    const QSize whole = sizeHint() - m_scroll->sizeHint() + content->sizeHint() +
                        QSize(m_scroll->verticalScrollBar()->sizeHint().width(), 0);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize room = s ? s->availableGeometry().size() - QSize(16, 48) : whole;
    resize(whole.boundedTo(room));
}

void FormSettings::fillLanguages(const QString& current)
{
    m_language->addItem(tr("Follow the desktop"), QString());
    for (const Language::Offered& language : Language::offered())
        m_language->addItem(language.name, language.code);
    int index = m_language->findData(current, Qt::UserRole, Qt::MatchFixedString);
    if (index < 0) {
        // One without a translation, written into the file by hand: kept, and its voice speaks.
        m_language->addItem(current, current);
        index = m_language->count() - 1;
    }
    m_language->setCurrentIndex(index);
}

void FormSettings::fillVoices(const QString& current)
{
    const QList<VoiceInfo> voices = m_services.speech.voices();
    m_voicesListed = !voices.isEmpty();
    const auto named = [](const VoiceInfo& v) { return v.description + QStringLiteral(" (") + v.name + u')'; };
    // What "Follow the language" speaks with: the language's voice, or en-us in place of one not installed.
    QString languageVoice = m_services.languageVoice;
    for (const QString& name : {m_services.languageVoice, DefaultVoice}) {
        const auto found = std::find_if(voices.begin(), voices.end(),
                                        [&](const VoiceInfo& v) { return isInstalledVoice({v}, name); });
        if (found != voices.end()) {
            languageVoice = named(*found);
            break;
        }
    }
    m_voice->addItem(tr("Follow the language: %1").arg(languageVoice), QString());
    for (const VoiceInfo& v : voices)
        m_voice->addItem(named(v), v.name);
    QString shown = current;
    if (!voices.isEmpty() && !current.isEmpty() && !isInstalledVoice(voices, current)) {
        //: %1 is the voice the settings file names, %2 the voice spoken with in its place
        m_notes->setText(tr("The voice \"%1\" is not installed on this computer, so Tilemate speaks with %2. "
                            "Choose a voice and save to change it.")
                             .arg(current, DefaultVoice));
        shown = DefaultVoice;
    }
    int index = m_voice->findData(shown, Qt::UserRole, Qt::MatchFixedString);
    if (index < 0) {
        // A variant ("en-us+f3") or another name of an installed voice, or no voice list at all.
        m_voice->insertItem(1, shown, shown);
        index = 1;
    }
    m_voice->setCurrentIndex(index);
}

void FormSettings::fillLoginChoices()
{
    const StartAtLogin& login = m_services.login;
    m_login->addItem(tr("none", "no desktop file started at login"), QString());
    if (login.entryPath.isEmpty())
        return;
    for (const QString& name : DesktopFileFormat::desktopFilesIn(login.folder))
        m_login->addItem(QFileInfo(name).completeBaseName(), QDir(login.folder).filePath(name));
    const std::optional<QStringList> command = LoginStart::startedCommand(login.entryPath);
    if (!command)
        return;
    m_loginSaved = desktopFileStarted(*command, login);
    if (m_loginSaved.isEmpty()) {
        m_loginSaved = CustomEntry;
        //: The login choice when the autostart entry starts something else than a desktop file
        m_login->addItem(tr("(custom)"), CustomEntry);
        m_login->setCurrentIndex(m_login->count() - 1);
        return;
    }
    int index = m_login->findData(m_loginSaved);
    if (index < 0) {
        // Chosen elsewhere, or since removed: still shown, so saving other settings keeps it.
        //: A desktop file started at login that is no longer there; %1 is its path
        const QString shown =
            QFileInfo::exists(m_loginSaved) ? m_loginSaved : tr("%1 (missing)").arg(m_loginSaved);
        m_login->addItem(shown, m_loginSaved);
        index = m_login->count() - 1;
    }
    m_login->setCurrentIndex(index);
}

bool FormSettings::saveLoginChoice()
{
    const QString chosenFile = m_login->currentData().toString();
    if (m_services.login.entryPath.isEmpty() || chosenFile == m_loginSaved)
        return true;
    const QString problem =
        chosenFile.isEmpty()
            ? LoginStart::remove(m_services.login.entryPath)
            : LoginStart::write(m_services.login.entryPath, m_services.login.executable, chosenFile);
    if (!problem.isEmpty()) {
        //: %1 says why the login choice could not be saved
        m_services.messages.inform(tr("%1\nThe other settings have been saved.").arg(problem));
        return false;
    }
    m_loginSaved = chosenFile;
    return true;
}

UserSettings FormSettings::chosen() const
{
    UserSettings s;
    s.input = {m_acceptance->value(), m_lockout->value(), m_cycleLimit->value(),
               m_rows->isChecked() ? ScanPattern::Rows : ScanPattern::Tiles, m_firstPress->isChecked()};
    s.display = {m_border->value(),         m_dimOthers->isChecked(), m_fillTiles->isChecked(),
                 m_fullScreen->isChecked(), m_timingBar->isChecked(), m_flash->isChecked()};
    s.language = m_language->currentData().toString();
    s.speech = {m_voice->currentData().toString(), m_rate->value(), m_volume->value()};
    s.speakPrompts = m_speakPrompts->isChecked();
    s.run.locked = m_lock->isChecked();
    // A value typed between off and the shortest hold means the shortest.
    s.run.returnHoldMs = m_returnHold->value() == 0
                             ? 0
                             : std::max(m_returnHold->value(), UserSettingsRange::ShortestReturnHoldMs);
    s.run.closeOnReturn = m_closeOnReturn->isChecked();
    return s;
}

void FormSettings::save()
{
    // The settings file first: the entry is written only once they are saved, so a refused settings file
    // leaves nothing changed on disk.
    const UserSettings settings = chosen();
    const QString problem = writeUserSettings(m_path, settings);
    if (!problem.isEmpty()) {
        m_services.messages.inform(problem);
        return;
    }
    emit saved(settings);
    if (!saveLoginChoice())
        return;
    accept();
}
