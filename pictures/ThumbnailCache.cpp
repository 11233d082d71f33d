#include "pictures/ThumbnailCache.h"

#include "platform/FileAccess.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QThread>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <zlib.h>
#include <cstring>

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
    const QString uri = QString::fromLatin1(fileUri(original.path));
    const QString mtime = QString::number(original.modified.toSecsSinceEpoch());
    for (const Flavour& f : Flavours) {
        if (f.size < size)
            continue;
        QFile file(thumbnailPath(original.path, f.size));
        if (!FileAccess::openRegular(file))
            continue;
        QImageReader reader(&file, "png");
        const QSize stored = reader.size();
        if (stored.width() < shown.width() || stored.height() < shown.height())
            continue;
        // Read whole: Qt's reader cannot look up a key with a colon in it before, and thumbnails are small.
        QImage image;
        if (!reader.read(&image) || image.size() != stored)
            continue;
        const QString ownSize = image.text(QStringLiteral("Thumb::Size"));
        if (image.text(QStringLiteral("Thumb::URI")) == uri && image.text(QStringLiteral("Thumb::MTime")) == mtime &&
            (ownSize.isEmpty() || ownSize == QString::number(original.size)))
            return image;
    }
    return {};
}

bool ThumbnailCache::keep(const Original& original, int size, const QImage& thumbnail) const
{
    const QString path = thumbnailPath(original.path, size);
    if (path.isEmpty() || !mayKeep(original.path) || !makeOwnFolder(QFileInfo(path).path()))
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
    return FileAccess::writeWhole(path, png, QFile::ReadOwner | QFile::WriteOwner).isEmpty();
}

void ThumbnailCache::keepLater(const Original& original, int size, std::function<QImage()> make) const
{
    static std::once_flag atExit;
    std::call_once(atExit, [] { qAddPostRoutine(ThumbnailCache::waitForKeeping); });
    lastAsked = nowMs();
    keepers()->start([cache = *this, original, size, make = std::move(make)] {
        for (qint64 quiet = nowMs() - lastAsked; quiet < QuietMs; quiet = nowMs() - lastAsked)
            QThread::msleep(static_cast<unsigned long>(QuietMs - quiet));
        // Another open of the same picture may have kept it meanwhile.
        if (!cache.find(original, size, QSize(1, 1)).isNull())
            return;
        const QImage thumbnail = make();
        if (!thumbnail.isNull())
            cache.keep(original, size, thumbnail);
    });
}

void ThumbnailCache::waitForKeeping()
{
    keepers()->waitForDone();
}
