#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>

// The desktop's shared thumbnail cache ($XDG_CACHE_HOME/thumbnails), which file managers fill and read: a
// picture shown small is kept there as a PNG named by the MD5 of its URI, so the next open, ours or theirs,
// need not decode the whole picture again. A thumbnail counts only while the picture keeps the modification
// time and size it was made from; nothing here ever fails loudly.
class ThumbnailCache {
public:
    // The picture a thumbnail stands for, as it was when it was opened.
    struct Original {
        QString path; // absolute
        QDateTime modified;
        qint64 size = 0;
    };

    // The user's cache: $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails when that is not set.
    static ThumbnailCache standard();
    explicit ThumbnailCache(const QString& folder);
    QString folder() const { return m_folder; }
    bool isUsable() const { return !m_folder.isEmpty(); }

    // The longer side of the smallest thumbnail size that is at least `shown` each way (256, 512, 1024), or 0
    // when the picture is shown larger than any.
    static int sizeFor(QSize shown);
    // A picture of size `own` as a thumbnail of `size`: proportions kept, never enlarged.
    static QSize thumbnailSize(QSize own, int size);
    // The file's URI as the thumbnails are named by it: file:// and the path, percent-encoded.
    static QByteArray fileUri(const QString& absolutePath);
    QString thumbnailPath(const QString& absolutePath, int size) const;

    // A picture may be kept unless it lies in the cache itself.
    bool mayKeep(const QString& absolutePath) const;

    // The thumbnail of a size from `size` up that still matches the picture and is at least `shown` each
    // way; null when there is none, or it is stale or damaged.
    QImage find(const Original& original, int size, QSize shown) const;
    // The thumbnail of the size folder `size` (256, 512, 1024) read from `device`, when it is one of `original`
    // and at least `shown` each way; null otherwise. Its size, depth and tags are read first, and nothing is
    // decoded unless they pass.
    static QImage read(QIODevice& device, const Original& original, int size, QSize shown);
    // Writes the thumbnail (the picture at thumbnailSize()) whole or not at all; false when it could not be.
    bool keep(const Original& original, int size, const QImage& thumbnail) const;
    // Makes the thumbnail with `make` and keeps it once the machine has nothing else to do, so writing it
    // never slows the open that wanted the picture. A null picture from `make` keeps nothing; `make` gives up
    // soon once `stop` is set.
    void keepLater(const Original& original, int size,
                   std::function<QImage(const std::atomic<bool>& stop)> make) const;
    // Waits until every thumbnail asked for is kept.
    static void waitForKeeping();
    // As the program ends: the thumbnails not yet made are given up, and the one being made is waited for at
    // most FinishMs.
    static constexpr int FinishMs = 100;
    static void finishKeeping();

private:
    QString m_folder;
};
