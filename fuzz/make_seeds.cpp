// Writes the fuzz targets' seed corpora: small desktop files, wave files and pictures of every kind the
// program reads, the odd ones that once went wrong among them. Usage: tilemate-makeseeds OUTPUT_FOLDER
#include "HostilePictures.h"
#include "PictureFixtures.h"
#include "ToneWave.h"
#include "document/DesktopFileFormat.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <sndfile.h>

#include <cstdio>

namespace {
// Set once in main before any seed is written; save() and waves() build their paths from it.
QDir g_out;

// Makes the area's folder on demand and replaces a seed of the same name, so the program can be
// run again over an older corpus. A write that takes fewer bytes than given counts as a failure.
bool save(const QString& area, const QString& name, const QByteArray& bytes)
{
    if (!g_out.mkpath(area))
        return false;
    QFile file(g_out.filePath(area + QLatin1Char('/') + name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray qtWritten(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Well-formed files come from the program's own writer, the odd ones are spelled out byte by byte.
// Once one save fails, ok stays false and the later ones are skipped.
bool desktopFiles()
{
    DesktopFile file;
    file.settings = {1, 37, 3, 2, 24, 3, 1};
    // Between them the two entries fill all five fields, and each leaves one blank.
    file.entries = {{"Drawing", "", "/tmp/Shortcuts/Drawing.desktop", "/tmp/Pictures/drawing.jpg", "/tmp/a.wav"},
                    {"Story Time", "Storee Time", "/tmp/Story Time.desktop", "checkers.jpg", ""}};
    bool ok = save("desktopfile", "two-entries.swd", DesktopFileFormat::write(file));
    DesktopFile full;
    for (int i = 0; i < 20; ++i)
        full.entries << DesktopEntry{QStringLiteral("Entry & %1").arg(i), {}, {}, {}, {}};
    ok = ok && save("desktopfile", "twenty-entries.swd", DesktopFileFormat::write(full));
    // Seven setting lines, padded with spaces and ended with CR LF, that start three of the seeds
    // below.
    const QByteArray settings = " 2 \r\n 37 \r\n 3 \r\n 2 \r\n 24 \r\n 3 \r\n 1 \r\n";
    // The first name is valid UTF-8, but the line after it holds the single bytes E7 and 80, which
    // are not, so the file as a whole cannot be decoded as UTF-8.
    ok = ok && save("desktopfile", "mixed-encoding.swd",
                    settings + "Caf\xc3\xa9\r\nGar\xe7on \x80\r\n\r\n\r\n\r\nB\r\n\r\n\r\n\r\n\r\n");
    // Entry A has its five lines; the file stops after the first line of B, four short.
    ok = ok && save("desktopfile", "ends-after-a-name.swd", settings + "A\r\n\r\n\r\n\r\n\r\nB\r\n");
    ok = ok && save("desktopfile", "not-a-number.swd", " 2 \r\n x \r\n");
    ok = ok && save("desktopfile", "unix-line-ends.swd", "1\n37\n3\n2\n24\n3\n1\nA\n\n\n\n\nB\n\n\n\n\n");
    // The mark stands directly before the first setting, so a reader that keeps it finds three
    // more bytes in front of the number.
    ok = ok && save("desktopfile", "byte-order-mark.swd", "\xef\xbb\xbf" + settings + "A\r\n\r\n\r\n\r\n\r\n");
    return ok;
}

// Tones in ten sample formats, then files made for the extreme numbers in their headers. These go
// to disk by path and not through save(), so the folder has to be made here first.
bool waves()
{
    struct Wave {
        const char* name;
        int format, rate, channels;
    };
    const int wav = SF_FORMAT_WAV;
    const Wave waves[] = {
        {"pcm8.wav", wav | SF_FORMAT_PCM_U8, 11025, 1},    {"pcm16.wav", wav | SF_FORMAT_PCM_16, 44100, 2},
        {"pcm24.wav", wav | SF_FORMAT_PCM_24, 48000, 1},   {"float.wav", wav | SF_FORMAT_FLOAT, 22050, 2},
        {"ima.wav", wav | SF_FORMAT_IMA_ADPCM, 22050, 1},  {"ms.wav", wav | SF_FORMAT_MS_ADPCM, 22050, 2},
        {"gsm.wav", wav | SF_FORMAT_GSM610, 8000, 1},      {"alaw.wav", wav | SF_FORMAT_ALAW, 8000, 1},
        {"ulaw.wav", wav | SF_FORMAT_ULAW, 8000, 1},       {"192k.wav", wav | SF_FORMAT_PCM_16, 192000, 1},
    };
    const QString folder = g_out.filePath(QStringLiteral("wave"));
    if (!g_out.mkpath(QStringLiteral("wave")))
        return false;
    for (const Wave& w : waves)
        if (!ToneWave::write(folder + QLatin1Char('/') + QLatin1String(w.name), w.format, w.rate, w.channels, 0.03,
                             440))
            return false;
    // The rate and the channel count follow the path. 65535 is the largest count the 16-bit
    // channel field of a wave header can hold.
    return ToneWave::writeHeaderOnly(folder + QStringLiteral("/1hz.wav"), 1, 1, 2) &&
           ToneWave::writeHeaderOnly(folder + QStringLiteral("/4194335hz.wav"), 4194335, 1, 64) &&
           ToneWave::writeHeaderOnly(folder + QStringLiteral("/65535-channels.wav"), 22050, 65535, 64);
}

bool pictures()
{
    using namespace PictureFixtures;
    const QList<QRgb> palette = {qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(200, 30, 30), qRgb(10, 160, 10)};
    // Both give a palette index for a pixel. At x = 20, y = 8 stripes gives (5 + 1) % 4 = 2, the
    // red; halves keeps to 0 and 1, all that one bit per pixel can hold.
    const auto stripes = [](int x, int y) { return (x / 4 + y / 8) % 4; };
    const auto halves = [](int x, int) { return x < 12 ? 0 : 1; };
    bool ok = true;
    // The choice between the two lambdas compiles because neither captures anything, so both
    // convert to the same function pointer; a capture added to one would break it.
    for (int depth : {1, 2, 4, 8})
        ok = ok && save("picture", QStringLiteral("palette-%1.png").arg(depth),
                        png(QSize(24, 16), depth, palette, depth == 1 ? halves : stripes));
    for (int depth : {1, 4, 8})
        ok = ok && save("picture", QStringLiteral("palette-%1.bmp").arg(depth),
                        bmp(QSize(24, 16), depth, palette, depth == 1 ? halves : stripes));
    ok = ok && save("picture", "palette.gif", gif(QSize(24, 16), palette, stripes));
    // At 32 by 24 the largest values are 31 * 8 = 248 and 23 * 10 = 230, so no colour channel
    // passes 255.
    QImage photo(32, 24, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 8, y * 10, 128));
    ok = ok && save("picture", "photo.jpg", qtWritten(photo, "JPEG"));
    ok = ok && save("picture", "photo.png", qtWritten(photo, "PNG"));
    ok = ok && save("picture", "photo.bmp", qtWritten(photo, "BMP"));
    ok = ok && save("picture", "gray.jpg", qtWritten(photo.convertToFormat(QImage::Format_Grayscale8), "JPEG"));
    ok = ok && save("picture", "bad-huffman-table.jpg", jpegWithBadHuffmanTable());
    ok = ok && save("picture", "wider-than-its-header.gif", gifWiderThanItsPicture());
    QByteArray progressive;
    QBuffer progressiveBuffer(&progressive);
    progressiveBuffer.open(QIODevice::WriteOnly);
    QImageWriter progressiveWriter(&progressiveBuffer, "jpeg");
    progressiveWriter.setProgressiveScanWrite(true);
    // The picture must be written before save() reads the bytes, and the left-to-right order of &&
    // sees to that.
    ok = ok && progressiveWriter.write(photo) && save("picture", "progressive.jpg", progressive);
    // At four bytes a pixel, 30000 by 30000 would take 3.6 GB once decoded, so the claimed size
    // alone tests the decoder's limits.
    ok = ok && save("picture", "progressive-claiming-30000.jpg",
                    HostilePictures::progressiveJpegClaiming(QSize(30000, 30000)));
    ok = ok && save("picture", "baseline-claiming-30000.jpg",
                    HostilePictures::baselineJpegClaiming(QSize(30000, 30000)));
    // Thumbnails of the picture the target asks for: file:///a.png, modified at 0 and of 0 bytes.
    QImage thumbnail = photo;
    // Set on a copy, so photo stays without tags for the seed after this one, which adds its own.
    // The values must match the original named in the picture target.
    thumbnail.setText(QStringLiteral("Thumb::URI"), QStringLiteral("file:///a.png"));
    thumbnail.setText(QStringLiteral("Thumb::MTime"), QStringLiteral("0"));
    ok = ok && save("picture", "thumbnail.png", qtWritten(thumbnail, "PNG"));
    ok = ok && save("picture", "thumbnail-with-size.png",
                    HostilePictures::withTexts(qtWritten(photo, "PNG"), {{"Thumb::URI", "file:///a.png"},
                                                                        {"Thumb::MTime", "0"},
                                                                        {"Thumb::Size", "0"}}));
    return ok;
}
} // namespace

int main(int argc, char* argv[])
{
    // Made before the arguments are counted, because it takes Qt's own options, such as -platform,
    // out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tilemate-makeseeds OUTPUT_FOLDER\n");
        return 2;
    }
    g_out = QDir(QFile::decodeName(argv[1]));
    // Runs left to right and stops at the first failure; seeds written by then stay in the folder.
    // A failed write exits with 1, wrong usage with 2.
    if (!g_out.mkpath(QStringLiteral(".")) || !desktopFiles() || !waves() || !pictures()) {
        std::fprintf(stderr, "tilemate-makeseeds: could not write the seeds in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
