// From a key press to the repainted highlight on a run screen of 20 photograph tiles, the step sound left
// out (the sound service returns at once). Runs offscreen unless a display is given, e.g. under Xvfb.
// Usage: bench-run-highlight [presses] [strong] [rows] [bar]; "strong" runs with the low-vision highlight
// settings (a 12-pixel border, the other tiles darkened, pictures filling their tiles); "rows" scans rows,
// each press repainting a whole row; "bar" shows the timing bar (one-switch scanning with a 10 s delay, so
// each press also moves the bar) and then times the bar's own frames.
#include "BenchDesktops.h"
#include "BenchServices.h"
#include "app/Form1.h"
#include "document/AppState.h"
#include "document/UserSettings.h"
#include "run/RunChooser.h"
#include "run/RunMode.h"
#include "run/RunController.h"
#include "run/RunLayout.h"
#include "run/RunTile.h"
#include "run/TimingBar.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {
// Notes when the tiles that should now be highlighted (and the timing bar, when shown) are painted.
class PaintWatch final : public QObject {
public:
    // The widgets whose paint is still awaited. The press loop fills it before sending the key,
    // and the filter takes out each widget as its paint event comes; an empty set means the press
    // has been shown.
    QSet<QObject*> waiting;
    bool painted() const { return waiting.isEmpty(); }

protected:
    // Sees the paint event before the widget draws, and returns false so that the widget still
    // gets it. The press loop looks at the set after event processing has returned, so the drawing
    // is inside the measured time.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            waiting.remove(watched);
        return false;
    }
};

// Writes 20 entries that share one launcher, each with a JPEG of its own, so no two tiles show the
// same picture.
QString writeDesktop(const QString& folder, ScanType scanType)
{
    DesktopFile file;
    file.settings.scanType = qint16(scanType);
    file.settings.stepDelaySeconds = 10;
    file.settings.scanKeyIndex = 36; // Space
    file.settings.captionTextSize = 14;
    file.settings.speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);
    const QString launcher = writeTrueLauncher(folder);
    for (int i = 0; i < 20; ++i) {
        QImage img(1600, 1200, QImage::Format_RGB32);
        QPainter p(&img);
        // Hues are 18 degrees apart: entry 0 gets 0 and entry 19 gets 342, inside the range below
        // 360.
        p.fillRect(img.rect(), QColor::fromHsv(i * 18, 160, 220));
        p.setBrush(Qt::white);
        p.drawEllipse(img.rect().adjusted(300, 200, -300, -200));
        // The painter has to let go of the image before it is saved.
        p.end();
        const QString picture = folder + QStringLiteral("/p%1.jpg").arg(i);
        img.save(picture, "JPG", 90);
        file.entries << DesktopEntry{QStringLiteral("Entry %1").arg(i), {}, launcher, picture, {}};
    }
    return writeDesktopFile(folder, QStringLiteral("bench.swd"), file);
}
} // namespace

