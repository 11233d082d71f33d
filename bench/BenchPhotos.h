#pragma once

#include "BenchDesktops.h"
#include "HostilePictures.h"
#include "pictures/ThumbnailCache.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <sys/resource.h>

// The desktop the picture benchmarks open: 20 entries whose pictures are 4000 x 3000 JPEG photographs.
inline constexpr int Entries = 20;

inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The longest the window's thread goes without handling an event (a click would wait as long), from start() on;
// a 10 ms timer looks.
class StallMeter {
public:
    StallMeter()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { look(); });
    }
    void start()
    {
        m_sinceTick.start();
        m_ticker.start(10);
    }
    // Counts the time since the last tick too, for a stall that has only just ended.
    double longestMs()
    {
        look();
        return m_longest;
    }

private:
    void look()
    {
        m_longest = std::max(m_longest, double(m_sinceTick.nsecsElapsed()) / 1e6);
        m_sinceTick.restart();
    }
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    double m_longest = 0;
};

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
    const QString launcher = writeTrueLauncher(folder);
    for (int i = 0; i < Entries; ++i) {
        const QString picture = folder + QStringLiteral("/photo%1.jpg").arg(i);
        photograph(i).save(picture, "JPG", 90);
        file.entries << DesktopEntry{QStringLiteral("Photo %1").arg(i), {}, launcher, picture, {}};
    }
    writeDesktopFile(folder, QStringLiteral("photos.swd"), file);
}

// 20 progressive JPEGs of about 1 KB, each claiming 30000 x 30000.
inline void prepareJpegBombs(const QString& folder)
{
    DesktopFile file;
    file.settings.scanType = qint16(ScanType::StepScan);
    file.settings.speechMode = qint16(SpeechMode::NoSpeech);
    const QByteArray bomb = HostilePictures::progressiveJpegClaiming(QSize(30000, 30000));
    for (int i = 0; i < Entries; ++i) {
        const QString picture = folder + QStringLiteral("/bomb%1.jpg").arg(i);
        QFile f(picture);
        if (f.open(QIODevice::WriteOnly))
            f.write(bomb);
        file.entries << DesktopEntry{QStringLiteral("Bomb %1").arg(i), {}, folder + QStringLiteral("/entry.desktop"),
                                     picture, {}};
    }
    writeDesktopFile(folder, QStringLiteral("bombs.swd"), file);
}

// Under each photograph's name in the thumbnail cache at `cacheHome`, the 11000 x 11000 PNG with tags that
// match the photograph, in every size folder.
inline void plantThumbnailBombs(const QString& folder, const QString& bombPath, const QString& cacheHome)
{
    QFile bombFile(bombPath);
    if (!bombFile.open(QIODevice::ReadOnly))
        return;
    const QByteArray bomb = bombFile.readAll();
    const ThumbnailCache cache(cacheHome + QStringLiteral("/thumbnails"));
    for (int i = 0; i < Entries; ++i) {
        const QFileInfo photo(folder + QStringLiteral("/photo%1.jpg").arg(i));
        const QByteArray png = HostilePictures::withTexts(
            bomb, {{"Thumb::URI", ThumbnailCache::fileUri(photo.absoluteFilePath())},
                   {"Thumb::MTime", QByteArray::number(photo.lastModified().toSecsSinceEpoch())}});
        for (int size : {256, 512, 1024}) {
            const QString path = cache.thumbnailPath(photo.absoluteFilePath(), size);
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(png);
        }
    }
}
