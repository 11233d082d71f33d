#include "platform/WaveTrack.h"

#include "platform/FileAccess.h"
#include "platform/SampleConverter.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <vector>

namespace {
constexpr sf_count_t ChunkFrames = 1024;
} // namespace

struct WaveTrack::Decoder {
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
    auto d = std::make_unique<Decoder>();
#ifdef Q_OS_UNIX
    // Only ordinary files: opening a pipe or a device could block the caller.
    const int fd = FileAccess::openRegularDescriptor(path);
    if (fd < 0)
        return nullptr;
    d->file = sf_open_fd(fd, SFM_READ, &d->info, SF_TRUE);
#else
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    d->file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &d->info);
#endif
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
