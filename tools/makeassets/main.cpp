// Draws and synthesizes the files the program expects beside it: the logo, the checkerboard picture,
// the drop target's bullseye, the two scanning cues and the window icon; with a second folder also the icon
// theme's sizes of the icon and of the desktop files' icon.
// Usage: tilemate-makeassets OUTPUT_FOLDER [ICON_THEME_FOLDER]
#include "assets/Bullseye.h"
#include "assets/Checkerboard.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

// Frames per second for both cues. It sets the sampling and goes into the file header, so the two
// agree and a change here leaves pitch and length as they are.
constexpr int SampleRate = 22050;

QImage drawLogo()
{
    // The new image holds undefined pixels, so the gradient has to cover all of it before anything
    // else is drawn.
    QImage img(330, 201, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 201);
    sky.setColorAt(0, QColor(20, 24, 64));
    sky.setColorAt(1, QColor(4, 6, 20));
    p.fillRect(img.rect(), sky);

    // A 3 x 3 desktop of tiles with one highlighted, as the run screen shows them.
    const int size = 30, gap = 8, left = 20, top = 44;
    const QColor tileColors[] = {QColor(205, 205, 205), QColor(120, 190, 250), QColor(250, 200, 90),
                                 QColor(140, 220, 140), QColor(89, 89, 171),   QColor(240, 130, 130),
                                 QColor(200, 160, 240), QColor(250, 230, 120), QColor(205, 205, 205)};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Tiles step by 30 + 8 = 38 pixels, so the middle one starts at 20 + 38 = 58 across
            // and 44 + 38 = 82 down.
            const QRectF tile(left + c * (size + gap), top + r * (size + gap), size, size);
            const bool highlighted = r == 1 && c == 1;
            p.setPen(highlighted ? QPen(Qt::white, 3) : Qt::NoPen);
            p.setBrush(tileColors[r * 3 + c]);
            p.drawRoundedRect(tile, 6, 6);
            if (highlighted) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                // The tip lies 9 to the right of the centre and the back edge 5 to the left, which
                // puts the triangle's centre of mass, (-5 + 9 - 5) / 3, close to the middle of the
                // tile.
                QPainterPath play;
                play.moveTo(tile.center() + QPointF(-5, -8));
                play.lineTo(tile.center() + QPointF(9, 0));
                play.lineTo(tile.center() + QPointF(-5, 8));
                play.closeSubpath();
                p.drawPath(play);
            }
        }

    p.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"));
    // Pixel sizes, not points, keep the text in step with its fixed rectangles whatever the
    // screen's resolution.
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(140, 58, 185, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tilemate"));
    QFont tagline(QStringLiteral("DejaVu Sans"));
    tagline.setPixelSize(13);
    p.setFont(tagline);
    p.setPen(QColor(190, 200, 255));
    p.drawText(QRect(142, 108, 185, 40), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("one switch,\nevery program"));
    return img;
}

// The application icon: a rounded dark square holding a 2 x 2 desktop of tiles, one of them highlighted.
QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // Clears the undefined pixels of the new image; the corners outside the rounded square stay
    // transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a square of 256 units. At size 32 the factor is 0.125, so a
    // tile of 80 units comes out 10 pixels wide.
    p.scale(size / 256.0, size / 256.0);
    QLinearGradient sky(0, 0, 0, 256);
    sky.setColorAt(0, QColor(36, 44, 110));
    sky.setColorAt(1, QColor(10, 14, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    const QColor tileColors[] = {QColor(120, 190, 250), QColor(250, 200, 90), QColor(140, 220, 140),
                                 QColor(240, 130, 130)};
    for (int i = 0; i < 4; ++i) {
        // Column from the remainder, row from the quotient: tile 3 starts at 40 + 96 = 136 both
        // ways and ends at 216, which leaves the same 40 units of margin as on the left and top.
        const QRectF tile(40 + (i % 2) * 96, 40 + (i / 2) * 96, 80, 80);
        const bool highlighted = i == 3;
        p.setPen(highlighted ? QPen(Qt::white, 10) : Qt::NoPen);
        p.setBrush(tileColors[i]);
        p.drawRoundedRect(tile, 16, 16);
        if (highlighted) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            QPainterPath play;
            play.moveTo(tile.center() + QPointF(-13, -20));
            play.lineTo(tile.center() + QPointF(22, 0));
            play.lineTo(tile.center() + QPointF(-13, 20));
            play.closeSubpath();
            p.drawPath(play);
        }
    }
    return img;
}

