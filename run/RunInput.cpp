#include "run/RunInput.h"

#include "document/AppState.h"
#include "platform/JoystickInput.h"
#include "platform/MessageBoxes.h"
#include "run/KeyMapping.h"
#include "run/ReturnWatch.h"
#include "run/RunController.h"
#include "run/RunScreen.h"
#include "run/RunTile.h"
#include "run/ScanEngine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace {
using VirtualKey::Alt;
using VirtualKey::Esc;

QTimer* escTimer(QWidget* parent)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QStringLiteral("LockEscTimer"));
    // A coarse timer may be late by a twentieth of its interval; a hold must count as it reaches its length.
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}
} // namespace

RunInput::RunInput(const Parts& parts, std::function<bool()> live, std::function<bool()> locked,
                   std::function<void()> leaveLocked)
    : m_parts(parts), m_live(std::move(live)), m_locked(std::move(locked)), m_escTimer(escTimer(parts.window)),
      m_escHold(m_escTimer, parts.clock, [leave = std::move(leaveLocked)](int) { leave(); })
{
    m_escHold.setLengthMs(EscHoldMs);
    qApp->installEventFilter(this);
}

RunInput::~RunInput()
{
    qApp->removeEventFilter(this);
}

void RunInput::escKey(const QKeyEvent& key)
{
    if (key.isAutoRepeat())
        return;
    if (key.type() == QEvent::KeyRelease) {
        m_releasedKey = Esc;
        m_releasedAt = key.timestamp();
        m_escHold.up(Esc);
    } else if (m_releasedKey == Esc && key.timestamp() != 0 && key.timestamp() == m_releasedAt) {
        m_escHold.stillDown(Esc);
    } else {
        m_escHold.down(Esc);
    }
    tellEscHold();
}

void RunInput::cancelEscHold()
{
    m_escHold.cancel();
    tellEscHold();
}

// A release that turns out to be a held key's repeat comes back at once, as a press with its timestamp: the
// band does not flicker, since both come in one go of the event loop.
void RunInput::tellEscHold()
{
    const bool holding = m_escHold.isHolding();
    if (holding == m_escShown)
        return;
    m_escShown = holding;
    if (m_escListener)
        m_escListener(holding);
}

bool RunInput::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_parts.window || !m_live())
        return false;
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<QMenuBar*>(w))
            return false;
    RunController& controller = m_parts.controller;

    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The switch held to come back from a program: its repeats and its release are no inputs.
        if (m_parts.returnWatch.takesKey(*key))
            return true;
        const int code =
            KeyMapping::virtualKeyCode(key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
        // In a locked run Alt opens nothing, and Esc only counts once held.
        if (m_locked() && (code == Esc || code == Alt)) {
            if (code == Esc)
                escKey(*key);
            return true;
        }
        // Esc, Alt and Ctrl pass on, so Alt still opens the menu bar.
        if (ScanEngine::isReservedKey(code))
            return false;
        // A held switch is one press: a user who cannot let go quickly must not launch again and again.
        // Its repeats come as releases and presses too, and must not end the hold of an acceptance time.
        if (key->isAutoRepeat())
            return true;
        if (type == QEvent::KeyRelease) {
            m_releasedKey = code;
            m_releasedAt = key->timestamp();
            switchInput(code, false);
            return true;
        }
        // Qt marks such a pair only when the press is already queued behind the release; on a busy machine it
        // often is not, so the shared timestamp decides. No one lets go and presses again within a millisecond.
        if (code == m_releasedKey && key->timestamp() != 0 && key->timestamp() == m_releasedAt) {
            controller.keyStillDown(code);
            return true;
        }
        switchInput(code, true);
        return true;
    }
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        controller.released();
        return true;
    }
    // A quick second click arrives as a double-click event instead of a press; it is a press all the same.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* tile = qobject_cast<RunTile*>(w)) {
            controller.tileClicked(tile->index());
            return true;
        }
        if (w == m_parts.screen.fileInfo())
            return true;
    }
    controller.clicked();
    return true;
}

void RunInput::switchInput(int virtualKey, bool down)
{
    if (down)
        m_parts.controller.keyPressed(virtualKey);
    else
        m_parts.controller.keyReleased(virtualKey);
}

void RunInput::joystickButton(const JoystickButton& button)
{
    // Like a key, a press belongs to the window in front: not to a program the run started, nor to the settings
    // window. A release always ends its press.
    QWidget* front = QApplication::activeWindow();
    if (m_parts.returnWatch.takesButton(button.button, button.down, front))
        return;
    if (button.down && front && m_parts.messages.takeSwitchPress())
        return;
    if (!m_live() || (button.down && front != m_parts.window))
        return;
    const AppState& state = m_parts.state;
    // The first button is the scan key; every other one is "any other key".
    const int code = button.button == 0 ? state.keyCodeTable.code(state.scanKeyIndex) : KeyMapping::UnmappedKey;
    switchInput(code, button.down);
}
