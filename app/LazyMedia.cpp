#include "app/LazyMedia.h"

#include <QDebug>

LazyMedia::LazyMedia(QStringList modules) : m_modules(std::move(modules)) {}

// The backends go first; the module stays loaded, as threads of its libraries may still be winding down.
LazyMedia::~LazyMedia() = default;

void LazyMedia::setUpNow()
{
    if (MediaBackends* b = backends())
        b->setUpNow();
}

MediaBackends* LazyMedia::backends()
{
    if (m_tried)
        return m_backends.get();
    m_tried = true;
    QStringList reasons;
    for (const QString& module : std::as_const(m_modules)) {
        m_library.setFileName(module);
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        const auto entry = reinterpret_cast<MediaBackendsEntry>(m_library.resolve(TILEMATE_MEDIA_ENTRY));
        if (entry) {
            m_backends.reset(entry());
            m_speech.loaded(*m_backends);
            m_joysticks.loaded(*m_backends);
            return m_backends.get();
        }
        reasons << m_library.errorString();
    }
    m_problem = reasons.join(QLatin1String("; "));
    qWarning().noquote() << "Tilemate cannot play sounds, speak or read controllers:" << m_problem;
    return nullptr;
}

void LazyMedia::Sound::playWave(const QString& path, bool loop)
{
    if (MediaBackends* b = m_media.backends())
        b->sound().playWave(path, loop);
}

void LazyMedia::Sound::queueWave(const QString& path)
{
    if (MediaBackends* b = m_media.backends())
        b->sound().queueWave(path);
}

void LazyMedia::Sound::stop()
{
    if (MediaBackends* b = m_media.loaded())
        b->sound().stop();
}

void LazyMedia::Speech::speak(const QString& text)
{
    if (MediaBackends* b = m_media.backends())
        b->speech().speak(text);
}

void LazyMedia::Speech::speakAfter(const QString& text)
{
    if (MediaBackends* b = m_media.backends())
        b->speech().speakAfter(text);
}

void LazyMedia::Speech::stopSpeaking()
{
    if (MediaBackends* b = m_media.loaded())
        b->speech().stopSpeaking();
}

void LazyMedia::Speech::setVoice(const VoiceChoice& choice)
{
    if (MediaBackends* b = m_media.loaded())
        b->speech().setVoice(choice);
    else
        m_voice = choice;
}

void LazyMedia::Speech::loaded(MediaBackends& backends)
{
    if (m_voice)
        backends.speech().setVoice(*std::exchange(m_voice, std::nullopt));
}

void LazyMedia::Speech::speakWith(const QString& text, const VoiceChoice& choice)
{
    if (MediaBackends* b = m_media.backends())
        b->speech().speakWith(text, choice);
}

QList<VoiceInfo> LazyMedia::Speech::voices() const
{
    MediaBackends* b = m_media.backends();
    return b ? b->speech().voices() : QList<VoiceInfo>{};
}

int LazyMedia::Joysticks::listen(Listener listener)
{
    const int handle = m_nextHandle++;
    m_listeners.emplace(handle, std::move(listener));
    follow();
    return handle;
}

void LazyMedia::Joysticks::stopListening(int handle)
{
    m_listeners.erase(handle);
    follow();
}

void LazyMedia::Joysticks::loaded(MediaBackends&)
{
    follow();
}

void LazyMedia::Joysticks::follow()
{
    MediaBackends* b = m_media.loaded();
    if (!b)
        return;
    if (!m_listeners.empty() && m_backendHandle == 0) {
        m_backendHandle = b->joysticks().listen([this](const JoystickButton& button) {
            // A listener may stop listening, or start another, as it handles the button.
            const auto listeners = m_listeners;
            for (const auto& [handle, listener] : listeners)
                if (m_listeners.count(handle))
                    listener(button);
        });
    } else if (m_listeners.empty() && m_backendHandle != 0) {
        b->joysticks().stopListening(std::exchange(m_backendHandle, 0));
    }
}