int main(int argc, char* argv[])
{
    // Must come before QApplication is made, which picks the platform plugin as it is constructed.
    // A platform the user has set is left as it is.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The count has to come first when words follow: the words are read from the second argument
    // on, and a first argument that is not a number counts as 0 and is raised to 10.
    const int presses = argc > 1 ? std::max(10, atoi(argv[1])) : 500;
    QStringList words;
    for (int i = 2; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    const bool strong = words.contains(QStringLiteral("strong"));
    const bool rows = words.contains(QStringLiteral("rows"));
    const bool bar = words.contains(QStringLiteral("bar"));
    QTemporaryDir dir;
    writeDesktop(dir.path(), bar ? ScanType::StepScanDelay : ScanType::StepScan);

    BenchServices bench;
    Services services = bench.services(dir.path());
    UserSettings settings;
    if (strong)
        settings.display = {12, true, true, false};
    if (rows)
        settings.input.scanPattern = ScanPattern::Rows;
    // Set after the strong settings, because that assignment replaces the whole display group,
    // this flag included.
    settings.display.timingBar = bar;
    services.settingsFile = dir.filePath(QStringLiteral("tilemate.conf"));
    // Written before the form is made, which is handed the path through the services.
    writeUserSettings(services.settingsFile, settings);
    Form1 form(services);
    form.show();
    form.menuItem("Run")->trigger();
    form.runMode()->chooser()->openButton()->click();
    // Lets the first layout and paints of the run settle, so they are not taken for the answer to
    // the first press.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (!form.runMode()->isLive()) {
        std::fprintf(stderr, "the run did not start\n");
        return 1;
    }

    PaintWatch watch;
    // The filter goes on each tile once; which paints count is decided press by press through the
    // waiting set.
    for (int i = 0; i < RunMode::TileCount; ++i)
        form.runMode()->tile(i)->installEventFilter(&watch);
    TimingBar* timingBar = form.runMode()->timingBar();
    timingBar->installEventFilter(&watch);
    // State and engine are held by reference, so each turn of the loop reads where the last press
    // left the highlight.
    const AppState& state = form.state();
    const ScanEngine& engine = form.runMode()->controller().engine();
    const int lastRow = state.lastEntryIndex / TilesPerRow;
    std::vector<double> ms;
    for (int n = 0; n < presses; ++n) {
        watch.waiting.clear();
        // While whole rows are scanned, the next row is worked out ahead, going from the last back
        // to 0, and each of its tiles must be painted. The upper bound takes lastEntryIndex into
        // account for a row that is not full.
        if (engine.scansRows() && !engine.isInRow()) {
            const int next = engine.highlightedRow() == lastRow ? 0 : engine.highlightedRow() + 1;
            for (int i = next * TilesPerRow; i <= lastTileOfRow(next, state.lastEntryIndex); ++i)
                watch.waiting << form.runMode()->tile(i);
        } else {
            // Otherwise one tile is awaited, with wrap-around: with 20 entries, entry 19 is
            // followed by (19 + 1) % 20 = 0.
            watch.waiting << form.runMode()->tile((state.currentEntry + 1) % (state.lastEntryIndex + 1));
        }
        if (bar)
            watch.waiting << timingBar;
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // sendEvent calls the handler directly, so the figure holds the handling and the repaint
        // but no wait in the event queue.
        QApplication::sendEvent(&form, &press);
        while (!watch.painted() && timer.elapsed() < 1000)
            QCoreApplication::processEvents();
        // Read before the key is released, so the work of the release is not counted.
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&form, &release);
        if (!watch.painted()) {
            std::fprintf(stderr, "the highlight was not repainted\n");
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    // Needs the sorted list. With 500 presses the median is index 250 and the 95th percentile
    // index 475; the clamp keeps a share of 1.0 inside the list.
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    std::printf("platform %s, window %dx%d, %d presses%s%s%s\n", qPrintable(QGuiApplication::platformName()),
                form.width(), form.height(), presses, strong ? ", strong highlight" : "",
                rows ? ", rows" : "", bar ? ", timing bar" : "");
    std::printf("key press to repainted %s: median %.2f ms, 95th %.2f ms, max %.2f ms\n",
                rows ? "row" : "highlight", at(0.5), at(0.95), ms.back());

    if (bar) {
        // The bar's own frames: a repaint of it as it stands, and the processor time of 3 s of it running.
        timingBar->stop();
        // The services' clock jumps a second at each reading, which would rush the bar to its end,
        // so this bar gets a clock that keeps real time.
        SteadyClock steady;
        // Placed on the same parent with the same geometry, so a frame has the size it has in the
        // run. It is destroyed at the end of this block, before the form that owns the parent.
        TimingBar alone(steady, timingBar->parentWidget());
        alone.setGeometry(timingBar->geometry());
        alone.show();
        alone.run(steady.now(), 3000, {89, 89, 171});
        std::vector<double> frame;
        for (int n = 0; n < 500; ++n) {
            QElapsedTimer timer;
            timer.start();
            // repaint() draws before it returns, where update() would just ask for a paint later.
            alone.repaint();
            frame.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(frame.begin(), frame.end());
        // Started afresh, as the 500 repaints have used up part of the first 3 seconds.
        alone.run(steady.now(), 3000, {89, 89, 171});
        // User and system time of the whole process, with its other threads.
        const auto cpu = [] {
            rusage u{};
            getrusage(RUSAGE_SELF, &u);
            return u.ru_utime.tv_sec * 1e3 + u.ru_utime.tv_usec / 1e3 + u.ru_stime.tv_sec * 1e3 +
                   u.ru_stime.tv_usec / 1e3;
        };
        // Both measurements go through this same loop, so its own cost is in each, and the
        // difference between them is what the running bar adds.
        const auto busyFor3s = [&] {
            const double before = cpu();
            QElapsedTimer wall;
            wall.start();
            while (wall.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            return cpu() - before;
        };
        const double running = busyFor3s();
        alone.stop();
        const double idle = busyFor3s();
        std::printf("timing bar %dx%d: one frame median %.3f ms, max %.3f ms; processor time over 3 s: %.0f ms "
                    "with it running, %.0f ms without\n",
                    alone.width(), alone.height(), frame[frame.size() / 2], frame.back(), running, idle);
    }
    return 0;
}
