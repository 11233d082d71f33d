// Pictures and thumbnails made to cost gigabytes: each is refused, or decoded within the decoders' budget,
// measured by the peak memory of a process that decodes nothing else.
#include "HostilePictures.h"
#include "pictures/ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A decode may take up to 64 MB; the rest is room for the allocator's own ways.
constexpr double MaxGrowthMegabytes = 80;

// A short write counts as a failure. The file is closed when f goes out of scope, so the caller
// can read it as soon as this returns.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

// Makes the costly files once, then decodes one per row in a new decode-probe process. A process's
// peak of resident memory never falls, so a second decode in the same process could hide behind
// the first. The probe's one line of output carries the growth, the outcome and the size or
// reason, and the test checks them in that order of need.
class TestHostilePictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decodedWithinTheBudget_data();
    void decodedWithinTheBudget();

private:
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Puts `bomb` under the name of the picture's thumbnail in every size folder, with tags that match it.
    bool plantThumbnail(const QString& picture, const QString& bomb, const QString& cacheHome) const
    {
        QFile bombFile(bomb);
        if (!bombFile.open(QIODevice::ReadOnly))
            return false;
        // The tags are taken from the picture as it lies on disk, with the time in whole seconds,
        // so a check of the address and time alone would accept the bomb.
        const QFileInfo info(picture);
        const QByteArray png = HostilePictures::withTexts(
            bombFile.readAll(),
            {{"Thumb::URI", ThumbnailCache::fileUri(info.absoluteFilePath())},
             {"Thumb::MTime", QByteArray::number(info.lastModified().toSecsSinceEpoch())}});
        // The folder has to be the one that the probe derives from XDG_CACHE_HOME, which the test
        // sets to cacheHome.
        const ThumbnailCache cache(cacheHome + QStringLiteral("/thumbnails"));
        // The bomb goes into all three sizes, so a decoder that looks for a larger thumbnail meets
        // it as well.
        for (int size : {256, 512, 1024}) {
            const QString path = cache.thumbnailPath(info.absoluteFilePath(), size);
            if (!QDir().mkpath(QFileInfo(path).path()) || !writeFile(path, png))
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
};

void TestHostilePictures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(HostilePictures::writeGiantPng(file("png-11000.png"), 11000, 11000));
    // The file stays below 1 MB, while its 121 million pixels would take 484 million bytes at four
    // bytes each. A limit on the file's size would not catch it.
    QVERIFY(QFileInfo(file("png-11000.png")).size() < 1024 * 1024);
    // At 16 bits a channel and four channels, 7800 x 7800 pixels take about 487 million bytes, as
    // much as the larger picture does at 8 bits.
    QVERIFY(HostilePictures::writeGiantPng(file("png16-7800.png"), 7800, 7800, 16));
    // An interlaced PNG spreads its rows over several passes, so it cannot be shrunk row by row as
    // it is read. That sets it apart from the plain one of the same size.
    QVERIFY(HostilePictures::writeGiantPng(file("interlaced-11000.png"), 11000, 11000, 8, {}, true));
    QVERIFY(writeFile(file("progressive-30000.jpg"),
                      HostilePictures::progressiveJpegClaiming(QSize(30000, 30000))));
    QVERIFY(QFileInfo(file("progressive-30000.jpg")).size() < 2048);
    QVERIFY(
        writeFile(file("baseline-30000.jpg"), HostilePictures::baselineJpegClaiming(QSize(30000, 30000))));
    QVERIFY(writeFile(file("baseline-12000.jpg"), HostilePictures::baselineJpegClaiming(QSize(12000, 9000))));
    // The photo is harmless and serves the two thumbnail rows. Its 4:3 shape lets the last check
    // tell its own thumbnail from the square bombs.
    QImage photo(1024, 768, QImage::Format_RGB32);
    photo.fill(qRgb(30, 120, 200));
    QVERIFY(photo.save(file("photo.png")));
}

