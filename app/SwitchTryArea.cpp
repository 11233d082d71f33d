#include "app/SwitchTryArea.h"

#include "platform/Clock.h"
#include "platform/JoystickInput.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
constexpr int KeptResults = 8;

QString seconds(int ms)
{
    return QString::number(ms / 1000.0, 'f', 2) + QStringLiteral(" s");
}

bool leavesTheArea(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape;
}

// The key as a carer would name it, so a switch interface that sends an unexpected key is found out.
QString keyName(const QKeyEvent* event)
{
    const QString name = QKeySequence(event->key()).toString(QKeySequence::NativeText);
    if (!name.isEmpty() && event->key() != Qt::Key_unknown)
        return (event->modifiers().testFlag(Qt::KeypadModifier) ? QStringLiteral("Keypad ") : QString()) + name;
    return QStringLiteral("Key %1").arg(event->nativeScanCode());
}

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return QStringLiteral("Left click");
    case Qt::RightButton: return QStringLiteral("Right click");
    case Qt::MiddleButton: return QStringLiteral("Middle click");
    default: return QStringLiteral("Mouse button %1").arg(int(button));
    }
}
} // namespace

SwitchTryArea::SwitchTryArea(const Clock& clock, std::function<InputSettings()> settings,
                             JoystickInput* joysticks, QWidget* parent)
    : QFrame(parent), m_clock(clock), m_settings(std::move(settings)), m_joysticks(joysticks),
      m_state(new QLabel(this)), m_results(new QListWidget(this))
{
    setObjectName(QStringLiteral("SwitchTryArea"));
    setAccessibleName(QStringLiteral("Try your switch"));
    setAccessibleDescription(
        QStringLiteral("Press the switch or click here; each press is listed with how long it was held"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);

    auto* title = new QLabel(QStringLiteral("<b>Try your switch</b>"), this);
    auto* help = new QLabel(
        QStringLiteral("Click here, or move here with Tab and press the switch. Each press shows how long it "
                       "was held, the time since the press before, and whether the times set above would "
                       "take it. Tab leaves this area."),
        this);
    help->setWordWrap(true);
    m_state->setObjectName(QStringLiteral("SwitchTryState"));
    m_state->setText(QStringLiteral("Not listening: click here or Tab to here."));
    m_results->setObjectName(QStringLiteral("SwitchTryResults"));
    m_results->setAccessibleName(QStringLiteral("Presses tried"));
    // The list only shows; presses belong to the area around it.
    m_results->setFocusPolicy(Qt::NoFocus);
    m_results->setSelectionMode(QAbstractItemView::NoSelection);
    m_results->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Whole verdicts: a long one wraps onto a second line, and a few of them show at once.
    m_results->setWordWrap(true);
    m_results->setTextElideMode(Qt::ElideNone);
    m_results->setResizeMode(QListView::Adjust);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->setMinimumHeight(m_results->fontMetrics().lineSpacing() * 7 + 2 * m_results->frameWidth());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(help);
    layout->addWidget(m_state);
    layout->addWidget(m_results, 1);

    if (m_joysticks)
        m_joystickListener = m_joysticks->listen([this](const JoystickButton& b) { joystickButton(b); });
}

SwitchTryArea::~SwitchTryArea()
{
    if (m_joysticks)
        m_joysticks->stopListening(m_joystickListener);
}

void SwitchTryArea::joystickButton(const JoystickButton& button)
{
    // Listening is having the focus, for buttons as for keys.
    if (!hasFocus())
        return;
    if (!button.down) {
        released();
        return;
    }
    pressed(button.controller + QStringLiteral(", button ") + QString::number(button.button + 1) +
            (button.button == 0 ? QStringLiteral(" (the scan key)") : QStringLiteral(" (any other key)")));
}

QString SwitchTryArea::describe(const SwitchTrial::Press& press, const InputSettings& input)
{
    QString text = QStringLiteral("Held ") + seconds(press.heldMs);
    text += press.sinceLastMs < 0 ? QStringLiteral(", first press.")
                                  : QStringLiteral(", ") + seconds(press.sinceLastMs) +
                                        QStringLiteral(" after the press before.");
    text += press.longEnough ? QStringLiteral(" Acceptance time: taken.")
                             : QStringLiteral(" Acceptance time: ignored, shorter than ") +
                                   seconds(input.acceptanceMs) + QStringLiteral(".");
    text += press.afterLockout ? QStringLiteral(" Lock-out: taken.")
                               : QStringLiteral(" Lock-out: ignored, within ") + seconds(input.lockoutMs) +
                                     QStringLiteral(" of a program starting.");
    return text;
}

void SwitchTryArea::pressed(const QString& source)
{
    if (!m_trial.isDown())
        m_heldSource = source;
    m_trial.down(m_clock.now());
    m_state->setText(QStringLiteral("Switch down..."));
}

void SwitchTryArea::released()
{
    const InputSettings input = m_settings();
    const std::optional<SwitchTrial::Press> press = m_trial.up(m_clock.now(), input);
    if (!press)
        return;
    m_state->setText(QStringLiteral("Listening: press the switch."));
    m_results->insertItem(0, m_heldSource + QStringLiteral(": ") + describe(*press, input));
    while (m_results->count() > KeptResults)
        delete m_results->takeItem(m_results->count() - 1);
}

void SwitchTryArea::keyPressEvent(QKeyEvent* event)
{
    if (leavesTheArea(event)) {
        QFrame::keyPressEvent(event);
        return;
    }
    // A held key repeats; it is still one press.
    if (!event->isAutoRepeat())
        pressed(keyName(event));
    event->accept();
}

void SwitchTryArea::keyReleaseEvent(QKeyEvent* event)
{
    if (leavesTheArea(event)) {
        QFrame::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        released();
    event->accept();
}

void SwitchTryArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The click that moves here starts the listening; it is not a press being tried.
    if (m_clickedIn || !hasFocus()) {
        m_clickedIn = false;
        m_ignoredClick = true;
        setFocus(Qt::MouseFocusReason);
        return;
    }
    pressed(buttonName(event->button()));
}

void SwitchTryArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // X11 sends the second press of a quick double click as this event.
    pressed(buttonName(event->button()));
    event->accept();
}

void SwitchTryArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_ignoredClick && !m_trial.isDown()) {
        m_ignoredClick = false;
        return;
    }
    m_ignoredClick = false;
    released();
}

void SwitchTryArea::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // Qt gives the focus before it hands over the press that gave it.
    m_clickedIn = event->reason() == Qt::MouseFocusReason;
    m_state->setText(QStringLiteral("Listening: press the switch."));
}

void SwitchTryArea::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    m_clickedIn = false;
    m_trial.forgetHeld();
    m_state->setText(QStringLiteral("Not listening: click here or Tab to here."));
}
