/*
 * Builds PNG, BMP and GIF files in memory from a palette and a function that gives each pixel's
 * index. PNG and BMP share one row packer; PNG then adds compression and checksums, BMP row
 * padding and a reversed row order. GIF writes its codes at a fixed width instead of compressing.
 * The damaged samples come from an encoder's JPEG with one byte changed and from the GIF writer
 * given two different sizes.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace PictureFixtures {

namespace {
void u32be(QByteArray& b, quint32 v)
{
    for (int i = 3; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void u32le(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void u16le(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

// CRC-32 bit by bit, lowest bit first. Zero minus the low bit is all ones or all zeros, so the
// polynomial is mixed in only when the bit shifted out is 1.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void chunk(QByteArray& png, const char* type, const QByteArray& data)
{
    u32be(png, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    png += typed;
    u32be(png, crc32(typed));
}

// Packs one row of indices, most significant bits first, as PNG and BMP both store them.
QByteArray packRow(int width, int y, int bitDepth, const Indexer& index)
{
    QByteArray row((width * bitDepth + 7) / 8, '\0');
    for (int x = 0; x < width; ++x) {
        // At 4 bits, pixel 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, the low half. The mask
        // keeps an index that is too large from spilling into its neighbours.
        const int bit = x * bitDepth;
        const int shift = 8 - bitDepth - bit % 8;
        row[bit / 8] = char(quint8(row[bit / 8]) | quint8((index(x, y) & ((1 << bitDepth) - 1)) << shift));
    }
    return row;
}
} // namespace

QByteArray png(QSize size, int bitDepth, const QList<QRgb>& palette, const Indexer& index)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    u32be(header, quint32(size.width()));
    u32be(header, quint32(size.height()));
    header.append(char(bitDepth));
    header.append(char(3)); // palette
    // Compression, filter and interlacing, all 0.
    header.append(3, '\0');
    chunk(out, "IHDR", header);
    QByteArray plte;
    for (QRgb c : palette) {
        plte.append(char(qRed(c)));
        plte.append(char(qGreen(c)));
        plte.append(char(qBlue(c)));
    }
    chunk(out, "PLTE", plte);
    QByteArray raw;
    for (int y = 0; y < size.height(); ++y) {
        raw.append('\0'); // no filter
        raw += packRow(size.width(), y, bitDepth, index);
    }
    // qCompress gives a zlib stream after four bytes of length.
    chunk(out, "IDAT", qCompress(raw).mid(4));
    chunk(out, "IEND", {});
    return out;
}

QByteArray bmp(QSize size, int bitDepth, const QList<QRgb>& palette, const Indexer& index)
{
    // Rows fill whole groups of 4 bytes: 5 pixels of 4 bits are 20 bits, and (20 + 31) / 32 = 1
    // group.
    const int rowBytes = ((size.width() * bitDepth + 31) / 32) * 4;
    const int colours = 1 << bitDepth;
    // File header, info header, then 4 bytes a colour: at 4 bits the pixels start at 14 + 40 + 64
    // = 118.
    const quint32 offset = 14 + 40 + 4 * colours;
    QByteArray out("BM");
    u32le(out, offset + quint32(rowBytes * size.height()));
    u32le(out, 0);
    u32le(out, offset);
    u32le(out, 40);
    u32le(out, quint32(size.width()));
    u32le(out, quint32(size.height()));
    u16le(out, 1);
    u16le(out, quint16(bitDepth));
    u32le(out, 0); // uncompressed
    u32le(out, quint32(rowBytes * size.height()));
    u32le(out, 2835);
    u32le(out, 2835);
    u32le(out, quint32(colours));
    u32le(out, 0);
    // The table has its full length even for a short palette, because the offset above counts
    // every entry.
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    // A positive height in the header means that the bottom row comes first.
    for (int y = size.height() - 1; y >= 0; --y) {
        QByteArray row = packRow(size.width(), y, bitDepth, index);
        row.append(rowBytes - row.size(), '\0');
        out += row;
    }
    return out;
}

QByteArray gif(QSize screen, QSize picture, const QList<QRgb>& palette, const Indexer& index)
{
    // The smallest power of two that holds the palette: 5 colours give 3 bits, so 8 entries, the
    // last 3 black.
    int bits = 1;
    while ((1 << bits) < palette.size())
        ++bits;
    QByteArray out("GIF89a");
    u16le(out, quint16(screen.width()));
    u16le(out, quint16(screen.height()));
    // The top bit announces a global table, and the low three bits hold its size less one: 3 bits
    // give 0xA2.
    out.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2C));
    u16le(out, 0);
    u16le(out, 0);
    u16le(out, quint16(picture.width()));
    u16le(out, quint16(picture.height()));
    out.append('\0');
    // Every pixel a literal code of 9 bits, with a clear code before the decoder's table would need a tenth.
    const int minimumCodeSize = 8;
    const int clear = 1 << minimumCodeSize;
    const int codeBits = minimumCodeSize + 1;
    out.append(char(minimumCodeSize));
    QByteArray data;
    quint32 pending = 0;
    int pendingBits = 0;
    auto put = [&](int code) {
        // Codes are packed from the low bits up. The first clear code, 256, gives a byte 00 and
        // leaves one bit waiting, and the next code goes in above that bit.
        pending |= quint32(code) << pendingBits;
        pendingBits += codeBits;
        while (pendingBits >= 8) {
            data.append(char(pending & 0xFF));
            pending >>= 8;
            pendingBits -= 8;
        }
    };
    int sinceClear = 0;
    put(clear);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // After a clear, the decoder adds an entry from 258 on for each literal but the first.
            // 254 literals fill it up to 510, just before 512 entries would widen the codes.
            if (sinceClear == (1 << minimumCodeSize) - 2) {
                put(clear);
                sinceClear = 0;
            }
            put(index(x, y));
            ++sinceClear;
        }
    // The code after clear, 257, ends the picture.
    put(clear + 1);
    if (pendingBits > 0)
        data.append(char(pending & 0xFF));
    // GIF data comes in blocks of at most 255 bytes, each led by its length: 300 bytes become 255
    // and 45. The zero length after the loop ends them.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - i);
        out.append(char(n));
        out += data.mid(i, n);
    }
    out.append('\0');
    out.append(';');
    return out;
}

QByteArray gif(QSize size, const QList<QRgb>& palette, const Indexer& index)
{
    return gif(size, size, palette, index);
}

QByteArray jpegWithBadHuffmanTable()
{
    QImage source(1414, 1000, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "JPEG");
    // A code length count deep inside the first Huffman table: the header still reads, the data does not.
    const qsizetype table = jpeg.indexOf("\xff\xc4");
    if (table >= 0 && table + 30 < jpeg.size())
        jpeg[table + 30] = char(0xFF);
    return jpeg;
}

QByteArray gifWiderThanItsPicture()
{
    // Stripes 30 pixels wide: x = 29 gives index 0, x = 30 gives 1.
    return gif(QSize(12334, 200), QSize(300, 200), {qRgb(0, 0, 255), qRgb(255, 255, 0)},
               [](int x, int) { return x / 30 % 2; });
}

} // namespace PictureFixtures
