/*
 * Passes presses, releases and timer ticks to the scan engine with the clock's present time, and
 * hands the actions that come back to apply(), which drives the view, the timers, the sound and
 * the shell. isHeld() guards these inputs: while apply() is at work or a message box is up,
 * presses and scan or step ticks are dropped, and a release or a hold tick just forgets the press.
 * The timing bar is worked out afresh from the timers and the highlighted range after each round
 * of actions. Once the messages are gone, messagesClosed() has to be called to restart the running
 * intervals.
 */
#include "run/RunController.h"

#include "document/AppState.h"
#include "document/FileChecks.h"
#include "media/AuditoryCues.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "platform/SpeechSynth.h"
#include "run/IntervalTimer.h"
#include "run/RunLayout.h"
#include "run/RunPrompts.h"
#include "run/RunView.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <algorithm>

namespace {
// RunController is no QObject, so this supplies a tr() whose texts are looked up under the
// RunController context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RunController)
};
} // namespace

RunController::RunController(AppState& state, RunView& view, const RunServices& services,
                             IntervalTimer& scanTimer, IntervalTimer& stepTimer, IntervalTimer& holdTimer)
    : m_state(state), m_view(view), m_services(services), m_sound(services.sound, services.messages),
      m_scanTimer(scanTimer), m_stepTimer(stepTimer), m_holdTimer(holdTimer), m_engine(state),
      m_missing(services.messages)
{
    // Each tick begins the timer's next interval, whether or not the run can take it.
    m_scanTimer.setTickHandler([this] {
        m_scanRun.start = m_services.clock.now();
        if (!isHeld())
            apply(m_engine.scanTimerTick(m_services.clock.now()));
    });
    m_stepTimer.setTickHandler([this] {
        m_stepRun.start = m_services.clock.now();
        if (!isHeld())
            apply(m_engine.stepTimerTick(m_services.clock.now()));
    });
    m_holdTimer.setTickHandler([this] {
        if (isHeld())
            dropHeldPress();
        else
            apply(m_engine.holdTimerTick(m_services.clock.now()));
    });
}

RunController::~RunController()
{
    // The handlers capture this and the timers belong to the caller, so a tick after destruction
    // would otherwise reach a controller that is gone.
    m_scanTimer.setTickHandler({});
    m_stepTimer.setTickHandler({});
    m_holdTimer.setTickHandler({});
}

void RunController::start()
{
    m_missing.forget();
    m_holdTimer.stop();
    m_highlightFirst = m_highlightLast = m_pressedTile = -1;
    // The view and m_bar are cleared together: updateTimingBar() skips a bar equal to m_bar, so a
    // stale one here could keep the new run's bar from being drawn.
    if (m_bar.first >= 0)
        m_view.hideTimingBar();
    m_bar = {};
    // The layout gives every tile the plain look; dimming the others is up to the settings.
    const TileLook normal = normalLook();
    if (!(normal == TileLook{}))
        for (int i = 0; i <= m_state.lastEntryIndex; ++i)
            m_view.setTileLook(i, normal);
    apply(m_engine.start(m_services.clock.now()));
}

bool RunController::isHeld() const
{
    return m_busy || m_services.messages.isShowing();
}

void RunController::messagesClosed()
{
    // The times that ran while the message was up start over, so the run goes on where it stood.
    const Clock::TimePoint now = m_services.clock.now();
    // Only timers already running are restarted; starting a stopped one would set off a scan the
    // engine had ended. The bar's start moves along with each, to stay in step with its timer.
    if (m_scanTimer.isActive()) {
        m_scanTimer.start();
        m_scanRun.start = now;
    }
    if (m_stepTimer.isActive()) {
        m_stepTimer.start();
        m_stepRun.start = now;
    }
    m_bar = {}; // drawn again from its new start
    updateTimingBar();
}

void RunController::keyPressed(int virtualKey)
{
    // Reserved keys are turned away at the press alone; their releases still go on to the engine.
    if (ScanEngine::isReservedKey(virtualKey) || isHeld())
        return;
    apply(m_engine.keyDown(qint16(virtualKey), m_services.clock.now()));
}

void RunController::keyReleased(int virtualKey)
{
    // A release cannot just be ignored while held: the engine would go on taking the switch to be
    // down after the message has closed.
    if (isHeld())
        dropHeldPress();
    else
        apply(m_engine.keyUp(qint16(virtualKey), m_services.clock.now()));
}

void RunController::keyStillDown(int virtualKey)
{
    if (!isHeld())
        apply(m_engine.keyStillDown(qint16(virtualKey), m_services.clock.now()));
}

void RunController::clicked()
{
    if (isHeld())
        return;
    apply(m_engine.clickDown(m_services.clock.now()));
}

