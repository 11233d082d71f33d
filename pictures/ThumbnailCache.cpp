#include "pictures/ThumbnailCache.h"

#include "platform/FileAccess.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <zlib.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
struct Flavour {
    int size;
    const char* folder;
};
constexpr std::array<Flavour, 3> Flavours{{{256, "large"}, {512, "x-large"}, {1024, "xx-large"}}};

const char* folderOf(int size)
{
    for (const Flavour& f : Flavours)
        if (f.size == size)
            return f.folder;
    return nullptr;
}

// A PNG text chunk, uncompressed: the kind the desktop's libraries look for (Qt compresses longer values).
QByteArray textChunk(const QByteArray& key, const QByteArray& value)
{
    const QByteArray body = "tEXt" + key + '\0' + value;
    QByteArray chunk;
    const auto bigEndian = [&chunk](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk += char((v >> shift) & 0xff);
    };
    bigEndian(quint32(body.size() - 4));
    chunk += body;
    bigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
    return chunk;
}

quint32 bigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

// A compressed text, inflated to at most `limit` bytes; nothing when it is damaged or longer.
std::optional<QByteArray> inflated(const QByteArray& compressed, int limit)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {};
    QByteArray out(limit + 1, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    z.avail_in = uInt(compressed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    const auto length = qsizetype(z.total_out);
    inflateEnd(&z);
    if (result != Z_STREAM_END || length > limit)
        return {};
    out.truncate(length);
    return out;
}

// What a thumbnail says of itself in the chunks before its pixels, read without decoding any of them: a
// thumbnail may be anyone's file, and one that claims a huge picture must cost nothing to pass over.
struct PngHead {
    QSize size;
    int bitDepth = 0;
    QHash<QByteArray, QByteArray> texts; // the Thumb:: keys, as bytes
};

// The text of a tEXt, zTXt or iTXt chunk whose key is a Thumb:: key, into `texts`.
void takeText(const QByteArray& type, const QByteArray& data, QHash<QByteArray, QByteArray>& texts)
{
    constexpr int MaxText = 16 * 1024;
    const qsizetype keyEnd = data.indexOf('\0');
    if (keyEnd <= 0 || !data.startsWith("Thumb::"))
        return;
    const QByteArray key = data.left(keyEnd);
    std::optional<QByteArray> value;
    if (type == "tEXt") {
        value = data.mid(keyEnd + 1);
    } else if (type == "zTXt") {
        if (data.size() > keyEnd + 1 && data.at(keyEnd + 1) == 0)
            value = inflated(data.mid(keyEnd + 2), MaxText);
    } else { // iTXt: compressed or not, then a language and a translated key before the text
        if (data.size() < keyEnd + 3)
            return;
        const bool compressed = data.at(keyEnd + 1) != 0;
        const qsizetype language = data.indexOf('\0', keyEnd + 3);
        const qsizetype translated = language < 0 ? -1 : data.indexOf('\0', language + 1);
        if (translated < 0)
            return;
        const QByteArray text = data.mid(translated + 1);
        value = compressed ? inflated(text, MaxText) : std::optional(text);
    }
    if (value && value->size() <= MaxText)
        texts.insert(key, *value);
}

std::optional<PngHead> readPngHead(QIODevice& device)
{
    constexpr quint32 MaxTextChunk = 64 * 1024;
    constexpr int MaxChunks = 64;
    if (device.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return {};
    PngHead head;
    for (int chunk = 0; chunk < MaxChunks; ++chunk) {
        const QByteArray header = device.read(8);
        if (header.size() != 8)
            return {};
        const quint32 length = bigEndian32(header.constData());
        const QByteArray type = header.mid(4);
        if (length > 0x7fffffffu)
            return {};
        if (chunk == 0) {
            const QByteArray ihdr = device.read(13);
            if (type != "IHDR" || length != 13 || ihdr.size() != 13)
                return {};
            head.size = QSize(int(std::min(bigEndian32(ihdr.constData()), 0x7fffffffu)),
                              int(std::min(bigEndian32(ihdr.constData() + 4), 0x7fffffffu)));
            head.bitDepth = static_cast<unsigned char>(ihdr.at(8));
        } else if (type == "IDAT") {
            return head;
        } else if ((type == "tEXt" || type == "zTXt" || type == "iTXt") && length <= MaxTextChunk) {
            const QByteArray data = device.read(length);
            if (data.size() != qsizetype(length))
                return {};
            takeText(type, data, head.texts);
        } else if (!device.seek(device.pos() + length)) {
            return {};
        }
        if (!device.seek(device.pos() + 4)) // the chunk's checksum
            return {};
    }
    return {};
}

// A folder of the cache that may be written in: a real folder, not a link, and the user's own, as the rules
// of the shared cache require. Anything else may have been put there to make the program write elsewhere.
bool isOwnFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
#else
    return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink();
#endif
}

// Creates each missing level of `path` for its owner only; the levels that are there are left as they are.
bool makeOwnFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    if (parent == path || !makeOwnFolder(parent))
        return false;
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(path).isDir();
}
// Thumbnails wait until no picture has been asked for this long, so they are made after an open, not during it.
constexpr qint64 QuietMs = 300;
std::atomic<qint64> lastAsked{0};
// Set as the program ends: a thumbnail still to be made is given up.
std::atomic<bool> ending{false};

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One thread that runs only when the processors are otherwise idle.
QThreadPool* keepers()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setThreadPriority(QThread::IdlePriority);
        return p;
    }();
    return pool;
}
} // namespace

