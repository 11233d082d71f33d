/*
 * A worker thread loads the module and prepares its backends, while requests, listeners and state
 * stay on the object's own thread, whose event loop must run for loading to finish. The worker
 * reports through queued calls: failed() alone, or ready() and then voicesKnown(). Sound and
 * Speech send most requests through whenReady(), which runs, stores or drops them by state;
 * Joysticks attaches to the backend through follow().
 */
#include "app/LazyMedia.h"

#include <QDebug>

LazyMedia::LazyMedia(QStringList modules) : m_modules(std::move(modules)) {}

// The backends go first; the module stays loaded, as threads of its libraries may still be winding down. A load
// or a device still opening is waited for: neither can be cut short, and both take milliseconds.
LazyMedia::~LazyMedia()
{
    if (m_worker.joinable())
        m_worker.join();
    // Made, but never handed over before the program ended.
    delete m_made;
}

void LazyMedia::startLoading()
{
    // A failed load is not tried again, as the state never returns to Idle.
    if (m_state != State::Idle)
        return;
    m_state = State::Loading;
    // Everything but the first use of the backends happens here, off the window's thread.
    m_worker = std::thread([this] {
        MediaBackendsEntry entry = nullptr;
        QStringList reasons;
        for (const QString& module : std::as_const(m_modules)) {
            m_library.setFileName(module);
            m_library.setLoadHints(QLibrary::PreventUnloadHint);
            entry = reinterpret_cast<MediaBackendsEntry>(m_library.resolve(TILEMATE_MEDIA_ENTRY));
            if (entry)
                break;
            reasons << m_library.errorString();
        }
        if (!entry) {
            const QString problem = reasons.join(QLatin1String("; "));
            QMetaObject::invokeMethod(this, [this, problem] { failed(problem); }, Qt::QueuedConnection);
            return;
        }
        MediaBackends* backends = entry();
        // Stored before ready() is posted, so the destructor can delete the backends if that call
        // never runs.
        m_made = backends;
        backends->prepareSound();
        // Posted before speech is prepared, so waiting sounds are not held up by it.
        QMetaObject::invokeMethod(this, [this, backends] { ready(backends); }, Qt::QueuedConnection);
        backends->prepareSpeech();
        QMetaObject::invokeMethod(this, [this] { voicesKnown(); }, Qt::QueuedConnection);
    });
}

void LazyMedia::failed(const QString& problem)
{
    // Posting this call was the worker's last act, so the join is brief.
    m_worker.join();
    m_problem = problem;
    qWarning().noquote() << "Tilemate cannot play sounds, speak or read controllers:" << m_problem;
    m_state = State::Failed;
    // Having no voices is a final answer too: waiting callers are told now, later ones at once.
    m_voicesReady = true;
    m_waiting.clear();
    for (const auto& known : std::exchange(m_voicesKnown, {}))
        known();
    emit settled();
}

void LazyMedia::ready(MediaBackends* backends)
{
    // Ownership passes to m_backends; left set, m_made would be deleted twice. The worker is not
    // joined here, as it may still be preparing speech.
    m_made = nullptr;
    m_backends.reset(backends);
    // Set before follow(), which gets no backends until the state is Ready.
    m_state = State::Ready;
    // The voice chosen earlier goes in before the waiting jobs run, so they speak with it.
    m_speech.loaded(*m_backends);
    if (m_watchControllers)
        m_backends->watchControllers();
    m_joysticks.follow();
    for (const Job& job : std::exchange(m_waiting, {}))
        job(*m_backends);
    emit settled();
}

void LazyMedia::voicesKnown()
{
    m_worker.join();
    m_voicesReady = true;
    for (const auto& known : std::exchange(m_voicesKnown, {}))
        known();
}

void LazyMedia::watchControllers()
{
    m_watchControllers = true;
    startLoading();
    if (m_backends)
        m_backends->watchControllers();
}

// Sound and speech share one queue: while loading, playWave(a), queueWave(b), speak(c) leaves just
// c, and a later queueWave(d) runs after it.
void LazyMedia::whenReady(Job job, Cuts cuts)
{
    if (MediaBackends* b = ready()) {
        job(*b);
        return;
    }
    if (m_state == State::Failed)
        return;
    if (cuts == Cuts::Yes)
        m_waiting.clear();
    m_waiting.push_back(std::move(job));
    startLoading();
}

void LazyMedia::Sound::playWave(const QString& path, bool loop)
{
    m_media.whenReady([path, loop](MediaBackends& b) { b.sound().playWave(path, loop); }, Cuts::Yes);
}

void LazyMedia::Sound::queueWave(const QString& path)
{
    m_media.whenReady([path](MediaBackends& b) { b.sound().queueWave(path); }, Cuts::No);
}

void LazyMedia::Sound::stop()
{
    if (MediaBackends* b = m_media.ready())
        b->sound().stop();
    else
        m_media.m_waiting.clear();
}

void LazyMedia::Speech::speak(const QString& text)
{
    m_media.whenReady([text](MediaBackends& b) { b.speech().speak(text); }, Cuts::Yes);
}

void LazyMedia::Speech::speakAfter(const QString& text)
{
    m_media.whenReady([text](MediaBackends& b) { b.speech().speakAfter(text); }, Cuts::No);
}

void LazyMedia::Speech::stopSpeaking()
{
    if (MediaBackends* b = m_media.ready())
        b->speech().stopSpeaking();
}

// Until Ready the newest choice replaces the last, kept outside the queue so that a cutting job
// cannot discard it.
void LazyMedia::Speech::setVoice(const VoiceChoice& choice)
{
    if (MediaBackends* b = m_media.ready())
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
    m_media.whenReady([text, choice](MediaBackends& b) { b.speech().speakWith(text, choice); }, Cuts::Yes);
}

QList<VoiceInfo> LazyMedia::Speech::voices() const
{
    MediaBackends* b = m_media.ready();
    // Ready comes before the voices are known, so both are checked.
    return b && m_media.m_voicesReady ? b->speech().voices() : QList<VoiceInfo>{};
}

void LazyMedia::Speech::whenVoicesKnown(std::function<void()> known)
{
    if (m_media.m_voicesReady) {
        known();
        return;
    }
    m_media.m_voicesKnown.push_back(std::move(known));
    m_media.startLoading();
}

int LazyMedia::Joysticks::listen(Listener listener)
{
    const int handle = m_listeners.add(std::move(listener));
    follow();
    return handle;
}

void LazyMedia::Joysticks::stopListening(int handle)
{
    m_listeners.remove(handle);
    follow();
}

// Brings the backend in line with the list, and may be called repeatedly; handle 0 means not
// attached. Of two listeners, the first attaches, the second changes nothing, and removing the
// last detaches.
void LazyMedia::Joysticks::follow()
{
    MediaBackends* b = m_media.ready();
    if (!b)
        return;
    if (!m_listeners.empty() && m_backendHandle == 0) {
        m_backendHandle =
            b->joysticks().listen([this](const JoystickButton& button) { m_listeners.deliver(button); });
    } else if (m_listeners.empty() && m_backendHandle != 0) {
        b->joysticks().stopListening(std::exchange(m_backendHandle, 0));
    }
}