void RunController::tileClicked(int tile)
{
    if (isHeld())
        return;
    // Set before apply(), because the timing bar drawn at its end reads the pressed tile when
    // nothing is highlighted.
    m_pressedTile = tile;
    apply(m_engine.tileDown(tile, m_services.clock.now()));
}

void RunController::released()
{
    if (isHeld())
        dropHeldPress();
    else
        apply(m_engine.clickUp(m_services.clock.now()));
}

void RunController::dropHeldPress()
{
    // The hold timer has to stop along with the press; it repeats, and would otherwise tick again
    // for a press the engine no longer knows.
    m_engine.forgetPress();
    m_holdTimer.stop();
    updateTimingBar();
}

void RunController::launchCurrentEntry()
{
    // The current entry must be a valid index into the run's entries; it is not checked here.
    const DesktopEntry& entry = m_state.runEntries[m_state.currentEntry];
    if (!fileExists(entry.shortcutFile)) {
        //: %1 is the path of the file the entry starts.
        m_services.messages.inform(Texts::tr("Could't find file %1").arg(entry.shortcutFile));
        return;
    }
    // In direct selection the cue is given here, after the file check, so a missing file brings
    // the message and no cue.
    if (m_state.scanType == qint16(ScanType::DirectClick))
        announceCurrentEntry(m_state, m_sound, m_services.speech, m_services.folder, m_missing);
    const Shell::Result started = m_services.shell.open(entry.shortcutFile);
    if (!started.ok) {
        // The carer who reads the message needs the system's reason to mend the entry.
        QString message;
        if (started.error.isEmpty())
            //: %1 is the name of the entry.
            message = Texts::tr("The Tilemate was not able to run %1").arg(entry.programName);
        else
            //: %1 is the name of the entry, %2 why the system could not start it.
            message = Texts::tr("The Tilemate was not able to run %1\n(%2)").arg(entry.programName, started.error);
        m_services.messages.inform(message);
        return;
    }
    m_view.programStarted(started.pid);
}

void RunController::openLinkedDesktop()
{
    const QString path = m_state.runEntries[m_state.currentEntry].shortcutFile;
    if (!fileExists(path)) {
        //: %1 is the path of the file the entry starts.
        m_services.messages.inform(Texts::tr("Could't find file %1").arg(path));
        // The engine is told of the failure and its answer carried out at once. When apply()
        // called this method, the inner rollback puts m_busy back to true, so inputs stay held
        // until the outer one ends.
        apply(m_engine.linkNotOpened());
        return;
    }
    if (!m_view.openDesktop(path))
        apply(m_engine.linkNotOpened());
}

void RunController::highlightTile(int tile)
{
    Rgb back;
    if (highlightColor(m_state.scanColor, &back))
        m_view.setTileLook(tile, highlightedTileLook(back, m_display));
}

void RunController::redrawTiles()
{
    // With no highlight both ends are -1: every index is above -1, so all tiles get the normal
    // look, and the second loop runs from 0 to -1, which is not at all.
    for (int i = 0; i <= m_state.lastEntryIndex; ++i)
        if (i < m_highlightFirst || i > m_highlightLast)
            unhighlightTile(i);
    for (int i = std::max(m_highlightFirst, 0); i <= m_highlightLast; ++i)
        highlightTile(i);
    updateTimingBar();
}

void RunController::unhighlightTile(int tile)
{
    m_view.setTileLook(tile, normalLook());
}

void RunController::flashSelection()
{
    Rgb back;
    if (m_display.selectionFlash && highlightColor(m_state.scanColor, &back))
        m_view.flashTile(m_state.currentEntry, selectionFlashLook(highlightedTileLook(back, m_display)));
}

void RunController::updateTimingBar()
{
    // The wanted bar is built from scratch and the view is called only if it differs from the one
    // shown. A running hold goes before the scan timer, and that before the step timer.
    Bar bar;
    if (m_display.timingBar) {
        bar.first = m_highlightFirst;
        bar.last = m_highlightLast;
        if (m_holdTimer.isActive()) {
            bar.run = m_holdRun;
            if (bar.first < 0 && m_pressedTile >= 0) // direct selection: the tile under the finger
                bar.first = bar.last = m_pressedTile;
        } else if (m_scanTimer.isActive()) {
            bar.run = m_scanRun;
        } else if (m_stepTimer.isActive()) {
            bar.run = m_stepRun;
        }
        // Without a tile to stand on or a length to run there is no bar; the default value stands
        // for that, so two such states compare equal.
        if (bar.first < 0 || bar.run.ms <= 0)
            bar = {};
    }
    // The start time is part of the comparison, so a new interval on the same tile is drawn again
    // while an unchanged one runs on undisturbed.
    if (bar == m_bar)
        return;
    m_bar = bar;
    if (bar.first < 0)
        m_view.hideTimingBar();
    else
        m_view.showTimingBar(bar.first, bar.last, bar.run.start, bar.run.ms);
}

