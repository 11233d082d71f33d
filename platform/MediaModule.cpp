#include "platform/AudioVoice.h"
#include "platform/EspeakSpeech.h"
#include "platform/MediaBackends.h"
#include "platform/SdlJoystickInput.h"
#include "platform/SdlSoundOutput.h"

#include <QtGlobal>

namespace {
class Backends final : public MediaBackends {
public:
    SoundOutput& sound() override { return m_sound; }
    SpeechSynth& speech() override { return m_speech; }
    JoystickInput& joysticks() override { return m_joysticks; }
    void prepareSound() override
    {
        // The engine starts on a thread of its own meanwhile.
        EspeakSpeech::startEngine();
        m_voice.openDevice();
    }
    void prepareSpeech() override { m_speech.voices(); }
    void watchControllers() override { m_joysticks.setUpNow(); }

private:
    // One voice for wave files and speech; a sound wanted before prepareSound() opens the device itself.
    AudioVoice m_voice{SetUp::Later};
    SdlSoundOutput m_sound{m_voice};
    EspeakSpeech m_speech{m_voice, SetUp::Later};
    SdlJoystickInput m_joysticks{SetUp::Later};
};
} // namespace

extern "C" Q_DECL_EXPORT MediaBackends* tilemate_media_backends()
{
    return new Backends;
}
