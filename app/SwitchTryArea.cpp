#include "app/SwitchTryArea.h"

#include "platform/Clock.h"
#include "platform/JoystickInput.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
constexpr int KeptResults = 8;

// In the user's own decimals, without a thousands separator, as the times have always been shown.
QString seconds(int ms)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    //: A time in seconds; %1 is the number, with two decimals
    return SwitchTryArea::tr("%1 s").arg(locale.toString(ms / 1000.0, 'f', 2));
}

bool leavesTheArea(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape;
}

// The key as a carer would name it, so a switch interface that sends an unexpected key is found out.
QString keyName(const QKeyEvent* event)
{
    const QString name = QKeySequence(event->key()).toString(QKeySequence::NativeText);
    if (!name.isEmpty() && event->key() != Qt::Key_unknown) {
        //: A key of the numeric keypad; %1 is the key's name
        return event->modifiers().testFlag(Qt::KeypadModifier) ? SwitchTryArea::tr("Keypad %1").arg(name)
                                                               : name;
    }
    //: A key without a name; %1 is the number the keyboard sends for it
    return SwitchTryArea::tr("Key %1").arg(event->nativeScanCode());
}

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return SwitchTryArea::tr("Left click");
    case Qt::RightButton: return SwitchTryArea::tr("Right click");
    case Qt::MiddleButton: return SwitchTryArea::tr("Middle click");
    //: %1 is the mouse button's number
    default: return SwitchTryArea::tr("Mouse button %1").arg(int(button));
    }
}

QString listening()
{
    return SwitchTryArea::tr("Listening: press the switch.");
}

QString notListening()
{
    return SwitchTryArea::tr("Not listening: click here or Tab to here.");
}
} // namespace

SwitchTryArea::SwitchTryArea(const Clock& clock, std::function<InputSettings()> settings,
                             JoystickInput* joysticks, QWidget* parent)
    : QFrame(parent), m_clock(clock), m_settings(std::move(settings)), m_joysticks(joysticks),
      m_state(new QLabel(this)), m_results(new QListWidget(this))
{
    setObjectName(QStringLiteral("SwitchTryArea"));
    setAccessibleName(tr("Try your switch"));
    setAccessibleDescription(
        tr("Press the switch or click here; each press is listed with how long it was held"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);

    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(accessibleName().toHtmlEscaped()), this);
    auto* help =
        new QLabel(tr("Click here, or move here with Tab and press the switch. Each press shows how long "
                      "it was held, the time since the press before, and whether the times set above "
                      "would take it. Tab leaves this area."),
                   this);
    help->setWordWrap(true);
    m_state->setObjectName(QStringLiteral("SwitchTryState"));
    m_state->setText(notListening());
    m_results->setObjectName(QStringLiteral("SwitchTryResults"));
    m_results->setAccessibleName(tr("Presses tried"));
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
    const QString number = QString::number(button.button + 1);
    //: A controller's button: %1 is the controller's name, %2 the button's number
    const QString scanKey = tr("%1, button %2 (the scan key)");
    //: A controller's button: %1 is the controller's name, %2 the button's number
    const QString otherKey = tr("%1, button %2 (any other key)");
    pressed((button.button == 0 ? scanKey : otherKey).arg(button.controller, number));
}

QString SwitchTryArea::describe(const SwitchTrial::Press& press, const InputSettings& input)
{
    QString text;
    if (press.sinceLastMs < 0) {
        //: %1 is how long the switch was held
        text = tr("Held %1, first press.").arg(seconds(press.heldMs));
    } else {
        //: %1 is how long the switch was held, %2 the time since the press before
        text =
            tr("Held %1, %2 after the press before.").arg(seconds(press.heldMs), seconds(press.sinceLastMs));
    }
    text += u' ';
    if (press.longEnough) {
        text += tr("Acceptance time: taken.");
    } else {
        //: %1 is the acceptance time set
        text += tr("Acceptance time: ignored, shorter than %1.").arg(seconds(input.acceptanceMs));
    }
    text += u' ';
    if (press.afterLockout) {
        text += tr("Lock-out: taken.");
    } else {
        //: %1 is the lock-out time set
        text += tr("Lock-out: ignored, within %1 of a program starting.").arg(seconds(input.lockoutMs));
    }
    return text;
}

void SwitchTryArea::pressed(const QString& source)
{
    if (!m_trial.isDown())
        m_heldSource = source;
    m_trial.down(m_clock.now());
    m_state->setText(tr("Switch down..."));
}

void SwitchTryArea::released()
{
    const InputSettings input = m_settings();
    const std::optional<SwitchTrial::Press> press = m_trial.up(m_clock.now(), input);
    if (!press)
        return;
    m_state->setText(listening());
    //: One press tried: %1 is the key or button pressed, %2 what became of the press
    m_results->insertItem(0, tr("%1: %2").arg(m_heldSource, describe(*press, input)));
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
    m_state->setText(listening());
}

void SwitchTryArea::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    m_clickedIn = false;
    m_trial.forgetHeld();
    m_state->setText(notListening());
}
