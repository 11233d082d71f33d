// The run screen's picture decoder: always at the shown size, colours kept, damage reported.
#include "Fifo.h"
#include "PictureFixtures.h"
#include "assets/Checkerboard.h"
#include "pictures/TilePictureLoader.h"
#include "pictures/TilePictures.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Tiles that show a picture of 80 x 40 pixels whatever its own size (the width is the limit).
constexpr qint32 TileWidth = 80 * 15 + 500;
// The spare 3000 keeps the height from deciding the scale: the tile is 1700 by 4100, at 15 to a
// pixel.
constexpr qint32 TileHeight = 40 * 15 + 500 + 3000;
const QSize Shown(80, 40);

// Each channel may be off by up to 8, which leaves room for rounding when a picture is scaled.
// Alpha is not compared.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

QString describe(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}
} // namespace

// Some tests call the decoder directly and look at one result; the damage test goes through
// load(), because replacing a bad picture with the checkerboard is seen in what the loader hands
// over.
class TestTilePictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so none of them runs without its
        // folder or its checkerboard file.
        QVERIFY(m_dir.isValid());
        m_checkers = m_dir.filePath(QStringLiteral("checkers.jpg"));
        QVERIFY(drawCheckerboard().save(m_checkers));
    }
    void colourTablesKeepTheirColours_data();
    void colourTablesKeepTheirColours();
    void damagedPicturesGetTheCheckerboardAndAMessage_data();
    void damagedPicturesGetTheCheckerboardAndAMessage();
    void cancelledDecodeGivesUp();
    void aPipeNamedAsAPictureIsRefused();
    void aLoaderDeletedAsItHandsOverItsLastPictureStopsThere();

private:
    // Returns an empty path if the file can't be opened or is written short. The QFile closes as
    // it goes out of scope, so the bytes are in the file before the caller decodes it.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return path;
    }
    // The pictures as a run gets them, and whether the checkerboard's own file was unusable.
    struct Loaded {
        QList<TilePicture> pictures;
        bool checkersUnusable = false;
    };
    // Runs a real loader to its end and gathers what it signals. Pictures are stored by the index
    // of their path, so the order in which they arrive doesn't matter.
    Loaded load(const QStringList& paths, qint32 tileWidth, qint32 tileHeight)
    {
        TilePictureLoader loader(paths, tileWidth, tileHeight, m_checkers, 1.0,
                                 TilePictureLoader::standardDecoder());
        Loaded loaded;
        // Sized before the start because the handler assigns by index; a picture that never
        // arrives stays a default TilePicture.
        loaded.pictures.resize(paths.size());
        bool finished = false;
        connect(&loader, &TilePictureLoader::pictureReady,
                [&](int i, const TilePicture& picture) { loaded.pictures[i] = picture; });
        connect(&loader, &TilePictureLoader::finished, [&](bool checkersUnusable) {
            loaded.checkersUnusable = checkersUnusable;
            finished = true;
        });
        loader.start();
        // Waiting this way keeps the event loop turning. After 10 seconds it only warns and
        // returns what has come so far, leaving the caller's checks to fail.
        if (!QTest::qWaitFor([&] { return finished; }, 10000))
            qWarning("the pictures did not all arrive");
        return loaded;
    }
    // Holds every file the tests write, and removes them when the test object goes.
    QTemporaryDir m_dir;
    QString m_checkers;
};

void TestTilePictures::colourTablesKeepTheirColours_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("reduction");
    // Gives 3 x 3 x 4 = 36 rows. The GIF fixture takes no depth, so there the depth acts only
    // through the palette's length: 2, 16 or 256 colours.
    for (const char* format : {"png", "bmp", "gif"})
        for (int depth : {1, 4, 8})
            for (int reduction : {1, 2, 3, 10})
                QTest::addRow("%s, %d-bit, %d times smaller", format, depth, reduction)
                    << QString::fromLatin1(format) << depth << reduction;
}

