// The wave path: any bytes as a wave file, opened and played out (as the voice's audio thread pulls it)
// for half a second, once and looping.
#include "FuzzInput.h"
#include "platform/WaveTrack.h"

#include <QBuffer>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::ensureApplication();
    const QByteArray bytes = FuzzInput::bytes(data, size);
    const AudioVoice::Format out{44100, 2};
    constexpr int Frames = 512;
    std::vector<float> buffer(size_t(Frames) * size_t(out.channels));
    for (bool loop : {false, true}) {
        auto device = std::make_unique<QBuffer>();
        device->setData(bytes);
        device->open(QIODevice::ReadOnly);
        const auto track = WaveTrack::open(std::move(device), loop, out);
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
