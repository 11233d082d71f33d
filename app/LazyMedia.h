#pragma once

#include "platform/MediaBackends.h"

#include <QLibrary>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

// Sound, speech and controllers through the media module, loaded the first time any of them is wanted or when
// setUpNow() is called, whichever comes first. Without the module the program runs silent and says why once.
class LazyMedia {
public:
    // `modules`: where the module may be, the first that loads is used.
    explicit LazyMedia(QStringList modules);
    ~LazyMedia();

    SoundOutput& sound() { return m_sound; }
    SpeechSynth& speech() { return m_speech; }
    JoystickInput& joysticks() { return m_joysticks; }
    void setUpNow();
    // Why the module could not be loaded; empty when it was, or has not been tried.
    QString problem() const { return m_problem; }

private:
    // Loads the module the first time; null without it.
    MediaBackends* backends();
    // The backends if they are loaded already; what needs nothing played waits for them instead of loading them.
    MediaBackends* loaded() const { return m_backends.get(); }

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
        void loaded(MediaBackends& backends);

    private:
        // Listeners are kept here and one of ours listens to the controllers while there are any, so that
        // listening before the module is loaded costs nothing and the controllers are still idle without them.
        void follow();
        LazyMedia& m_media;
        std::map<int, Listener> m_listeners;
        int m_nextHandle = 1;
        int m_backendHandle = 0;
    };

    QStringList m_modules;
    QLibrary m_library;
    std::unique_ptr<MediaBackends> m_backends;
    bool m_tried = false;
    QString m_problem;
    Sound m_sound{*this};
    Speech m_speech{*this};
    Joysticks m_joysticks{*this};
};
