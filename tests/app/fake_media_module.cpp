// A media module for tst_lazymedia: it records what reaches it and lets the test press a controller button.
#include "platform/MediaBackends.h"

#include <QStringList>
#include <QtGlobal>

#include <map>

namespace {
struct Record {
    int loads = 0;
    int played = 0;
    int prepared = 0;
    QStringList heard;
    QString voice;
    std::map<int, JoystickInput::Listener> listeners;
    int nextHandle = 1;
};
// One record serves the whole module: each Fake writes to it and the exported functions read it,
// so what was heard outlives the object that heard it.
Record record;

// One object plays all four parts. Only MediaBackends is a public base, so callers reach the other
// three through sound(), speech() and joysticks().
class Fake final : public MediaBackends, SoundOutput, SpeechSynth, JoystickInput {
public:
    SoundOutput& sound() override { return *this; }
    SpeechSynth& speech() override { return *this; }
    JoystickInput& joysticks() override { return *this; }
    void prepareSound() override { ++record.prepared; }
    void prepareSpeech() override {}
    void watchControllers() override {}

    void playWave(const QString& path, bool) override
    {
        ++record.played;
        record.heard << QStringLiteral("play ") + path;
    }
    void queueWave(const QString& path) override
    {
        ++record.played;
        record.heard << QStringLiteral("queue ") + path;
    }
    void stop() override {}
    void speak(const QString&) override {}
    void speakAfter(const QString&) override {}
    void stopSpeaking() override {}
    void setVoice(const VoiceChoice& choice) override { record.voice = choice.voice; }
    void speakWith(const QString&, const VoiceChoice&) override {}
    QList<VoiceInfo> voices() const override { return {VoiceInfo{QStringLiteral("fake"), {}, {}}}; }
    int listen(Listener listener) override
    {
        // Handles count up from 1 and are not reused, so a handle that was already stopped erases
        // nothing.
        record.listeners.emplace(record.nextHandle, std::move(listener));
        return record.nextHandle++;
    }
    void stopListening(int handle) override { record.listeners.erase(handle); }
};
} // namespace

// C linkage keeps the name unmangled, so it can be looked up in the loaded module. Each call
// counts as a load and makes a new object, which nothing here deletes.
extern "C" Q_DECL_EXPORT MediaBackends* tilemate_media_backends()
{
    ++record.loads;
    return new Fake;
}
extern "C" Q_DECL_EXPORT int fake_loads() { return record.loads; }
extern "C" Q_DECL_EXPORT int fake_played() { return record.played; }
extern "C" Q_DECL_EXPORT int fake_prepared() { return record.prepared; }
// Points into the live record, so sounds played later show through the same pointer.
extern "C" Q_DECL_EXPORT QStringList* fake_heard() { return &record.heard; }
extern "C" Q_DECL_EXPORT const QString* fake_voice() { return &record.voice; }
extern "C" Q_DECL_EXPORT int fake_listeners() { return int(record.listeners.size()); }
extern "C" Q_DECL_EXPORT void fake_press(int button)
{
    // A copy is walked, so a listener may add or remove listeners while it is being called.
    const auto listeners = record.listeners;
    for (const auto& [handle, listener] : listeners)
        listener(JoystickButton{button, true, QStringLiteral("Fake pad")});
}
