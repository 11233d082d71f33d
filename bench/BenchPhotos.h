#pragma once

#include "document/DesktopFileFormat.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <sys/resource.h>

// The desktop the picture benchmarks open: 20 entries whose pictures are 4000 x 3000 JPEG photographs.
inline constexpr int Entries = 20;

inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A photograph-like picture: soft gradients under grain, about 4 MB as a JPEG of quality 90, as a
// 12-megapixel camera's photographs are.
inline QImage photograph(int seed)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator rng{quint32(seed)};
    const int r0 = rng.bounded(256), g0 = rng.bounded(256), b0 = rng.bounded(256);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int grain = int(rng.bounded(24)) - 12;
            const int r = (r0 + x / 20 + grain) & 0xff;
            const int g = (g0 + y / 15 + grain) & 0xff;
            const int b = (b0 + (x + y) / 30 + grain) & 0xff;
            line[x] = qRgb(r, g, b);
        }
    }
    return img;
}

inline void prepare(const QString& folder)
{
    DesktopFile file;
    file.settings.scanType = qint16(ScanType::StepScan);
    file.settings.speechMode = qint16(SpeechMode::NoSpeech);
    const QString launcher = folder + QStringLiteral("/entry.desktop");
    QFile f(launcher);
    if (f.open(QIODevice::WriteOnly))
        f.write("[Desktop Entry]\nType=Application\nName=x\nExec=true\n");
    for (int i = 0; i < Entries; ++i) {
        const QString picture = folder + QStringLiteral("/photo%1.jpg").arg(i);
        photograph(i).save(picture, "JPG", 90);
        file.entries << DesktopEntry{QStringLiteral("Photo %1").arg(i), {}, launcher, picture, {}};
    }
    QFile swd(folder + QStringLiteral("/photos.swd"));
    if (swd.open(QIODevice::WriteOnly))
        swd.write(DesktopFileFormat::write(file));
}
