// The wave path: any bytes as a wave file, opened and played out (as the voice's audio thread pulls it)
// for half a second, once and looping.
#include "FuzzInput.h"
#include "platform/WaveTrack.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInput::write(QStringLiteral("input.wav"), data, size);
    const AudioVoice::Format out{44100, 2};
    constexpr int Frames = 512;
    std::vector<float> buffer(size_t(Frames) * size_t(out.channels));
    for (bool loop : {false, true}) {
        const auto track = WaveTrack::open(path, loop, out);
        if (!track)
            continue;
        if (!(track->seconds() > 0))
            FuzzInput::fail("a playable wave has no length");
        for (int i = 0; i < out.rate / 2 / Frames && !track->ended(); ++i) {
            const int n = track->read(buffer.data(), Frames);
            if (n < 0 || n > Frames)
                FuzzInput::fail("a wave gave a frame count outside the buffer");
            if (n < Frames && !track->ended())
                FuzzInput::fail("a wave stalled before its end");
        }
    }
    return 0;
}