// The desktop file's icon, as file managers show it: a page with a folded corner holding the same 2 x 2 tiles.
QImage drawDocumentIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    // The outline cuts the top right corner from (172, 12) to (220, 60). The fold shares that
    // slanted edge, so the two paths have to change together, and it is drawn second to lie on top
    // of the page.
    QPainterPath page;
    page.moveTo(40, 12);
    page.lineTo(172, 12);
    page.lineTo(220, 60);
    page.lineTo(220, 244);
    page.lineTo(40, 244);
    page.closeSubpath();
    p.setPen(QPen(QColor(70, 80, 120), 6));
    p.setBrush(QColor(248, 248, 252));
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(172, 12);
    fold.lineTo(172, 60);
    fold.lineTo(220, 60);
    fold.closeSubpath();
    p.setBrush(QColor(200, 205, 225));
    p.drawPath(fold);

    const QColor tileColors[] = {QColor(120, 190, 250), QColor(250, 200, 90), QColor(140, 220, 140),
                                 QColor(240, 130, 130)};
    for (int i = 0; i < 4; ++i) {
        // The columns run from 64 to 64 + 72 + 60 = 196, centred on the page, which runs from 40
        // to 220.
        const QRectF tile(64 + (i % 2) * 72, 88 + (i / 2) * 72, 60, 60);
        p.setPen(i == 3 ? QPen(QColor(36, 44, 110), 8) : Qt::NoPen);
        p.setBrush(tileColors[i]);
        p.drawRoundedRect(tile, 10, 10);
    }
    return img;
}

// Samples the signal, a function of the time in seconds, and writes it as a mono WAV of 16-bit
// PCM. False when the file cannot be opened or takes fewer bytes than it was given.
bool writeWave(const QString& path, double seconds, const std::function<double(double)>& signal)
{
    // Part frames are cut off: 0.07 s is 1543.5 frames, so 1543 are written, in 3086 bytes.
    const int frames = int(seconds * SampleRate);
    QByteArray data(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        // Beyond 1 the scaled value would not fit in 16 bits: 1.1 would give 36044, above the
        // limit of 32767.
        const double v = std::clamp(signal(double(i) / SampleRate), -1.0, 1.0);
        qToLittleEndian<qint16>(qint16(std::lround(v * 32767)), data.data() + 2 * i);
    }
    QByteArray out;
    auto u32 = [&out](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    auto u16 = [&out](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of headers less 8 are 36, plus the
    // samples.
    out += "RIFF"; u32(36 + data.size()); out += "WAVE";
    // A format block of 16 bytes: PCM, one channel, frames a second, bytes a second, 2 bytes a
    // frame, 16 bits a sample.
    out += "fmt "; u32(16); u16(1); u16(1); u32(SampleRate); u32(SampleRate * 2); u16(2); u16(16);
    out += "data"; u32(data.size()); out += data;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the application object, which chooses its platform when it is built.
    // Offscreen lets the tool draw text without a display; a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application object is built, since that takes Qt's own options out of argc
    // and argv.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tilemate-makeassets OUTPUT_FOLDER [ICON_THEME_FOLDER]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    constexpr double pi = std::numbers::pi;

    bool ok = drawLogo().save(out.filePath(QStringLiteral("logo.png")), "PNG");
    // The earlier result stands last in each of these, so a failure does not keep the later files
    // from being tried.
    ok = drawCheckerboard().save(out.filePath(QStringLiteral("checkers.jpg")), "JPG", 90) && ok;
    ok = drawBullseye().save(out.filePath(QStringLiteral("bullseye.png")), "PNG") && ok;
    // The step cue: a short, crisp tick that marks each move of the highlight.
    ok = writeWave(out.filePath(QStringLiteral("stop.wav")), 0.07, [pi](double t) {
             // Rises over 2 ms from silence, then decays: at the end, 0.07 s, exp(-4.67) leaves
             // about 0.009, so the tick does not end in a click.
             const double envelope = std::min(1.0, t / 0.002) * std::exp(-t / 0.015);
             return 0.6 * envelope * (0.8 * std::sin(2 * pi * 1400 * t) + 0.2 * std::sin(2 * pi * 2800 * t));
         }) && ok;
    // The movement cue: a soft rising swell.
    ok = writeWave(out.filePath(QStringLiteral("movement.wav")), 0.35, [pi](double t) {
             // Zero at both ends and 1 halfway, at 0.175 s.
             const double envelope = 0.5 - 0.5 * std::cos(2 * pi * t / 0.35);
             // The phase is the integral of a pitch that climbs evenly from 330 Hz to 330 + 165 =
             // 495 Hz; hence the factor 0.5. Multiplying the momentary pitch by t instead would
             // end at 660 Hz.
             const double phase = 2 * pi * (330 * t + 0.5 * (165 / 0.35) * t * t);
             return 0.35 * envelope * (0.85 * std::sin(phase) + 0.15 * std::sin(2 * phase));
         }) && ok;
    ok = drawIcon(256).save(out.filePath(QStringLiteral("tilemate.png")), "PNG") && ok;
    if (argc == 3) {
        const QDir theme(QString::fromLocal8Bit(argv[2]));
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString folder = QStringLiteral("%1x%1/apps").arg(size);
            // Without its folder a picture is not drawn, but the remaining sizes are still tried.
            ok = theme.mkpath(folder) &&
                 drawIcon(size).save(theme.filePath(folder + QStringLiteral("/tilemate.png")), "PNG") && ok;
            const QString types = QStringLiteral("%1x%1/mimetypes").arg(size);
            ok = theme.mkpath(types) &&
                 drawDocumentIcon(size).save(
                     theme.filePath(types + QStringLiteral("/application-x-tilemate-desktop.png")), "PNG") &&
                 ok;
        }
    }
    if (!ok)
        std::fprintf(stderr, "tilemate-makeassets: could not write every file into %s\n", argv[1]);
    // 0 when every file was written, 1 when one failed; wrong usage gave 2 above.
    return ok ? 0 : 1;
}
