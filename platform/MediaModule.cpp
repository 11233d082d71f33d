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
    void setUpNow() override
    {
        m_voice.openDevice();
        EspeakSpeech::startEngine();
        m_joysticks.setUpNow();
    }

private:
    // One voice for wave files and speech; a sound wanted before setUpNow() opens the device itself.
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
