// From "Open" to the laid-out run screen for a desktop of 20 entries whose pictures are 4000 x 3000 JPEG
// photographs, with the pictures decoded straight to their shown size and, for comparison, at full size.
// Each way runs in a child process of its own, so its peak memory is its own.
// Usage: bench-run-open [runs]
#include "BenchPhotos.h"
#include "BenchServices.h"
#include "app/Form1.h"
#include "document/DesktopFileFormat.h"
#include "run/RunChooser.h"
#include "run/RunMode.h"
#include "run/TilePictures.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {
// One run in this process: prints "milliseconds peak-before-MB peak-after-MB".
int measure(const QString& folder, PictureDecode mode)
{
    BenchServices bench;
    Form1 form(bench.services(folder));
    form.show();
    form.runMode()->setPictureDecode(mode);
    form.menuItem("Run")->trigger();
    QCoreApplication::processEvents();
    const double before = peakMegabytes();
    QElapsedTimer timer;
    timer.start();
    form.runMode()->chooser()->openButton()->click();
    form.repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!form.runMode()->isLive())
        return 1;
    std::printf("%.1f %.1f %.1f\n", ms, before, peakMegabytes());
    // The share of the pictures alone, decoded again the same way.
    QStringList paths;
    for (int i = 0; i < Entries; ++i)
        paths << folder + QStringLiteral("/photo%1.jpg").arg(i);
    timer.restart();
    decodeTilePictures(paths, 2572, 1880, QString(), 1.0, mode);
    std::fprintf(stderr, "decode only: %.1f ms\n", double(timer.nsecsElapsed()) / 1e6);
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
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        prepare(dir.path());
    }
    qint64 bytes = 0;
    for (int i = 0; i < Entries; ++i)
        bytes += QFileInfo(dir.filePath(QStringLiteral("photo%1.jpg").arg(i))).size();
    std::printf("%d pictures, %.1f MB of JPEG in all\n", Entries, double(bytes) / (1024 * 1024));
    std::printf("%-22s %12s %12s %16s\n", "pictures decoded", "open (ms)", "Qt up (MB)", "peak (MB)");
    for (int run = 0; run < runs; ++run) {
        for (const char* mode : {"scaled", "full"}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--child", dir.path(), mode});
            child.waitForFinished(120000);
            const QStringList f = QString::fromLocal8Bit(child.readAllStandardOutput()).split(' ');
            const QString err = QString::fromLocal8Bit(child.readAllStandardError());
            const qsizetype at = err.indexOf(QLatin1String("decode only: "));
            if (child.exitCode() != 0 || f.size() != 3) {
                std::fprintf(stderr, "child failed: %s\n", qPrintable(err));
                return 1;
            }
            std::printf("%-22s %12s %12s %16s   (%s)\n",
                        qstrcmp(mode, "full") == 0 ? "at full size" : "straight to shown size",
                        qPrintable(f[0]), qPrintable(f[1]), qPrintable(f[2].trimmed()),
                        at < 0 ? "" : qPrintable(err.mid(at).section(QLatin1Char('\n'), 0, 0)));
        }
    }
    return 0;
}
