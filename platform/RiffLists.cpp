#include "platform/RiffLists.h"

#include <QByteArrayMatcher>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {
constexpr quint32 tag(const char (&s)[5])
{
    return quint32(uchar(s[0])) | quint32(uchar(s[1])) << 8 | quint32(uchar(s[2])) << 16 | quint32(uchar(s[3])) << 24;
}

// A wave's samples are searched for stray chunk markers too: a damaged header can lead libsndfile into them.
// Only a large file's samples are passed over, to keep opening it quick.
constexpr qint64 SearchedSamples = 1024 * 1024;
constexpr qint64 Block = 64 * 1024;

class Reader {
public:
    Reader(QIODevice& device, bool bigEndian) : m_device(device), m_size(device.size()), m_bigEndian(bigEndian) {}

    qint64 size() const { return m_size; }

    bool read(qint64 pos, char* out, qint64 count)
    {
        return pos >= 0 && count <= m_size - pos && (m_device.pos() == pos || m_device.seek(pos)) &&
               m_device.read(out, count) == count;
    }

    // Four bytes as a chunk's name; nothing past the end.
    std::optional<quint32> marker(qint64 pos) { return word(pos, false); }
    // Four bytes as a number in the file's byte order.
    std::optional<quint32> number(qint64 pos) { return word(pos, m_bigEndian); }

private:
    std::optional<quint32> word(qint64 pos, bool bigEndian)
    {
        uchar b[4];
        if (!read(pos, reinterpret_cast<char*>(b), 4))
            return std::nullopt;
        return bigEndian ? qFromBigEndian<quint32>(b) : qFromLittleEndian<quint32>(b);
    }

    QIODevice& m_device;
    qint64 m_size;
    bool m_bigEndian;
};

bool isTextItem(quint32 m)
{
    static const quint32 items[] = {tag("ISFT"), tag("ICOP"), tag("IARL"), tag("IART"), tag("ICMT"),
                                    tag("ICRD"), tag("IENG"), tag("IGNR"), tag("INAM"), tag("IPRD"),
                                    tag("ISBJ"), tag("ISRC"), tag("IAUT"), tag("ITRK")};
    return std::find(std::begin(items), std::end(items), m) != std::end(items);
}

// How far libsndfile's reading of an exif sub-chunk moves, and how many bytes it counts for it (not always
// the same).
struct Exif {
    quint32 counted = 0;
    qint64 moved = 0;
    bool atEnd = false;
};

Exif exifStep(Reader& r, qint64 pos, quint32 length)
{
    Exif e;
    auto number = [&]() -> std::optional<quint32> {
        const auto n = r.number(pos + e.moved);
        e.atEnd = !n;
        return n;
    };
    while (e.counted < length) {
        const auto m = r.marker(pos + e.moved);
        if (!m) {
            e.atEnd = true;
            return e;
        }
        e.counted += 4;
        e.moved += 4;
        switch (*m) {
        case tag("ever"):
            e.counted += 8;
            e.moved += 8;
            break;
        case tag("olym"): {
            const auto size = number();
            if (!size)
                return e;
            e.counted += 4;
            e.moved += 4;
            if (*size > length || e.counted + *size > length)
                break;
            const quint32 padded = *size + (*size & 1);
            e.counted += padded;
            e.moved += padded;
            break;
        }
        case tag("emnt"):
        case tag("emdl"):
        case tag("ecor"):
        case tag("etim"):
        case tag("erel"):
        case tag("eucm"): {
            const auto size = number();
            if (!size)
                return e;
            e.counted += 8; // its reader counts the size twice
            e.moved += 4;
            const quint32 padded = *size + (*size & 1);
            if (padded >= 4096)
                return e;
            QByteArray text(qsizetype(padded), '\0');
            if (!r.read(pos + e.moved, text.data(), padded)) {
                e.atEnd = true;
                return e;
            }
            e.counted += padded;
            e.moved += padded;
            // A model name that fills its field is taken to be followed by two bytes of padding.
            if (*m == tag("emdl") && !text.contains('\0')) {
                e.counted += 2;
                e.moved += 2;
            }
            if (padded > length)
                return e;
            break;
        }
        default:
            break;
        }
    }
    return e;
}

