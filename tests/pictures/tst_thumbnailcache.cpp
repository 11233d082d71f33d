// The desktop's thumbnail cache under pictures shown small: written once, used while it matches the picture,
// passed over when stale or damaged, never in the way when it cannot be written, and found by GIO as a file
// manager finds it.
#include "Fifo.h"
#include "GioThumbnail.h"
#include "PictureFixtures.h"
#include "pictures/PreviewPictures.h"
#include "pictures/ThumbnailCache.h"
#include "pictures/TilePictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// A tile that shows a 1024-pixel-wide picture 200 pixels wide: kept as a 256-pixel thumbnail.
constexpr qint32 TileWidth = 200 * 15 + 500;
// The height is so large that the width decides the scale: 1024 x 768 comes out as 200 x 150 and
// 1024 x 512 as 200 x 100, the sizes that thumbnails() expects.
constexpr qint32 TileHeight = 20000;
// The preview has the 4:3 shape of the photo, since 68 x 3 / 4 is 51, so the photo fills it.
const QSize PreviewSize(68, 51);

// Tells plant() what to leave in the cache before the picture is opened. OlderTime and OtherSize
// are whole thumbnails with one wrong tag, and CacheIsAFile puts a file where the cache folder
// belongs.
enum class Planted { Nothing, Matching, OlderTime, OtherSize, Damaged, CacheIsAFile };

struct Halves {
    QRgb left;
    QRgb right;
};
// The picture and the planted thumbnail have different pairs of colours, far further apart than
// near() allows, so the colours on the screen tell which of the two was decoded.
const Halves Original{qRgb(220, 0, 0), qRgb(0, 0, 220)};
const Halves PlantedColours{qRgb(0, 200, 0), qRgb(200, 0, 200)};

// Each channel may be off by 10, which leaves room for the rounding of scaling and colour
// conversion.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 10 && std::abs(qGreen(a) - qGreen(b)) <= 10 &&
           std::abs(qBlue(a) - qBlue(b)) <= 10;
}

// The samples are taken in the middle of each half, away from the seam where scaling mixes the
// colours. In a 200 x 150 image they are at x 50 and 150, y 75. A null image has no pixels to read
// and shows nothing.
bool shows(const QImage& image, Halves colours)
{
    return !image.isNull() && near(image.pixel(image.width() / 4, image.height() / 2), colours.left) &&
           near(image.pixel(image.width() * 3 / 4, image.height() / 2), colours.right);
}

// The right half starts at width / 2: in a picture 1024 wide, columns 512 to 1023 get the second
// colour.
QImage halves(QSize size, Halves colours)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colours.left);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixel(x, y, colours.right);
    return image;
}

// Gives the permission bits, or -1 when the path cannot be examined, which equals no mode a test
// expects. stat follows links, so a link gives the mode of what it leads to.
int mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

// Runs the decoders against a cache folder of the test's own, emptied before each row. A test
// writes a picture, plants something under its thumbnail's name where the row asks for it,
// decodes, and waits for the keeping to end before it looks at the disk. The pictures themselves
// lie in m_dir and are written again by each row, except those that a row puts inside the cache.
class TestThumbnailCache : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_cacheHome = m_dir.filePath(QStringLiteral("cache"));
        // Before GIO reads it, once for the process.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheHome));
        // standard() is asked only after the variable is set, and the comparison below proves that
        // it follows it. Otherwise init() would clear one folder while the decoders used another.
        m_cache = ThumbnailCache::standard();
        QCOMPARE(m_cache.folder(), m_cacheHome + QStringLiteral("/thumbnails"));
    }
    // A folder that does not exist counts as removed, so this also holds before the first row.
    void init() { QVERIFY(QDir(m_cacheHome).removeRecursively()); }
    void thumbnails_data();
    void thumbnails();
    void foundByGioAsAFileManagerFindsIt();
    void aPlantedNameIsNeverWrittenThrough_data();
    void aPlantedNameIsNeverWrittenThrough();