// The left half of the picture in one colour of its table, the right half in another: the shown picture has
// them where they were, at every reduction.
void TestTilePictures::colourTablesKeepTheirColours()
{
    QFETCH(QString, format);
    QFETCH(int, depth);
    QFETCH(int, reduction);
    QList<QRgb> palette;
    // Fills the whole table with differing colours, so that a wrong index shows up as a wrong
    // colour. The blue term goes below zero from i = 9 (255 - 279 = -24); qRgb keeps the low 8
    // bits, which gives 232.
    for (int i = 0; i < (1 << depth); ++i)
        palette << qRgb((i * 97) % 256, (i * 53 + 40) % 256, (255 - i * 31) % 256);
    // With 4 bits the left index is 13 and with 8 bits 253, so high entries of the table are tried
    // too. One bit has only the indexes 0 and 1, and the formula would give -1.
    const int left = depth == 1 ? 0 : (1 << depth) - 3;
    const int right = depth == 1 ? 1 : 5;
    palette[left] = qRgb(0, 0, 255);
    palette[right] = qRgb(255, 255, 0);
    // Replaces both entries set just above. The expected colours are read from the palette further
    // down, so they follow this change.
    if (depth == 1)
        palette = {qRgb(0, 160, 0), qRgb(255, 255, 0)};
    // The file is larger than the shown picture by the reduction: at 10 it is 800 x 400 and must
    // still come out as 80 x 40.
    const QSize own = Shown * reduction;
    const auto index = [&](int x, int) { return x < own.width() / 2 ? left : right; };
    const QByteArray bytes = format == "png"   ? PictureFixtures::png(own, depth, palette, index)
                             : format == "bmp" ? PictureFixtures::bmp(own, depth, palette, index)
                                               : PictureFixtures::gif(own, palette, index);
    // The format fills both %1 places, giving names such as table-png-4-3.png, a separate file for
    // each row.
    const QString path = write(QStringLiteral("table-%1-%2-%3.%1").arg(format).arg(depth).arg(reduction), bytes);

    const DecodedPicture d = decodeTilePicture(path, TileWidth, TileHeight, 1.0);
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    QCOMPARE(d.image.size(), Shown);
    // Samples at (20, 20) and (60, 20), the middle of each half, well away from the seam at x = 40
    // where scaling may mix the two colours.
    const QRgb shownLeft = d.image.pixel(Shown.width() / 4, Shown.height() / 2);
    const QRgb shownRight = d.image.pixel(Shown.width() * 3 / 4, Shown.height() / 2);
    QVERIFY2(near(shownLeft, palette[left]), qPrintable(describe(shownLeft) + " for " + describe(palette[left])));
    QVERIFY2(near(shownRight, palette[right]),
             qPrintable(describe(shownRight) + " for " + describe(palette[right])));
}

void TestTilePictures::damagedPicturesGetTheCheckerboardAndAMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a JPEG with a bad Huffman table")
        << QStringLiteral("huffman.jpg") << PictureFixtures::jpegWithBadHuffmanTable();
    QTest::newRow("a GIF far wider than its header says")
        << QStringLiteral("wide.gif") << PictureFixtures::gifWiderThanItsPicture();
    // Cutting 40 bytes takes more than the 12-byte end chunk, so the loss reaches into what comes
    // before it, while the header with the picture's size stays whole.
    const QByteArray png = PictureFixtures::png(QSize(300, 200), 8, {qRgb(1, 2, 3), qRgb(200, 100, 0)},
                                                [](int x, int y) { return (x + y) % 2; });
    QTest::newRow("a PNG cut off in its data") << QStringLiteral("cut.png") << png.left(png.size() - 40);
    QTest::newRow("text named .png") << QStringLiteral("text.png") << QByteArray("not a picture\n");
}

