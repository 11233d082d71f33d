// The wave path: any bytes as a wave file, opened and played out (as the voice's audio thread pulls it) for
// half a second, then looping across its end.
#include "FuzzInput.h"
#include "platform/WaveTrack.h"

#include <QBuffer>

#include <vector>

namespace {
constexpr AudioVoice::Format Out{44100, 2};
constexpr int Frames = 512;

std::shared_ptr<WaveTrack> openTrack(const QByteArray& bytes, bool loop)
{
    auto device = std::make_unique<QBuffer>();
    device->setData(bytes);
    device->open(QIODevice::ReadOnly);
    return WaveTrack::open(std::move(device), loop, Out);
}

// Pulls up to `limit` frames as the voice does; returns how many came.
int play(WaveTrack& track, int limit, std::vector<float>& buffer)
{
    int played = 0;
    while (played < limit && !track.ended()) {
        const int n = track.read(buffer.data(), Frames);
        if (n < 0 || n > Frames)
            FuzzInput::fail("a wave gave a frame count outside the buffer");
        if (n < Frames && !track.ended())
            FuzzInput::fail("a wave stalled before its end");
        played += n;
    }
    return played;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::ensureApplication();
    const QByteArray bytes = FuzzInput::bytes(data, size);
    std::vector<float> buffer(size_t(Frames) * size_t(Out.channels));
    const auto once = openTrack(bytes, false);
    if (!once)
        return 0;
    if (!(once->seconds() > 0))
        FuzzInput::fail("a playable wave has no length");
    const int onePlay = play(*once, Out.rate / 2, buffer);
    // Looping changes nothing before the end; a wave longer than half a second would only be decoded again.
    if (!once->ended())
        return 0;
    const auto looping = openTrack(bytes, true);
    if (!looping)
        FuzzInput::fail("a wave that opened once did not open to loop");
    // Over the end once, and a little past it.
    play(*looping, onePlay + 2 * Frames, buffer);
    return 0;
}
