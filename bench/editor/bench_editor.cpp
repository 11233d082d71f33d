// The editor with a desktop of 20 entries whose pictures are 4000 x 3000 JPEG photographs: from "Open" to
// all 20 pages filled, with the previews decoded straight to their box with an empty thumbnail cache (the first
// open), again with the thumbnails that open kept, and, for comparison, at full size;
// then one page to the next with the entry scroll bar. Each way runs in a child process of its own, so its
// peak memory is its own.
// Usage: bench-editor [runs]
#include "BenchPhotos.h"
#include "BenchServices.h"
#include "app/Form1.h"
#include "editor/EditorMode.h"
#include "editor/FilePanels.h"
#include "pictures/TilePictures.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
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

// One run in this process: prints "open-ms open-cpu-ms peak-before-MB peak-after-MB step-mean-ms step-max-ms".
// The processor time of the open counts every decoding thread; on a busy machine it tells more than the clock.
int measure(const QString& folder, PictureDecode mode)
{
    BenchServices bench;
    Form1 form(bench.services(folder));
    form.show();
    EditorMode& editor = *form.editorMode();
    editor.setPictureDecode(mode);
    form.menuItem("Administration")->trigger();
    form.menuItem("MenuOpen")->trigger();
    QCoreApplication::processEvents();
    const double before = peakMegabytes();
    QElapsedTimer timer;
    const double cpuBefore = cpuMilliseconds();
    timer.start();
    editor.openPanel()->actionButton()->click();
    form.repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double cpu = cpuMilliseconds() - cpuBefore;
    if (form.editorDocument().filledPageCount() != Entries)
        return 1;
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
    std::printf("%.1f %.1f %.1f %.1f %.2f %.2f\n", ms, cpu, before, after, total / (Entries - 1), worst);
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return measure(QString::fromLocal8Bit(argv[2]),
                       qstrcmp(argv[3], "full") == 0 ? PictureDecode::FullSize : PictureDecode::Scaled);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    std::printf("Writing %d photographs of 4000 x 3000...\n", Entries);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepare(dir.path());
    qint64 bytes = 0;
    for (int i = 0; i < Entries; ++i)
        bytes += QFileInfo(dir.filePath(QStringLiteral("photo%1.jpg").arg(i))).size();
    std::printf("%d pictures, %.1f MB of JPEG in all\n", Entries, double(bytes) / (1024 * 1024));
    std::printf("%-22s %10s %14s %11s %10s %15s %11s\n", "previews decoded", "open (ms)", "open cpu (ms)",
                "Qt up (MB)", "peak (MB)", "next page (ms)", "worst (ms)");
    for (int run = 0; run < runs; ++run) {
        // Each first open has a thumbnail cache of its own, which the cached open after it uses.
        QTemporaryDir cache;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        for (const char* mode : {"scaled", "cached", "full"}) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {"--child", dir.path(), mode});
            child.waitForFinished(120000);
            const QStringList f = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(' ');
            if (child.exitCode() != 0 || f.size() != 6) {
                std::fprintf(stderr, "child failed: %s\n", qPrintable(child.readAllStandardError()));
                return 1;
            }
            std::printf("%-22s %10s %14s %11s %10s %15s %11s\n",
                        qstrcmp(mode, "full") == 0     ? "at full size"
                        : qstrcmp(mode, "cached") == 0 ? "thumbnails kept"
                                                       : "straight to box size",
                        qPrintable(f[0]),
                        qPrintable(f[1]), qPrintable(f[2]), qPrintable(f[3]), qPrintable(f[4]), qPrintable(f[5]));
        }
    }
    return 0;
}
