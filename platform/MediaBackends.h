#pragma once

#include "platform/JoystickInput.h"
#include "platform/SoundOutput.h"
#include "platform/SpeechSynth.h"

// The real sound output, speech and controllers. The program loads them from a module of their own once its
// first window is up, because the libraries they stand on (the sound server's client, the speech engine, the
// wave decoders) took a tenth of its start before that window.
class MediaBackends {
public:
    virtual ~MediaBackends() = default;
    virtual SoundOutput& sound() = 0;
    virtual SpeechSynth& speech() = 0;
    virtual JoystickInput& joysticks() = 0;
    // Opens the sound device, starts the speech engine and watches the controllers now, rather than when
    // first wanted.
    virtual void setUpNow() = 0;
};

// The module's one entry point: a new set of backends, owned by the caller.
#define TILEMATE_MEDIA_ENTRY "tilemate_media_backends"
using MediaBackendsEntry = MediaBackends* (*)();
