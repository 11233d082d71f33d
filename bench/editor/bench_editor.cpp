// The editor with a desktop of 20 entries whose pictures are 4000 x 3000 JPEG photographs: from "Open" to
// all 20 pages filled, and on to every preview in place, with the previews decoded straight to their box with an
// empty thumbnail cache (the first open), again with the thumbnails that open kept, and, for comparison, at full
// size; then two hostile desktops (the photographs under thumbnails of 11000 x 11000 whose tags match, and 20
// progressive JPEGs of about 1 KB claiming 30000 x 30000); then one page to the next with the entry scroll bar.
// A 10 ms timer measures how long the window is kept from its events (a menu click would wait as long). Each way
// runs in a child process of its own, so its peak memory is its own.
// Usage: bench-editor [runs]
#include "BenchPhotos.h"
#include "BenchServices.h"
#include "app/Form1.h"
#include "editor/EditorMode.h"
#include "editor/FilePanels.h"
#include "pictures/TilePictures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// One run in this process: prints "open-ms all-in-ms longest-stall-ms open-cpu-ms peak-before-MB peak-after-MB
// step-mean-ms step-max-ms". The processor time of the open counts every decoding thread; on a busy machine it
// tells more than the clock.
int measure(const QString& folder, const QString& way)
{
    BenchServices bench;
    Form1 form(bench.services(folder));
    form.show();
    EditorMode& editor = *form.editorMode();
    editor.setPictureDecode(way == QLatin1String("full") ? PictureDecode::FullSize : PictureDecode::Scaled);
    form.menuItem("Administration")->trigger();
    form.menuItem("MenuOpen")->trigger();
    QListWidget* list = editor.openPanel()->fileList();
    const QString file = way == QLatin1String("jpegbombs") ? QStringLiteral("bombs.swd") : QStringLiteral("photos.swd");
    list->setCurrentItem(list->findItems(file, Qt::MatchExactly).value(0));
    QCoreApplication::processEvents();
    const double before = peakMegabytes();

    StallMeter stalls;
    QElapsedTimer timer;
    const double cpuBefore = cpuMilliseconds();
    timer.start();
    stalls.start();
    editor.openPanel()->actionButton()->click();
    form.repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (form.editorDocument().filledPageCount() != Entries)
        return 1;
    while (editor.arePreviewsPending() && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double all = double(timer.nsecsElapsed()) / 1e6;
    const double cpu = cpuMilliseconds() - cpuBefore;
    const double longestStall = stalls.longestMs();
    const double after = peakMegabytes();

    // Each step: the scroll bar's arrow, the check of the page left, the next page painted.
    double total = 0, worst = 0;
    for (int i = 1; i < Entries; ++i) {
        timer.restart();
        editor.scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        form.repaint();
        const double step = double(timer.nsecsElapsed()) / 1e6;
        total += step;
        worst = std::max(worst, step);
    }
    if (form.state().currentEntry != Entries - 1)
        return 1;
    std::printf("%.1f %.1f %.1f %.1f %.1f %.1f %.2f %.2f\n", ms, all, longestStall, cpu, before, after,
                total / (Entries - 1), worst);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepare(dir.path());
    prepareJpegBombs(dir.path());
    const QString thumbnailBomb = dir.filePath(QStringLiteral("thumbnail-bomb.png"));
    HostilePictures::writeGiantPng(thumbnailBomb, 11000, 11000);
    qint64 bytes = 0;
    for (int i = 0; i < Entries; ++i)
        bytes += QFileInfo(dir.filePath(QStringLiteral("photo%1.jpg").arg(i))).size();
    std::printf("%d pictures, %.1f MB of JPEG in all\n", Entries, double(bytes) / (1024 * 1024));
    const char* columns = "%-26s %10s %12s %11s %14s %11s %10s %15s %11s\n";
    std::printf(columns, "previews decoded", "open (ms)", "all in (ms)", "stall (ms)", "open cpu (ms)", "Qt up (MB)",
                "peak (MB)", "next page (ms)", "worst (ms)");
    for (int run = 0; run < runs; ++run) {
        // Each first open has a thumbnail cache of its own, which the cached open after it uses.
        QTemporaryDir cache;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        QTemporaryDir bombedCache;
        plantThumbnailBombs(dir.path(), thumbnailBomb, bombedCache.path());
        for (const char* way : {"scaled", "cached", "full", "thumbbombs", "jpegbombs"}) {
            QProcess child;
            if (qstrcmp(way, "thumbbombs") == 0)
                env.insert(QStringLiteral("XDG_CACHE_HOME"), bombedCache.path());
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {"--child", dir.path(), way});
            child.waitForFinished(300000);
            const QStringList f = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(' ');
            if (child.exitCode() != 0 || f.size() != 8) {
                std::fprintf(stderr, "child failed: %s\n", qPrintable(child.readAllStandardError()));
                return 1;
            }
            std::printf(columns,
                        qstrcmp(way, "full") == 0         ? "at full size"
                        : qstrcmp(way, "cached") == 0     ? "thumbnails kept"
                        : qstrcmp(way, "thumbbombs") == 0 ? "20 thumbnails of 11000^2"
                        : qstrcmp(way, "jpegbombs") == 0  ? "20 JPEGs claiming 30000^2"
                                                          : "straight to box size",
                        qPrintable(f[0]), qPrintable(f[1]), qPrintable(f[2]), qPrintable(f[3]), qPrintable(f[4]),
                        qPrintable(f[5]), qPrintable(f[6]), qPrintable(f[7]));
        }
    }
    return 0;
}