private:
    // Gives the path of the picture written, or an empty string when writing failed, which the
    // caller checks.
    QString writeOriginal(const QString& kind, bool insideCache)
    {
        const QString folder = insideCache ? m_cache.folder() + QStringLiteral("/pictures") : m_dir.path();
        QDir().mkpath(folder);
        if (kind == QLatin1String("table")) {
            // A picture with a colour table keeps its colours through the cache.
            const QString path = folder + QStringLiteral("/table.bmp");
            QFile f(path);
            const QByteArray bytes = PictureFixtures::bmp(QSize(1024, 512), 8, {Original.left, Original.right},
                                                          [](int x, int) { return x < 512 ? 0 : 1; });
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? path : QString();
        }
        const QString path = folder + QStringLiteral("/photo.png");
        return halves(QSize(1024, 768), Original).save(path) ? path : QString();
    }
    // Collects what a thumbnail's tags are measured against: the absolute path, the time of the
    // last change and the size in bytes.
    static ThumbnailCache::Original original(const QString& path)
    {
        const QFileInfo info(path);
        return {info.absoluteFilePath(), info.lastModified(), info.size()};
    }
    // The offsets go into the tags and not into the picture, so 0 and 0 make a matching thumbnail,
    // and any other value a stale one.
    QByteArray plantedBytes(const QString& path, qint64 mtimeOffset, qint64 sizeOffset)
    {
        const ThumbnailCache::Original o = original(path);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // As another program may write it: through Qt, which compresses the longer texts.
        QImage thumbnail = halves(QSize(256, 192), PlantedColours);
        thumbnail.setText(QStringLiteral("Thumb::URI"), QString::fromLatin1(ThumbnailCache::fileUri(o.path)));
        thumbnail.setText(QStringLiteral("Thumb::MTime"), QString::number(o.modified.toSecsSinceEpoch() + mtimeOffset));
        thumbnail.setText(QStringLiteral("Thumb::Size"), QString::number(o.size + sizeOffset));
        QImageWriter(&buffer, "png").write(thumbnail);
        return bytes;
    }
    // Gives false only when the planting itself failed. Nothing to plant is a success.
    bool plant(const QString& path, Planted planted)
    {
        const QString thumb = m_cache.thumbnailPath(original(path).path, 256);
        if (planted == Planted::Nothing)
            return true;
        // Only the parent folder is made, so the name of the cache folder is free for a plain
        // file, and no size folder can be made below it.
        if (planted == Planted::CacheIsAFile) {
            QDir().mkpath(m_cacheHome);
            QFile f(m_cache.folder());
            return f.open(QIODevice::WriteOnly) && f.write("not a folder") > 0;
        }
        // One second or one byte is the smallest difference the tags can express, so the rows show
        // that the match has to be exact.
        QByteArray bytes = plantedBytes(path, planted == Planted::OlderTime ? -1 : 0,
                                        planted == Planted::OtherSize ? 1 : 0);
        // The start of the file stays as it was, so the damage may not show until the pixels are
        // read.
        if (planted == Planted::Damaged)
            bytes.chop(bytes.size() / 3);
        QDir().mkpath(QFileInfo(thumb).path());
        QFile f(thumb);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    QString m_cacheHome;
    // A stand-by value, as the real cache is known only once initTestCase has set the environment.
    ThumbnailCache m_cache{QString()};
};

// The last two columns go together: a planted thumbnail that is shown is also left as it was, and
// one that is passed over is replaced by ours. "none" is for the rows where nothing can or may be
// written, though the picture is still shown.
void TestThumbnailCache::thumbnails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<bool>("insideCache");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("showsPlanted");
    QTest::addColumn<QString>("afterwards"); // the thumbnail there: "ours", "planted" or "none"

    QTest::newRow("fresh write") << QStringLiteral("photo") << Planted::Nothing << false << false << false << QStringLiteral("ours");
    QTest::newRow("fresh write, editor preview") << QStringLiteral("photo") << Planted::Nothing << false << true << false << QStringLiteral("ours");
    QTest::newRow("hit") << QStringLiteral("photo") << Planted::Matching << false << false << true << QStringLiteral("planted");
    QTest::newRow("hit, editor preview") << QStringLiteral("photo") << Planted::Matching << false << true << true << QStringLiteral("planted");
    QTest::newRow("stale by time") << QStringLiteral("photo") << Planted::OlderTime << false << false << false << QStringLiteral("ours");
    QTest::newRow("stale by size") << QStringLiteral("photo") << Planted::OtherSize << false << false << false << QStringLiteral("ours");
    QTest::newRow("damaged PNG") << QStringLiteral("photo") << Planted::Damaged << false << false << false << QStringLiteral("ours");
    QTest::newRow("unwritable folder") << QStringLiteral("photo") << Planted::CacheIsAFile << false << false << false << QStringLiteral("none");
    QTest::newRow("a file inside the cache folder") << QStringLiteral("photo") << Planted::Nothing << true << false << false << QStringLiteral("none");
    QTest::newRow("colour-table picture") << QStringLiteral("table") << Planted::Nothing << false << false << false << QStringLiteral("ours");
}

