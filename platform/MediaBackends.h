#pragma once

#include "platform/JoystickInput.h"
#include "platform/SoundOutput.h"
#include "platform/SpeechSynth.h"

// The real sound output, speech and controllers. The program loads them from a module of their own, off the
// window's thread, because the libraries they stand on (the sound server's client, the speech engine, the
// wave decoders) took a tenth of its start before that window.
class MediaBackends {
public:
    virtual ~MediaBackends() = default;
    virtual SoundOutput& sound() = 0;
    virtual SpeechSynth& speech() = 0;
    virtual JoystickInput& joysticks() = 0;
    // Opens the sound device and returns once it is open (or known to be missing); then starts the speech engine
    // and returns once its voices are known. Both are made to be called off the window's thread; speech asked for
    // in between waits its turn inside the engine, without holding anyone up.
    virtual void prepareSound() = 0;
    virtual void prepareSpeech() = 0;
    // Looks for controllers from now on; on the window's thread.
    virtual void watchControllers() = 0;
};

// The module's one entry point: a new set of backends, owned by the caller.
#define TILEMATE_MEDIA_ENTRY "tilemate_media_backends"
using MediaBackendsEntry = MediaBackends* (*)();
