#pragma once

#include <QFile>
#include <QString>

#include <zlib.h>

#include <vector>

// Writes a true-colour PNG of any size without holding it: the first row is a gradient, every further row
// repeats it (PNG's "up" filter with nothing to add), streamed through zlib. 30000 x 30000 takes a few MB.
inline bool writeGiantPng(const QString& path, quint32 width, quint32 height)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    auto be32 = [](QByteArray& b, quint32 v) {
        for (int i = 3; i >= 0; --i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    auto chunk = [&](const char* type, const QByteArray& data) {
        QByteArray out;
        be32(out, quint32(data.size()));
        const QByteArray typed = QByteArray(type) + data;
        out += typed;
        be32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
        return file.write(out) == out.size();
    };
    QByteArray header;
    be32(header, width);
    be32(header, height);
    header.append(char(8)); // bits per channel
    header.append(char(2)); // RGB
    header.append(3, '\0');
    if (file.write("\x89PNG\r\n\x1a\n", 8) != 8 || !chunk("IHDR", header))
        return false;

    z_stream z{};
    if (deflateInit(&z, 6) != Z_OK)
        return false;
    std::vector<unsigned char> first(1 + size_t(width) * 3), repeat(1 + size_t(width) * 3, 0);
    first[0] = 0;
    for (quint32 x = 0; x < width; ++x) {
        first[1 + 3 * x] = static_cast<unsigned char>(x * 255 / width);
        first[2 + 3 * x] = 90;
        first[3 + 3 * x] = static_cast<unsigned char>(255 - x * 255 / width);
    }
    repeat[0] = 2; // up: each byte as in the row above
    std::vector<unsigned char> out(1 << 20);
    bool ok = true;
    for (quint32 y = 0; y < height && ok; ++y) {
        std::vector<unsigned char>& row = y == 0 ? first : repeat;
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            const size_t n = out.size() - z.avail_out;
            if (n > 0)
                ok = ok && chunk("IDAT", QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(n)));
        } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
    }
    deflateEnd(&z);
    return ok && chunk("IEND", {});
}