// Loads a damaged picture and a good one together, to show both that the bad one is replaced with
// a message and that its neighbour is not affected.
void TestTilePictures::damagedPicturesGetTheCheckerboardAndAMessage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString damaged = write(name, bytes);
    // The index is 1 for every pixel, so the whole picture is (250, 10, 10) and any pixel can be
    // checked.
    const QString good = write(QStringLiteral("good.bmp"),
                               PictureFixtures::bmp(QSize(160, 80), 8, {qRgb(9, 9, 9), qRgb(250, 10, 10)},
                                                    [](int, int) { return 1; }));
    // Both sizes of tile: one that shows the damaged picture at its header's size, one that shrinks it.
    for (qint32 tileWidth : {TileWidth, 20000}) {
        const Loaded set = load({damaged, good}, tileWidth, 20000);
        const TilePicture& shown = set.pictures.at(0);
        QVERIFY(shown.substituted);
        QVERIFY(!shown.problem.isEmpty());
        // The replacement must come from the checkerboard's own file; otherwise the squares
        // checked below could have another source.
        QVERIFY(!set.checkersUnusable);
        // The checkerboard: light and dark squares at its own shown size.
        QCOMPARE(shown.image.size(), QSize(qRound(shown.shownTwips.width() / 15), qRound(shown.shownTwips.height() / 15)));
        QVERIFY(qGray(shown.image.pixel(1, 1)) > 200);
        // An eighth of the height down, plus 2 pixels to get past the edge, is expected to lie in
        // the dark square under the light corner. For a height of 160 that is row 22.
        QVERIFY(qGray(shown.image.pixel(1, shown.image.height() / 8 + 2)) < 170);
        // The good picture beside it is untouched.
        QVERIFY(!set.pictures.at(1).substituted);
        QVERIFY(near(set.pictures.at(1).image.pixel(5, 5), qRgb(250, 10, 10)));
    }
}

// The flag is already set when the decode begins, so the outcome doesn't depend on timing. A
// cancelled decode gives a null image and an error text, not an empty success.
void TestTilePictures::cancelledDecodeGivesUp()
{
    const QString path = write(QStringLiteral("cancel.png"),
                               PictureFixtures::png(QSize(400, 200), 8, {qRgb(0, 0, 0), qRgb(0, 200, 0)},
                                                    [](int x, int) { return x % 2; }));
    std::atomic<bool> cancelled{true};
    const DecodedPicture d = decodeTilePicture(path, TileWidth, TileHeight, 1.0, PictureDecode::Scaled, &cancelled);
    QVERIFY(d.image.isNull());
    QVERIFY(!d.error.isEmpty());
    // The same file with the flag cleared decodes to full size, which proves that the flag, and
    // not the picture, caused the failure above.
    cancelled = false;
    QCOMPARE(decodeTilePicture(path, TileWidth, TileHeight, 1.0, PictureDecode::Scaled, &cancelled).image.size(),
             Shown);
}

// Opening a pipe for reading can block until something opens it for writing, so a decoder that
// simply opened the path could hang. Both ways in must give the same reason.
void TestTilePictures::aPipeNamedAsAPictureIsRefused()
{
    const QString path = m_dir.filePath(QStringLiteral("pipe.jpg"));
    Fifo fifo(path);
    QVERIFY(fifo.made);
    // The run's tiles and the editor's previews.
    const DecodedPicture tile = decodeTilePicture(path, TileWidth, TileHeight, 1.0);
    QVERIFY(tile.image.isNull());
    QCOMPARE(tile.error, QStringLiteral("It is not an ordinary file"));
    QString why;
    QVERIFY(decodePictureAt(path, Shown, &why).isNull());
    QCOMPARE(why, QStringLiteral("It is not an ordinary file"));
}

// Whoever takes a picture may delete the loader there and then (a run following a link does); the loader then
// says nothing more, and touches nothing of itself.
void TestTilePictures::aLoaderDeletedAsItHandsOverItsLastPictureStopsThere()
{
    // Made with new because the handler below deletes it. With a count of 1, the first picture
    // handed over is also the last.
    auto* loader = new PictureLoader(1, [](int, const std::atomic<bool>&) { return TilePicture{}; });
    // Turns null when the loader is destroyed, so the test can watch for that without touching the
    // dead object.
    const QPointer<PictureLoader> alive(loader);
    int handed = 0;
    bool finished = false;
    connect(loader, &PictureLoader::pictureReady, [&](int, const TilePicture&) {
        ++handed;
        delete loader;
    });
    connect(loader, &PictureLoader::finished, [&] { finished = true; });
    loader->start();
    QTRY_VERIFY(!alive);
    // Gives a late finished signal the chance to arrive before the test checks that there was
    // none.
    QCoreApplication::processEvents();
    QCOMPARE(handed, 1);
    QVERIFY(!finished);
}

QTEST_GUILESS_MAIN(TestTilePictures)
#include "tst_tilepictures.moc"
