#pragma once

#include "platform/AudioTrack.h"
#include "platform/AudioVoice.h"

#include <QIODevice>
#include <QString>
#include <memory>

// A wave file decoded as it plays (libsndfile) and converted to the voice's rate and channels.
class WaveTrack final : public AudioTrack {
public:
    // Null when the file is missing or cannot be played.
    static std::shared_ptr<WaveTrack> open(const QString& path, bool loop, AudioVoice::Format out);
    // The same over a device open for reading (a wave in memory, say), which the track keeps.
    static std::shared_ptr<WaveTrack> open(std::unique_ptr<QIODevice> device, bool loop, AudioVoice::Format out);
    ~WaveTrack() override;

    int read(float* out, int frames) override;
    // The length of one play of the file.
    double seconds() const;

private:
    struct Decoder;
    explicit WaveTrack(std::unique_ptr<Decoder> decoder);
    std::unique_ptr<Decoder> m_decoder;
};
