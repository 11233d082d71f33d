#include "run/ReturnWatch.h"

#include "document/AppState.h"
#include "host/Services.h"
#include "platform/SwitchWatch.h"
#include "platform/WindowControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {
QTimer* holdTimer(QWidget* parent)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QStringLiteral("ReturnHoldTimer"));
    // A coarse timer may be late by a twentieth of its interval; a hold must count as it reaches its length.
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

// Observed keys and buttons, and controller buttons, each in a range of their own.
constexpr int ObservedButtonIds = 1000;
constexpr int ControllerButtonIds = 2000;
} // namespace

ReturnWatch::ReturnWatch(QWidget* window, const Services& services, const AppState& state, std::function<bool()> live)
    : m_window(window), m_services(services), m_state(state), m_live(std::move(live)), m_timer(holdTimer(window)),
      m_return(m_timer, *services.clock, services.windows)
{
}

ReturnWatch::~ReturnWatch()
{
    if (SwitchWatch* watch = m_services.switchWatch)
        watch->stop();
}

void ReturnWatch::setHoldMs(int ms)
{
    m_holdMs = ms;
    m_return.setHoldMs(ms);
}

void ReturnWatch::update()
{
    SwitchWatch* watch = m_services.switchWatch;
    const WindowControl* windows = m_services.windows;
    if (!watch)
        return;
    const bool wanted = m_live() && m_holdMs > 0 && windows && watch->unavailableReason().isEmpty() &&
                        windows->unavailableReason().isEmpty();
    if (wanted == watch->isWatching())
        return;
    m_return.cancel();
    if (!wanted) {
        watch->stop();
        return;
    }
    m_return.setWindow(m_window->winId());
    watch->start([this](const ObservedPress& press) { observed(press); });
}

void ReturnWatch::observed(const ObservedPress& press)
{
    const int id = press.kind == ObservedPress::Kind::Key ? press.code : ObservedButtonIds + press.code;
    if (!press.down) {
        // The run's own window may get this key's release (and repeats) too, once it is in front again.
        if (press.kind == ObservedPress::Kind::Key && m_return.isSpent(id)) {
            m_spentKey = id;
            m_spentKeyUpAt = 0;
        }
        m_observedUp = id;
        m_observedUpAt = press.time;
        m_return.released(id);
        return;
    }
    if (id == m_observedUp && press.time != 0 && press.time == m_observedUpAt) {
        m_return.stillDown(id);
        return;
    }
    // Only while another program is in front, and only a switch of this run: any key but Esc, Alt and Ctrl, and
    // the left button (a touch); in direct selection, the button alone.
    if (ownWindowInFront() || !m_live() || press.reserved)
        return;
    const bool direct = m_state.scanType == qint16(ScanType::DirectClick);
    const bool isSwitch = press.kind == ObservedPress::Kind::Button ? press.code == 1 : !direct;
    if (isSwitch)
        m_return.pressed(id);
}

bool ReturnWatch::ownWindowInFront() const
{
    // Qt learns of a lost focus a moment late; the window manager says at once which window it made active.
    if (!QApplication::activeWindow())
        return false;
    const quint64 active = m_services.windows->activeWindow();
    if (active == 0)
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [active](const QWidget* w) { return w->internalWinId() == WId(active); });
}

bool ReturnWatch::takesKey(const QKeyEvent& key)
{
    const int native = int(key.nativeScanCode());
    if (native == 0 || (!m_return.isSpent(native) && native != m_spentKey))
        return false;
    if (key.type() == QEvent::KeyRelease) {
        m_spentKey = native;
        m_spentKeyUpAt = key.timestamp();
        m_return.released(native);
        return true;
    }
    const bool repeat = key.isAutoRepeat() || m_return.isSpent(native) ||
                        (key.timestamp() != 0 && key.timestamp() == m_spentKeyUpAt);
    if (repeat)
        return true;
    m_spentKey = 0; // pressed anew
    return false;
}

bool ReturnWatch::takesButton(int button, bool down, QWidget* front)
{
    // Held while another program is in front, a button brings the run back; that press, its hold and its
    // release are no inputs of the run.
    const int id = ControllerButtonIds + button;
    if (!down) {
        const bool spent = m_return.isSpent(id);
        m_return.released(id);
        return spent;
    }
    if (!front && m_live() && m_state.scanType != qint16(ScanType::DirectClick)) {
        m_return.pressed(id);
        return true;
    }
    return false;
}
