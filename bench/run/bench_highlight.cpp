// From a key press to the repainted highlight on a run screen of 20 photograph tiles, the step sound left
// out (the sound service returns at once). Runs offscreen unless a display is given, e.g. under Xvfb.
// Usage: bench-run-highlight [presses] [strong]; "strong" runs with the low-vision highlight settings (a
// 12-pixel border, the other tiles darkened, pictures filling their tiles).
#include "BenchServices.h"
#include "app/Form1.h"
#include "document/AppState.h"
#include "document/DesktopFileFormat.h"
#include "document/UserSettings.h"
#include "run/RunChooser.h"
#include "run/RunMode.h"
#include "run/RunTile.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
// Notes when the tile that should now be highlighted is painted.
class PaintWatch final : public QObject {
public:
    RunTile* target = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == target)
            painted = true;
        return false;
    }
};

QString writeDesktop(const QString& folder)
{
    DesktopFile file;
    file.settings.scanType = qint16(ScanType::StepScan);
    file.settings.scanKeyIndex = 36; // Space
    file.settings.captionTextSize = 14;
    file.settings.speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);
    const QString launcher = folder + QStringLiteral("/entry.desktop");
    QFile f(launcher);
    if (f.open(QIODevice::WriteOnly))
        f.write("[Desktop Entry]\nType=Application\nName=x\nExec=true\n");
    for (int i = 0; i < 20; ++i) {
        QImage img(1600, 1200, QImage::Format_RGB32);
        QPainter p(&img);
        p.fillRect(img.rect(), QColor::fromHsv(i * 18, 160, 220));
        p.setBrush(Qt::white);
        p.drawEllipse(img.rect().adjusted(300, 200, -300, -200));
        p.end();
        const QString picture = folder + QStringLiteral("/p%1.jpg").arg(i);
        img.save(picture, "JPG", 90);
        file.entries << DesktopEntry{QStringLiteral("Entry %1").arg(i), {}, launcher, picture, {}};
    }
    QFile swd(folder + QStringLiteral("/bench.swd"));
    if (swd.open(QIODevice::WriteOnly))
        swd.write(DesktopFileFormat::write(file));
    return swd.fileName();
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(10, atoi(argv[1])) : 500;
    QTemporaryDir dir;
    writeDesktop(dir.path());

    BenchServices bench;
    Services services = bench.services(dir.path());
    const bool strong = argc > 2 && QByteArray(argv[2]) == "strong";
    if (strong) {
        UserSettings settings;
        settings.display = {12, true, true, false};
        services.settingsFile = dir.filePath(QStringLiteral("tilemate.conf"));
        writeUserSettings(services.settingsFile, settings);
    }
    Form1 form(services);
    form.show();
    form.menuItem("Run")->trigger();
    form.runMode()->chooser()->openButton()->click();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (!form.runMode()->isLive()) {
        std::fprintf(stderr, "the run did not start\n");
        return 1;
    }

    PaintWatch watch;
    for (int i = 0; i < RunMode::TileCount; ++i)
        form.runMode()->tile(i)->installEventFilter(&watch);
    const AppState& state = form.state();
    std::vector<double> ms;
    for (int n = 0; n < presses; ++n) {
        watch.target = form.runMode()->tile((state.currentEntry + 1) % (state.lastEntryIndex + 1));
        watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&form, &press);
        while (!watch.painted && timer.elapsed() < 1000)
            QCoreApplication::processEvents();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&form, &release);
        if (!watch.painted) {
            std::fprintf(stderr, "the highlight was not repainted\n");
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    std::printf("platform %s, window %dx%d, %d presses%s\n", qPrintable(QGuiApplication::platformName()),
                form.width(), form.height(), presses, strong ? ", strong highlight" : "");
    std::printf("key press to repainted highlight: median %.2f ms, 95th %.2f ms, max %.2f ms\n", at(0.5),
                at(0.95), ms.back());
    return 0;
}