ThumbnailCache ThumbnailCache::standard()
{
    // A relative XDG_CACHE_HOME is invalid and is ignored.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return ThumbnailCache(QString());
        cache = home + QStringLiteral("/.cache");
    }
    return ThumbnailCache(QDir::cleanPath(cache) + QStringLiteral("/thumbnails"));
}

ThumbnailCache::ThumbnailCache(const QString& folder) : m_folder(folder.isEmpty() ? folder : QDir::cleanPath(folder))
{
}

int ThumbnailCache::sizeFor(QSize shown)
{
    for (const Flavour& f : Flavours)
        if (shown.width() <= f.size && shown.height() <= f.size)
            return f.size;
    return 0;
}

QSize ThumbnailCache::thumbnailSize(QSize own, int size)
{
    if (own.width() <= size && own.height() <= size)
        return own;
    return own.scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QByteArray ThumbnailCache::fileUri(const QString& absolutePath)
{
    // Escaped as the desktop's own libraries escape a path, so the names agree with theirs byte for byte.
    static constexpr char Kept[] = "!$&'()*+,-./:=@_~";
    const QByteArray bytes = QFile::encodeName(absolutePath);
    QByteArray uri = "file://";
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            (u < 128 && std::strchr(Kept, c))) {
            uri += c;
        } else {
            uri += '%';
            uri += "0123456789ABCDEF"[u >> 4];
            uri += "0123456789ABCDEF"[u & 15];
        }
    }
    return uri;
}

QString ThumbnailCache::thumbnailPath(const QString& absolutePath, int size) const
{
    const char* folder = folderOf(size);
    if (!isUsable() || !folder)
        return {};
    const QByteArray md5 = QCryptographicHash::hash(fileUri(absolutePath), QCryptographicHash::Md5).toHex();
    return m_folder + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/') + QLatin1String(md5) +
           QStringLiteral(".png");
}

bool ThumbnailCache::mayKeep(const QString& absolutePath) const
{
    return isUsable() && !QDir::cleanPath(absolutePath).startsWith(m_folder + QLatin1Char('/'));
}