void TestThumbnailCache::thumbnails()
{
    QFETCH(QString, kind);
    QFETCH(Planted, planted);
    QFETCH(bool, insideCache);
    QFETCH(bool, preview);
    QFETCH(bool, showsPlanted);
    QFETCH(QString, afterwards);
    const QString path = writeOriginal(kind, insideCache);
    QVERIFY(!path.isEmpty());
    QVERIFY(plant(path, planted));
    // One way to open the picture for both kinds of row. It is used again at the end, when a
    // thumbnail is already there.
    const auto decode = [&] {
        QString error;
        const QImage image = preview ? decodePictureAt(path, PreviewSize, &error)
                                     : decodeTilePicture(path, TileWidth, TileHeight, 1.0).image;
        return image;
    };

    const QImage shown = decode();
    // Thumbnails are kept apart from the decoding, so without this wait the checks below could
    // look before the file is written.
    ThumbnailCache::waitForKeeping();
    const QSize expectedSize = preview ? PreviewSize : QSize(200, kind == QLatin1String("table") ? 100 : 150);
    QCOMPARE(shown.size(), expectedSize);
    QVERIFY(shows(shown, showsPlanted ? PlantedColours : Original));

    const QString thumb = m_cache.thumbnailPath(original(path).path, 256);
    if (afterwards == QLatin1String("none")) {
        QVERIFY(!QFileInfo::exists(thumb));
        // Not even the size folder may appear, so the cache is not touched for a picture that lies
        // inside it.
        if (insideCache)
            QVERIFY(!QFileInfo::exists(m_cache.folder() + QStringLiteral("/large")));
        return;
    }
    QImageReader reader(thumb);
    const QImage kept = reader.read();
    QVERIFY2(!kept.isNull(), qPrintable(reader.errorString()));
    if (afterwards == QLatin1String("planted")) {
        QVERIFY(shows(kept, PlantedColours));
        return;
    }
    // Ours: the picture as the file manager would keep it, private to the user, then used by the next open.
    const ThumbnailCache::Original o = original(path);
    // The expected size is worked out from the picture's own: 256 x 192 for the photo and 256 x
    // 128 for the colour-table picture.
    QCOMPARE(kept.size(), ThumbnailCache::thumbnailSize(QImageReader(path).size(), 256));
    QVERIFY(shows(kept, Original));
    QCOMPARE(kept.text(QStringLiteral("Thumb::URI")), QString::fromLatin1(ThumbnailCache::fileUri(o.path)));
    QCOMPARE(kept.text(QStringLiteral("Thumb::MTime")), QString::number(o.modified.toSecsSinceEpoch()));
    QCOMPARE(kept.text(QStringLiteral("Thumb::Size")), QString::number(o.size));
    QCOMPARE(mode(thumb), 0600);
    // The folders' modes are checked only where the cache had to make them. In the other rows
    // plant() made them, with whatever mode mkpath gives.
    if (planted == Planted::Nothing) {
        QCOMPARE(mode(QFileInfo(thumb).path()), 0700);
        QCOMPARE(mode(m_cache.folder()), 0700);
    }
    // The thumbnail has to be the only visible file in its folder, with no half-written one beside
    // it. Hidden files are not listed here.
    QCOMPARE(QDir(QFileInfo(thumb).path()).entryList(QDir::Files), QStringList{QFileInfo(thumb).fileName()});
    // The second open finds the thumbnail just kept and must look the same as the first.
    const QImage again = decode();
    QCOMPARE(again.size(), expectedSize);
    QVERIFY(shows(again, Original));
}

// The thumbnail we write is where a file manager looks, under the same name for a path that needs escaping,
// and GIO reads it as valid for the file.
void TestThumbnailCache::foundByGioAsAFileManagerFindsIt()
{
    // The name mixes characters that have to be escaped in a URI with some that may stay. The
    // thumbnail's name is derived from the URI, so one character escaped differently would send
    // GIO to another file.
    const QString path = m_dir.filePath(QStringLiteral("a b;c[1]#%é.png"));
    QVERIFY(halves(QSize(1024, 768), Original).save(path, "PNG"));
    // GIO must find nothing beforehand, or the later answer would not prove that our decode wrote
    // the thumbnail.
    QCOMPARE(gioThumbnail(QFile::encodeName(path).toStdString()).path, std::string());
    QVERIFY(!decodeTilePicture(path, TileWidth, TileHeight, 1.0).image.isNull());
    ThumbnailCache::waitForKeeping();
    const GioThumbnail found = gioThumbnail(QFile::encodeName(path).toStdString());
    // GIO works out the path by itself, so equal paths mean that both derive the same name from
    // the file.
    QCOMPARE(QString::fromStdString(found.path), m_cache.thumbnailPath(path, 256));
    QVERIFY(found.valid);
}

