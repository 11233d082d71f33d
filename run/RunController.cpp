#include "run/RunController.h"

#include "document/AppState.h"
#include "document/FileChecks.h"
#include "media/AuditoryCues.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "run/IntervalTimer.h"
#include "run/RunView.h"

#include <QScopedValueRollback>

RunController::RunController(AppState& state, RunView& view, const RunServices& services,
                             IntervalTimer& scanTimer, IntervalTimer& stepTimer, IntervalTimer& holdTimer)
    : m_state(state), m_view(view), m_services(services), m_sound(services.sound, services.messages),
      m_scanTimer(scanTimer), m_stepTimer(stepTimer), m_holdTimer(holdTimer), m_engine(state),
      m_missing(services.messages)
{
    m_scanTimer.setTickHandler([this] {
        if (!m_busy)
            apply(m_engine.scanTimerTick(m_services.clock.now()));
    });
    m_stepTimer.setTickHandler([this] {
        if (!m_busy)
            apply(m_engine.stepTimerTick(m_services.clock.now()));
    });
    m_holdTimer.setTickHandler([this] {
        if (m_busy)
            dropHeldPress();
        else
            apply(m_engine.holdTimerTick(m_services.clock.now()));
    });
}

RunController::~RunController()
{
    m_scanTimer.setTickHandler({});
    m_stepTimer.setTickHandler({});
    m_holdTimer.setTickHandler({});
}

void RunController::start()
{
    m_missing.forget();
    m_holdTimer.stop();
    // The layout gives every tile the plain look; dimming the others is up to the settings.
    const TileLook normal = normalLook();
    if (!(normal == TileLook{}))
        for (int i = 0; i <= m_state.lastEntryIndex; ++i)
            m_view.setTileLook(i, normal);
    apply(m_engine.start(m_services.clock.now()));
}

void RunController::keyPressed(int virtualKey)
{
    if (ScanEngine::isReservedKey(virtualKey) || m_busy)
        return;
    apply(m_engine.keyDown(qint16(virtualKey), m_services.clock.now()));
}

void RunController::keyReleased(int virtualKey)
{
    if (m_busy)
        dropHeldPress();
    else
        apply(m_engine.keyUp(qint16(virtualKey), m_services.clock.now()));
}

void RunController::keyStillDown(int virtualKey)
{
    if (!m_busy)
        apply(m_engine.keyStillDown(qint16(virtualKey), m_services.clock.now()));
}

void RunController::clicked()
{
    if (m_busy)
        return;
    apply(m_engine.clickDown(m_services.clock.now()));
}

void RunController::tileClicked(int tile)
{
    if (m_busy)
        return;
    apply(m_engine.tileDown(tile, m_services.clock.now()));
}

void RunController::released()
{
    if (m_busy)
        dropHeldPress();
    else
        apply(m_engine.clickUp(m_services.clock.now()));
}

void RunController::dropHeldPress()
{
    m_engine.forgetPress();
    m_holdTimer.stop();
}

void RunController::launchCurrentEntry()
{
    const DesktopEntry& entry = m_state.runEntries[m_state.currentEntry];
    if (!fileExists(entry.shortcutFile)) {
        m_services.messages.inform(QStringLiteral("Could't find file ") + entry.shortcutFile);
        return;
    }
    if (m_state.scanType == qint16(ScanType::DirectClick))
        announceCurrentEntry(m_state, m_sound, m_services.speech, m_services.folder, m_missing);
    if (!m_services.shell.open(entry.shortcutFile, QString()).ok)
        m_services.messages.inform(QStringLiteral("The Tilemate was not able to run ") + entry.programName);
}

void RunController::openLinkedDesktop()
{
    const QString path = m_state.runEntries[m_state.currentEntry].shortcutFile;
    if (!fileExists(path)) {
        m_services.messages.inform(QStringLiteral("Could't find file ") + path);
        apply(m_engine.linkNotOpened());
        return;
    }
    if (!m_view.openDesktop(path))
        apply(m_engine.linkNotOpened());
}

void RunController::highlightCurrentTile()
{
    m_view.setCurrentTile(m_state.currentEntry);
    Rgb back;
    if (highlightColor(m_state.scanColor, &back))
        m_view.setTileLook(m_state.currentEntry, highlightedTileLook(back, m_display));
}

void RunController::redrawTiles()
{
    for (int i = 0; i <= m_state.lastEntryIndex; ++i)
        if (i != m_state.currentEntry || m_state.scanType == qint16(ScanType::DirectClick))
            unhighlightTile(i);
    if (m_state.scanType != qint16(ScanType::DirectClick))
        highlightCurrentTile();
}

void RunController::unhighlightTile(int tile)
{
    m_view.setTileLook(tile, normalLook());
}

TileLook RunController::normalLook() const
{
    return normalTileLook(m_display, m_state.scanType != qint16(ScanType::DirectClick));
}

void RunController::apply(const ScanActions& actions)
{
    using Kind = ScanAction::Kind;
    // A message box keeps the event loop running; what arrives meanwhile must not scan or launch behind it.
    const QScopedValueRollback busy(m_busy, true);
    for (const ScanAction& a : actions) {
        switch (a.kind) {
        case Kind::UnhighlightTile: unhighlightTile(a.value); break;
        case Kind::HighlightTile: highlightCurrentTile(); break;
        case Kind::Announce:
            announceCurrentEntry(m_state, m_sound, m_services.speech, m_services.folder, m_missing);
            break;
        case Kind::Launch: launchCurrentEntry(); break;
        case Kind::OpenDesktop: openLinkedDesktop(); break;
        case Kind::ShowContinuePanel: m_view.showContinuePanel(); break;
        case Kind::HideContinuePanel: m_view.hideContinuePanel(); break;
        case Kind::StartScanTimer:
            if (a.value > 0)
                m_scanTimer.setIntervalMs(a.value);
            m_scanTimer.start();
            break;
        case Kind::StopScanTimer: m_scanTimer.stop(); break;
        case Kind::StartStepTimer:
            if (a.value > 0)
                m_stepTimer.setIntervalMs(a.value);
            m_stepTimer.start();
            break;
        case Kind::StopStepTimer: m_stepTimer.stop(); break;
        case Kind::StartHoldTimer:
            m_holdTimer.setIntervalMs(a.value);
            m_holdTimer.start();
            break;
        case Kind::StopHoldTimer: m_holdTimer.stop(); break;
        }
    }
}
