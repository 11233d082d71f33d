#include "platform/SdlJoystickInput.h"

#include <QCoreApplication>

#include <SDL.h>

#include <vector>

SdlJoystickInput::SdlJoystickInput(SetUp setUp) : m_setUp(setUp == SetUp::Now)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SdlJoystickInput::poll);
    // Made wherever the module is loaded, it lives on the window's thread, where its listeners are.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        moveToThread(app->thread());
        m_timer.moveToThread(app->thread());
    }
}

SdlJoystickInput::~SdlJoystickInput()
{
    stop();
}

int SdlJoystickInput::listen(Listener listener)
{
    const int handle = m_listeners.add(std::move(listener));
    if (m_setUp && !m_started)
        m_started = start();
    return handle;
}

void SdlJoystickInput::setUpNow()
{
    m_setUp = true;
    if (!m_listeners.empty() && !m_started)
        m_started = start();
}

void SdlJoystickInput::stopListening(int handle)
{
    m_listeners.remove(handle);
    if (m_listeners.empty())
        stop();
}

bool SdlJoystickInput::start()
{
    // As for sound: SDL must leave SIGINT and SIGTERM to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // There is no SDL window whose focus could hold the buttons back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A machine without controller support is a machine without controllers.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return false;
    SDL_JoystickEventState(SDL_ENABLE);
    // Controllers already plugged in come as "added" events like those plugged in later.
    retime();
    m_timer.start();
    return true;
}

void SdlJoystickInput::stop()
{
    if (!m_started)
        return;
    m_timer.stop();
    for (auto& [instance, open] : m_open)
        SDL_JoystickClose(open.joystick);
    m_open.clear();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    m_started = false;
}

void SdlJoystickInput::retime()
{
    m_timer.setInterval(m_open.empty() ? IdleIntervalMs : ActiveIntervalMs);
}

void SdlJoystickInput::poll()
{
    if (!m_started)
        return;
    SDL_PumpEvents();
    SDL_Event event;
    // Only controller events are taken; sound devices' events stay for whoever asks for them.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED) > 0) {
        switch (event.type) {
        case SDL_JOYDEVICEADDED: opened(event.jdevice.which); break;
        case SDL_JOYDEVICEREMOVED: closed(event.jdevice.which); break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            const auto it = m_open.find(event.jbutton.which);
            if (it == m_open.end())
                break;
            const bool down = event.type == SDL_JOYBUTTONDOWN;
            // A button reported down twice is still one press.
            if (down ? !it->second.held.insert(event.jbutton.button).second
                     : it->second.held.erase(event.jbutton.button) == 0)
                break;
            deliver({event.jbutton.button, down, it->second.name});
            break;
        }
        default: break; // axes, hats, balls, batteries
        }
        if (!m_started)
            return;
    }
}

void SdlJoystickInput::opened(int deviceIndex)
{
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick)
        return;
    const int instance = SDL_JoystickInstanceID(joystick);
    if (m_open.count(instance)) {
        SDL_JoystickClose(joystick); // already open: SDL counts the second opening
        return;
    }
    const char* name = SDL_JoystickName(joystick);
    //: The name of a game controller that gives none of its own.
    m_open.emplace(instance, Open{joystick, name ? QString::fromUtf8(name) : tr("Controller"), {}});
    retime();
}

void SdlJoystickInput::closed(int instance)
{
    const auto it = m_open.find(instance);
    if (it == m_open.end())
        return;
    const Open gone = it->second;
    m_open.erase(it);
    SDL_JoystickClose(gone.joystick);
    retime();
    // A switch that is no longer there is no longer held.
    for (const int button : gone.held)
        deliver({button, false, gone.name});
}

void SdlJoystickInput::deliver(const JoystickButton& button)
{
    m_listeners.deliver(button);
}
