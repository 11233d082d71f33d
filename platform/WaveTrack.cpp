#include "platform/WaveTrack.h"

#include "platform/FileAccess.h"
#include "platform/RiffLists.h"
#include "platform/SampleConverter.h"

#include <QFile>

#include <sndfile.h>

#include <vector>

namespace {
constexpr sf_count_t ChunkFrames = 1024;

// libsndfile reads the wave through the device, whatever it is: a file, or bytes in memory. A position past the
// end is allowed, as in a file, and reads nothing there.
struct DeviceReader {
    QIODevice* device = nullptr;
    qint64 position = 0;
};

DeviceReader& readerOf(void* user)
{
    return *static_cast<DeviceReader*>(user);
}

SF_VIRTUAL_IO deviceIo()
{
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) -> sf_count_t { return readerOf(user).device->size(); };
    io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
        DeviceReader& r = readerOf(user);
        const qint64 base = whence == SEEK_CUR ? r.position : whence == SEEK_END ? r.device->size() : 0;
        if (base + offset < 0)
            return -1;
        r.position = base + offset;
        return r.position;
    };
    io.read = [](void* ptr, sf_count_t count, void* user) -> sf_count_t {
        DeviceReader& r = readerOf(user);
        if (r.position >= r.device->size() || (r.device->pos() != r.position && !r.device->seek(r.position)))
            return 0;
        const qint64 n = r.device->read(static_cast<char*>(ptr), count);
        if (n <= 0)
            return 0;
        r.position += n;
        return n;
    };
    io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    io.tell = [](void* user) -> sf_count_t { return readerOf(user).position; };
    return io;
}
} // namespace

struct WaveTrack::Decoder {
    std::unique_ptr<QIODevice> device;
    DeviceReader reader;
    SF_VIRTUAL_IO io = deviceIo();
    SNDFILE* file = nullptr;
    SF_INFO info{};
    std::unique_ptr<SampleConverter> converter;
    int outChannels = 2;
    bool loop = false;
    bool sourceDone = false;
    std::vector<float> chunk;

    ~Decoder()
    {
        if (file)
            sf_close(file);
    }

    // Decodes the next piece of the file into the converter; false when nothing more will come.
    bool feed()
    {
        sf_count_t n = sf_readf_float(file, chunk.data(), ChunkFrames);
        if (n <= 0 && loop && sf_seek(file, 0, SEEK_SET) == 0)
            n = sf_readf_float(file, chunk.data(), ChunkFrames);
        if (n <= 0)
            return false;
        converter->put(chunk.data(), int(n));
        return true;
    }
};

std::shared_ptr<WaveTrack> WaveTrack::open(const QString& path, bool loop, AudioVoice::Format out)
{
    // Only ordinary files: opening a pipe or a device could block the caller.
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || !FileAccess::openRegular(*file))
        return nullptr;
    return open(std::move(file), loop, out);
}

std::shared_ptr<WaveTrack> WaveTrack::open(std::unique_ptr<QIODevice> device, bool loop, AudioVoice::Format out)
{
    if (!RiffLists::areSafe(*device))
        return nullptr;
    auto d = std::make_unique<Decoder>();
    d->device = std::move(device);
    d->reader.device = d->device.get();
    d->file = sf_open_virtual(&d->io, SFM_READ, &d->info, &d->reader);
    // A rate or channel count no real file has is treated like a damaged file: silent.
    if (!d->file || d->info.frames <= 0 || !SampleConverter::rateIsPlayable(d->info.samplerate) ||
        d->info.channels <= 0 || d->info.channels > SampleConverter::MaxChannels)
        return nullptr;
    // Float files read as short give silence; read everything as float.
    d->converter = std::make_unique<SampleConverter>(SampleConverter::Input::Float, d->info.channels,
                                                     d->info.samplerate, out.channels, out.rate);
    if (!d->converter->isValid())
        return nullptr;
    d->outChannels = out.channels;
    d->loop = loop;
    d->chunk.resize(size_t(ChunkFrames) * size_t(d->info.channels));
    return std::shared_ptr<WaveTrack>(new WaveTrack(std::move(d)));
}

WaveTrack::WaveTrack(std::unique_ptr<Decoder> decoder) : m_decoder(std::move(decoder)) {}

WaveTrack::~WaveTrack() = default;

double WaveTrack::seconds() const
{
    return double(m_decoder->info.frames) / m_decoder->info.samplerate;
}

int WaveTrack::read(float* out, int frames)
{
    Decoder& d = *m_decoder;
    int produced = 0;
    while (produced < frames) {
        const int got = d.converter->get(out + size_t(produced) * size_t(d.outChannels), frames - produced);
        if (got > 0) {
            produced += got;
            continue;
        }
        if (d.sourceDone) {
            setEnded();
            break;
        }
        if (!d.feed()) {
            d.converter->finish();
            d.sourceDone = true;
        }
    }
    return produced;
}