// Goes through the LIST or INFO chunk at `at` as libsndfile does. False when a sub-chunk's size wraps
// libsndfile's count and it would act on the wrapped value. Each position read as a sub-chunk's name is noted
// in `names`.
bool listIsSafe(Reader& r, qint64 at, std::unordered_set<qint64>& names)
{
    const auto declared = r.number(at + 4);
    if (!declared || *declared <= 8)
        return true;
    const qint64 start = at + 8;
    const quint32 length = start + *declared > r.size() ? quint32(r.size() - start) : *declared;
    quint32 counted = 0; // in 32 bits, as libsndfile counts
    qint64 pos = start;
    while (counted < length) {
        const auto m = r.marker(pos);
        if (!m)
            return true;
        names.insert(pos);
        counted += 4;
        pos += 4;
        switch (*m) {
        case tag("adtl"):
        case tag("INFO"):
            continue;
        case tag("exif"):
            if (length > counted) {
                const Exif e = exifStep(r, pos, length - counted);
                if (e.atEnd)
                    return true;
                counted += e.counted;
                pos += e.moved;
            }
            continue;
        case 0:
        case tag("data"):
        case tag("DISP"):
        case tag("ltxt"):
        case tag("note"):
            return true; // libsndfile leaves the chunk at these
        case tag("labl"): {
            const auto size = r.number(pos);
            if (!size || !r.number(pos + 4))
                return true;
            counted += 8;
            pos += 8;
            quint32 text = *size - 4;
            text += text & 1;
            if (text < 1 || text >= 2048 || counted + text > length)
                return true;
            counted += text;
            pos += text;
            continue;
        }
        default:
            break;
        }
        const auto size = r.number(pos);
        if (!size)
            return true;
        counted += 4;
        pos += 4;
        const quint32 padded = *size + (*size & 1);
        if (isTextItem(*m) && padded >= 2048)
            return true;
        const quint32 end = counted + padded;
        if (end > length)
            return true;
        if (end < counted)
            return false; // wrapped, and small enough to be taken for the chunk's remainder
        counted = end;
        pos += padded;
    }
    return true;
}

struct Range {
    qint64 from = 0;
    qint64 to = 0;
};

// Where the samples are, following the chunks from the start; nothing when they cannot be found that way.
Range samples(Reader& r, bool rf64)
{
    quint64 rf64Length = 0;
    for (qint64 pos = 12; pos + 8 <= r.size();) {
        const auto m = r.marker(pos);
        const auto n = r.number(pos + 4);
        if (!m || !n)
            break;
        quint64 length = *n;
        if (rf64 && *m == tag("ds64")) {
            const auto low = r.number(pos + 16);
            const auto high = r.number(pos + 20);
            if (low && high)
                rf64Length = quint64(*high) << 32 | *low;
        }
        if (*m == tag("data")) {
            if (rf64 && *n == 0xFFFFFFFFu)
                length = rf64Length;
            const qint64 from = pos + 8;
            return {from, qint64(std::min<quint64>(quint64(r.size() - from), length)) + from};
        }
        pos += qint64(8 + length + (length & 1));
    }
    return {};
}

// Where "LIST" or "INFO" stands in the bytes from..to, in order.
std::vector<qint64> names(Reader& r, qint64 from, qint64 to)
{
    static const QByteArrayMatcher list(QByteArrayLiteral("LIST"));
    static const QByteArrayMatcher info(QByteArrayLiteral("INFO"));
    std::vector<qint64> found;
    QByteArray block;
    for (qint64 at = from; at + 8 <= to; at += Block) {
        // Overlapping by three bytes, so that a name across two blocks is seen.
        block.resize(qsizetype(std::min(Block + 3, to - at)));
        if (!r.read(at, block.data(), block.size()))
            break;
        for (const QByteArrayMatcher* m : {&list, &info})
            for (qsizetype i = m->indexIn(block); i >= 0 && i < Block; i = m->indexIn(block, i + 1))
                found.push_back(at + i);
    }
    std::sort(found.begin(), found.end());
    return found;
}
} // namespace

namespace RiffLists {
bool areSafe(QIODevice& device)
{
    char head[12];
    if (device.size() < 12 || !device.seek(0) || device.read(head, 12) != 12 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return true;
    const bool rifx = std::memcmp(head, "RIFX", 4) == 0;
    const bool rf64 = std::memcmp(head, "RF64", 4) == 0;
    if (!rifx && !rf64 && std::memcmp(head, "RIFF", 4) != 0)
        return true;
    Reader r(device, rifx);
    // A chunk name anywhere may be where libsndfile's reading lands once a damaged header has thrown it off,
    // so every one is gone through, unless libsndfile already went through it as a name inside another.
    std::vector<qint64> found;
    const Range skipped = samples(r, rf64);
    if (skipped.to - skipped.from > SearchedSamples) {
        found = names(r, 12, skipped.from);
        const std::vector<qint64> after = names(r, skipped.to, r.size());
        found.insert(found.end(), after.begin(), after.end());
    } else {
        found = names(r, 12, r.size());
    }
    std::unordered_set<qint64> inside;
    for (qint64 at : found)
        if (!inside.count(at) && !listIsSafe(r, at, inside))
            return false;
    return true;
}
} // namespace RiffLists
