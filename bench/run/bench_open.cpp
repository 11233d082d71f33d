// From "Open" to the first highlight and announcement, and on to every picture in place, for a desktop of 20
// entries whose pictures are 4000 x 3000 JPEG photographs: decoded straight to their shown size with an empty
// thumbnail cache (the first open), again with the thumbnails that open kept, at full size for comparison,
// and with a 30000 x 30000 PNG in place of the last photograph; then two hostile desktops: the photographs with
// a thumbnail of 11000 x 11000 under every one's name whose tags match, and 20 progressive JPEGs of about
// 1 KB whose headers claim 30000 x 30000. A 10 ms timer measures how
// long the window is kept from its events meanwhile; "waited for" is the time the same pictures take decoded
// all at once while the caller waits, as an open did before the run screen stood at once. Each way runs in a child process of its own, so its
// peak memory is its own.
// Usage: bench-run-open [runs]
#include "BenchPhotos.h"
#include "BenchServices.h"
#include "app/Form1.h"
#include "document/DesktopFileFormat.h"
#include "pictures/TilePictureLoader.h"
#include "pictures/TilePictures.h"
#include "run/RunChooser.h"
#include "run/RunMode.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
// The photographs' desktop with a 30000 x 30000 PNG in place of the last photograph.
void prepareGiant(const QString& folder)
{
    HostilePictures::writeGiantPng(folder + QStringLiteral("/giant.png"), 30000, 30000);
    QFile photos(folder + QStringLiteral("/photos.swd"));
    if (!photos.open(QIODevice::ReadOnly))
        return;
    const DesktopFileFormat::Parsed parsed = DesktopFileFormat::parse(photos.readAll());
    DesktopFile file;
    file.settings.scanType = qint16(ScanType::StepScan);
    file.settings.speechMode = qint16(SpeechMode::NoSpeech);
    file.entries = parsed.entries;
    if (!file.entries.isEmpty())
        file.entries.last().graphicFile = folder + QStringLiteral("/giant.png");
    QFile giant(folder + QStringLiteral("/giant.swd"));
    if (giant.open(QIODevice::WriteOnly))
        giant.write(DesktopFileFormat::write(file));
}

// One run in this process: prints "open-ms all-pictures-ms longest-stall-ms peak-before-MB peak-after-MB
// waited-decode-ms".
int measure(const QString& folder, const QString& way)
{
    BenchServices bench;
    Form1 form(bench.services(folder));
    form.show();
    const PictureDecode mode = way == QLatin1String("full") ? PictureDecode::FullSize : PictureDecode::Scaled;
    form.runMode()->setPictureDecoder(TilePictureLoader::standardDecoder(mode));
    form.menuItem("Run")->trigger();
    const QString file = way == QLatin1String("giant")       ? QStringLiteral("giant.swd")
                         : way == QLatin1String("jpegbombs") ? QStringLiteral("bombs.swd")
                                                             : QStringLiteral("photos.swd");
    QListWidget* list = form.runMode()->chooser()->fileList();
    list->setCurrentItem(list->findItems(file, Qt::MatchExactly).value(0));
    QCoreApplication::processEvents();
    const double before = peakMegabytes();

    StallMeter stalls;
    QElapsedTimer timer;
    timer.start();
    stalls.start();
    form.runMode()->chooser()->openButton()->click();
    form.repaint();
    const double open = double(timer.nsecsElapsed()) / 1e6;
    if (!form.runMode()->isLive())
        return 1;
    while (!form.runMode()->picturesDone() && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double all = double(timer.nsecsElapsed()) / 1e6;
    const double longestStall = stalls.longestMs();
    const double peak = peakMegabytes();
    // The same pictures decoded as an open used to: all of them, waited for, before the tiles stood.
    double waited = -1;
    if (way == QLatin1String("scaled") || way == QLatin1String("cached") || way == QLatin1String("full")) {
        QStringList paths;
        for (int i = 0; i < Entries; ++i)
            paths << folder + QStringLiteral("/photo%1.jpg").arg(i);
        timer.restart();
        TilePictureLoader loader(paths, 2572, 1880, QString(), 1.0, TilePictureLoader::standardDecoder(mode));
        QEventLoop waiting;
        QObject::connect(&loader, &TilePictureLoader::finished, &waiting, &QEventLoop::quit);
        loader.start();
        waiting.exec();
        waited = double(timer.nsecsElapsed()) / 1e6;
    }
    std::printf("%.1f %.1f %.1f %.1f %.1f %.1f\n", open, all, longestStall, before, peak, waited);
    // The thumbnails this open asked for, which the program makes while nothing else runs and which the
    // "thumbnails kept" open reads: kept before the process ends, as they are in a run that stays up.
    ThumbnailCache::waitForKeeping();
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return measure(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    std::printf("Writing %d photographs of 4000 x 3000...\n", Entries);
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        prepare(dir.path());
        prepareGiant(dir.path());
        prepareJpegBombs(dir.path());
    }
    const QString thumbnailBomb = dir.filePath(QStringLiteral("thumbnail-bomb.png"));
    HostilePictures::writeGiantPng(thumbnailBomb, 11000, 11000);
    qint64 bytes = 0;
    for (int i = 0; i < Entries; ++i)
        bytes += QFileInfo(dir.filePath(QStringLiteral("photo%1.jpg").arg(i))).size();
    std::printf("%d pictures, %.1f MB of JPEG in all\n", Entries, double(bytes) / (1024 * 1024));
    std::printf("%-28s %10s %12s %11s %8s %10s %16s\n", "pictures decoded", "open (ms)", "all in (ms)",
                "stall (ms)", "Qt (MB)", "peak (MB)", "waited for (ms)");
    for (int run = 0; run < runs; ++run) {
        // Each first open has a thumbnail cache of its own, which the cached open after it uses.
        QTemporaryDir cache;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        QTemporaryDir bombedCache;
        plantThumbnailBombs(dir.path(), thumbnailBomb, bombedCache.path());
        for (const char* way : {"scaled", "cached", "full", "giant", "thumbbombs", "jpegbombs"}) {
            QProcess child;
            if (qstrcmp(way, "thumbbombs") == 0)
                env.insert(QStringLiteral("XDG_CACHE_HOME"), bombedCache.path());
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {"--child", dir.path(), way});
            child.waitForFinished(300000);
            const QStringList f = QString::fromLocal8Bit(child.readAllStandardOutput()).simplified().split(' ');
            if (child.exitCode() != 0 || f.size() != 6) {
                std::fprintf(stderr, "child failed: %s\n", qPrintable(child.readAllStandardError()));
                return 1;
            }
            const char* label = qstrcmp(way, "full") == 0         ? "at full size"
                                : qstrcmp(way, "giant") == 0      ? "shown size, one 30000^2 PNG"
                                : qstrcmp(way, "cached") == 0     ? "thumbnails kept"
                                : qstrcmp(way, "thumbbombs") == 0 ? "20 thumbnails of 11000^2"
                                : qstrcmp(way, "jpegbombs") == 0  ? "20 JPEGs claiming 30000^2"
                                                                  : "straight to shown size";
            std::printf("%-28s %10s %12s %11s %8s %10s %16s\n", label, qPrintable(f[0]), qPrintable(f[1]),
                        qPrintable(f[2]), qPrintable(f[3]), qPrintable(f[4]),
                        f[5].startsWith('-') ? "-" : qPrintable(f[5]));
        }
    }
    return 0;
}