void RunController::showPauseBand(int why)
{
    const QString text = why == ScanAction::FirstPress ? RunPrompts::firstPress() : RunPrompts::paused();
    m_view.showPauseBand(text);
    speakPrompt(text);
}

void RunController::speakPrompt(const QString& text)
{
    if (!m_speakPrompts)
        return;
    // Whatever is still being spoken is cut off, so the prompt is heard at once.
    m_services.speech.stopSpeaking();
    m_services.speech.speak(text);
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
    // The highlight is on screen before its sound is asked for, and a linked desktop takes the screen only once
    // every action of this one has been carried out.
    const ScanAction* announce = nullptr;
    bool openLink = false;
    for (const ScanAction& a : actions) {
        switch (a.kind) {
        case Kind::UnhighlightTile:
            unhighlightTile(a.value);
            m_highlightFirst = m_highlightLast = -1;
            break;
        case Kind::HighlightTile:
            m_view.setCurrentTile(m_state.currentEntry);
            highlightTile(m_state.currentEntry);
            m_highlightFirst = m_highlightLast = m_state.currentEntry;
            break;
        case Kind::Announce:
        // Only the last announcement of a round is kept; the pointer stays good because the
        // actions outlive the loop.
        case Kind::AnnounceRow: announce = &a; break;
        case Kind::Launch:
            // The flash comes first, since launching may open a message box and wait there.
            flashSelection();
            launchCurrentEntry();
            break;
        case Kind::OpenDesktop: openLink = true; break;
        case Kind::UnhighlightRow:
            // A row's first tile is its number times TilesPerRow; the last is bounded by the last
            // entry, as the final row may be short.
            for (int i = a.value * TilesPerRow; i <= lastTileOfRow(a.value, m_state.lastEntryIndex); ++i)
                unhighlightTile(i);
            m_highlightFirst = m_highlightLast = -1;
            break;
        case Kind::HighlightRow:
            m_highlightFirst = a.value * TilesPerRow;
            m_highlightLast = lastTileOfRow(a.value, m_state.lastEntryIndex);
            m_view.setCurrentTile(m_highlightFirst); // a screen reader reads the row from its first tile
            for (int i = m_highlightFirst; i <= m_highlightLast; ++i)
                highlightTile(i);
            break;
        case Kind::ShowContinuePanel:
            m_view.showContinuePanel();
            speakPrompt(RunPrompts::continuePanel());
            break;
        case Kind::HideContinuePanel: m_view.hideContinuePanel(); break;
        case Kind::ShowPauseBand: showPauseBand(a.value); break;
        case Kind::HidePauseBand: m_view.hidePauseBand(); break;
        case Kind::StartScanTimer:
            // A value of 0 or less restarts the timer with the interval it already has, and the
            // bar keeps the matching length.
            if (a.value > 0) {
                m_scanTimer.setIntervalMs(a.value);
                m_scanRun.ms = a.value;
            }
            m_scanTimer.start();
            m_scanRun.start = m_services.clock.now();
            break;
        case Kind::StopScanTimer: m_scanTimer.stop(); break;
        case Kind::StartStepTimer:
            if (a.value > 0) {
                m_stepTimer.setIntervalMs(a.value);
                m_stepRun.ms = a.value;
            }
            m_stepTimer.start();
            m_stepRun.start = m_services.clock.now();
            break;
        case Kind::StopStepTimer: m_stepTimer.stop(); break;
        case Kind::StartHoldTimer: {
            m_holdTimer.setIntervalMs(a.value);
            m_holdTimer.start();
            // A hold that goes on after a repeat is timed from when the switch went down.
            const int acceptance = std::max(m_engine.inputSettings().acceptanceMs, a.value);
            // With an acceptance time of 1000 ms and 400 ms left, the bar starts 600 ms in the
            // past and runs 1000 ms, so it shows up more than half done. For a fresh press both
            // are 1000 and it starts now. The maximum above keeps the difference from going
            // negative.
            m_holdRun = {m_services.clock.now() - std::chrono::milliseconds(acceptance - a.value), acceptance};
            break;
        }
        case Kind::StopHoldTimer: m_holdTimer.stop(); break;
        }
    }
    // Done once after the loop, so stopping and restarting a timer within one round does not make
    // the bar flicker.
    updateTimingBar();
    if (announce) {
        m_view.paintNow();
        if (announce->kind == Kind::Announce)
            announceCurrentEntry(m_state, m_sound, m_services.speech, m_services.folder, m_missing);
        else
            announceRow(m_state, announce->value * TilesPerRow,
                        lastTileOfRow(announce->value, m_state.lastEntryIndex), m_sound, m_services.speech,
                        m_services.folder, m_missing);
    }
    // Nothing of this round is used after this call, which may run a nested apply() or hand over
    // to another desktop.
    if (openLink)
        openLinkedDesktop();
}
