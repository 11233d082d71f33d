/*
 * Builds PNG and JPEG files whose headers claim large pictures while only a small part is held in
 * memory. The PNG writer streams its rows through zlib and wraps each buffer of output in an IDAT
 * chunk of its own, so height adds nothing to the memory it needs. The JPEG makers encode a real
 * 16 x 16 picture and overwrite the size in its frame header. New PNGs and PNGs given extra texts
 * share one chunk builder.
 */
#include "HostilePictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <vector>
#include <zlib.h>

namespace HostilePictures {
namespace {
void bigEndian(QByteArray& b, quint32 v)
{
    for (int i = 3; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The length counts the data alone, while the checksum covers type and data together, as PNG
// requires.
QByteArray chunk(const char* type, const QByteArray& data)
{
    QByteArray out;
    bigEndian(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out += typed;
    bigEndian(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    return out;
}

QByteArray jpegClaiming(QSize claimed, bool progressive)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(qRgb(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(small))
        return {};
    // The frame header: FF C0 (baseline) or FF C2 (progressive), length, precision, then height and width.
    const QByteArray marker = progressive ? QByteArray("\xFF\xC2", 2) : QByteArray("\xFF\xC0", 2);
    const qsizetype frame = bytes.indexOf(marker);
    if (frame < 0)
        return {};
    // Marker, length and precision take 2 + 2 + 1 bytes, so the height starts at offset 5. Each
    // side has 16 bits, high byte first: 30000 is 0x7530 and goes in as 75 30. A side above 65535
    // loses its upper bits.
    bytes[frame + 5] = char(claimed.height() >> 8);
    bytes[frame + 6] = char(claimed.height() & 0xFF);
    bytes[frame + 7] = char(claimed.width() >> 8);
    bytes[frame + 8] = char(claimed.width() & 0xFF);
    return bytes;
}
} // namespace

bool writeGiantPng(const QString& path, quint32 width, quint32 height, int bitDepth, const QList<Text>& texts,
                   bool interlaced)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto write = [&file](const char* type, const QByteArray& data) {
        const QByteArray bytes = chunk(type, data);
        return file.write(bytes) == bytes.size();
    };
    QByteArray header;
    bigEndian(header, width);
    bigEndian(header, height);
    header.append(char(bitDepth));
    header.append(char(2)); // RGB
    header.append(2, '\0'); // compression, filter
    header.append(char(interlaced ? 1 : 0));
    if (file.write("\x89PNG\r\n\x1a\n", 8) != 8 || !write("IHDR", header))
        return false;
    for (const Text& text : texts)
        if (!write("tEXt", text.first + '\0' + text.second))
            return false;

    z_stream z{};
    if (deflateInit(&z, 6) != Z_OK)
        return false;
    const size_t pixelBytes = bitDepth == 16 ? 6 : 3;
    // The rows in the order they are stored: one pass of the whole picture, or the seven of its interlacing.
    struct Pass {
        quint32 x0, y0, dx, dy;
    };
    const std::vector<Pass> passes =
        interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                   : std::vector<Pass>{{0, 0, 1, 1}};
    std::vector<unsigned char> out(1 << 20);
    bool ok = true;
    const auto deflateRow = [&](const std::vector<unsigned char>& row, bool last) {
        // zlib declares next_in without const by default, but deflate only reads from it.
        z.next_in = const_cast<unsigned char*>(row.data());
        z.avail_in = uInt(row.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        // A full buffer means deflate may hold more output, so it is called again until it leaves
        // room.
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            const size_t n = out.size() - z.avail_out;
            if (n > 0)
                ok = ok && write("IDAT", QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(n)));
        } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
    };
    for (size_t p = 0; p < passes.size() && ok; ++p) {
        const Pass& pass = passes[p];
        // Rounds up to the columns this pass holds: width 10, start 4 and step 8 give (10 - 4 + 7)
        // / 8 = 1. The comparison keeps the unsigned subtraction from wrapping when the picture
        // ends before the pass begins.
        const quint32 w = width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const quint32 h = height > pass.y0 ? (height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        // A pass without pixels stores no rows, not even their filter bytes.
        if (w == 0 || h == 0)
            continue;
        std::vector<unsigned char> first(1 + size_t(w) * pixelBytes, 0),
            repeat(1 + size_t(w) * pixelBytes, 0);
        if (!interlaced)
            for (size_t i = 1; i < first.size(); ++i)
                first[i] = static_cast<unsigned char>((i * 255) / first.size());
        // Zeros under this filter mean no change, so each later row copies the first and
        // compresses to almost nothing.
        repeat[0] = 2; // up: each byte as in the row above
        for (quint32 y = 0; y < h && ok; ++y)
            deflateRow(y == 0 ? first : repeat, false);
    }
    // No input is left, but finishing makes zlib hand over what it still holds and end the stream.
    deflateRow({}, true);
    deflateEnd(&z);
    return ok && write("IEND", {});
}

QByteArray withTexts(const QByteArray& png, const QList<Text>& texts)
{
    // The signature, then the header chunk: 4 bytes of length, 4 of type, 13 of data, 4 of checksum.
    constexpr qsizetype HeaderEnd = 8 + 4 + 4 + 13 + 4;
    if (png.size() < HeaderEnd || png.mid(12, 4) != "IHDR")
        return {};
    QByteArray out = png.left(HeaderEnd);
    for (const Text& text : texts)
        out += chunk("tEXt", text.first + '\0' + text.second);
    return out + png.mid(HeaderEnd);
}

QByteArray progressiveJpegClaiming(QSize claimed)
{
    return jpegClaiming(claimed, true);
}

QByteArray baselineJpegClaiming(QSize claimed)
{
    return jpegClaiming(claimed, false);
}

} // namespace HostilePictures
