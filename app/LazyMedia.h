#pragma once

#include "platform/JoystickListeners.h"
#include "platform/MediaBackends.h"

#include <QLibrary>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

// Sound, speech and controllers through the media module. The module is loaded, the sound device opened and the
// speech engine started off the window's thread, from startLoading() on (or the first time any of them is
// wanted); what is asked of sound and speech meanwhile is done, in order, the moment they are ready. Controllers
// are looked for from watchControllers() on. Without the module the program runs silent and says why once.
class LazyMedia : public QObject {
    Q_OBJECT
public:
    // `modules`: where the module may be, the first that loads is used.
    explicit LazyMedia(QStringList modules);
    ~LazyMedia() override;

    SoundOutput& sound() { return m_sound; }
    SpeechSynth& speech() { return m_speech; }
    JoystickInput& joysticks() { return m_joysticks; }
    void startLoading();
    // Starts loading if need be, and follows the controllers once the module is there.
    void watchControllers();
    // True once sound and speech are ready, or known to be missing.
    bool isSettled() const { return m_state == State::Ready || m_state == State::Failed; }
    // Why the module could not be loaded; empty when it was, or has not been tried.
    QString problem() const { return m_problem; }

signals:
    void settled();

private:
    enum class State { Idle, Loading, Ready, Failed };
    using Job = std::function<void(MediaBackends&)>;
    // Does the job now when sound and speech are ready; otherwise once they are. A job that cuts off whatever
    // plays makes the ones still waiting pointless.
    enum class Cuts { No, Yes };
    void whenReady(Job job, Cuts cuts);
    void failed(const QString& problem);
    void ready(MediaBackends* backends);
    void voicesKnown();
    // The backends if sound and speech are ready; what needs nothing played does not wait for them.
    MediaBackends* ready() const { return m_state == State::Ready ? m_backends.get() : nullptr; }

    class Sound final : public SoundOutput {
    public:
        explicit Sound(LazyMedia& media) : m_media(media) {}
        void playWave(const QString& path, bool loop) override;
        void queueWave(const QString& path) override;
        void stop() override;

    private:
        LazyMedia& m_media;
    };
    class Speech final : public SpeechSynth {
    public:
        explicit Speech(LazyMedia& media) : m_media(media) {}
        void speak(const QString& text) override;
        void speakAfter(const QString& text) override;
        void stopSpeaking() override;
        void setVoice(const VoiceChoice& choice) override;
        void speakWith(const QString& text, const VoiceChoice& choice) override;
        QList<VoiceInfo> voices() const override;
        void whenVoicesKnown(std::function<void()> known) override;
        void loaded(MediaBackends& backends);

    private:
        LazyMedia& m_media;
        std::optional<VoiceChoice> m_voice; // chosen before the engine was there
    };
    class Joysticks final : public JoystickInput {
    public:
        explicit Joysticks(LazyMedia& media) : m_media(media) {}
        int listen(Listener listener) override;
        void stopListening(int handle) override;
        void follow();

    private:
        // Listeners are kept here and one of ours listens to the controllers while there are any, so that
        // listening before the module is loaded costs nothing and the controllers are still idle without them.
        LazyMedia& m_media;
        JoystickListeners m_listeners;
        int m_backendHandle = 0;
    };

    QStringList m_modules;
    QLibrary m_library;
    std::unique_ptr<MediaBackends> m_backends;
    MediaBackends* m_made = nullptr; // by the worker, until ready() takes it
    State m_state = State::Idle;
    bool m_watchControllers = false;
    bool m_voicesReady = false;
    QString m_problem;
    std::vector<Job> m_waiting;
    std::vector<std::function<void()>> m_voicesKnown;
    std::thread m_worker; // loads the module, then readies sound and speech
    Sound m_sound{*this};
    Speech m_speech{*this};
    Joysticks m_joysticks{*this};
};