// Each row names what lies in the way before the decode. Where kept is false no thumbnail of ours
// may be found, but the picture has to be shown all the same.
void TestThumbnailCache::aPlantedNameIsNeverWrittenThrough_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("kept"); // a thumbnail of ours is there afterwards
    QTest::newRow("a link to the user's file is replaced") << "link-file" << true;
    QTest::newRow("a link to a folder is replaced") << "link-folder" << true;
    QTest::newRow("a link to a device is replaced") << "link-device" << true;
    QTest::newRow("a dangling link is replaced") << "dangling" << true;
    QTest::newRow("a pipe is replaced") << "fifo" << true;
    QTest::newRow("a folder stays") << "folder" << false;
    QTest::newRow("a size folder that is a link is not written in") << "link-size-folder" << false;
    QTest::newRow("a cache folder that is a link is not written in") << "link-cache-folder" << false;
    QTest::newRow("a size folder of another user is not written in") << "foreign-size-folder" << false;
}

// Anyone who can write in the cache could plant a name there; writing a thumbnail must never change anything
// but the cache's own names.
void TestThumbnailCache::aPlantedNameIsNeverWrittenThrough()
{
    QFETCH(QString, planted);
    QFETCH(bool, kept);
    // Giving a folder to another user takes root's rights, so without them the row is skipped and
    // does not fail.
    if (planted == QLatin1String("foreign-size-folder") && ::geteuid() != 0)
        QSKIP("only an administrator can give a folder to another user");
    const QString path = writeOriginal(QStringLiteral("photo"), false);
    const QString thumb = m_cache.thumbnailPath(original(path).path, 256);
    const QString sizeFolder = QFileInfo(thumb).path();
    // The links lead into this folder, which holds just the essay. Anything written through a link
    // shows up as a changed essay or as a second name.
    QTemporaryDir elsewhere;
    const QString essay = elsewhere.filePath(QStringLiteral("essay.txt"));
    {
        QFile f(essay);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("my essay") == 8);
    }
    // A planted link needs its own name free, so each branch makes folders only down to the link's
    // parent. The other rows need the real size folder, as their object lies inside it.
    if (planted == QLatin1String("link-cache-folder")) {
        QVERIFY(QDir().mkpath(m_cacheHome));
        QVERIFY(QFile::link(elsewhere.path(), m_cache.folder()));
    } else if (planted == QLatin1String("link-size-folder")) {
        QVERIFY(QDir().mkpath(m_cache.folder()));
        QVERIFY(QFile::link(elsewhere.path(), sizeFolder));
    } else {
        QVERIFY(QDir().mkpath(sizeFolder));
    }
    // Declared outside the branches so that the pipe's object lives through the decode and the
    // checks.
    std::unique_ptr<Fifo> fifo;
    if (planted == QLatin1String("link-file"))
        QVERIFY(QFile::link(essay, thumb));
    else if (planted == QLatin1String("link-folder"))
        QVERIFY(QFile::link(elsewhere.path(), thumb));
    else if (planted == QLatin1String("link-device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), thumb));
    else if (planted == QLatin1String("dangling"))
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("new.png")), thumb));
    else if (planted == QLatin1String("fifo"))
        QVERIFY((fifo = std::make_unique<Fifo>(thumb))->made);
    else if (planted == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(thumb));
    else if (planted == QLatin1String("foreign-size-folder"))
        QCOMPARE(::chown(QFile::encodeName(sizeFolder).constData(), 65534, 65534), 0);

    // Whatever was planted, the picture itself must still be decoded, and the test must get past
    // this line. Opening a pipe that has no writer the ordinary way would wait here without end.
    QVERIFY(!decodeTilePicture(path, TileWidth, TileHeight, 1.0).image.isNull());
    ThumbnailCache::waitForKeeping();

    // What the links led to is as it was, and nothing was made beside it.
    QFile essayFile(essay);
    QVERIFY(essayFile.open(QIODevice::ReadOnly));
    QCOMPARE(essayFile.readAll(), QByteArray("my essay"));
    // Hidden names are listed too, so a temporary file left there would be seen, as would new.png
    // made through the dangling link.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"essay.txt"});
    // /dev/null must still be a character device, neither replaced by a plain file nor removed,
    // when the link to it is replaced.
    struct stat device {};
    QCOMPARE(::stat("/dev/null", &device), 0);
    QVERIFY(S_ISCHR(device.st_mode));
    const QFileInfo there(thumb);
    if (kept) {
        // isFile() follows links, so a link to the essay would pass the next check. This one has
        // to rule that out.
        QVERIFY(!there.isSymLink());
        QVERIFY(there.isFile());
        QVERIFY(shows(QImage(thumb), Original));
        QCOMPARE(mode(thumb), 0600);
    } else if (planted == QLatin1String("folder")) {
        QVERIFY(there.isDir() && !there.isSymLink());
    } else if (planted == QLatin1String("foreign-size-folder")) {
        // The folder now belongs to another user, and even root, who could write there, must leave
        // it alone.
        QVERIFY(!there.exists());
    }
}

QTEST_GUILESS_MAIN(TestThumbnailCache)
#include "tst_thumbnailcache.moc"