void TestHostilePictures::decodedWithinTheBudget_data()
{
    QTest::addColumn<QString>("as"); // "tile" or "preview"
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>(
        "thumbnail");                     // planted under the picture's name with matching tags; empty: none
    QTest::addColumn<QString>("outcome"); // "refused" or "shown"

    QTest::newRow("a PNG of 11000 x 11000 is shown, shrunk as it is read") << "tile"
                                                                           << "png-11000.png"
                                                                           << ""
                                                                           << "shown";
    QTest::newRow("an interlaced PNG of 11000 x 11000 is refused for a tile") << "tile"
                                                                              << "interlaced-11000.png"
                                                                              << ""
                                                                              << "refused";
    QTest::newRow("a 16-bit PNG of 7800 x 7800 is refused for a preview") << "preview"
                                                                          << "png16-7800.png"
                                                                          << ""
                                                                          << "refused";
    QTest::newRow("a progressive JPEG claiming 30000 x 30000 is refused for a tile")
        << "tile"
        << "progressive-30000.jpg"
        << ""
        << "refused";
    QTest::newRow("a progressive JPEG claiming 30000 x 30000 is refused for a preview")
        << "preview"
        << "progressive-30000.jpg"
        << ""
        << "refused";
    QTest::newRow("a baseline JPEG claiming 30000 x 30000 is refused") << "tile"
                                                                       << "baseline-30000.jpg"
                                                                       << ""
                                                                       << "refused";
    // An eighth of 12000 x 9000 is 1500 x 1125, which takes less than 7 MB at four bytes a pixel.
    QTest::newRow("a baseline JPEG claiming 12000 x 9000 is shown, decoded at an eighth")
        << "tile"
        << "baseline-12000.jpg"
        << ""
        << "shown";
    // "Shown" alone would not prove that the bomb was passed over. The bound on memory and the
    // look at the thumbnail afterwards do that.
    QTest::newRow("a thumbnail of 11000 x 11000 with matching tags is passed over") << "tile"
                                                                                    << "photo.png"
                                                                                    << "png-11000.png"
                                                                                    << "shown";
    QTest::newRow("a 16-bit thumbnail of 7800 x 7800 with matching tags is passed over") << "preview"
                                                                                         << "photo.png"
                                                                                         << "png16-7800.png"
                                                                                         << "shown";
}

void TestHostilePictures::decodedWithinTheBudget()
{
    QFETCH(QString, as);
    QFETCH(QString, picture);
    QFETCH(QString, thumbnail);
    QFETCH(QString, outcome);
    QTemporaryDir cacheHome;
    // Each row has a cache folder of its own, so a thumbnail kept for photo.png in one row cannot
    // answer for it in the next.
    if (!thumbnail.isEmpty())
        QVERIFY(plantThumbnail(file(picture), file(thumbnail), cacheHome.path()));

    QProcess probe;
    // The probe gets the whole environment of the test, so it starts as the test did, with only
    // the cache folder changed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome.path());
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(DECODE_PROBE), {as, file(picture)});
    QVERIFY(probe.waitForFinished(120000));
    // The probe ends with 0 for a refused picture too, so any other code means that the probe
    // itself went wrong.
    QCOMPARE(probe.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    const QStringList words = said.split(QLatin1Char(' '));
    // "12.5 shown 200x150" has three words, and a refusal has at least as many because its reason
    // may run to several.
    QVERIFY2(words.size() >= 3, qPrintable(said));
    QVERIFY2(words.at(1) == outcome, qPrintable(said));
    if (outcome == QLatin1String("refused"))
        QVERIFY2(said.contains(QStringLiteral("too large")), qPrintable(said));
    bool ok = false;
    const double grown = words.at(0).toDouble(&ok);
    QVERIFY(ok);
    QVERIFY2(grown <= MaxGrowthMegabytes, qPrintable(said));

    if (!thumbnail.isEmpty()) {
        // The bomb is replaced by a thumbnail of the picture itself.
        const QString kept = ThumbnailCache(cacheHome.path() + QStringLiteral("/thumbnails"))
                                 .thumbnailPath(QFileInfo(file(picture)).absoluteFilePath(), 256);
        // 1024 x 768 fitted into 256 gives 256 x 192. A bomb left in place would have its own
        // square size instead.
        QCOMPARE(QImage(kept).size(), QSize(256, 192));
    }
}

QTEST_GUILESS_MAIN(TestHostilePictures)
#include "tst_hostilepictures.moc"
