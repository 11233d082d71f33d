// A media module for tst_lazymedia: it records what reaches it and lets the test press a controller button.
#include "platform/MediaBackends.h"

#include <QtGlobal>

#include <map>

namespace {
struct Record {
    int loads = 0;
    int played = 0;
    QString voice;
    std::map<int, JoystickInput::Listener> listeners;
    int nextHandle = 1;
};
Record record;

class Fake final : public MediaBackends, SoundOutput, SpeechSynth, JoystickInput {
public:
    SoundOutput& sound() override { return *this; }
    SpeechSynth& speech() override { return *this; }
    JoystickInput& joysticks() override { return *this; }
    void setUpNow() override {}

    void playWave(const QString&, bool) override { ++record.played; }
    void queueWave(const QString&) override { ++record.played; }
    void stop() override {}
    void speak(const QString&) override {}
    void speakAfter(const QString&) override {}
    void stopSpeaking() override {}
    void setVoice(const VoiceChoice& choice) override { record.voice = choice.voice; }
    void speakWith(const QString&, const VoiceChoice&) override {}
    QList<VoiceInfo> voices() const override { return {VoiceInfo{QStringLiteral("fake"), {}, {}}}; }
    int listen(Listener listener) override
    {
        record.listeners.emplace(record.nextHandle, std::move(listener));
        return record.nextHandle++;
    }
    void stopListening(int handle) override { record.listeners.erase(handle); }
};
} // namespace

extern "C" Q_DECL_EXPORT MediaBackends* tilemate_media_backends()
{
    ++record.loads;
    return new Fake;
}
extern "C" Q_DECL_EXPORT int fake_loads() { return record.loads; }
extern "C" Q_DECL_EXPORT int fake_played() { return record.played; }
extern "C" Q_DECL_EXPORT const QString* fake_voice() { return &record.voice; }
extern "C" Q_DECL_EXPORT int fake_listeners() { return int(record.listeners.size()); }
extern "C" Q_DECL_EXPORT void fake_press(int button)
{
    const auto listeners = record.listeners;
    for (const auto& [handle, listener] : listeners)
        listener(JoystickButton{button, true, QStringLiteral("Fake pad")});
}