QImage ThumbnailCache::find(const Original& original, int size, QSize shown) const
{
    if (!mayKeep(original.path))
        return {};
    for (const Flavour& f : Flavours) {
        if (f.size < size)
            continue;
        QFile file(thumbnailPath(original.path, f.size));
        if (!FileAccess::openRegular(file))
            continue;
        QImage image = read(file, original, f.size, shown);
        if (!image.isNull())
            return image;
    }
    return {};
}

QImage ThumbnailCache::read(QIODevice& device, const Original& original, int size, QSize shown)
{
    // The size the folder allows, 8 bits a channel as the rules say, and the tags of this very picture.
    const qint64 start = device.pos();
    const std::optional<PngHead> head = readPngHead(device);
    if (!head || head->size.isEmpty() || head->size.width() > size || head->size.height() > size ||
        head->bitDepth > 8 || head->size.width() < shown.width() || head->size.height() < shown.height())
        return {};
    const QByteArray stored = head->texts.value("Thumb::Size");
    if (head->texts.value("Thumb::URI") != fileUri(original.path) ||
        head->texts.value("Thumb::MTime") != QByteArray::number(original.modified.toSecsSinceEpoch()) ||
        !(stored.isEmpty() || stored == QByteArray::number(original.size)))
        return {};
    QImage image;
    if (!device.seek(start) || !QImageReader(&device, "png").read(&image) || image.size() != head->size)
        return {};
    return image;
}

bool ThumbnailCache::keep(const Original& original, int size, const QImage& thumbnail) const
{
    const QString path = thumbnailPath(original.path, size);
    const QString folder = QFileInfo(path).path();
    // The cache folder is checked before anything is made inside it.
    if (path.isEmpty() || !mayKeep(original.path) || !makeOwnFolder(m_folder) || !isOwnFolder(m_folder) ||
        !makeOwnFolder(folder) || !isOwnFolder(folder))
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Quick to write: it is made while the picture is waited for.
    writer.setQuality(85);
    if (!writer.write(thumbnail))
        return false;
    const QByteArray texts = textChunk("Thumb::URI", fileUri(original.path)) +
                             textChunk("Thumb::MTime", QByteArray::number(original.modified.toSecsSinceEpoch())) +
                             textChunk("Thumb::Size", QByteArray::number(original.size)) +
                             textChunk("Software", "Tilemate");
    // After the signature and the header chunk, which come first in every PNG.
    constexpr qsizetype HeaderEnd = 8 + 4 + 4 + 13 + 4;
    if (png.size() < HeaderEnd || png.mid(12, 4) != "IHDR")
        return false;
    png.insert(HeaderEnd, texts);
    return FileAccess::writeWhole(path, png, QFile::ReadOwner | QFile::WriteOwner, FileAccess::AtLink::Replace)
        .isEmpty();
}

void ThumbnailCache::keepLater(const Original& original, int size,
                               std::function<QImage(const std::atomic<bool>& stop)> make) const
{
    static std::once_flag atExit;
    std::call_once(atExit, [] { qAddPostRoutine(ThumbnailCache::finishKeeping); });
    lastAsked = nowMs();
    keepers()->start([cache = *this, original, size, make = std::move(make)] {
        for (qint64 quiet = nowMs() - lastAsked; quiet < QuietMs && !ending; quiet = nowMs() - lastAsked)
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(QuietMs - quiet, 20)));
        // Another open of the same picture may have kept it meanwhile.
        if (ending || !cache.find(original, size, QSize(1, 1)).isNull())
            return;
        const QImage thumbnail = make(ending);
        if (!thumbnail.isNull() && !ending)
            cache.keep(original, size, thumbnail);
    });
}

void ThumbnailCache::waitForKeeping()
{
    keepers()->waitForDone();
}

void ThumbnailCache::finishKeeping()
{
    // A thumbnail not kept now is made again at the next open; the program ends without waiting for it.
    ending = true;
    keepers()->clear();
    keepers()->waitForDone(FinishMs);
}
